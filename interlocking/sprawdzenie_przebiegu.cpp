// The re-check of a route along the real switch positions, before it is locked and while it stays
// cleared.
#include <algorithm>
#include <cstdlib>

#include "common/klucz_nazwy.h"
#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/obwody_przebiegow.h"
#include "interlocking/przebiegi_wspolne.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/ssp.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"

using namespace przebiegi;

namespace {

// A train route into a block end needs the block set for departure.
bool BlokPozwala(const Nastawnia& n, const TSygn& s) {
  // An index that is negative or past the end of the table is passed over, and a valid one decides
  // alone, so the line block below is not consulted then.
  if (s.IndeksPBL >= 0 && size_t(s.IndeksPBL) < n.PBLe.size()) {
    const int32_t st = n.PBLe[size_t(s.IndeksPBL)].StanPBL;
    return st == 2 || st == 3;
  }
  if (s.IndeksBLin >= 0 && size_t(s.IndeksBLin) < n.BLinie.size()) {
    const TBLin& b = n.BLinie[size_t(s.IndeksBLin)];
    // The direction is tested first: any value but 1 refuses, whatever the remote state says.
    if (b.KierunekSBL != 1) return false;
    if (n.TrybLacza.TD2TCP && b.LiniaTD2) {
      // A line without a block object counts as state 0, which lies outside 2 to 4 and so refuses.
      const int32_t st = b.ObiektSBL ? b.ObiektSBL->StanTD2 : 0;
      return st >= 2 && st <= 4;
    }
  }
  return true;
}

}  // namespace

// Walks from the start signal element by element, gathering refusals in wynik and lowering the
// speed on the way. The output arguments are overwritten even when the answer is false, so they
// mean something only after true.
bool SprawdzWarunkiPrzebiegu(Nastawnia& n, const std::string& start, const std::string& koniec, bool pociagowy,
                             bool manewrowy, bool automatyczny, bool utwierdzony, int32_t& predkoscPrzebiegu,
                             int32_t& predkoscNastepnego, bool& torLewy, bool& wolnoPoSzybkim,
                             int32_t& nastepnySygnal) {
  // 160 is the ceiling that each section and switch can only lower; 0 in predkoscNastepnego means
  // that nothing has set it yet, which the end signal tests later.
  predkoscPrzebiegu = 160;
  predkoscNastepnego = 0;
  torLewy = wolnoPoSzybkim = false;
  nastepnySygnal = -1;
  PrzygotujTor(n);
  const TObwodyPrzebiegow& obwody = ObwodyPrzebiegow(n);
  const int32_t is = obwody.Sygnal(start);
  if (is < 0) return false;
  const TSygn& st = n.Sygnaly[size_t(is)];
  const uint8_t rodzaj = pociagowy ? RodzajPociagowy : RodzajManewrowy;
  const bool mozeZaczac = (st.StartPoc && pociagowy) || (st.StartMan && manewrowy);
  bool wynik = true;

  // 1. the start
  if (st.Zastopowany || st.ZakazZaleznosci) wynik = false;
  if (!SprawdzUtwierdzenieDZ(n, is, pociagowy, manewrowy, false, false)) wynik = false;
  if (pociagowy && st.NastepnySygnal >= 0 && size_t(st.NastepnySygnal) < n.Sygnaly.size() &&
      !BlokPozwala(n, n.Sygnaly[size_t(st.NastepnySygnal)]))
    wynik = false;

  // the section and switch rules alike: a countdown running, the locks and the occupancy
  auto zasadyElementu = [&](bool zajety, bool utwPoc, bool utwMan, int32_t czas, int32_t sygnalUtw) {
    // A running countdown refuses only while the route is not yet locked; the switch case adds its
    // own test, which holds for locked routes too.
    if (czas > 0 && !utwierdzony) return false;
    if (pociagowy && !utwierdzony) {
      // a train-locked element belongs to the route that locked it: another start's lock is not this
      // route's, however the start could start routes
      if (zajety || utwMan || (utwPoc && (!mozeZaczac || (sygnalUtw != -2 && sygnalUtw != is)))) return false;
    } else if (pociagowy) {
      // Once the route is locked its own locks are expected, so for a train only occupancy counts.
      if (zajety) return false;
    } else {
      // With no end named, a shunting route also needs each element to be shunting-locked or
      // occupied; with a named end a free, unlocked element passes.
      if (utwPoc || (koniec.empty() && !utwMan && !zajety)) return false;
    }
    return true;
  };

  std::string znalezionyKoniec;
  bool koniecZnaleziony = false;
  const TSledzenieToru tor(n);
  std::span<const TWejscie> w = tor.Wejscia(tor.OdSygnalu(is, true));
  // Track laid in a loop would keep the walk going for ever, so the step count is bounded.
  const size_t limit = LimitKrokow(n);
  for (size_t krok = 0; wynik && !w.empty(); ++krok) {
    if (krok > limit) {
      Loguj(n, 'A', "Droga przebiegu od " + st.Nazwa + " przekracza liczbę elementów stacji");
      wynik = false;
      break;
    }
    // Only the first way in is followed, so where several elements share a pair the index's
    // tie-break order decides.
    const TWejscie& e = w.front();
    bool dalej = true;
    // This value stands for a switch entered from a branch, where no other exit is assigned.
    TStrona wyjscie = TStrona::Wspolna;
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: {
        const TOdcinek& o = n.Odcinki[size_t(e.Indeks)];
        wyjscie = e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1;
        // A section barred to this route kind ends the walk without clearing wynik: the check then
        // succeeds only if no end was named or that end was already found.
        if (!tor.Dopuszcza(e, wyjscie, rodzaj, true)) {
          dalej = false;
          break;
        }
        // The sign only marks a train-only speed, so -40 lowers the limit from 160 to 40.
        predkoscPrzebiegu = std::min(predkoscPrzebiegu, std::abs(e.Strona == TStrona::Koniec1 ? o.Vmax12 : o.Vmax21));
        if (o.NazwaIT.empty() || !zasadyElementu(Zajety(o), o.UtwierdzonyPoc, o.UtwierdzonyMan, o.CzasZwolnienia, o.StartUtwierdzenia))
          wynik = false;
        if (!o.SkrzyzowanieDwupoziomowe)
          for (int32_t k : n.Skrzyzowania.KrzyzujaceOdcinki[size_t(e.Indeks)]) {
            const TOdcinek& x = n.Odcinki[size_t(k)];
            // Occupancy of a crossing section that shares this section's circuit is the same
            // occupancy, already judged above, so it is not held against the route twice.
            const bool zajetyInny = Zajety(x) && !TenSamKlucz(x.NazwaIT, o.NazwaIT, n.RozrWielZn != 0);
            if ((zajetyInny || Utwierdzony(x)) && !x.SkrzyzowanieDwupoziomowe) wynik = false;
          }
        if (PrzejazdKrzyzuje(n, e.Indeks, [](const TPrzejazd& p) { return p.Uzalezniony && !p.Zamkniety; }))
          wynik = false;
        if (o.Zamkniety) wynik = false, dalej = false;
        break;
      }
      case TRodzajElementu::Zwrotnica: {
        const TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        bool plus;
        if (e.Strona == TStrona::Wspolna) {
          // the branch it lies in, if the route may use it
          auto uzyteczna = [&](bool p) {
            return (p ? z.LezyPlus : z.LezyMinus) && !z.Rozpruta && GalazDopuszcza(z, p, rodzaj) &&
                   SprawdzUtwierdzenieOB(n, e.Indeks, pociagowy, manewrowy, p, !p) && (p || !automatyczny);
          };
          if (uzyteczna(true)) plus = true;
          else if (uzyteczna(false)) plus = false;
          else {
            // plus has no value here; leaving the case at once keeps it from being read, and the
            // false result ends the walk.
            wynik = false;
            break;
          }
          wyjscie = plus ? TStrona::Plus : TStrona::Minus;
        } else {
          // Entered from a branch, the switch must already lie in that branch; there is no choice
          // to make.
          plus = e.Strona == TStrona::Plus;
          const bool tylkoPoc = plus ? z.PlusTylkoPoc : z.MinusTylkoPoc;
          if ((plus ? z.Vplus : z.Vminus) == 0 || (manewrowy && tylkoPoc) || !(plus ? z.LezyPlus : z.LezyMinus) ||
              z.Rozpruta || (!plus && automatyczny))
            wynik = false;
        }
        // the route is as fast as the branch it takes through a facing switch too
        predkoscPrzebiegu = std::min(predkoscPrzebiegu, plus ? z.Vplus : z.Vminus);
        if (predkoscPrzebiegu == 0) wynik = false;
        // No owning start is passed for a switch, so a train lock on it is judged only by whether
        // the start may begin this route.
        if (!zasadyElementu(Zajeta(z), z.UtwierdzonaPoc, z.UtwierdzonaMan, z.CzasZwolnienia, -2)) wynik = false;
        if (z.ZamknietaRuchowo || z.CzasZwolnienia > 0) wynik = false;
        // A shunting route over an occupied switch and an automatic route are excused from this
        // condition.
        if (!z.UlozonaDoPrzebiegu && (pociagowy || !Zajeta(z)) && !automatyczny) wynik = false;
        if (z.NazwaIT.empty() || !SprawdzUtwierdzenieOB(n, e.Indeks, pociagowy, manewrowy, plus, !plus)) wynik = false;
        break;
      }
      case TRodzajElementu::Sygnal: {
        const TSygn& s = n.Sygnaly[size_t(e.Indeks)];
        if (e.Strona == TStrona::Za) {
          // facing the other way
          wyjscie = TStrona::Przed;
          // A cleared train signal facing the other way is tolerated once the route is locked; the
          // other two indications refuse in both phases.
          if ((s.WolnaDrogaPoc && !utwierdzony) || s.WolnaDrogaMan || s.ZastepczyWlaczony) wynik = false;
          break;
        }
        wyjscie = TStrona::Za;
        bool powtorzone = false;
        for (const std::string& p : s.NazwySp) powtorzone = powtorzone || !p.empty();
        if (s.ToSp && !s.StartPoc && !powtorzone) predkoscNastepnego = 160;
        if (pociagowy) {
          if (s.WolnaDrogaMan || (s.WolnaDrogaPoc && !s.BezZatrzymania)) wynik = false;
          if (s.StartPoc && !s.WolnaDrogaPoc &&
              (SprawdzZakazSDH(n, is, e.Indeks) || (s.NastawianiePoc && s.NastawianieKoniec)))
            wynik = false;
        }
        WyswSygnZbl(n, is, e.Indeks, false);
        if (n.ZnacznikSSP) wynik = false;
        // A train route may not run past a signal that starts train routes but does not end them,
        // unless that signal is already cleared.
        if (pociagowy && s.StartPoc && !s.KoniecPoc && !s.WolnaDrogaPoc) wynik = false;
        // A signal already cleared for trains ends the walk even if it is no train end, provided
        // its type or automatic block working allows it.
        const bool konczy = (pociagowy && (s.KoniecPoc || s.WolnaDrogaPoc) && (s.Typ <= 1 || s.SamoczynnySBL)) ||
                            (manewrowy && s.KoniecMan);
        if (!konczy) break;
        dalej = false;
        // For a train exactly one of the last two flags is set, chosen by KoniecPowyzej60; for
        // shunting both are false.
        if (!SprawdzUtwierdzenieDZ(n, e.Indeks, false, false, pociagowy && !s.KoniecPowyzej60, pociagowy && s.KoniecPowyzej60))
          wynik = false;
        if (pociagowy && s.WjazdSBL && !s.SamoczynnySBL) wynik = false;
        znalezionyKoniec = s.Nazwa;
        koniecZnaleziony = true;
        nastepnySygnal = e.Indeks;
        // A value set earlier in the walk, such as 160, is kept; the next line overrides either
        // one.
        if (s.WolnaDrogaPoc && predkoscNastepnego == 0) predkoscNastepnego = s.PredkoscWyslana;
        if (s.KoniecPocBezPowiazania) predkoscNastepnego = 160;
        if (s.SzlakTorLewy) torLewy = true;
        if (s.PredkoscNastWyslana < 100 && s.PredkoscWyslana == 160) wolnoPoSzybkim = true;
        break;
      }
    }
    // Stopping here keeps the walk from stepping beyond the end signal or out of a switch with no
    // usable branch.
    if (!wynik || !dalej) break;
    w = tor.Dalej(e, wyjscie);
  }
  if (!wynik) return false;
  // Without a named end, running out of track is a success as long as nothing refused.
  if (koniec.empty()) return true;
  return koniecZnaleziony && TenSamKlucz(znalezionyKoniec, koniec, n.RozrWielZn != 0);
}

bool SprawdzPrzebiegOdSygnalu(Nastawnia& n, const std::string& start, const std::string& koniec, bool pociagowy,
                              bool manewrowy, bool automatyczny, bool utwierdzony, int32_t& predkoscPrzebiegu,
                              int32_t& predkoscNastepnego, bool& torLewy, bool& wolnoPoSzybkim) {
  // Receives the index of the end signal, which callers of this shorter form do not get.
  int32_t nastepny = -1;
  return SprawdzWarunkiPrzebiegu(n, start, koniec, pociagowy, manewrowy, automatyczny, utwierdzony,
                                 predkoscPrzebiegu, predkoscNastepnego, torLewy, wolnoPoSzybkim, nastepny);
}
