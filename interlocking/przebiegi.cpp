#include "interlocking/przebiegi.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/klucz_nazwy.h"
#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/przebiegi_wspolne.h"
#include "interlocking/sledzenie_toru.h"
#include "interlocking/ssp.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"
#include "panel/rysowanie_pulpitu.h"

using namespace przebiegi;

namespace {

constexpr const char* TekstOdmowy = "Nie można nastawić przebiegu";

// The state one route setting shares with its path finder.
struct TNastawianie {
  Nastawnia& n;
  TSledzenieToru tor;
  int32_t start = -1, koniec = -1;
  uint8_t rodzaj = RodzajPociagowy;
  bool pociagowy = true;
  std::string wariant;  // the variant switch's name, empty for none
  bool tylkoTest = false, wymaganyWolny = false;
  bool wariantOsiagniety = false;
  bool przekroczony = false;  // a walk reached the element-count bound

  explicit TNastawianie(Nastawnia& nn) : n(nn), tor(nn) {}

  bool TenSam(const std::string& a, const std::string& b) const { return TenSamKlucz(a, b, n.RozrWielZn != 0); }
  bool Wariantowa(const TZwWk& z) const { return !wariant.empty() && TenSam(z.Nazwa, wariant); }
};

// Whether a reservation mark still belongs to a route: one that is locked, or one whose start is still
// setting it. The painter clears the marks of finished settings only lazily, so a mark alone proves
// nothing.
bool RezerwacjaZywa(const Nastawnia& n, const TOdcinek& o) {
  if (!o.Zarezerwowany) return false;
  if (Utwierdzony(o)) return true;
  const int32_t s = o.SygnalPrzebiegu;
  return s >= 0 && size_t(s) < n.Sygnaly.size() && (n.Sygnaly[size_t(s)].NastawianiePoc || n.Sygnaly[size_t(s)].NastawianieMan);
}

bool WKolejce(const Nastawnia& n, const TZwWk& z) {
  for (const std::string& p : n.ZwrotniceDoPrzestawienia)
    if (p.size() == z.Nazwa.size() + 1 && p.compare(0, z.Nazwa.size(), z.Nazwa) == 0 && (p.back() == '+' || p.back() == '-'))
      return true;
  return false;
}

// The coupled twin does not stand against the branch: it does not lie off it while occupied or trailed.
bool BlizniakPozwala(const Nastawnia& n, const TZwWk& z, bool plus) {
  if (z.Sprzezona.empty()) return true;
  for (const TZwWk& b : n.ZwrotniceWk)
    if (&b != &z && TenSamKlucz(b.Nazwa, z.Sprzezona, n.RozrWielZn != 0) && (Zajeta(b) || b.Rozpruta) &&
        !(plus ? b.LezyPlus : b.LezyMinus))
      return false;
  return true;
}

// One element waiting in the flood, with the flags of the path that reached it.
struct TFala {
  const TWejscie* e;
  bool wariant, wolny;
};

// The path finder: a flood from the end against the travel direction, marking every element from which
// the end can be reached. It goes depth first in the order a recursive walk would (the elements of one
// pair in tie-break order, each one's continuation before the next), on a stack of its own so that a
// long track cannot exhaust the program's stack.
void ZnajdzDrogePrzebiegu(TNastawianie& t, TParaKomorek para) {
  Nastawnia& n = t.n;
  std::vector<TFala> stos;
  auto dalej = [&](const TWejscie& e, TStrona s, bool wariant, bool wolny) {
    const auto w = t.tor.Dalej(e, s);
    for (size_t i = w.size(); i-- > 0;) stos.push_back({&w[i], wariant, wolny});
  };
  {
    const auto w = t.tor.Wejscia(para);
    for (size_t i = w.size(); i-- > 0;) stos.push_back({&w[i], false, false});
  }
  const size_t limit = LimitKrokow(n);
  size_t krokow = 0;
  auto odnotuj = [&](TOdcinek& o, int32_t i) {
    if (!o.ZnacznikDrogi && !o.ZnacznikDrogi2) n.OdcinkiZeZnacznikiem.push_back(i);
  };
  auto odnotujZ = [&](TZwWk& z, int32_t i) {
    if (!z.ZnacznikDrogi && !z.ZnacznikDrogi2 && !z.ZnacznikDrogi3) n.ZwrotniceZeZnacznikiem.push_back(i);
  };
  while (!stos.empty()) {
    if (++krokow > limit) {
      t.przekroczony = true;
      return;
    }
    const TFala f = stos.back();
    stos.pop_back();
    const TWejscie& e = *f.e;
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: {
        TOdcinek& o = n.Odcinki[size_t(e.Indeks)];
        const bool wolny = f.wolny || !Zajety(o);
        bool ok = true;
        if (Zajety(o) && (t.pociagowy || t.wymaganyWolny || wolny)) ok = false;
        if (o.Zamkniety) ok = false;
        // A section reserved by another route still being set belongs to that route, or two opposing
        // routes typed in quick succession would both be set. A mark the painter has not yet cleared
        // behind a finished setting refuses nothing.
        if (RezerwacjaZywa(n, o) && (t.tylkoTest || (!Utwierdzony(o) && o.SygnalPrzebiegu != t.start))) ok = false;
        if (o.UtwierdzonyPoc && !o.OdcinekSzlakowy) ok = false;
        if (t.pociagowy && o.UtwierdzonyMan) ok = false;
        if (ok && !SprawdzOdcinekDlaPrzebiegu(n, e.Indeks, t.start)) ok = false;
        if (ok && !o.SkrzyzowanieDwupoziomowe)
          for (int32_t k : n.Skrzyzowania.KrzyzujaceOdcinki[size_t(e.Indeks)]) {
            const TOdcinek& x = n.Odcinki[size_t(k)];
            if ((Utwierdzony(x) || Zajety(x)) && !x.SkrzyzowanieDwupoziomowe) {
              ok = false;
              break;
            }
          }
        if (ok && PrzejazdKrzyzuje(n, e.Indeks, [](const TPrzejazd& p) {
              return p.Uzalezniony && !p.ZamykaniePrzebiegowe && !p.Zamkniety;
            }))
          ok = false;
        if (!ok || (o.ZnacznikDrogi && !(f.wariant && !o.ZnacznikDrogi2))) break;
        const TStrona wyjscie = e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1;
        if (!t.tor.Dopuszcza(e, wyjscie, t.rodzaj, false)) break;
        odnotuj(o, e.Indeks);
        o.ZnacznikDrogi = 1;
        o.ZnacznikDrogi2 = f.wariant;
        dalej(e, wyjscie, f.wariant, wolny);
        break;
      }
      case TRodzajElementu::Zwrotnica: {
        TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        const bool wolny = f.wolny || !Zajeta(z);
        bool ok = true;
        if (Zajeta(z) && (t.pociagowy || t.wymaganyWolny || wolny)) ok = false;
        if (z.ZamknietaRuchowo || z.UlozonaDoPrzebiegu || z.UtwierdzonaPoc || z.Rozpruta) ok = false;
        if (t.pociagowy && z.UtwierdzonaMan) ok = false;
        if (WKolejce(n, z)) ok = false;
        // may the route pass the branch: the switch can lie there, the speed admits the kind, the
        // coupled twin and the flank protection allow it
        auto galaz = [&](bool plus) {
          return (!Zajeta(z) || (plus ? z.LezyPlus : z.LezyMinus)) &&
                 SprawdzPrzestawienieZwrotnicy(n, e.Indeks, plus, !plus, true) && GalazDopuszcza(z, plus, t.rodzaj) &&
                 BlizniakPozwala(n, z, plus) && SprawdzZaleznosciOB(n, e.Indeks, t.pociagowy, !t.pociagowy, plus, !plus);
        };
        if (e.Strona == TStrona::Wspolna) {
          odnotujZ(z, e.Indeks);
          z.ZnacznikDrogi = z.ZnacznikDrogi2 = ok;
          const bool wariant = f.wariant || t.Wariantowa(z);
          if (!ok) break;
          // plus before minus: the minus continuation waits below the plus one
          const bool minus = galaz(false), plus = galaz(true);
          if (minus) dalej(e, TStrona::Minus, wariant, wolny);
          if (plus) dalej(e, TStrona::Plus, wariant, wolny);
          break;
        }
        const bool plus = e.Strona == TStrona::Plus;
        if (!ok || !galaz(plus)) break;
        const bool wariant = f.wariant || t.Wariantowa(z);
        if (z.ZnacznikDrogi3) break;
        odnotujZ(z, e.Indeks);
        (plus ? z.ZnacznikDrogi : z.ZnacznikDrogi2) = 1;
        z.ZnacznikDrogi3 = wariant;
        // reached through the variant switch, this branch is the one the route takes
        if (wariant) (plus ? z.ZnacznikDrogi2 : z.ZnacznikDrogi) = 0;
        dalej(e, TStrona::Wspolna, wariant, wolny);
        break;
      }
      case TRodzajElementu::Sygnal: {
        const TSygn& s = n.Sygnaly[size_t(e.Indeks)];
        if (e.Strona == TStrona::Przed) {
          // it faces against the route: a route into it being set bars the way
          if (!s.NastawianieKoniec) dalej(e, TStrona::Za, f.wariant, f.wolny);
          break;
        }
        if (t.pociagowy ? s.StartPoc : s.StartMan) {
          if (f.wariant && (s.WybranyStartPoc || s.WybranyStartMan)) t.wariantOsiagniety = true;
          break;
        }
        dalej(e, TStrona::Przed, f.wariant, f.wolny);
        break;
      }
    }
  }
}

// Whether a route other than the one now selected is being set: the painter's test without the
// selection the caller has just made for this setting.
bool InnyPrzebiegNastawiany(const Nastawnia& n) {
  if (!n.ZwrotniceDoPrzestawienia.empty() || !n.PrzebiegiOczekujace.empty()) return true;
  for (const TSygn& s : n.Sygnaly)
    if (s.NastawianiePoc || s.NastawianieMan) return true;
  return false;
}

// The route found by the forward walk.
struct TDroga {
  std::vector<int32_t> Odcinki;
  std::vector<std::pair<int32_t, bool>> Zwrotnice;  // switch, plus
  int32_t Predkosc = 160;
  bool Koniec = false;  // the end was reached
  int32_t OstatniOdcinek = -1;
};

// Follows the marks forward from the start to the end.
TDroga IdzDoKonca(TNastawianie& t) {
  Nastawnia& n = t.n;
  TDroga d;
  TParaKomorek para = t.tor.OdSygnalu(t.start, true);
  std::span<const TWejscie> w = t.tor.Wejscia(para);
  const size_t limit = LimitKrokow(n);
  for (size_t krok = 0; !w.empty(); ++krok) {
    if (krok > limit) {
      t.przekroczony = true;
      return d;
    }
    const TWejscie& e = w.front();
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: {
        const TOdcinek& o = n.Odcinki[size_t(e.Indeks)];
        d.Odcinki.push_back(e.Indeks);
        d.Predkosc = std::min(d.Predkosc, std::abs(e.Strona == TStrona::Koniec1 ? o.Vmax12 : o.Vmax21));
        if (!o.ZnacznikDrogi) return d;
        w = t.tor.Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1);
        break;
      }
      case TRodzajElementu::Zwrotnica: {
        const TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        TStrona wyjscie = TStrona::Wspolna;
        bool plus = e.Strona == TStrona::Plus;
        if (e.Strona == TStrona::Wspolna) {
          if (z.ZnacznikDrogi) plus = true;
          else if (z.ZnacznikDrogi2) plus = false;
          else return d;
          wyjscie = plus ? TStrona::Plus : TStrona::Minus;
        }
        d.Zwrotnice.push_back({e.Indeks, plus});
        d.Predkosc = std::min(d.Predkosc, plus ? z.Vplus : z.Vminus);
        w = t.tor.Dalej(e, wyjscie);
        break;
      }
      case TRodzajElementu::Sygnal: {
        const TSygn& s = n.Sygnaly[size_t(e.Indeks)];
        if (e.Strona == TStrona::Przed && s.WybranyKoniec) {
          d.Koniec = true;
          if (!d.Odcinki.empty()) d.OstatniOdcinek = d.Odcinki.back();
          return d;
        }
        w = t.tor.Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed);
        break;
      }
    }
  }
  return d;
}

bool Zawiera(const TVUArrayOfInteger& t, int32_t i) { return std::find(t.begin(), t.end(), i) != t.end(); }

// The conditions at the end of a train route.
bool KoniecPociagowyPozwala(TNastawianie& t, const TDroga& d, bool ostatniaCzesc) {
  Nastawnia& n = t.n;
  const TSygn& k = n.Sygnaly[size_t(t.koniec)];
  bool ok = true;
  if (k.WolnaDrogaMan || ((k.WolnaDrogaPoc || k.NastawianiePoc) && !k.BezZatrzymania)) ok = false;
  if (ostatniaCzesc && !k.WolnaDrogaPoc && !k.WybranyStartPoc && !k.NastawianiePoc && SprawdzZakazSDH(n, t.start, t.koniec))
    ok = false;
  const bool szybko = d.Predkosc > 60;
  if (!SprawdzStartSygnalu(n, t.koniec, false, false, !szybko, szybko)) ok = false;
  WyswSygnZbl(n, t.start, t.koniec, false);
  if (n.ZnacznikSSP) ok = false;
  if (k.IndeksPBL >= 0 && size_t(k.IndeksPBL) < n.PBLe.size()) {
    const int32_t s = n.PBLe[size_t(k.IndeksPBL)].StanPBL;
    if (s != 2 && s != 3) ok = false;
  }
  if (k.IndeksBLin >= 0 && size_t(k.IndeksBLin) < n.BLinie.size()) {
    const TBLin& b = n.BLinie[size_t(k.IndeksBLin)];
    if (b.KierunekSBL != 1) ok = false;
    if (n.TrybLacza.TD2TCP && b.LiniaTD2) {
      const int32_t s = b.ObiektSBL ? b.ObiektSBL->StanTD2 : 0;
      if (s < 2 || s > 4) ok = false;
    }
  }
  for (const TPrzejazdSz& c : n.PrzejazdySz) {
    if (!c.Usterka) continue;
    for (const TWlaczenieSSP& w : c.WSSP)
      if ((!w.Od.empty() || !w.Do.empty()) && (w.Od.empty() || Zawiera(w.Od, t.start)) &&
          (w.Do.empty() || Zawiera(w.Do, t.koniec)))
        ok = false;
  }
  return ok;
}

// A shunting route may not start beside a track locked for a train.
bool StartManewrowyPozwala(const TNastawianie& t) {
  const Nastawnia& n = t.n;
  const TSygn& s = n.Sygnaly[size_t(t.start)];
  for (const TOdcinek& o : n.Odcinki)
    if (o.UtwierdzonyPoc && ((o.S1X == s.PozycjaX && o.S1Y == s.PozycjaY) || (o.S2X == s.PozycjaX && o.S2Y == s.PozycjaY)))
      return false;
  for (const TZwWk& z : n.ZwrotniceWk)
    if (z.UtwierdzonaPoc && ((z.WspolnyX == s.PozycjaX && z.WspolnyY == s.PozycjaY) ||
                             (z.PlusX == s.PozycjaX && z.PlusY == s.PozycjaY) ||
                             (z.MinusX == s.PozycjaX && z.MinusY == s.PozycjaY)))
      return false;
  return true;
}

// Behind a train start without BezZatrzymania: a locked train route that runs into it from a signal
// showing proceed would let a train run through the new start without stopping.
bool BrakPrzejazduPrzezStart(TNastawianie& t) {
  Nastawnia& n = t.n;
  std::span<const TWejscie> w = t.tor.Wejscia(t.tor.OdSygnalu(t.start, false));
  const size_t limit = LimitKrokow(n);
  for (size_t krok = 0; !w.empty(); ++krok) {
    if (krok > limit) {
      t.przekroczony = true;
      return false;
    }
    const TWejscie& e = w.front();
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek:
        if (!n.Odcinki[size_t(e.Indeks)].UtwierdzonyPoc) return true;
        w = t.tor.Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1);
        break;
      case TRodzajElementu::Zwrotnica: {
        const TZwWk& z = n.ZwrotniceWk[size_t(e.Indeks)];
        if (!z.UtwierdzonaPoc) return true;
        TStrona wyjscie = TStrona::Wspolna;
        if (e.Strona == TStrona::Wspolna) {
          if (z.LezyPlus) wyjscie = TStrona::Plus;
          else if (z.LezyMinus) wyjscie = TStrona::Minus;
          else return true;
        }
        w = t.tor.Dalej(e, wyjscie);
        break;
      }
      case TRodzajElementu::Sygnal:
        if (e.Strona == TStrona::Za && n.Sygnaly[size_t(e.Indeks)].WolnaDrogaPoc) return false;
        w = t.tor.Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed);
        break;
    }
  }
  return true;
}

}  // namespace

bool NastawPrzebieg(Nastawnia& n, const std::string& zwrotnicaWariantu, bool tylkoTest, bool ostatniaCzesc,
                    bool wymaganyWolnyTor) {
  PrzygotujTor(n);
  // The marks a finished route left behind belong to no route once none is being set. The painter
  // clears them on its next paint, but a panel that is not painted (a minimised window, the automatic
  // programme running under it) would leave them to refuse every later route that needs one of those
  // switches in the other position; so the setting clears them itself, as that paint would have.
  if (!InnyPrzebiegNastawiany(n)) CzyscZnacznikiPrzebiegow(n);
  TNastawianie t(n);
  t.tylkoTest = tylkoTest;
  t.wymaganyWolny = wymaganyWolnyTor;
  bool ok = true;

  // 1. the marks of the previous setting
  for (int32_t i : n.OdcinkiZeZnacznikiem)
    if (size_t(i) < n.Odcinki.size()) n.Odcinki[size_t(i)].ZnacznikDrogi = n.Odcinki[size_t(i)].ZnacznikDrogi2 = 0;
  for (int32_t i : n.ZwrotniceZeZnacznikiem)
    if (size_t(i) < n.ZwrotniceWk.size()) {
      TZwWk& z = n.ZwrotniceWk[size_t(i)];
      z.ZnacznikDrogi = z.ZnacznikDrogi2 = z.ZnacznikDrogi3 = 0;
    }
  n.OdcinkiZeZnacznikiem.clear();
  n.ZwrotniceZeZnacznikiem.clear();

  // 2, 3. the start and the end (the last selected in array order)
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    if (s.WybranyStartPoc) t.start = int32_t(i), t.rodzaj = RodzajPociagowy;
    if (s.WybranyStartMan) t.start = int32_t(i), t.rodzaj = RodzajManewrowy;
  }
  t.pociagowy = t.rodzaj == RodzajPociagowy;
  if (t.start < 0) ok = false;
  if (ok)
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      const TSygn& s = n.Sygnaly[i];
      if (s.WybranyKoniec && (t.pociagowy ? s.KoniecPoc : s.KoniecMan)) t.koniec = int32_t(i);
    }
  if (t.koniec < 0) ok = false;

  TDroga d;
  if (ok) {
    const TSygn& st = n.Sygnaly[size_t(t.start)];
    const TSygn& kn = n.Sygnaly[size_t(t.koniec)];
    // 4. a "wariant" entry of the pair makes its switch the preferred path
    t.wariant = zwrotnicaWariantu;
    if (zwrotnicaWariantu.empty())
      for (const TPrzebieg& p : n.WariantyPrzebiegow)
        if (t.TenSam(p.SygnalPoczatkowy, st.Nazwa) && t.TenSam(p.SygnalKoncowy, kn.Nazwa)) {
          t.wariant = p.Zwrotnica;
        }
    // 5. an automatic block signal that does not work as a route signal ends no train route
    if (!t.pociagowy || kn.Typ <= 1 || kn.SamoczynnySBL) ZnajdzDrogePrzebiegu(t, t.tor.OdSygnalu(t.koniec, false));
    // 6, 7. the path, forward from the start
    if (!t.przekroczony) d = IdzDoKonca(t);
    if (!d.Koniec) ok = false;
    // 8, 9, 10. the end, the start's surroundings, a train running through the start
    if (t.pociagowy) {
      if (!KoniecPociagowyPozwala(t, d, ostatniaCzesc)) ok = false;
      if (!st.BezZatrzymania && !BrakPrzejazduPrzezStart(t)) ok = false;
    } else if (!StartManewrowyPozwala(t)) {
      ok = false;
    }
    // 11. a via switch the operator named must be on the path
    if (!zwrotnicaWariantu.empty() && !t.wariantOsiagniety) ok = false;
    // 12. forbidden routes
    for (const TPrzebieg& p : n.ZakazyPrzebiegow)
      if (t.TenSam(p.SygnalPoczatkowy, st.Nazwa) && t.TenSam(p.SygnalKoncowy, kn.Nazwa) &&
          (p.Zwrotnica.empty() || (!t.wariant.empty() && t.TenSam(p.Zwrotnica, t.wariant))))
        ok = false;
    if (t.przekroczony) {
      ok = false;
      if (!tylkoTest)
        Loguj(n, 'A', "Droga przebiegu " + st.Nazwa + " " + kn.Nazwa + " przekracza liczbę elementów stacji");
    }
  }

  // 13. reserve the path
  if (ok && !tylkoTest) {
    for (int32_t i : d.Odcinki) {
      n.Odcinki[size_t(i)].Zarezerwowany = 1;
      n.Odcinki[size_t(i)].SygnalPrzebiegu = t.start;
    }
    for (size_t j = d.Zwrotnice.size(); j-- > 0;) {
      const auto [i, plus] = d.Zwrotnice[j];
      TZwWk& z = n.ZwrotniceWk[size_t(i)];
      n.ZwrotniceDoPrzestawienia.push_back(z.Nazwa + (plus ? "+" : "-"));
      (plus ? z.ZnacznikPlus : z.ZnacznikMinus) = 1;
      z.ZnacznikPrzebiegu = t.pociagowy;
      ZastosujZaleznosciOB(n, i, t.pociagowy, !t.pociagowy, plus, !plus);
    }
    TSygn& st = n.Sygnaly[size_t(t.start)];
    (t.pociagowy ? st.NastawianiePoc : st.NastawianieMan) = 1;
    st.OdcinekZaStartem = d.Odcinki.empty() ? -1 : d.Odcinki.front();
    ZastosujZaleznosciDZ(n, t.start, t.pociagowy, !t.pociagowy, false, false, true);
    TSygn& kn = n.Sygnaly[size_t(t.koniec)];
    kn.NastawianieKoniec = 1;
    const bool szybko = d.Predkosc > 60;
    if (t.pociagowy) {
      if (kn.IndeksPBL >= 0 && size_t(kn.IndeksPBL) < n.PBLe.size()) n.PBLe[size_t(kn.IndeksPBL)].NastawianieDoBlokady = 1;
      ZastosujZaleznosciDZ(n, t.koniec, false, false, !szybko, szybko, false);
    }
    kn.KoniecPowyzej60 = szybko;
    if (d.OstatniOdcinek >= 0) kn.OdcinekPrzedKoncem = d.OstatniOdcinek;
  }

  // 14, 15, 16.
  for (TSygn& s : n.Sygnaly) s.WybranyStartPoc = s.WybranyStartMan = s.WybranyKoniec = 0;
  if (!ok && !tylkoTest) {
    Loguj(n, 'I', TekstOdmowy);
    if (n.AlarmyNiepotwierdzone == 0) {
      n.TekstStatusu = TekstOdmowy;
      n.CzasStatusu = 8000;
      n.StatusPodpowiedz = 0;
    }
  }
  n.ZadanieRysowania = 1;
  return ok;
}
