// Track-section commands: closing a track for traffic and typing a train number onto an occupied track.
// Tracks are addressed by their circuit name.
#include <string>
#include <string_view>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

constexpr std::string_view Numer = "numer:";
// A train number longer than this is no train number: it is refused instead of being stored and drawn.
constexpr size_t NajdluzszyNumer = 32;

bool Zajety(const TOdcinek& o) {
  if (!o.NumerPociagu.empty()) return true;
  for (uint8_t s : o.StanyInnychNazw)
    if (s) return true;
  return false;
}

// The number as stored: upper-cased the way names are (A-Z only), "|" standing for a blank, "????"
// when nothing was typed. False for a number that holds a control byte or is too long.
bool NumerDoZapisu(std::string_view wpisany, std::string& numer) {
  if (wpisany.size() > NajdluzszyNumer) return false;
  numer.clear();
  for (char c : wpisany) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    numer += c == '|' ? ' ' : c;
  }
  if (numer.empty()) numer = "????";
  return true;
}

// Every section (or every switch) of the circuit gets the number.
template <typename T>
void NumerNaObwod(Nastawnia& n, std::vector<T>& elementy, std::string_view nazwaIT, const std::string& numer) {
  for (T& e : elementy)
    if (MaKlucz(n, e.NazwaIT, nazwaIT)) e.NumerPociagu = numer;
}

void WpiszNumer(Nastawnia& n, int32_t i, const TPolecenie& p, int32_t& kod) {
  const TOdcinek& o = n.Odcinki[i];
  if (!o.NumerDoWpisania || !Zajety(o)) return;
  if (p.Sprawdzanie) {
    kod = KodWyniku::Wykonane;
    return;
  }
  const std::string_view wpisany = std::string_view(p.Slowo).substr(Numer.size());
  if (wpisany.find_first_of("| ") != std::string_view::npos && !o.InneNazwyIT.empty()) return;
  std::string numer;
  if (!NumerDoZapisu(wpisany, numer)) return;
  const std::string nazwaIT = o.NazwaIT;
  const bool bylNumer = !o.NumerPociagu.empty();
  const TVUArrayOfString inne = o.InneNazwyIT;
  const std::vector<uint8_t> stany = o.StanyInnychNazw;
  if (bylNumer) NumerNaObwod(n, n.Odcinki, nazwaIT, numer);
  for (size_t k = 0; k < inne.size() && k < stany.size(); ++k)
    if (stany[k]) NumerNaObwod(n, n.Odcinki, inne[k], numer);
  const std::string teraz = n.Odcinki[i].NumerPociagu;
  if (!teraz.empty()) NumerNaObwod(n, n.ZwrotniceWk, nazwaIT, teraz);
  kod = KodWyniku::Wykonane;
}

}  // namespace

void obiekty::ZamknijObwod(Nastawnia& n, const std::string& nazwaIT, uint8_t zamkniety) {
  for (TOdcinek& o : n.Odcinki)
    if (o.NazwaIT == nazwaIT) o.Zamkniety = zamkniety;
  for (TZwWk& z : n.ZwrotniceWk)
    if (z.NazwaIT == nazwaIT) z.ZamknietaRuchowo = zamkniety;
}

void PolecenieOdcinka(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  const int32_t i = Pierwszy(n.Odcinki, [&](const TOdcinek& o) {
    return !o.NazwaIT.empty() && !o.NazwaToru.empty() && !o.MaWspolnyTor && MaKlucz(n, o.NazwaIT, p.KluczObiektu);
  });
  if (i < 0) return;
  const TOdcinek& o = n.Odcinki[i];
  const std::string& s = p.Slowo;
  if (s.starts_with(Numer)) {
    WpiszNumer(n, i, p, kod);
  } else if (s == "zmk" || s == "ozmk") {
    if (o.OdcinekSzlakowy) {
      // fall through to the switch group and the rest
    } else if (p.Sprawdzanie) {
      kod = KodWyniku::Wykonane;
    } else {
      ZamknijObwod(n, o.NazwaIT, s == "zmk");
      kod = KodWyniku::Wykonane;
    }
  } else if (s == "orez" && p.Sprawdzanie) {
    // The popup offers the item; the command itself changes nothing and ends as not executable.
    kod = KodWyniku::Wykonane;
  }
  if (p.Sprawdzanie && kod == KodWyniku::Niewykonalne)
    kod = n.Odcinki[i].NazwaIT == "ct" ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
}
