// Route commands: a chain of names followed by "pociag" or "manewr". The forms are tried in order: a
// default through route names only its ends; a route through via points is rewritten into its parts;
// then a single route (start and end), a route over a named switch (start, switch, end), and last a
// chain of parts, checked whole and queued for the step with the part nearest the end first.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/vu_teksty.h"
#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "interlocking/przebiegi.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/tabele_przebiegow.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

// One route between two signals, optionally over a switch, as the object names it.
struct TCzesc {
  int32_t Start = -1, Koniec = -1;
  int32_t Zwrotnica = -1;  // -1: no via switch
};

int32_t SygnalOKluczu(const Nastawnia& n, std::string_view klucz) {
  return Pierwszy(n.Sygnaly, [&](const TSygn& s) { return MaKlucz(n, s.Nazwa, klucz); });
}
int32_t ZwrotnicaOKluczu(const Nastawnia& n, std::string_view klucz) {
  return Pierwszy(n.ZwrotniceWk, [&](const TZwWk& z) { return MaKlucz(n, z.Nazwa, klucz); });
}

// The object as a pair "a b" or a triple "a s b" of a signal, a switch and a signal; false when the
// words name no such route.
bool CzescZTekstu(const Nastawnia& n, const std::vector<std::string>& slowa, TCzesc& c) {
  if (slowa.size() == 2) {
    c = {SygnalOKluczu(n, slowa[0]), SygnalOKluczu(n, slowa[1]), -1};
    return c.Start >= 0 && c.Koniec >= 0;
  }
  if (slowa.size() == 3) {
    c = {SygnalOKluczu(n, slowa[0]), SygnalOKluczu(n, slowa[2]), ZwrotnicaOKluczu(n, slowa[1])};
    return c.Start >= 0 && c.Koniec >= 0 && c.Zwrotnica >= 0;
  }
  return false;
}

// The default through route whose chain runs from the object's first name to its second.
void PrzebiegBezZatrzymania(const Nastawnia& n, bool manewr, std::string& obiekt) {
  for (const TPrzebiegBZ& bz : n.PrzebiegiBZ) {
    if (bz.Rodzaj != (manewr ? 1 : 0)) continue;
    std::string lancuch;
    for (const std::string& element : bz.Lancuch) {
      const std::string klucz = KluczNazwy(n, element);
      if (lancuch.empty()) {
        if (obiekt.starts_with(klucz + " ")) lancuch = klucz;
        continue;
      }
      lancuch += " " + klucz;
      if (obiekt.ends_with(" " + klucz)) {
        obiekt = lancuch;
        return;
      }
    }
  }
}

// Selects the route's start and end, when its start may be used now; false when the start is refused.
// Route setting takes the last selected start of the station, so a start the operator selected earlier
// and never completed would be set instead of the one named here: the command names its own route, and
// the route setting drops every selection anyway.
bool WybierzCzesc(Nastawnia& n, const TCzesc& c, bool pociag) {
  const TSygn& a = n.Sygnaly[c.Start];
  if (a.Zastopowany || a.ZakazZaleznosci || !SprawdzStartSygnalu(n, c.Start, pociag, !pociag, false, false))
    return false;
  for (TSygn& s : n.Sygnaly) s.WybranyStartPoc = s.WybranyStartMan = s.WybranyKoniec = 0;
  TSygn& start = n.Sygnaly[c.Start];
  if (start.StartPoc) start.WybranyStartPoc = pociag;
  if (start.StartMan) start.WybranyStartMan = !pociag;
  n.Sygnaly[c.Koniec].WybranyKoniec = 1;
  return true;
}

std::string NazwaZwrotnicy(const Nastawnia& n, const TCzesc& c) {
  return c.Zwrotnica >= 0 ? n.ZwrotniceWk[c.Zwrotnica].Nazwa : std::string();
}

// A chain of parts: each part is tested as the route it will be when its turn comes, and only a chain
// whose every part could be set is queued, the last part first.
void Lancuch(Nastawnia& n, const std::vector<std::string>& slowa, bool pociag, const std::string& slowo,
             int32_t& kod) {
  std::vector<std::string> czesci;
  bool wykonalny = true;
  std::vector<std::string> odcinek{slowa[0]};
  for (size_t k = 1; k < slowa.size(); ++k) {
    odcinek.push_back(slowa[k]);
    TCzesc c;
    if (!CzescZTekstu(n, odcinek, c)) continue;
    std::string czesc;
    for (const std::string& s : odcinek) czesc += s + " ";
    czesci.push_back(czesc + slowo);
    if (wykonalny) {
      // A train may not be stopped inside the chain: every later start must let it through.
      if (pociag && czesci.size() > 1 && !n.Sygnaly[c.Start].BezZatrzymania) wykonalny = false;
      if (wykonalny && WybierzCzesc(n, c, pociag))
        wykonalny = NastawPrzebieg(n, NazwaZwrotnicy(n, c), true, k + 1 == slowa.size(), false);
      else
        wykonalny = false;
      for (int32_t s : {c.Start, c.Koniec}) {
        TSygn& sygnal = n.Sygnaly[s];
        sygnal.WybranyStartPoc = sygnal.WybranyStartMan = sygnal.WybranyKoniec = 0;
      }
    }
    odcinek = {slowa[k]};
  }
  if (!wykonalny || czesci.empty()) return;
  for (size_t k = czesci.size(); k-- > 0;) n.PrzebiegiOczekujace.push_back(czesci[k]);
  kod = KodWyniku::Wykonane;
}

}  // namespace

void PoleceniePrzebiegu(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  if (p.KluczObiektu.empty()) return;
  if (p.Sprawdzanie) {
    // Whether a route can be set is the executor's to find; the popup item is always offered.
    kod = KodWyniku::Wykonane;
    return;
  }
  const bool pociag = p.Slowo == "pociag" || p.Slowo == "poc";
  const std::string slowo = pociag ? "pociag" : "manewr";
  std::string obiekt = p.KluczObiektu;
  if (std::count(obiekt.begin(), obiekt.end(), ' ') == 1) PrzebiegBezZatrzymania(n, !pociag, obiekt);
  if (!p.zKolejki) ZnajdzPrzebiegPrzezPunkty(n, obiekt, pociag ? RodzajPociagowy : RodzajManewrowy);

  const TVUArrayOfString slowa = VUSplit(obiekt, ' ', true);
  TCzesc c;
  if (slowa.size() <= 3 && CzescZTekstu(n, slowa, c)) {
    // The single route (or the one over a switch) is the whole command, even when its start is refused.
    if (!WybierzCzesc(n, c, pociag)) return;
    // A refused route has recorded why; the command adds no message of its own.
    kod = NastawPrzebieg(n, NazwaZwrotnicy(n, c), false, true, false) ? KodWyniku::Wykonane
                                                                      : KodWyniku::Odrzucone;
    return;
  }
  if (!slowa.empty()) Lancuch(n, slowa, pociag, slowo, kod);
}
