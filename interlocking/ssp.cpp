/*
 * Matches a signal pair against each crossing's slots, either only testing or also setting the
 * Wjazd flags. ZnacznikSSP carries the test's result; the return value carries the delay. Activity
 * summed before and after a switch-on shows whether the crossing was idle.
 */
#include "interlocking/ssp.h"

#include <algorithm>
#include <string>

#include "console/rejestrator.h"
#include "model/nastawnia.h"

namespace {

bool Zawiera(const TVUArrayOfInteger& t, int32_t i) { return std::find(t.begin(), t.end(), i) != t.end(); }

// Trains counted on the crossing's tracks plus the tracks switched on by routes.
int32_t SumaAktywnosci(const TPrzejazdSz& c) {
  int32_t s = 0;
  for (size_t t = 0; t < 4; ++t) s += c.LiczbaPociagow1[t] + c.LiczbaPociagow2[t] + (c.Wjazd1[t] ? 1 : 0) + (c.Wjazd2[t] ? 1 : 0);
  return s;
}

}  // namespace

int32_t WyswSygnZbl(Nastawnia& n, int32_t a, int32_t b, bool aktywuj) {
  // Cleared before the index check, so a call with a bad index also leaves it 0.
  n.ZnacznikSSP = 0;
  int32_t wynik = 0;
  if (a < 0 || b < 0 || a >= int32_t(n.Sygnaly.size()) || b >= int32_t(n.Sygnaly.size())) return 0;
  for (TPrzejazdSz& c : n.PrzejazdySz) {
    for (size_t k = 0; k < c.WSSP.size(); ++k) {
      const TWlaczenieSSP& w = c.WSSP[k];
      if (w.Od.empty() && w.Do.empty()) continue;
      // An empty list on one side matches any signal there.
      if (!(w.Od.empty() || Zawiera(w.Od, a)) || !(w.Do.empty() || Zawiera(w.Do, b))) continue;
      const size_t t = k / 2;  // slots go in pairs per track, odd slot numbers one way, even the other
      const bool nieparzysty = k % 2 == 0;
      // The mark does not stop the switching below.
      if (c.Usterka || c.CzujnikiWylaczone[t]) n.ZnacznikSSP = 1;
      if (!aktywuj) continue;
      if (!c.Wjazd1[t] && !c.Wjazd2[t])
        Loguj(n, 'I', "SSP " + c.Opis + " Wł. przeb. " + n.Sygnaly[a].Nazwa + " " + n.Sygnaly[b].Nazwa + ", tor " +
                          std::to_string(t + 1) + ", kier. " + (nieparzysty ? "P" : "N"));
      // Taken before the flag is set, so a crossing's second matching slot finds it active and
      // adds no delay.
      const int32_t przed = SumaAktywnosci(c);
      (nieparzysty ? c.Wjazd1 : c.Wjazd2)[t] = 1;
      if (przed == 0 && SumaAktywnosci(c) > 0) {
        wynik = std::max(wynik, w.Opoznienie);
        Loguj(n, 'I', "SSP " + c.Opis + " Zamykanie");
      }
    }
  }
  return wynik;
}
