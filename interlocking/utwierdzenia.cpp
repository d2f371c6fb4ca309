/*
 * Follows the track from a signal, section or switch and applies the lock, release, cancel or
 * dependency flags to what it meets. ObsluzUtwierdzenie drives the walk: each step handles one
 * element, picks the side it is left through and asks the tracer for the next one. While locking,
 * each newly entered circuit is linked by PowiazObwody to the one before it, and those pairs are
 * what SprawdzPareElementow later reads. Releases are only marked during the walk and get their
 * countdown afterwards, when it is known whether a train stands on the way. PrzeliczZablokowania
 * derives the circuit-wide blocked flags from the element states.
 */
#include "interlocking/utwierdzenia.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/klucz_nazwy.h"
#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/obwody_przebiegow.h"
#include "interlocking/przebiegi_wspolne.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/ssp.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"

using namespace przebiegi;

// PowiazElementy by circuit numbers (of ObwodyPrzebiegow), as the locking walk knows them.
void PowiazObwody(Nastawnia& n, int32_t biezacy, int32_t poprzedni);

namespace {

// Gives the side opposite to the one entered, for sections and signals only. A switch side falls
// into the default, so the walk picks a switch's exit itself.
TStrona Druga(TStrona s) {
  switch (s) {
    case TStrona::Koniec1: return TStrona::Koniec2;
    case TStrona::Koniec2: return TStrona::Koniec1;
    case TStrona::Przed: return TStrona::Za;
    case TStrona::Za: return TStrona::Przed;
    default: return TStrona::Wspolna;
  }
}

}  // namespace

void ObsluzUtwierdzenie(Nastawnia& n, int32_t element, int32_t kierunek, bool utwierdzeniePoc,
                        bool utwierdzenieMan, bool zwolnienieCzasowe, bool anulowanieZwolnienia,
                        bool utwierdzenieZaleznoscia, bool natychmiastowe, int32_t rodzajStartu,
                        bool oznaczenieSm) {
  PrzygotujTor(n);
  const TSledzenieToru tor(n);
  const bool odSygnalu = rodzajStartu == StartOdSygnalu;
  // The cast to size_t turns a negative index into a huge one, so one comparison rejects both ends
  // of the range. A start kind outside 0 to 5 is still compared with some table here and is
  // rejected just below.
  if (odSygnalu ? size_t(element) >= n.Sygnaly.size()
                : rodzajStartu <= StartOdcinkaKoniec2 ? size_t(element) >= n.Odcinki.size()
                                                      : size_t(element) >= n.ZwrotniceWk.size())
    return;
  if (rodzajStartu < StartOdSygnalu || rodzajStartu > StartZwrotnicyMinus) return;

  // 1. where the walk starts
  std::span<const TWejscie> w;
  // Only a switch start fills this in. From then on the dependency lock ends at the first element
  // of another circuit.
  int32_t obwodZaleznosci = -1;  // the circuit a dependency lock stays in
  const TObwodyPrzebiegow& obwody = ObwodyPrzebiegow(n);
  switch (rodzajStartu) {
    case StartOdSygnalu:
      w = tor.Wejscia(tor.OdSygnalu(element, kierunek == KierunekZa));
      break;
    case StartOdcinkaKoniec1:
    case StartOdcinkaKoniec2:
      w = tor.PoWyjsciu(TRodzajElementu::Odcinek, element,
                        rodzajStartu == StartOdcinkaKoniec1 ? TStrona::Koniec1 : TStrona::Koniec2);
      break;
    default:
      w = tor.PoWyjsciu(TRodzajElementu::Zwrotnica, element,
                        rodzajStartu == StartZwrotnicyWspolna ? TStrona::Wspolna
                        : rodzajStartu == StartZwrotnicyPlus  ? TStrona::Plus
                                                              : TStrona::Minus);
      obwodZaleznosci = obwody.ObwodZwrotnicy[size_t(element)];
      break;
  }
  bool pociagObecny = false;
  // Only a free, existing start section counts as no train. A missing or out-of-range index counts
  // as a train present, which leads to the longer countdown.
  if (zwolnienieCzasowe && odSygnalu) {
    const int32_t s = n.Sygnaly[size_t(element)].OdcinekStartowy;
    pociagObecny = !(s >= 0 && size_t(s) < n.Odcinki.size() && !Zajety(n.Odcinki[size_t(s)]));
  }
  // Becomes the start signal's TrybSm after a train lock. One switch passed over its minus branch
  // clears it for good.
  bool prosta = odSygnalu && utwierdzeniePoc;  // no minus branch passed so far
  const bool utwierdzenie = utwierdzeniePoc || utwierdzenieMan;
  // a release learns the kind of the route from the first locked element it meets
  enum { Nieznany, Pociagowy, Manewrowy } rodzaj = utwierdzeniePoc ? Pociagowy : utwierdzenieMan ? Manewrowy : Nieznany;
  bool znakowanie = true;
  int32_t biezacy = -1, poprzedni = -1;  // circuit numbers; -1 none yet
  // Lowest speed met so far. It is compared with 60 when a train lock reaches a signal that can
  // end the route.
  int32_t predkosc = 160;
  std::vector<int32_t> odcinkiZwalniane, zwrotniceZwalniane;
  TSygn* const start = odSygnalu ? &n.Sygnaly[size_t(element)] : nullptr;

  // the circuit names met; true when this element begins another circuit
  auto obwod = [&](int32_t numer) {
    // For circuits 4, 4, 7 the second call returns false, and the third leaves biezacy 7 and
    // poprzedni 4, the pair that is then linked. On the first circuit poprzedni is still -1.
    if (numer == biezacy) return false;
    poprzedni = biezacy;
    biezacy = numer;
    return true;
  };
  // A release marks only the elements of one route: one signal's stale route flags must not release
  // another route that has since locked the track in front of it. From a signal forwards that is the
  // signal's own route; otherwise the route of the first locked section met. (-2: a switch, which
  // keeps no owner; it lies between sections of its route.)
  int32_t wlasciciel = odSygnalu && kierunek == KierunekZa ? element : -1;
  // Writing -1 to czas is only a mark, because a train found further on can still change the
  // countdown. The first element that does not qualify switches marking off for the rest of the
  // walk, so a later stretch of the same owner is not picked up again. The walk itself goes on.
  auto zwalnianie = [&](bool poc, bool man, int32_t indeksSygnalu, bool zajety, int32_t& czas, int32_t sygnalUtw) {
    if (rodzaj == Nieznany) rodzaj = poc ? Pociagowy : man ? Manewrowy : Nieznany;
    if ((poc || man) && wlasciciel == -1 && sygnalUtw != -2) wlasciciel = sygnalUtw;
    if (znakowanie) {
      // routes kept by a signal's automatic mode are not released this way
      const bool kwalifikuje = (sygnalUtw == -2 || sygnalUtw == wlasciciel) &&
                               (rodzaj == Pociagowy ? poc && indeksSygnalu == -1 : rodzaj == Manewrowy && man);
      if (kwalifikuje) czas = -1;
      else znakowanie = false;
    }
    // Also runs after marking has ended, so an occupied element beyond the marked stretch still
    // lengthens the release.
    if (zajety) pociagObecny = true;
    return czas == -1;
  };

  const size_t limit = LimitKrokow(n);
  bool dalej = true;
  for (size_t krok = 0; dalej && !w.empty(); ++krok) {
    // Stops a walk that circles on a track loop. Flags already set stay set, and the closing steps
    // after the loop still run for the elements marked so far.
    if (krok > limit) {
      Loguj(n, 'A', "Droga utwierdzenia od " + (start ? start->Nazwa : std::string("elementu")) +
                        " przekracza liczbę elementów stacji");
      break;
    }
    const TWejscie& e = w.front();
    TStrona wyjscie = TStrona::Wspolna;
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: {
        TOdcinek& o = n.Odcinki[size_t(e.Indeks)];
        wyjscie = Druga(e.Strona);
        const bool nowyObwod = obwod(obwody.ObwodOdcinka[size_t(e.Indeks)]);
        if (zwolnienieCzasowe && zwalnianie(o.UtwierdzonyPoc, o.UtwierdzonyMan, o.IndeksSygnalu, Zajety(o), o.CzasZwolnienia, o.StartUtwierdzenia)) {
          odcinkiZwalniane.push_back(e.Indeks);
          // Ends early a countdown that the locking of a route started at its end signal (30000 or
          // 1000). A signal at 0 is left alone, since a 1 would start a countdown there.
          for (TSygn& s : n.Sygnaly)
            if (s.OdcinekPrzedKoncem == e.Indeks && s.CzasZwolnienia > 0) s.CzasZwolnienia = 1;
        }
        if (utwierdzenie) {
          if (utwierdzeniePoc) {
            o.UtwierdzonyPoc = o.Zarezerwowany = 1;
            if (oznaczenieSm) o.IndeksSygnalu = element;
          }
          if (utwierdzenieMan) o.UtwierdzonyMan = 1;
          o.SygnalPrzebiegu = -1;
          // StartUtwierdzenia is the owner that a later release compares with wlasciciel.
          o.SygnalUtwierdzenia = o.StartUtwierdzenia = element;
          // 0 means travel towards end 2, 1 towards end 1: a section entered at end 1 is left at
          // end 2 and gets 0.
          o.KierunekUtwierdzenia = wyjscie == TStrona::Koniec2 ? 0 : 1;
          // linking a circuit links all its elements at once, so once per circuit entered
          if (nowyObwod) PowiazObwody(n, biezacy, poprzedni);
        }
        // An element whose countdown is 0 is not being released, so the cancelling ends there.
        if (anulowanieZwolnienia) {
          if (o.CzasZwolnienia == 0) dalej = false;
          o.CzasZwolnienia = 0;
        }
        if (utwierdzenieZaleznoscia) {
          // The break leaves only the switch statement; it is dalej that ends the walk.
          if (obwody.ObwodOdcinka[size_t(e.Indeks)] != obwodZaleznosci) {
            dalej = false;
            break;
          }
          o.UtwierdzonyZaleznoscia = 1;
        }
        // The limit depends on the travel direction: Vmax12 when entered at end 1, otherwise
        // Vmax21. The sign is dropped, so -40 counts as 40.
        predkosc = std::min(predkosc, std::abs(e.Strona == TStrona::Koniec1 ? o.Vmax12 : o.Vmax21));
        break;
      }
      case TRodzajElementu::Zwrotnica: {
        TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        if (e.Strona == TStrona::Wspolna) {
          // Speed 0 on a branch overrides the position: with Vplus 100 and Vminus 0 the walk takes
          // plus even when the switch lies in minus.
          if ((z.LezyPlus && z.Vplus != 0) || z.Vminus == 0) wyjscie = TStrona::Plus;
          else if ((z.LezyMinus && z.Vminus != 0) || z.Vplus == 0) wyjscie = TStrona::Minus;
          else {
            // Both branches have a speed but the switch lies in neither position, so the way on is
            // unknown. The walk ends before this switch is locked, marked or cancelled.
            dalej = false;
            break;
          }
        } else {
          wyjscie = TStrona::Wspolna;
        }
        // The branch in use is the exit when entered from the common side, otherwise the entry
        // side.
        const bool plus = (e.Strona == TStrona::Wspolna ? wyjscie : e.Strona) == TStrona::Plus;
        const bool nowyObwod = obwod(obwody.ObwodZwrotnicy[size_t(e.Indeks)]);
        if (zwolnienieCzasowe && zwalnianie(z.UtwierdzonaPoc, z.UtwierdzonaMan, z.IndeksSygnalu, Zajeta(z), z.CzasZwolnienia, -2))
          zwrotniceZwalniane.push_back(e.Indeks);
        if (utwierdzenie) {
          if (utwierdzeniePoc) {
            z.UtwierdzonaPoc = z.UlozonaDoPrzebiegu = 1;
            if (oznaczenieSm) z.IndeksSygnalu = element;
            if (start && (start->Typ == 2 || start->Typ == 3)) z.Zatrzymana = 1;
          }
          if (utwierdzenieMan) z.UtwierdzonaMan = 1;
          // Unlike in a section, 1 here means entered from the common side and 0 from a branch.
          z.KierunekUtwierdzenia = e.Strona == TStrona::Wspolna ? 1 : 0;
          if (nowyObwod) PowiazObwody(n, biezacy, poprzedni);
          if (!plus) prosta = false;
        }
        if (anulowanieZwolnienia) {
          if (z.CzasZwolnienia == 0) dalej = false;
          z.CzasZwolnienia = 0;
        }
        if (utwierdzenieZaleznoscia) {
          if (obwody.ObwodZwrotnicy[size_t(e.Indeks)] != obwodZaleznosci) {
            dalej = false;
            break;
          }
          z.UtwierdzonaZaleznoscia = 1;
          // entered from a branch it does not lie in: the circuit is held no further than this switch
          if (e.Strona != TStrona::Wspolna && !(plus ? z.LezyPlus : z.LezyMinus) && (plus ? z.Vplus : z.Vminus) != 0)
            dalej = false;
        }
        predkosc = std::min(predkosc, plus ? z.Vplus : z.Vminus);
        break;
      }
      case TRodzajElementu::Sygnal: {
        TSygn& s = n.Sygnaly[size_t(e.Indeks)];
        wyjscie = Druga(e.Strona);
        // Signals do not end these two walks; the countdown or circuit test at sections and
        // switches does.
        if (anulowanieZwolnienia || utwierdzenieZaleznoscia) break;
        const bool pociagowy = rodzaj == Pociagowy, manewrowy = rodzaj == Manewrowy;
        if (e.Strona == TStrona::Przed) {
          // it faces the walk
          if (utwierdzeniePoc && start && s.KoniecPoc) {
            start->NastepnySygnal = e.Indeks;
            if (start->Typ == 0 || start->Typ == 1) {
              // The lowest speed between the start and this signal decides: 100 followed by a
              // switch at 40 gives 40 and sets Zaleznosc50. Exactly 60 also belongs to
              // Zaleznosc50.
              s.Zaleznosc50 = predkosc <= 60;
              s.Zaleznosc100 = predkosc > 60;
              if (s.OdcinekPrzedKoncem >= 0) s.CzasZwolnienia = 30000;
              start->ZaleznoscZWTO = 1;
            }
          }
          if (utwierdzenieMan && start && s.KoniecMan) {
            s.ZaleznoscDZ = 1;
            start->ZaleznoscZWTOm = 1;
            if (s.OdcinekPrzedKoncem >= 0) s.CzasZwolnienia = 1000;
          }
          // While a release has not yet learned its route kind, a signal that ends either kind
          // stops it. The direction is also tested for walks that start at a section or switch, so
          // callers must pass it there too.
          const bool konczy = pociagowy ? s.KoniecPoc : manewrowy ? s.KoniecMan : (s.KoniecPoc || s.KoniecMan);
          if (kierunek == KierunekZa && konczy) dalej = false;
        } else {
          const bool zaczyna = pociagowy ? s.StartPoc : manewrowy ? s.StartMan : (s.StartPoc || s.StartMan);
          if (kierunek == KierunekPrzed && zaczyna) dalej = false;
        }
        break;
      }
    }
    if (dalej) w = tor.Dalej(e, wyjscie);
  }

  // 5. the marked elements start their countdowns
  const bool zwalnianyPociagowy = rodzaj == Pociagowy;
  // pociagObecny is final only now, so all marked elements get the same value: 90000 for a train
  // route with a train present, 1 without one.
  for (int32_t i : zwrotniceZwalniane)
    if (n.ZwrotniceWk[size_t(i)].CzasZwolnienia == -1)
      n.ZwrotniceWk[size_t(i)].CzasZwolnienia = LiczCzasZwolnienia(natychmiastowe, zwalnianyPociagowy, pociagObecny);
  for (int32_t i : odcinkiZwalniane)
    if (n.Odcinki[size_t(i)].CzasZwolnienia == -1)
      n.Odcinki[size_t(i)].CzasZwolnienia = LiczCzasZwolnienia(natychmiastowe, zwalnianyPociagowy, pociagObecny);
  // 6, 7.
  if (utwierdzeniePoc && start) start->TrybSm = prosta;
  if (utwierdzenie || natychmiastowe) PrzeliczUtwierdzenia(n);
  n.ZadanieRysowania = 1;
}

void PowiazElementy(Nastawnia& n, const std::string& biezacy, const std::string& poprzedni) {
  // The first circuit of a route has none before it: it is linked to nothing, so that it is released
  // as soon as the train has left it (a drawing section without a circuit name is no element of it).
  if (poprzedni.empty() || biezacy.empty()) return;
  const TObwodyPrzebiegow& obwody = ObwodyPrzebiegow(n);
  PowiazObwody(n, obwody.Obwod(biezacy), obwody.Obwod(poprzedni));
}

// One element stands for the whole previous circuit: its first switch, or its first section when
// it has no switch. So at least one half of the written pair is -1.
void PowiazObwody(Nastawnia& n, int32_t ob, int32_t op) {
  // The walk passes -1 as the previous circuit on its first one, which therefore stays unlinked.
  if (ob < 0 || op < 0) return;
  const TObwodyPrzebiegow& obwody = ObwodyPrzebiegow(n);
  int32_t zwrotnica = -1, odcinek = -1;
  if (!obwody.ZwrotniceObwodu[size_t(op)].empty()) zwrotnica = obwody.ZwrotniceObwodu[size_t(op)].front();
  else if (!obwody.OdcinkiObwodu[size_t(op)].empty()) odcinek = obwody.OdcinkiObwodu[size_t(op)].front();
  // These lists run backwards: for each section or switch, who points at it. They spare a search
  // through the whole station when references are removed.
  n.OdwolaniaDoOdcinka.resize(n.Odcinki.size());
  n.OdwolaniaDoZwrotnicy.resize(n.ZwrotniceWk.size());
  // One number names both kinds: sections are 0 and up, switches are -index - 1. Switch 3 becomes
  // -4, and -(-4) - 1 gives 3 again.
  auto para = [&](int32_t kto) -> TParaElementow& {
    return kto >= 0 ? n.Odcinki[size_t(kto)].PowiazaneElementy : n.ZwrotniceWk[size_t(-kto - 1)].PowiazaneElementy;
  };
  // `kto` points at the previous circuit; nothing else keeps pointing at `kto` itself
  auto powiaz = [&](int32_t kto, bool jestOdcinkiem, int32_t indeks) {
    TParaElementow& p = para(kto);
    // The first pair is used while it is empty. After that each new link overwrites the second
    // pair, and the first stays until it is cleared.
    const int slot = p[0] == -1 && p[1] == -1 ? 0 : 2;
    p[size_t(slot)] = odcinek;
    p[size_t(slot) + 1] = zwrotnica;
    auto odnotuj = [kto](std::vector<int32_t>& l) {
      if (std::find(l.begin(), l.end(), kto) == l.end()) l.push_back(kto);
    };
    if (odcinek >= 0) odnotuj(n.OdwolaniaDoOdcinka[size_t(odcinek)]);
    if (zwrotnica >= 0) odnotuj(n.OdwolaniaDoZwrotnicy[size_t(zwrotnica)]);
    auto& odwolania = jestOdcinkiem ? n.OdwolaniaDoOdcinka[size_t(indeks)] : n.OdwolaniaDoZwrotnicy[size_t(indeks)];
    const size_t miejsce = jestOdcinkiem ? 0 : 1;
    for (int32_t inny : odwolania) {
      if (inny == kto) continue;
      TParaElementow& q = para(inny);
      // The value is compared before clearing because the backward list can be out of date:
      // overwriting a pair does not remove its old entry there.
      if (q[miejsce] == indeks) q[miejsce] = -1;
      if (q[miejsce + 2] == indeks) q[miejsce + 2] = -1;
    }
    std::erase_if(odwolania, [&](int32_t inny) { return inny != kto; });
  };
  for (int32_t i : obwody.OdcinkiObwodu[size_t(ob)]) powiaz(i, true, i);
  for (int32_t j : obwody.ZwrotniceObwodu[size_t(ob)]) powiaz(-j - 1, false, j);
}

// Works in two passes: the first refreshes each element's own flag and collects the circuits where
// one changed, the second recomputes only those circuits. All own flags must be settled before the
// second pass reads them.
void PrzeliczZablokowania(Nastawnia& n) {
  const TObwodyPrzebiegow& obwody = ObwodyPrzebiegow(n);
  std::vector<int32_t> zmienione;
  std::vector<bool> zebrany(obwody.OdcinkiObwodu.size());
  auto zbierz = [&](int32_t o) {
    if (o >= 0 && !zebrany[size_t(o)]) zebrany[size_t(o)] = true, zmienione.push_back(o);
  };
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    TZwWk& z = n.ZwrotniceWk[i];
    const uint8_t b = Utwierdzona(z) || z.ZablokowanaZaleznoscia;
    if (b != z.ZablokowanaNazwa) {
      z.ZablokowanaNazwa = b;
      zbierz(obwody.ObwodZwrotnicy[i]);
    }
  }
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    TOdcinek& o = n.Odcinki[i];
    const uint8_t b = Utwierdzony(o) || o.IndeksZaleznosci != -1;
    if (b != o.ZablokowanyNazwa) {
      o.ZablokowanyNazwa = b;
      zbierz(obwody.ObwodOdcinka[i]);
    }
  }
  for (int32_t c : zmienione) {
    const auto& zw = obwody.ZwrotniceObwodu[size_t(c)];
    const auto& od = obwody.OdcinkiObwodu[size_t(c)];
    bool zablokowany = false;
    for (int32_t j : zw) zablokowany = zablokowany || n.ZwrotniceWk[size_t(j)].ZablokowanaNazwa;
    for (int32_t i : od) zablokowany = zablokowany || n.Odcinki[size_t(i)].ZablokowanyNazwa;
    for (int32_t j : zw) {
      TZwWk& z = n.ZwrotniceWk[size_t(j)];
      // With one locked switch and one free section in a circuit, the switch has only
      // ZablokowanaNazwa set and the section only Zablokowany.
      z.Zablokowana = zablokowany && !z.ZablokowanaNazwa;
    }
    for (int32_t i : od) {
      TOdcinek& o = n.Odcinki[size_t(i)];
      // Sections excluded by this test keep the Zablokowany value they had.
      if (o.StanyInnychNazw.empty() && !o.Pogladowy && !o.CzescWielonazwowego)
        o.Zablokowany = zablokowany && !o.ZablokowanyNazwa;
    }
  }
}

// Empty (-1) and out-of-range entries are skipped, so a fully cleared pair returns true. For
// switches only the lock is tested, not occupancy.
bool SprawdzPareElementow(const Nastawnia& n, const TParaElementow& para) {
  for (size_t i = 0; i < 4; i += 2) {
    if (const int32_t o = para[i]; o >= 0 && size_t(o) < n.Odcinki.size()) {
      const TOdcinek& e = n.Odcinki[size_t(o)];
      if (Zajety(e) || Utwierdzony(e)) return false;
    }
    if (const int32_t z = para[i + 1]; z >= 0 && size_t(z) < n.ZwrotniceWk.size())
      if (Utwierdzona(n.ZwrotniceWk[size_t(z)])) return false;
  }
  return true;
}

void WyczyscPareElementow(TParaElementow& para) { para = {-1, -1, -1, -1}; }

int32_t LiczCzasZwolnienia(bool natychmiastowe, bool pociagowy, bool pociagObecny) {
  // An immediate release wins over everything else, so it gives 1 even with a train on a train
  // route.
  if (natychmiastowe || !pociagObecny) return 1;
  return pociagowy ? 90000 : 15000;
}
