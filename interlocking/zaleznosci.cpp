/*
 * Decides whether the extra dependencies of switches and signals can be met, selects one
 * alternative and turns the selected ones of locked routes into bars on elements. The checks
 * change nothing; the Zastosuj functions then set Wybrana on one definition and queue its throws
 * in ZwrotniceDoPrzestawienia, and the SprawdzUtwierdzenie functions test only that selected one
 * in place. Wybrana alone has no effect: a definition acts while its switch or signal also carries
 * the marks of a route being set or locked. PrzeliczUtwierdzenia derives the bars from those
 * marks, and later checks read them.
 */
#include "interlocking/zaleznosci.h"

#include <algorithm>
#include <cstdlib>

#include "common/klucz_nazwy.h"
#include "interlocking/obwody_przebiegow.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/nastawnia.h"

namespace {

bool Zawiera(const std::vector<int32_t>& t, int32_t i) { return std::find(t.begin(), t.end(), i) != t.end(); }

// Occupancy is read from the train number alone: an empty number means free.
bool Wolny(const TOdcinek& o) { return o.NumerPociagu.empty(); }
bool Wolna(const TZwWk& z) { return z.NumerPociagu.empty(); }

// The twin a coupled switch is thrown with: the first other switch named by its Sprzezona.
int32_t Blizniak(const Nastawnia& n, int32_t z) { return ObwodyPrzebiegow(n).Blizniak[size_t(z)]; }

// The position flags must agree exactly, while one shared route kind is enough: an entry for plus
// and both kinds answers a train query and a shunting query for plus, but no query for minus.
bool Pasuje(const TDefZWOB& d, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus) {
  return d.Zwrotnica == zwrotnica && bool(d.WPlus) == plus && bool(d.WMinus) == minus &&
         ((d.DlaPociagowych && poc) || (d.DlaManewrowych && man));
}

// All four kind flags must agree exactly, so a query for a 50 overlap never picks up a 100 entry
// of the same signal.
bool Pasuje(const TDefSygnDZ& d, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100) {
  return d.Sygnal == sygnal && bool(d.RodzajZWTO) == zwto && bool(d.RodzajZWTOm) == zwtom &&
         bool(d.Rodzaj50) == d50 && bool(d.Rodzaj100) == d100;
}

bool Sygnal(const Nastawnia& n, int32_t s) { return s >= 0 && size_t(s) < n.Sygnaly.size(); }
bool Zwrotnica(const Nastawnia& n, int32_t z) { return z >= 0 && size_t(z) < n.ZwrotniceWk.size(); }

// Whether a definition belongs to a route being set (its switch marked for the route, or its signal
// setting one) or to a locked route.
bool AktywnaDlaNastawianego(const Nastawnia& n, const TDefZWOB& d) {
  // An unknown switch name leaves the index at -1, so the range test has to come before the
  // element is read.
  if (!d.Wybrana || !Zwrotnica(n, d.Zwrotnica)) return false;
  const TZwWk& z = n.ZwrotniceWk[size_t(d.Zwrotnica)];
  // A clear ZnacznikPrzebiegu counts as shunting, but that alone activates nothing: the next line
  // also needs a plus or minus mark on the switch.
  const bool rodzaj = (d.DlaPociagowych && z.ZnacznikPrzebiegu) || (d.DlaManewrowych && !z.ZnacznikPrzebiegu);
  return rodzaj && ((d.WPlus && z.ZnacznikPlus) || (d.WMinus && z.ZnacznikMinus));
}

bool AktywnaDlaUtwierdzonego(const Nastawnia& n, const TDefZWOB& d) {
  if (!d.Wybrana || !Zwrotnica(n, d.Zwrotnica)) return false;
  const TZwWk& z = n.ZwrotniceWk[size_t(d.Zwrotnica)];
  const bool rodzaj = (d.DlaPociagowych && z.UtwierdzonaPoc) || (d.DlaManewrowych && z.UtwierdzonaMan);
  // Position is tested by the absence of the opposite one, so a locked switch that shows neither
  // position keeps its selected definition active.
  return rodzaj && ((d.WPlus && !z.LezyMinus) || (d.WMinus && !z.LezyPlus));
}

bool AktywnaDlaNastawianego(const Nastawnia& n, const TDefSygnDZ& d) {
  if (!d.Wybrana || !Sygnal(n, d.Sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(d.Sygnal)];
  // The end being set has one mark for both overlap kinds; KoniecPowyzej60 decides whether the 50
  // or the 100 definition is meant.
  return (d.RodzajZWTO && s.NastawianiePoc) || (d.RodzajZWTOm && s.NastawianieMan) ||
         (d.Rodzaj50 && s.NastawianieKoniec && !s.KoniecPowyzej60) ||
         (d.Rodzaj100 && s.NastawianieKoniec && s.KoniecPowyzej60);
}

bool AktywnaDlaUtwierdzonego(const Nastawnia& n, const TDefSygnDZ& d) {
  if (!d.Wybrana || !Sygnal(n, d.Sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(d.Sygnal)];
  return (d.RodzajZWTO && s.ZaleznoscZWTO) || (d.RodzajZWTOm && s.ZaleznoscZWTOm) ||
         (d.Rodzaj50 && s.Zaleznosc50) || (d.Rodzaj100 && s.Zaleznosc100);
}

// A switch passes the throw test alone: free to move, or already in the position.
bool ZwrotnicaDoPrzestawienia(const TZwWk& z, bool naPlus, bool naMinus, bool zajetaDozwolona) {
  // Any lock, bar, stop or earlier route placement takes away the freedom to move; occupancy does
  // so unless the caller allows it.
  const bool swobodna = !z.UtwierdzonaPoc && !z.UtwierdzonaMan && !z.Zastopowana && !z.UlozonaDoPrzebiegu &&
                        !z.ZablokowanaZaleznoscia && !z.ZablokowanaZaleznoscia2 && (Wolna(z) || zajetaDozwolona);
  // A switch already in place needs no throw, so locks and occupancy do not matter: a locked,
  // occupied switch lying plus passes for plus and fails for minus.
  const bool lezy = (naPlus && z.LezyPlus) || (naMinus && z.LezyMinus);
  if (!swobodna && !lezy) return false;
  // The marks of a route being set bind even a switch that already lies in the requested position,
  // since that route is about to need the other one.
  if (z.ZnacznikPlus && !naPlus) return false;
  if (z.ZnacznikMinus && !naMinus) return false;
  return true;
}

// The overlap section at the end of a signal's route chain is usable.
bool OdcinekKoncaUzyteczny(const Nastawnia& n, const TSygn& s) {
  // A signal without a known end section has nothing to test and passes.
  if (s.OdcinekKoncaLancucha < 0 || size_t(s.OdcinekKoncaLancucha) >= n.Odcinki.size()) return true;
  const TOdcinek& o = n.Odcinki[size_t(s.OdcinekKoncaLancucha)];
  return Wolny(o) && !o.Zamkniety;
}

}  // namespace

bool TDefDodZal::Sprawdz(const Nastawnia& n, int32_t wlasciciel, bool scisle) const {
  // Occupied switches are not allowed to move here, so one passes only if it already lies right.
  // The call also checks the index range, which is why it stands before the strict test that reads
  // the switch.
  for (int32_t z : ZwrotnicePlus)
    if (!SprawdzPrzestawienieZwrotnicy(n, z, true, false, false) || (scisle && !n.ZwrotniceWk[size_t(z)].LezyPlus))
      return false;
  for (int32_t z : ZwrotniceMinus)
    if (!SprawdzPrzestawienieZwrotnicy(n, z, false, true, false) || (scisle && !n.ZwrotniceWk[size_t(z)].LezyMinus))
      return false;
  for (int32_t i : OdcinkiZal) {
    const TOdcinek& o = n.Odcinki[size_t(i)];
    if (!Wolny(o)) return false;
    // A locked section names its owner in SygnalUtwierdzenia, a merely reserved one in
    // SygnalPrzebiegu, so the two states are compared with different fields and the lock takes
    // precedence.
    const bool utwierdzony = o.UtwierdzonyPoc || o.UtwierdzonyMan;
    // owner -1 matches no route, so a reserved or locked section then fails
    if (utwierdzony && (wlasciciel < 0 || o.SygnalUtwierdzenia != wlasciciel)) return false;
    if (!utwierdzony && o.Zarezerwowany && (wlasciciel < 0 || o.SygnalPrzebiegu != wlasciciel)) return false;
  }
  for (int32_t i : SygnalyZal) {
    const TSygn& s = n.Sygnaly[size_t(i)];
    // A train route still being set from the signal already refuses, before any proceed aspect
    // appears.
    if (s.ZastepczyWlaczony || s.NastawianiePoc || s.WolnaDrogaPoc || s.WolnaDrogaMan) return false;
  }
  for (int32_t i : PrzejazdyZal) {
    const TPrzejazd& p = n.Przejazdy[size_t(i)];
    if (!p.Zamkniety && (scisle || !p.ZamykaniePrzebiegowe)) return false;
  }
  return true;
}

// Indexes are used unchecked, so call it only after Sprawdz has accepted the definition. An order
// is the switch name plus its sign: switch "12" needed in plus and not lying there is queued as
// "12+".
void TDefDodZal::Zastosuj(Nastawnia& n) {
  Wybrana = 1;
  for (int32_t z : ZwrotnicePlus)
    if (!n.ZwrotniceWk[size_t(z)].LezyPlus) n.ZwrotniceDoPrzestawienia.push_back(n.ZwrotniceWk[size_t(z)].Nazwa + "+");
  for (int32_t z : ZwrotniceMinus)
    if (!n.ZwrotniceWk[size_t(z)].LezyMinus) n.ZwrotniceDoPrzestawienia.push_back(n.ZwrotniceWk[size_t(z)].Nazwa + "-");
}

// Unlike Sprawdz it knows no owner and looks at no locks: only the present state of the elements
// counts, and a crossing that is still closing fails.
bool TDefDodZal::SprawdzUtwierdzenie(const Nastawnia& n) const {
  for (int32_t z : ZwrotnicePlus)
    if (!n.ZwrotniceWk[size_t(z)].LezyPlus || n.ZwrotniceWk[size_t(z)].Rozpruta) return false;
  for (int32_t z : ZwrotniceMinus)
    if (!n.ZwrotniceWk[size_t(z)].LezyMinus || n.ZwrotniceWk[size_t(z)].Rozpruta) return false;
  for (int32_t i : OdcinkiZal)
    if (!Wolny(n.Odcinki[size_t(i)])) return false;
  for (int32_t i : SygnalyZal) {
    const TSygn& s = n.Sygnaly[size_t(i)];
    if (s.ZastepczyWlaczony || s.WolnaDrogaPoc || s.WolnaDrogaMan) return false;
  }
  for (int32_t i : PrzejazdyZal)
    if (!n.Przejazdy[size_t(i)].Zamkniety) return false;
  return true;
}

bool SprawdzZaleznosciOB(const Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus) {
  // Separates "no definition applies", which passes, from "some apply but none can be met", which
  // fails.
  bool jest = false;
  for (const auto& d : n.DefinicjeZWOB) {
    if (!Pasuje(*d, zwrotnica, poc, man, plus, minus)) continue;
    if (d->Sprawdz(n, -1, false)) return true;
    jest = true;
  }
  return !jest;
}

void ZastosujZaleznosciOB(Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus) {
  TDefZWOB* wybrana = nullptr;
  // The choice is finished before any Wybrana changes, because Sprawdz reaches
  // SprawdzPrzestawienieZwrotnicy, which reads Wybrana of other definitions.
  for (const auto& d : n.DefinicjeZWOB)
    if (!wybrana && Pasuje(*d, zwrotnica, poc, man, plus, minus) && d->Sprawdz(n, -1, false)) wybrana = d.get();
  // If nothing can be met, every alternative ends unselected and SprawdzUtwierdzenieOB then
  // returns true, so SprawdzZaleznosciOB has to be asked first.
  for (const auto& d : n.DefinicjeZWOB)
    if (Pasuje(*d, zwrotnica, poc, man, plus, minus)) d->Wybrana = d.get() == wybrana;
  if (wybrana) wybrana->Zastosuj(n);
}

bool SprawdzUtwierdzenieOB(const Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus) {
  for (const auto& d : n.DefinicjeZWOB)
    if (d->Wybrana && Pasuje(*d, zwrotnica, poc, man, plus, minus)) return d->SprawdzUtwierdzenie(n);
  return true;
}

bool SprawdzStartSygnalu(const Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100) {
  if (!Sygnal(n, sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  const bool zakladka = d50 || d100;
  if (zakladka && s.OdcinekKoncaLancucha >= 0 && size_t(s.OdcinekKoncaLancucha) < n.Odcinki.size()) {
    if (!OdcinekKoncaUzyteczny(n, s)) return false;
    // another overlap into the same circuit, locked or being set, takes it
    const std::string& obwod = n.Odcinki[size_t(s.OdcinekKoncaLancucha)].NazwaIT;
    // Circuits are compared by name key rather than section index, so two overlaps ending in
    // different sections of one circuit still exclude each other.
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      const TSygn& t = n.Sygnaly[i];
      if (int32_t(i) == sygnal || t.OdcinekKoncaLancucha < 0 || size_t(t.OdcinekKoncaLancucha) >= n.Odcinki.size())
        continue;
      if (!(t.Zaleznosc50 || t.Zaleznosc100 || t.NastawianieKoniec)) continue;
      if (TenSamKlucz(n.Odcinki[size_t(t.OdcinekKoncaLancucha)].NazwaIT, obwod, n.RozrWielZn != 0)) return false;
    }
  }
  // This refuses every kind of start or end, whereas SprawdzUtwierdzenieDZ looks at Zatrzymany for
  // overlaps only.
  if (s.Zatrzymany) return false;
  const int32_t wlasciciel = zakladka ? sygnal : -1;  // an overlap accepts the sections of its own route
  bool jest = false;
  for (const auto& d : n.DefinicjeSygnDZ) {
    if (!Pasuje(*d, sygnal, zwto, zwtom, d50, d100)) continue;
    if (d->Sprawdz(n, wlasciciel, false)) return true;
    jest = true;
  }
  return !jest;
}

void ZastosujZaleznosciDZ(Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100,
                          bool preferujSpelnione) {
  const int32_t wlasciciel = d50 || d100 ? sygnal : -1;
  TDefSygnDZ* wybrana = nullptr;
  // Pass 0 is strict and accepts only alternatives already in place; pass 1 accepts those that can
  // be brought about. If the first alternative needs a throw and the second already lies,
  // preferujSpelnione picks the second; without it the loop starts at pass 1 and picks the first.
  for (int przebieg = preferujSpelnione ? 0 : 1; przebieg < 2 && !wybrana; ++przebieg)
    for (const auto& d : n.DefinicjeSygnDZ)
      if (!wybrana && Pasuje(*d, sygnal, zwto, zwtom, d50, d100) && d->Sprawdz(n, wlasciciel, przebieg == 0))
        wybrana = d.get();
  for (const auto& d : n.DefinicjeSygnDZ)
    if (Pasuje(*d, sygnal, zwto, zwtom, d50, d100)) d->Wybrana = d.get() == wybrana;
  if (wybrana) wybrana->Zastosuj(n);
}

bool SprawdzUtwierdzenieDZ(const Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100) {
  if (!Sygnal(n, sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  // The end section must still be free and open even when no definition is selected, so this comes
  // before the search.
  if ((d50 || d100) && (!OdcinekKoncaUzyteczny(n, s) || s.Zatrzymany)) return false;
  for (const auto& d : n.DefinicjeSygnDZ)
    if (d->Wybrana && Pasuje(*d, sygnal, zwto, zwtom, d50, d100)) return d->SprawdzUtwierdzenie(n);
  return true;
}

bool SprawdzOdcinekDlaPrzebiegu(const Nastawnia& n, int32_t odcinek, int32_t sygnalStartowy) {
  if (odcinek < 0 || size_t(odcinek) >= n.Odcinki.size()) return false;
  const TOdcinek& o = n.Odcinki[size_t(odcinek)];
  if (o.ZablokowanyZaleznoscia) return false;
  // -1 means unclaimed and -2 claimed more than once; as -2 equals no signal index, such a section
  // is refused to every route.
  if (o.IndeksZaleznosci != -1 && o.IndeksZaleznosci != sygnalStartowy) return false;
  const TObwodyPrzebiegow& w = ObwodyPrzebiegow(n);
  // The circuit tables list the definitions naming this section, so only those are tested. One
  // active for a route being set refuses the section whichever signal asks.
  for (int32_t d : w.ZWOBOdcinka[size_t(odcinek)])
    if (AktywnaDlaNastawianego(n, *n.DefinicjeZWOB[size_t(d)])) return false;
  for (int32_t d : w.DZOdcinka[size_t(odcinek)])
    if (AktywnaDlaNastawianego(n, *n.DefinicjeSygnDZ[size_t(d)])) return false;
  return true;
}

bool SprawdzPrzestawienieZwrotnicy(const Nastawnia& n, int32_t zwrotnica, bool naPlus, bool naMinus,
                                   bool zajetaDozwolona) {
  if (!Zwrotnica(n, zwrotnica)) return false;
  if (!ZwrotnicaDoPrzestawienia(n.ZwrotniceWk[size_t(zwrotnica)], naPlus, naMinus, zajetaDozwolona)) return false;
  // A coupled twin moves together with the switch, so it must pass the same test for the same
  // position.
  if (const int32_t b = Blizniak(n, zwrotnica); b >= 0)
    if (!ZwrotnicaDoPrzestawienia(n.ZwrotniceWk[size_t(b)], naPlus, naMinus, zajetaDozwolona)) return false;
  // a dependency of a route being set that wants it in the other position
  auto przeciwna = [&](const TDefDodZal& d) {
    return (naPlus && Zawiera(d.ZwrotniceMinus, zwrotnica)) || (naMinus && Zawiera(d.ZwrotnicePlus, zwrotnica));
  };
  const TObwodyPrzebiegow& w = ObwodyPrzebiegow(n);
  // The cheap position test comes first; a definition wanting the switch in the requested position
  // is no obstacle.
  for (int32_t d : w.ZWOBZwrotnicy[size_t(zwrotnica)])
    if (przeciwna(*n.DefinicjeZWOB[size_t(d)]) && AktywnaDlaNastawianego(n, *n.DefinicjeZWOB[size_t(d)])) return false;
  for (int32_t d : w.DZZwrotnicy[size_t(zwrotnica)])
    if (przeciwna(*n.DefinicjeSygnDZ[size_t(d)]) && AktywnaDlaNastawianego(n, *n.DefinicjeSygnDZ[size_t(d)])) return false;
  return true;
}

void PrzeliczUtwierdzenia(Nastawnia& n) {
  n.ZmianaStanu = 0;
  // Everything is cleared first because the code below only sets bars; without this, those of
  // released routes would remain.
  for (TZwWk& z : n.ZwrotniceWk) z.ZablokowanaZaleznoscia = z.ZablokowanaZaleznoscia2 = z.UtwierdzonaZaleznoscia = 0;
  for (TOdcinek& o : n.Odcinki) {
    o.ZablokowanyZaleznoscia = o.UtwierdzonyZaleznoscia = 0;
    o.IndeksZaleznosci = -1;
  }
  for (TSygn& s : n.Sygnaly) s.ZakazZaleznosci = 0;

  // what a locked route's dependency bars: its switches from moving, its sections from other routes,
  // its signals from clearing
  auto zablokuj = [&](const TDefDodZal& d) {
    for (int32_t z : d.ZwrotnicePlus) n.ZwrotniceWk[size_t(z)].ZablokowanaZaleznoscia2 = 1;
    for (int32_t z : d.ZwrotniceMinus) n.ZwrotniceWk[size_t(z)].ZablokowanaZaleznoscia2 = 1;
    for (int32_t i : d.OdcinkiZal) n.Odcinki[size_t(i)].ZablokowanyZaleznoscia = 1;
    for (int32_t i : d.SygnalyZal) n.Sygnaly[size_t(i)].ZakazZaleznosci = 1;
  };
  for (const auto& d : n.DefinicjeZWOB)
    if (AktywnaDlaUtwierdzonego(n, *d)) zablokuj(*d);
  for (const auto& d : n.DefinicjeSygnDZ) {
    if (!AktywnaDlaUtwierdzonego(n, *d)) continue;
    if (d->RodzajZWTO || d->RodzajZWTOm) {
      // Start dependencies only bar their elements; the claiming of sections below is for
      // overlaps.
      zablokuj(*d);
      continue;
    }
    // an overlap holds its switches in place and claims its sections for the route into its signal
    auto utrzymaj = [&](int32_t zw) {
      TZwWk& z = n.ZwrotniceWk[size_t(zw)];
      z.ZablokowanaZaleznoscia = 1;
      // The start passed to ObsluzUtwierdzenie is the opposite of the position in which the switch
      // lies. A switch showing neither position is only barred.
      if (z.LezyPlus)
        ObsluzUtwierdzenie(n, zw, 0, false, false, false, false, true, false, StartZwrotnicyMinus, false);
      else if (z.LezyMinus)
        ObsluzUtwierdzenie(n, zw, 0, false, false, false, false, true, false, StartZwrotnicyPlus, false);
    };
    for (int32_t z : d->ZwrotnicePlus) utrzymaj(z);
    for (int32_t z : d->ZwrotniceMinus) utrzymaj(z);
    for (int32_t i : d->OdcinkiZal) {
      TOdcinek& o = n.Odcinki[size_t(i)];
      // The first claim stores its signal and any further one turns it into -2: claims by signals
      // 4 and 7 take the section from -1 to 4 to -2.
      o.IndeksZaleznosci = o.IndeksZaleznosci == -1 ? d->Sygnal : -2;
    }
    for (int32_t i : d->SygnalyZal) n.Sygnaly[size_t(i)].ZakazZaleznosci = 1;
  }
  // Runs after all definitions, since a section may reach -2 only with the last of them.
  for (TOdcinek& o : n.Odcinki)
    if (o.UtwierdzonyZaleznoscia && o.IndeksZaleznosci == -2) o.UtwierdzonyZaleznoscia = 0;
  // Coupled switches follow once the definitions have set their bars, so a lock or bar on one half
  // also holds the other.
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.Sprzezona.empty()) continue;
    if (!(z.UtwierdzonaPoc || z.UtwierdzonaMan || z.ZablokowanaZaleznoscia || z.ZablokowanaZaleznoscia2)) continue;
    for (TZwWk& b : n.ZwrotniceWk)
      if (TenSamKlucz(b.Nazwa, z.Sprzezona, n.RozrWielZn != 0)) b.ZablokowanaZaleznoscia2 = 1;
  }
  PrzeliczZablokowania(n);
}

bool LiczPredkoscWgSDH(const Nastawnia& n, int32_t sygnal, int32_t nastepny, int32_t& predkosc,
                       int32_t predkoscNastepnego) {
  if (!Sygnal(n, sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  bool w20 = false;
  // The signal's own limit counts only when the next signal announces 0: with 160 coming in and a
  // limit of 100, the result is 100 and W20 is needed.
  if (s.PredkoscSDH > 0 && predkoscNastepnego == 0) {
    predkosc = std::min(predkosc, s.PredkoscSDH);
    w20 = predkoscNastepnego < predkosc || s.PredkoscSDH == 160;
  }
  const bool doN = Sygnal(n, nastepny) && n.Sygnaly[size_t(nastepny)].SDHDo;
  if (s.SDHOd || doN) {
    bool pelna = false;  // some matching entry so far allows 160 up to 160
    for (const auto& d : n.DefinicjeSDH) {
      if (!(d->SygnalyOd.empty() || Zawiera(d->SygnalyOd, sygnal))) continue;
      if (!(d->SygnalyDo.empty() || Zawiera(d->SygnalyDo, nastepny))) continue;
      // An entry reaches up to its PredkoscDo: one with 120 and 60 lowers 160 to 120 when the next
      // signal announces 40, and is skipped at 100. Entries with speed 0 express a setting order
      // and belong to SprawdzZakazSDH.
      if (d->PredkoscDo < predkoscNastepnego || d->PredkoscOd <= 0) continue;
      predkosc = std::min(predkosc, d->PredkoscOd);
      pelna = pelna || (d->PredkoscOd == 160 && d->PredkoscDo == 160);
      // Recomputed at each match because the speed may have dropped: with 100 announced, an entry
      // allowing 120 gives true, and a later one allowing 100 turns it back to false.
      w20 = predkoscNastepnego < predkosc || pelna;
    }
  }
  return w20;
}

bool SprawdzZakazSDH(const Nastawnia& n, int32_t start, int32_t koniec) {
  if (!Sygnal(n, start)) return false;
  const TSygn& s = n.Sygnaly[size_t(start)];
  // This flag on the start signal applies whatever the end is; otherwise a matching entry with
  // speed 0 is needed.
  if (s.KolejnoscNastawiania) return true;
  if (!(s.SDHOd || (Sygnal(n, koniec) && n.Sygnaly[size_t(koniec)].SDHDo))) return false;
  for (const auto& d : n.DefinicjeSDH)
    if ((d->SygnalyOd.empty() || Zawiera(d->SygnalyOd, start)) && (d->SygnalyDo.empty() || Zawiera(d->SygnalyDo, koniec)) &&
        d->PredkoscOd == 0)
      return true;
  return false;
}

void UstawPredkoscRkpd(Nastawnia& n, int32_t zwrotnica) {
  for (const TRkpdOdg& r : n.RozjazdyRkpd) {
    if (r.ZwrotnicaAB != zwrotnica && r.ZwrotnicaCD != zwrotnica) continue;
    if (!Zwrotnica(n, r.ZwrotnicaAB) || !Zwrotnica(n, r.ZwrotnicaCD)) return;
    TZwWk& ab = n.ZwrotniceWk[size_t(r.ZwrotnicaAB)];
    TZwWk& cd = n.ZwrotniceWk[size_t(r.ZwrotnicaCD)];
    // The flag names the position wanted, true for plus. A switch showing neither position does
    // not count, which leads to 40.
    auto oznaczona = [](const TZwWk& z, bool flaga) { return (z.LezyPlus && flaga) || (z.LezyMinus && !flaga); };
    const int32_t c = oznaczona(ab, r.Plus40AB) && oznaczona(cd, r.Plus40CD) ? 100 : 40;
    // the stored speed keeps its sign (the train-only mark); a closed branch stays closed
    auto ustaw = [c](int32_t& v) { v = v > 0 ? c : v < 0 ? -c : 0; };
    ustaw(r.Plus40AB ? ab.Vplus : ab.Vminus);
    ustaw(r.Plus40CD ? cd.Vplus : cd.Vminus);
    return;
  }
}

bool SygnalMaZaleznoscStartowa(const Nastawnia& n, int32_t sygnal) {
  if (!Sygnal(n, sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  return s.ZaleznoscZWTO || s.ZaleznoscZWTOm;
}

bool SygnalMaZaleznoscKoncowa(const Nastawnia& n, int32_t sygnal) {
  if (!Sygnal(n, sygnal)) return false;
  const TSygn& s = n.Sygnaly[size_t(sygnal)];
  return s.Zaleznosc50 || s.Zaleznosc100 || s.ZaleznoscDZ;
}

bool DefinicjaDZAktywna(const Nastawnia& n, const TDefSygnDZ& d) {
  // Both tests require Wybrana, so an alternative that was not selected is inactive whatever its
  // signal is doing.
  return AktywnaDlaNastawianego(n, d) || AktywnaDlaUtwierdzonego(n, d);
}
