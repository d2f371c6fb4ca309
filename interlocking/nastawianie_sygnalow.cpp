/*
 * Carries a signal from a requested route to an aspect order, in passes that hand over through
 * flags on the signals. Setting marks lead to a check, a passed check locks the route and stores
 * its speeds, and the last pass compares stored with sent speeds and orders the difference. Train
 * aspects therefore wait for that pass, while shunting and stop orders go out where they are
 * decided. The checks are spread over ten steps by signal index, but the timers run in every step.
 * Calls given the whole model may change it, so values needed afterwards are copied or read again.
 */
#include "interlocking/nastawianie_sygnalow.h"

#include <algorithm>
#include <limits>
#include <string>

#include "interlocking/nadzor.h"
#include "interlocking/ssp.h"
#include "interlocking/sygnalizacja.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "link/obsluga_meldunkow.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

// Signals 3, 13 and 23 share the step whose counter is 3. The counter has to run through 0 to 9,
// or some signals would never get a turn.
bool Tura(const Nastawnia& n, size_t i) { return int32_t(i % 10) == n.LicznikTaktow; }

// What a route check tells about the route.
struct TWynikSprawdzenia {
  bool Dobry = false;
  int32_t PredkoscPrzebiegu = 160;
  int32_t PredkoscNastepnego = 0;
  bool TorLewy = false;        // the route ends at a signal on the left line track
  bool WolnoPoSzybkim = false;  // the end shows 160 while its own next speed is below 100
  int32_t NastepnySygnal = -1;
};

// Exactly one of the train and shunting arguments is true, since the second is the negation of the
// first. The end may be an empty name; the automatic pass then takes the end signal from
// NastepnySygnal.
TWynikSprawdzenia Sprawdz(Nastawnia& n, size_t i, const std::string& koniec, bool pociagowy, bool automatyczny,
                          bool utwierdzony) {
  TWynikSprawdzenia w;
  const std::string start = n.Sygnaly[i].Nazwa;
  w.Dobry = SprawdzWarunkiPrzebiegu(n, start, koniec, pociagowy, !pociagowy, automatyczny, utwierdzony,
                                    w.PredkoscPrzebiegu, w.PredkoscNastepnego, w.TorLewy, w.WolnoPoSzybkim,
                                    w.NastepnySygnal);
  return w;
}

void UtwierdzPociagowy(Nastawnia& n, size_t i, bool automatyczny) {
  ObsluzUtwierdzenie(n, int32_t(i), KierunekZa, true, false, false, false, false, false, StartOdSygnalu, automatyczny);
}

// The speeds of a cleared train route from i to its end signal j (-1 unknown).
void UstawPredkosci(Nastawnia& n, size_t i, int32_t j, const TWynikSprawdzenia& w) {
  TSygn& s = n.Sygnaly[i];
  int32_t v = w.PredkoscNastepnego;
  // For a four-aspect signal, 160 announced ahead becomes 100 when the end signal itself announces
  // less than 100; other values of v pass unchanged.
  if (s.Czterostawny && w.WolnoPoSzybkim && v == 160) v = 100;
  s.PredkoscPrzebiegu = w.PredkoscPrzebiegu;
  // Keeps the speed found by the check, before LiczPredkoscWgSDH can alter the working copy that
  // ends up in PredkoscPrzebiegu.
  s.PredkoscOstrzegawcza = w.PredkoscPrzebiegu;
  int32_t predkosc = s.PredkoscPrzebiegu;
  const bool w20 = LiczPredkoscWgSDH(n, int32_t(i), j, predkosc, v);
  s.PredkoscPrzebiegu = predkosc;
  s.W20Zadany = w20;
  // A lit W20 at the end signal requests W19 here. The request is only ever set at this point;
  // KasujZadaniaW19W20 withdraws it. The range test also covers j = -1.
  if (j >= 0 && j < int32_t(n.Sygnaly.size()) && n.Sygnaly[size_t(j)].W20Wlaczony) s.W19Zadany = 1;
  s.PredkoscNastepnego = v;
}

void KoniecNastawiania(Nastawnia& n, size_t j) {
  TSygn& k = n.Sygnaly[j];
  k.NastawianieKoniec = 0;
  if (k.IndeksPBL >= 0 && k.IndeksPBL < int32_t(n.PBLe.size())) n.PBLe[size_t(k.IndeksPBL)].NastawianieDoBlokady = 0;
}

bool Zajety(const Nastawnia& n, int32_t o) {
  return o >= 0 && o < int32_t(n.Odcinki.size()) && !n.Odcinki[size_t(o)].NumerPociagu.empty();
}

bool PrawdziwyNumer(const std::string& t) { return !t.empty() && t != "????"; }

// The route of signal i failed its re-check: the signal goes to stop and is left alone for a while.
void ZatrzymajPoNieudanym(Nastawnia& n, size_t i) {
  // Both flags are read before the stop order, so the choice below rests on the state in which the
  // check failed.
  const bool poc = n.Sygnaly[i].WolnaDrogaPoc;
  const bool startPoc = n.Sygnaly[i].StartPoc;
  UstawSygnal(n, int32_t(i), 0, 0, false);
  TSygn& s = n.Sygnaly[i];
  if (poc || startPoc) {
    // The sent speeds are zeroed with the requested ones. When the signal clears again at, say,
    // 100, TransmitujSygnaly then sees 100 against 0, asks about the crossings anew and sends the
    // aspect.
    s.PredkoscPrzebiegu = s.PredkoscNastepnego = s.PredkoscWyslana = s.PredkoscNastWyslana = s.PredkoscW21 = 0;
    s.W24Zadany = 0;
  }
  UzbrojKontrole(s);
  if (s.ZastepczyWlaczony) {
    s.OstatniRozkaz = s.Nazwa + "_osz";
    s.W24ZZastepczym = 0;
    UzbrojKontrole(s);
    s.CzasZastepczego = 0;
    s.CzasPonowienia = CzasPonowieniaSygnalu;
    // All fields are written before this point and the order is sent from a copy, so nothing
    // depends on the signal after the send.
    const std::string rozkaz = s.OstatniRozkaz;
    WyslijRozkaz(n, rozkaz);
    return;
  }
  s.CzasPonowienia = CzasPonowieniaSygnalu;
}

// One indicator: switched to the requested state with its "on" or "off" order; `bezWylaczenia` keeps
// the off order back (TD2 turns W19 and W20 off with one order).
void UstawWskaznik(Nastawnia& n, size_t i, uint8_t TSygn::*wlaczony, bool zadany, const char* wl, const char* wyl,
                   bool bezWylaczenia) {
  TSygn& s = n.Sygnaly[i];
  if (bool(s.*wlaczony) == zadany) return;
  // The state changes even when the off order is held back below; otherwise the same switch-off
  // would come up again in each step.
  s.*wlaczony = zadany;
  if (!zadany && bezWylaczenia) return;
  const std::string rozkaz = s.Nazwa + (zadany ? wl : wyl);
  WyslijRozkaz(n, rozkaz);
}

}  // namespace

void KasujZadaniaW19W20(Nastawnia& n) {
  for (TSygn& s : n.Sygnaly) {
    if (!s.W19Zadany && !s.W20Zadany) continue;
    // A request survives while either the set or the sent speed is above 0. With ToSp the
    // announced speed decides instead of the route speed.
    if ((!s.ToSp && s.PredkoscPrzebiegu == 0 && s.PredkoscWyslana == 0) ||
        (s.ToSp && s.PredkoscNastepnego == 0 && s.PredkoscNastWyslana == 0))
      s.W19Zadany = s.W20Zadany = 0;
  }
}

// The order matters: numbers need the clear flags of the first pass, and supervision runs before
// transmission so that a route failing now is stopped before its aspect goes out. Speeds stored by
// earlier passes can be sent in the same step.
void ObsluzSygnaly(Nastawnia& n, int32_t dt) {
  NastawSygnalyPrzebiegow(n);
  UstawNumeryPrzebiegow(n);
  NastawSygnalySamoczynne(n);
  NadzorujOstrzegawczeSBL(n);
  NadzorujPrzebiegi(n, dt);
  TransmitujSygnaly(n, dt);
}

void NastawSygnalyPrzebiegow(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    if (!Tura(n, i) || (!n.Sygnaly[i].NastawianiePoc && !n.Sygnaly[i].NastawianieMan)) continue;
    for (size_t j = 0; j < n.Sygnaly.size(); ++j) {
      // The start mark falls with the first end that passes the check, and this stops the search,
      // so one start is never joined to two ends.
      if (!n.Sygnaly[i].NastawianiePoc && !n.Sygnaly[i].NastawianieMan) break;
      if (!n.Sygnaly[j].NastawianieKoniec) continue;
      const std::string koniec = n.Sygnaly[j].Nazwa;
      if (n.Sygnaly[i].NastawianiePoc) {
        const TWynikSprawdzenia w = Sprawdz(n, i, koniec, true, false, false);
        // A failed check changes no marks here, so the same pair is tried again on the signal's
        // next turn.
        if (!w.Dobry) continue;
        UtwierdzPociagowy(n, i, false);
        UstawPredkosci(n, i, int32_t(j), w);
        TSygn& s = n.Sygnaly[i];
        s.W24Zadany = w.TorLewy;
        UzbrojKontrole(s);
        s.WolnaDrogaPoc = 1;
        s.NastawianiePoc = 0;
        KoniecNastawiania(n, j);
        n.ZadanieRysowania = 1;
      } else if (n.Sygnaly[i].NastawianieMan) {
        const TWynikSprawdzenia w = Sprawdz(n, i, koniec, false, false, false);
        if (!w.Dobry) continue;
        ObsluzUtwierdzenie(n, int32_t(i), KierunekZa, false, true, false, false, false, false, StartOdSygnalu, false);
        // The shunting aspect is ordered at once, because TransmitujSygnaly sends aspects only for
        // signals with WolnaDrogaPoc.
        UstawSygnal(n, int32_t(i), 0, 0, true);
        TSygn& s = n.Sygnaly[i];
        UzbrojKontrole(s);
        s.WolnaDrogaMan = 1;
        s.NastawianieMan = 0;
        KoniecNastawiania(n, j);
        n.ZadanieRysowania = 1;
      }
    }
  }
}

void UstawNumeryPrzebiegow(Nastawnia& n) {
  for (size_t k = 0; k < n.Odcinki.size(); ++k) {
    TOdcinek& o = n.Odcinki[k];
    const int32_t s = o.SygnalUtwierdzenia;
    if (s < 0 || s >= int32_t(n.Sygnaly.size())) {
      // Without a valid locking signal, a leftover number goes once the section is being released,
      // is no longer locked or has a train of its own. Sections marked Pogladowy keep theirs.
      if (!o.NumerPrzebiegu.empty() && !o.Pogladowy &&
          (o.CzasZwolnienia > 0 || (!o.UtwierdzonyPoc && !o.UtwierdzonyMan) || !o.NumerPociagu.empty())) {
        o.NumerPrzebiegu.clear();
        o.SygnalPrzebiegu = o.SygnalUtwierdzenia = -1;
      }
      continue;
    }
    const TSygn& g = n.Sygnaly[size_t(s)];
    if (!g.WolnaDrogaPoc && !g.WolnaDrogaMan) {
      // Only the link to the signal is cut here; the number itself is left for the branch above to
      // judge in a later step.
      if (!o.NumerPrzebiegu.empty()) o.SygnalPrzebiegu = o.SygnalUtwierdzenia = -1;
      continue;
    }
    const int32_t a = g.OdcinekStartowy;
    if (a < 0 || a >= int32_t(n.Odcinki.size())) continue;
    const TOdcinek& start = n.Odcinki[size_t(a)];
    if (PrawdziwyNumer(start.NumerPociagu)) {
      if (o.NumerPrzebiegu.empty()) {
        // Compares two conditions for equality: with S1X = 10 and S2X = 50 the result is true only
        // if KierunekOdcinka is set, and with the ends swapped only if it is not.
        const bool ostatni = (start.S1X < start.S2X) == bool(g.KierunekOdcinka);
        n.Odcinki[k].NumerPrzebiegu = PobierzNumerPociagu(start.NumerPociagu, ostatni);
        n.ZadanieRysowania = 1;
      }
    } else if (o.NumerPrzebiegu != start.NumerPrzebiegu) {
      // A train already on its route keeps showing its number.
      bool pociagNaDrodze = false;
      // With no real train number at the start, its route number is copied onward, which carries a
      // number across consecutive routes. An empty one would erase the display, so it is held back
      // while a section locked by the same signal holds that very train.
      if (start.NumerPrzebiegu.empty())
        for (const TOdcinek& x : n.Odcinki)
          if (x.SygnalUtwierdzenia == s && x.NumerPociagu == o.NumerPrzebiegu) pociagNaDrodze = true;
      if (!pociagNaDrodze) {
        n.Odcinki[k].NumerPrzebiegu = n.Odcinki[size_t(a)].NumerPrzebiegu;
        n.ZadanieRysowania = 1;
      }
    }
  }
}

void NastawSygnalySamoczynne(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& g = n.Sygnaly[i];
    if (!g.StartPoc || !g.SamoczynnySBL || g.WolnaDrogaPoc || !Tura(n, i)) continue;
    const TWynikSprawdzenia w = Sprawdz(n, i, "", true, true, false);
    if (!w.Dobry) continue;
    UtwierdzPociagowy(n, i, true);
    // The next signal comes from the check itself and may be -1, which UstawPredkosci accepts.
    UstawPredkosci(n, i, w.NastepnySygnal, w);
    TSygn& s = n.Sygnaly[i];
    s.W24Zadany = s.Typ <= 1 ? w.TorLewy : 0;
    UzbrojKontrole(s);
    s.WolnaDrogaPoc = 1;
    n.ZadanieRysowania = 1;
  }
}

void NadzorujOstrzegawczeSBL(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& g = n.Sygnaly[i];
    if (g.Typ <= 1 || g.SamoczynnySBL || !g.ToSp || !Tura(n, i)) continue;
    const bool f = Sprawdz(n, i, "", true, true, true).Dobry;
    TSygn& s = n.Sygnaly[i];
    // The rest time started below keeps the stop order from being repeated on each turn while
    // Ostrzegawczy is still set.
    if (s.Ostrzegawczy && !f && s.CzasPonowienia == 0) {
      s.OstatniRozkaz = s.Nazwa + "_s1";
      s.WjazdSBL = 0;
      UzbrojKontrole(s);
      s.CzasPonowienia = CzasPonowieniaSygnalu;
      const std::string rozkaz = s.OstatniRozkaz;
      WyslijRozkaz(n, rozkaz);
    } else if (!s.Ostrzegawczy && !s.OstrzezenieStoj && f) {
      // A distant signal lit at "expect stop" shows no Ostrzegawczy either; lighting it again would
      // order the same aspect on every turn for as long as the signal ahead stays at stop.
      s.PredkoscNastWyslana = -1;
      s.Ostrzegawczy = 1;
      // The refresh goes through all signals marked KoniecPoc. The -1 stored above equals no real
      // speed, so the announced speed counts as not yet sent.
      for (size_t k = 0; k < n.Sygnaly.size(); ++k)
        if (n.Sygnaly[k].KoniecPoc) UstawSygnalyOstrzegawcze(n, int32_t(k));
      n.ZadanieRysowania = 1;
    }
  }
}

void NadzorujPrzebiegi(Nastawnia& n, int32_t dt) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    // Counted before the turn test: counted only on the signal's own turn, a 10000 ms rest would
    // last about ten times as long.
    Odlicz(n.Sygnaly[i].CzasPonowienia, dt);
    if (!Tura(n, i)) continue;
    const TSygn& g = n.Sygnaly[i];
    if (g.CzasPonowienia != 0) continue;
    // No check, no failure: only a route that was checked and found wanting puts its signal to stop.
    bool dobry = true;
    if (g.WolnaDrogaPoc) {
      dobry = Sprawdz(n, i, "", true, false, false).Dobry;
    } else if (g.WolnaDrogaMan) {
      dobry = Sprawdz(n, i, "", false, false, false).Dobry;
    }
    if (!dobry) ZatrzymajPoNieudanym(n, i);
  }
}

void TransmitujSygnaly(Nastawnia& n, int32_t dt) {
  for (size_t i = n.Sygnaly.size(); i-- > 0;) {
    TSygn& s = n.Sygnaly[i];
    // The step that brings the spacing to 0 still sends nothing. With dt = 500, a spacing of 2000
    // takes four steps and the next order can go in the fifth; indicators and the crossing wait
    // stand still meanwhile.
    if (s.OdstepRozkazow > 0) {
      Odlicz(s.OdstepRozkazow, dt);
      continue;
    }
    Odlicz(s.CzasOczekiwaniaSSP, dt);
    if (s.CzasOczekiwaniaSSP > 0 && !s.WolnaDrogaPoc) s.CzasOczekiwaniaSSP = 0;
    // Asked only while no speed has been sent. When a wait runs out the crossings are asked again
    // in the same step, and the aspect passes only if the answer is now 0.
    if (s.CzasOczekiwaniaSSP == 0 && s.PredkoscWyslana == 0 && s.WolnaDrogaPoc && s.NastepnySygnal >= 0 &&
        s.NastepnySygnal < int32_t(n.Sygnaly.size())) {
      // Activation is requested when the start section is occupied, or when the signal has no
      // start section to judge by.
      const bool aktywuj = s.OdcinekStartowy == -1 || Zajety(n, s.OdcinekStartowy);
      // A closing delay from the layout is any 32-bit number of seconds: the wait is clamped, not wrapped.
      const int64_t opoznienie = int64_t(WyswSygnZbl(n, int32_t(i), s.NastepnySygnal, aktywuj)) * 1000;
      // 3000000 s would be 3000000000 ms, above the limit of 2147483647, and becomes that limit; a
      // negative delay becomes 0.
      n.Sygnaly[i].CzasOczekiwaniaSSP =
          int32_t(std::clamp<int64_t>(opoznienie, 0, std::numeric_limits<int32_t>::max()));
    }
    if (n.Sygnaly[i].CzasOczekiwaniaSSP != 0) continue;
    const bool td2 = n.TrybLacza.TD2TCP;
    {
      const TSygn& g = n.Sygnaly[i];
      UstawWskaznik(n, i, &TSygn::W24Wlaczony, g.W24Zadany || g.W24ZZastepczym, "_w24", "_ow24", false);
    }
    {
      const TSygn& g = n.Sygnaly[i];
      // In TD2 mode, when both indicators go off, W19 is handled first and its order is held back
      // because W20 is still lit. By the W20 call W19 is already marked off, so "_ow20" is sent as
      // the single order.
      UstawWskaznik(n, i, &TSygn::W19Wlaczony, g.W19Zadany, "_w19", "_ow19", td2 && (g.W20Wlaczony || g.W20Zadany));
    }
    {
      const TSygn& g = n.Sygnaly[i];
      UstawWskaznik(n, i, &TSygn::W20Wlaczony, g.W20Zadany, "_w20", "_ow20", td2 && (g.W19Wlaczony || g.W19Zadany));
    }
    TSygn& g = n.Sygnaly[i];
    // Either speed differing is enough to send both. They are recorded as sent before the order,
    // so an unchanged aspect is not repeated after the spacing.
    if (g.WolnaDrogaPoc && (g.PredkoscPrzebiegu != g.PredkoscWyslana || g.PredkoscNastepnego != g.PredkoscNastWyslana)) {
      g.PredkoscWyslana = g.PredkoscPrzebiegu;
      g.PredkoscNastWyslana = g.PredkoscNastepnego;
      g.OdstepRozkazow = OdstepRozkazowSygnalu;
      UstawSygnal(n, int32_t(i), g.PredkoscWyslana, g.PredkoscNastWyslana, false);
    }
  }
}
