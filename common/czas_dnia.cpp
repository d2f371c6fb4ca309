/*
 * Parses a time of day by taking fields and colons off the front of a shrinking view until nothing
 * is left.
 */
#include "common/czas_dnia.h"

namespace {

// Two digits, or one or two when jednaLubDwie, taken off the front of `reszta` into `wartosc`.
bool Pole(std::string_view& reszta, bool jednaLubDwie, int& wartosc) {
  // At most two digits are taken, so "123:00" fails at the colon, where "3" still stands.
  size_t n = 0;
  while (n < reszta.size() && n < 2 && reszta[n] >= '0' && reszta[n] <= '9') ++n;
  if (n == 0 || (!jednaLubDwie && n != 2)) return false;
  wartosc = 0;
  for (size_t i = 0; i < n; ++i) wartosc = wartosc * 10 + (reszta[i] - '0');
  reszta.remove_prefix(n);
  return true;
}

bool Dwukropek(std::string_view& reszta) {
  if (reszta.empty() || reszta.front() != ':') return false;
  reszta.remove_prefix(1);
  return true;
}

}  // namespace

bool CzytajCzasDnia(std::string_view tekst, double& ulamekDnia) {
  int godzina = 0, minuta = 0, sekunda = 0;
  if (!Pole(tekst, true, godzina) || !Dwukropek(tekst) || !Pole(tekst, false, minuta)) return false;
  if (!tekst.empty() && (!Dwukropek(tekst) || !Pole(tekst, false, sekunda))) return false;
  if (!tekst.empty() || godzina > 23 || minuta > 59 || sekunda > 59) return false;
  // Written only after every check. Hour 24 is refused, so the result stays below 1: "6:00" gives
  // 21600 / 86400 = 0.25.
  ulamekDnia = (godzina * 3600 + minuta * 60 + sekunda) / 86400.0;
  return true;
}
