// Level-crossing commands (station crossings worked from the panel) and open-line crossing (SSP)
// commands: faults, reset, emergency switch-on, track sensors. Both are addressed by their description.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "console/rejestrator.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

// The track number after a sensor keyword ("wlct2" -> 2), 0 when the keyword is no sensor keyword.
int32_t TorCzujnikow(std::string_view slowo, bool& wylacz) {
  for (std::string_view przedrostek : {"wlct", "włct", "wylct", "wyłct"}) {
    if (!slowo.starts_with(przedrostek) || slowo.size() != przedrostek.size() + 1) continue;
    const char c = slowo.back();
    if (c < '1' || c > '4') return 0;
    wylacz = przedrostek.starts_with("wy");
    return c - '0';
  }
  return 0;
}

// The emergency switch-on keywords, in the order that numbers them: track 1 main direction, track 1
// opposite direction, track 2 ...
constexpr std::string_view SlowaAwSSP[] = {"awssp1p", "awssp1n", "awssp2p", "awssp2n",
                                           "awssp3p", "awssp3n", "awssp4p", "awssp4n"};

int32_t NumerAwSSP(std::string_view slowo) {
  for (size_t k = 0; k < std::size(SlowaAwSSP); ++k)
    if (slowo == SlowaAwSSP[k]) return int32_t(k) + 1;
  return 0;
}

// Trains counted on the crossing and entries pending, over all four tracks (a pending entry counts 1).
int32_t Zgloszenia(const TPrzejazdSz& s) {
  int32_t suma = 0;
  for (size_t t = 0; t < 4; ++t) suma += s.LiczbaPociagow1[t] + s.LiczbaPociagow2[t] + s.Wjazd1[t] + s.Wjazd2[t];
  return suma;
}

void Zeruj(Nastawnia& n, int32_t i) {
  TPrzejazdSz& s = n.PrzejazdySz[i];
  s.LiczbaPociagow1.fill(0);
  s.LiczbaPociagow2.fill(0);
  s.Wjazd1.fill(0);
  s.Wjazd2.fill(0);
  s.WlaczonyRecznie.fill(0);
  s.TorAktywny.fill(0);
  const std::string opis = s.Opis;
  Loguj(n, 'I', "SSP " + opis + " Wyzerowany");
  if (n.PrzejazdySz[i].Usterka) WykonajPolecenie(n, opis + " oawr", false, TZrodloPolecenia::Wykonawca);
}

void WlaczAwaryjnie(Nastawnia& n, int32_t i, int32_t numer) {
  const int32_t tor = (numer - 1) / 2 + 1;
  const bool glowny = numer % 2 == 1;
  TPrzejazdSz& s = n.PrzejazdySz[i];
  Loguj(n, 'I', "SSP " + s.Opis + " AwSSP, tor " + std::to_string(tor) + ", kier. " + (glowny ? "P" : "N"));
  const int32_t przed = Zgloszenia(s);
  (glowny ? s.Wjazd1 : s.Wjazd2)[tor - 1] = 1;
  s.WlaczonyRecznie[tor - 1] = 1;
  if (przed == 0 && Zgloszenia(s) > 0) Loguj(n, 'I', "SSP " + s.Opis + " Zamykanie");
}

void SprawdzSSP(const Nastawnia& n, const TPolecenie& p, int32_t& kod) {
  const int32_t i = Ostatni(n.PrzejazdySz, [&](const TPrzejazdSz& s) { return MaKlucz(n, s.Opis, p.KluczObiektu); });
  bool wylacz = false;
  const int32_t tor = TorCzujnikow(p.Slowo, wylacz);
  bool wynik = false;
  if (tor > 0)
    wynik = i >= 0 && tor <= n.PrzejazdySz[i].LiczbaTorow;
  else if (p.Slowo == "awr" || p.Slowo == "oawr" || p.Slowo == "zeruj")
    wynik = i >= 0;
  kod = wynik ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
}

}  // namespace

void PoleceniePrzejazdu(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  auto pasuje = [&](const TPrzejazd& c) { return c.Sterowany && MaKlucz(n, c.Opis, p.KluczObiektu); };
  if (p.Sprawdzanie) {
    kod = Ostatni(n.Przejazdy, pasuje) >= 0 ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
    return;
  }
  const int32_t i = Pierwszy(n.Przejazdy, pasuje);
  if (i < 0) {
    kod = KodWyniku::BrakObiektu;
    return;
  }
  TPrzejazd& c = n.Przejazdy[i];
  if (p.Slowo == "zamk") {
    c.ZamknietyRecznie = 1;  // the step closes the crossing
    kod = KodWyniku::Wykonane;
  } else if (p.Slowo == "otw") {
    // A crossing being closed for a route is not opened by hand.
    if (c.ZamykanieWToku && !c.ZamykaniePrzebiegowe) return;
    c.ZamknietyRecznie = 0;
    if (!c.Otwarty && !c.ZamykanieWToku) c.WylaczonyCzujnik = 1;  // the step opens it
    kod = KodWyniku::Wykonane;
  }
  // The road-light keywords ("wluz", "wyluz", ...) are offered but do nothing here.
}

void PolecenieSSP(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  if (p.Sprawdzanie) {
    SprawdzSSP(n, p, kod);
    return;
  }
  const int32_t i = Pierwszy(n.PrzejazdySz, [&](const TPrzejazdSz& s) { return MaKlucz(n, s.Opis, p.KluczObiektu); });
  if (i < 0) {
    kod = KodWyniku::BrakObiektu;
    return;
  }
  const std::string& slowo = p.Slowo;
  bool wylacz = false;
  const int32_t tor = TorCzujnikow(slowo, wylacz);
  const int32_t numerAw = NumerAwSSP(slowo);
  if (slowo == "awr") {
    TPrzejazdSz& s = n.PrzejazdySz[i];
    if (!s.Usterka) Loguj(n, 'A', "Wykryto usterkę SSP: " + s.Opis);
    n.PrzejazdySz[i].Usterka = 1;
    n.ZmianaSSP = 1;
    kod = KodWyniku::Wykonane;
  } else if (slowo == "oawr") {
    TPrzejazdSz& s = n.PrzejazdySz[i];
    if (s.Usterka) {
      Loguj(n, 'I', "Zanik usterki SSP: " + s.Opis);
      n.PrzejazdySz[i].Usterka = 0;
    }
    kod = KodWyniku::Wykonane;
  } else if (slowo == "zeruj" || numerAw > 0 || tor > 0) {
    // A track the crossing does not have is refused before anything is asked.
    if (tor > std::min(n.PrzejazdySz[i].LiczbaTorow, 4)) return;
    if (!PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::PrzejazdSz, i})) {
      kod = KodWyniku::BrakPotwierdzenia;
      return;
    }
    if (slowo == "zeruj") {
      Zeruj(n, i);
    } else if (numerAw > 0) {
      WlaczAwaryjnie(n, i, numerAw);
    } else {
      n.PrzejazdySz[i].CzujnikiWylaczone[tor - 1] = wylacz;
      if (wylacz) n.ZmianaSSP = 1;
    }
    kod = KodWyniku::Wykonane;
  }
}
