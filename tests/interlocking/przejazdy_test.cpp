// Level crossings and SSP crossings under the step: switching on by routes, closing and opening
// orders, the warning signals, the long-closure alarm and the TD2 crossing devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "interlocking/obj_przej.h"
#include "interlocking/przejazdy_krok.h"
#include "interlocking/ssp.h"
#include "interlocking/urzadzenia_przejazdow.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/rozkazy.h"
#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_testowa.h"

namespace {

using Linie = std::vector<std::string>;
using krok::ZKrokiem;

// The length test comes first because the size subtraction is unsigned: with a shorter line it
// would wrap to a huge offset and compare would throw.
bool KonczySie(const std::string& l, const std::string& t) {
  return l.size() >= t.size() && l.compare(l.size() - t.size(), t.size(), t) == 0;
}

// The recorder lines of the information pane that end with the text.
int Wpisy(const Nastawnia& n, const std::string& t) {
  int k = 0;
  // Matching by suffix lets a line carry anything in front of the text, but the text has to run to
  // the very end of the line. The log is not cleared here, so counts add up over a test.
  for (const std::string& l : n.memLogInfo) k += KonczySie(l, t) ? 1 : 0;
  return k;
}

// Two signals A and B, and one SSP "SSP1" described "km 12,3" with a slot layout given by the test.
struct ZSSP : ZKrokiem {
  int32_t A = -1, B = -1;
  ZSSP() {
    A = stacja::Sygnal(n, "A", {0, 0}, {1, 0}, {2, 0});
    B = stacja::Sygnal(n, "B", {8, 0}, {9, 0}, {10, 0});
    // The two signals are chained, so a pass that starts from A alone can find B as the end of its
    // route.
    n.Sygnaly[size_t(A)].NastepnySygnal = B;
    TPrzejazdSz& c = n.PrzejazdySz.emplace_back();
    c.Nazwa = "SSP1";
    c.Opis = "km 12,3";
  }
  // The crossing is fetched by index on each call, so no reference is kept into a vector that
  // could reallocate.
  TPrzejazdSz& C() { return n.PrzejazdySz[0]; }
  // Slots are numbered from 1 and stored from 0. Two slots belong to each track, so slot k serves
  // track (k + 1) / 2: slots 3 and 4 serve track 2, which is index 1 in the per-track arrays, and
  // slot 6 serves track 3.
  void Slot(int k, std::vector<int32_t> od, std::vector<int32_t> do_, int32_t opoznienie) {
    C().WSSP[size_t(k - 1)] = {od, do_, opoznienie};
  }
};

// Both slots match the route from A to B, slot 4 through its end list alone. Slot 3 finds the
// crossing idle and its 20 is returned; by the time slot 4 is looked at the crossing is already
// switched on, so the result is neither the larger 30 nor the sum 50.
TEST(SSP, TwoSlotsOfOneTrackSwitchOnBothDirectionsWithOneLine) {
  ZSSP s;
  s.Slot(3, {s.A}, {s.B}, 20);
  s.Slot(4, {}, {s.B}, 30);
  EXPECT_EQ(WyswSygnZbl(s.n, s.A, s.B, true), 20) << "only the slot that switched it on from idle counts";
  EXPECT_TRUE(s.C().Wjazd1[1]);
  EXPECT_TRUE(s.C().Wjazd2[1]);
  // Both entry flags of track 2 are set, yet only the slot that was handled first writes the route
  // line, so the direction logged is P.
  EXPECT_EQ(Wpisy(s.n, "SSP km 12,3 Wł. przeb. A B, tor 2, kier. P"), 1);
  EXPECT_EQ(Wpisy(s.n, "kier. N"), 0);
  EXPECT_EQ(Wpisy(s.n, "SSP km 12,3 Zamykanie"), 1);
  // The mark is left at 0 when the crossing could be switched on; the fault cases below are where
  // it becomes 1.
  EXPECT_EQ(s.n.ZnacznikSSP, 0);
}

// An announcement on any one track is enough to count the crossing as closing. The new route still
// sets its own entry flag and logs its route line, but gets delay 0 and no second closing line.
TEST(SSP, ASecondRouteOnAClosingCrossingIsNotDelayedAgain) {
  ZSSP s;
  s.Slot(1, {s.A}, {s.B}, 20);
  s.C().LiczbaPociagow2[3] = 1;  // a train already announced on track 4
  EXPECT_EQ(WyswSygnZbl(s.n, s.A, s.B, true), 0);
  EXPECT_TRUE(s.C().Wjazd1[0]);
  EXPECT_EQ(Wpisy(s.n, "Zamykanie"), 0);
  EXPECT_EQ(Wpisy(s.n, "Wł. przeb. A B, tor 1, kier. P"), 1);
}

// The last argument is false here, so the call only checks: even the healthy row returns no delay,
// sets no entry flag and logs nothing. The one visible result is ZnacznikSSP, set when a slot
// matching this route cannot be relied on.
TEST(SSP, AFaultOrDetectorsOffMarkTheRouteWithoutSwitchingOn) {
  struct {
    const char* nazwa;
    uint8_t usterka, czujnikiWylaczone, inny;
    uint8_t znacznik;
  } przypadki[] = {
      {"healthy", 0, 0, 0, 0},
      {"fault", 1, 0, 0, 1},
      {"detectors off on the slot's track", 0, 1, 0, 1},
      {"detectors off on another track", 0, 0, 1, 0},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZSSP s;
    s.Slot(1, {s.A}, {}, 20);
    s.Slot(6, {s.B}, {}, 20);  // another route's slot on track 3
    s.C().Usterka = p.usterka;
    s.C().CzujnikiWylaczone[0] = p.czujnikiWylaczone;
    // Index 2 is track 3, whose slot starts at B. The route starts at A, so that slot does not
    // match and its detectors must not mark the route.
    s.C().CzujnikiWylaczone[2] = p.inny;
    EXPECT_EQ(WyswSygnZbl(s.n, s.A, s.B, false), 0);
    EXPECT_EQ(s.n.ZnacznikSSP, p.znacznik);
    EXPECT_FALSE(s.C().Wjazd1[0]);
    EXPECT_TRUE(s.n.memLogInfo.empty());
  }
}

// The train standing at the cleared signal switches the crossing on, once per arrival.
TEST(SSP, ATrainAtTheClearedSignalSwitchesTheCrossingOn) {
  ZSSP s;
  s.Slot(1, {s.A}, {s.B}, 20);
  const int32_t o = stacja::Odcinek(s.n, "IT1", {-1, 0}, {0, 0}, {0, 0}, {1, 0});
  TSygn& a = s.n.Sygnaly[size_t(s.A)];
  a.OdcinekStartowy = o;
  a.WolnaDrogaPoc = 1;
  WlaczSSPPrzedSygnalami(s.n);
  EXPECT_FALSE(s.C().Wjazd1[0]) << "the section is free";
  s.n.Odcinki[size_t(o)].NumerPociagu = "12345";
  WlaczSSPPrzedSygnalami(s.n);
  EXPECT_TRUE(s.C().Wjazd1[0]);
  // The flag is cleared by hand because a flag left over from the first call would hide whether
  // the second call set it again.
  s.C().Wjazd1[0] = 0;
  WlaczSSPPrzedSygnalami(s.n);
  EXPECT_FALSE(s.C().Wjazd1[0]) << "the same train does not switch it on twice";
}

// A signal whose train proceed changes switches its route's crossings on, with nothing in front of it
// to wait for.
TEST(SSP, AClearedSignalWithoutStartSectionSwitchesOnInTheStep) {
  ZSSP s;
  s.Slot(1, {s.A}, {s.B}, 0);
  s.n.Sygnaly[size_t(s.A)].WolnaDrogaPoc = 1;
  s.Krok();
  EXPECT_TRUE(s.C().Wjazd1[0]);
  EXPECT_EQ(s.n.Sygnaly[size_t(s.A)].ZnacznikKroku1, 1);
  const Linie r = s.Rozkazy();
  // Only membership is checked, since the same step may send other orders along with the closing
  // one.
  EXPECT_NE(std::find(r.begin(), r.end(), "SSP1_zamykaj"), r.end());
}

// A signal whose orders are still spaced when it clears has its crossing switched on by the pass over
// changed signals before its transmission looks: its proceed aspect still waits the closing delay.
TEST(SSP, AHeldBackAspectStillWaitsTheClosingDelay) {
  ZSSP s;
  // Slot delays are in seconds while the signal's countdown is in milliseconds, so 30 here becomes
  // the 30000 expected below.
  s.Slot(1, {s.A}, {s.B}, 30);
  for (int32_t i : {s.A, s.B}) {
    TSygn& g = s.n.Sygnaly[size_t(i)];
    g.RodzajSygnalizatora = 2, g.StartPoc = g.KoniecPoc = 1;
    g.CzasPonowienia = std::numeric_limits<int32_t>::max();
  }
  TSygn& a = s.n.Sygnaly[size_t(s.A)];
  a.WolnaDrogaPoc = 1, a.PredkoscPrzebiegu = 160, a.OdstepRozkazow = 1000;
  s.Krok();
  // The full delay is still there after the step that switched the crossing on: the countdown
  // starts with the following steps.
  EXPECT_EQ(s.n.Sygnaly[size_t(s.A)].CzasOczekiwaniaSSP, 30000);
  // One 50 ms step has already run, so counting starts at 50. Rozkazy() hands over the orders sent
  // since its last call and empties the list, so every batch has to be searched as it is read.
  int32_t ms = 50;
  bool wyslany = false;
  for (; ms <= 40000 && !wyslany; ms += 50) {
    for (const std::string& r : s.Rozkazy()) wyslany = wyslany || r == "A_s5";
    if (!wyslany) s.Krok();
  }
  EXPECT_TRUE(wyslany);
  // The bound is the 1000 ms order spacing plus the 30000 ms closing delay. The loop increment
  // still runs after the order is seen, so an order read at 30950 leaves ms at 31000.
  EXPECT_GE(ms, 31000);
}

TEST(SSP, ClosingAndOpeningOrdersWithTheirWarningSignals) {
  ZSSP s;
  s.C().TOP[0] = "T1P";
  s.C().TOP[1] = "T1N";
  // The name is in lower case on purpose: a waiting report is matched to its crossing without
  // regard to case.
  s.n.OpoznioneMeldunki.push_back({"ssp1_knotw", 3000});
  s.n.OpoznioneMeldunki.push_back({"SSP1_KNZMK", 3000});
  s.C().Wjazd1[0] = 1;
  s.n.ZadanieRysowania = 0;
  ObsluzZamykanieSSP(s.n, 50);
  // Entries 0 and 1 of TOP are the pair of track 1. Only Wjazd1 is set, so T1P is ordered and T1N
  // is left alone.
  EXPECT_EQ(s.Rozkazy(), (Linie{"SSP1_zamykaj", "T1P_OSP2"}));
  EXPECT_EQ(s.C().OstatniRozkaz, "SSP1_zamykaj");
  EXPECT_EQ(s.C().CzasKontroli, 40000);
  EXPECT_EQ(s.n.ZadanieRysowania, 1);
  EXPECT_EQ(s.n.OpoznioneMeldunki[0].Tekst, "") << "an opening report still waiting is stale";
  // A stale report is emptied in place, not erased, so the other entries keep their index. The
  // closing report survives a closing order and is dropped only by the opposite order below.
  EXPECT_EQ(s.n.OpoznioneMeldunki[1].Tekst, "SSP1_KNZMK");
  ObsluzZamykanieSSP(s.n, 50);
  EXPECT_TRUE(s.Rozkazy().empty()) << "nothing changed";
  // Zeroing the countdown proves that the 40000 checked at the end was started by the opening
  // order and is not left over from the closing.
  s.C().CzasKontroli = 0;
  s.C().Wjazd1[0] = 0;
  ObsluzZamykanieSSP(s.n, 50);
  EXPECT_EQ(s.Rozkazy(), (Linie{"SSP1_otwieraj", "T1P_WYG"}));
  EXPECT_EQ(s.C().OstatniRozkaz, "SSP1_otwieraj");
  EXPECT_EQ(s.n.OpoznioneMeldunki[1].Tekst, "");
  EXPECT_EQ(s.C().CzasKontroli, 40000);
}

// Each row has a train entering on track 1 only, so T1P and the closing order appear throughout. A
// fault turns OSP2 into OSP1, detectors off on track 2 add OSP1 for both signals of that track,
// and a signal picked for two reasons is still ordered once.
TEST(SSP, WarningSignalStates) {
  struct {
    const char* nazwa;
    uint8_t wszystkie, usterka, czujniki, torAktywny2;
    Linie rozkazy;
  } przypadki[] = {
      {"one track", 0, 0, 0, 0, {"SSP1_zamykaj", "T1P_OSP2"}},
      {"every warning signal", 1, 0, 0, 0, {"SSP1_zamykaj", "T1P_OSP2", "T1N_OSP2", "T2P_OSP2", "T2N_OSP2"}},
      {"fault", 0, 1, 0, 0, {"SSP1_zamykaj", "T1P_OSP1"}},
      {"detectors off on track 2", 0, 0, 1, 0, {"SSP1_zamykaj", "T1P_OSP2", "T2P_OSP1", "T2N_OSP1"}},
      {"held track 2 with every warning signal", 1, 0, 0, 1,
       {"SSP1_zamykaj", "T1P_OSP2", "T1N_OSP2", "T2P_OSP2", "T2N_OSP2"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZSSP s;
    s.C().TOP = {"T1P", "T1N", "T2P", "T2N", "", "", "", ""};
    s.C().WszystkieTOP = p.wszystkie;
    s.C().Usterka = p.usterka;
    s.C().CzujnikiWylaczone[1] = p.czujniki;
    s.C().TorAktywny[1] = p.torAktywny2;
    s.C().Wjazd1[0] = 1;
    ObsluzZamykanieSSP(s.n, 50);
    EXPECT_EQ(s.Rozkazy(), p.rozkazy);
  }
}

// A held track with nothing else on it keeps the crossing closed; while the warning signals are held
// dark nothing is ordered to them.
TEST(SSP, AHeldTrackClosesAndTheDarkHoldDefersTheWarningSignals) {
  ZSSP s;
  s.C().TOP[2] = "T2P";
  s.C().TorAktywny[1] = 1;
  // The hold delays only the warning signal, not the closing order. With 50 ms calls it runs 100,
  // 50, 0; the call that brings it to 0 still sends nothing, and the third call sends T2P_OSP2.
  s.C().CzasWygaszenia = 100;
  s.C().Wjazd1[1] = 1;
  ObsluzZamykanieSSP(s.n, 50);
  EXPECT_EQ(s.Rozkazy(), Linie{"SSP1_zamykaj"});
  EXPECT_EQ(s.C().CzasWygaszenia, 50);
  ObsluzZamykanieSSP(s.n, 50);
  EXPECT_TRUE(s.Rozkazy().empty());
  ObsluzZamykanieSSP(s.n, 50);
  EXPECT_EQ(s.Rozkazy(), Linie{"T2P_OSP2"});
}

TEST(SSP, TheLongClosureAlarmComesOnceAt600000Ms) {
  ZSSP s;
  s.C().Zamkniety = 1;
  // Eleven calls of 50000 ms give 550000, one call short of the limit, so the next call is the one
  // that reaches 600000 and raises the alarm.
  for (int i = 0; i < 11; ++i) NadzorujZamkniecieSSP(s.n, 50000);
  EXPECT_EQ(s.C().CzasZamkniecia, 550000);
  EXPECT_EQ(Wpisy(s.n, "Długi czas zamknięcia km 12,3"), 0);
  NadzorujZamkniecieSSP(s.n, 50000);
  EXPECT_EQ(s.C().CzasZamkniecia, 600000);
  EXPECT_EQ(Wpisy(s.n, "Długi czas zamknięcia km 12,3"), 1);
  NadzorujZamkniecieSSP(s.n, 50000);
  EXPECT_EQ(s.C().CzasZamkniecia, 600000) << "capped";
  EXPECT_EQ(Wpisy(s.n, "Długi czas zamknięcia km 12,3"), 1) << "once per closing";
  // A single call with the crossing no longer closed resets the time and rearms the alarm. The log
  // keeps the first line, which is why the count ends at 2.
  s.C().Zamkniety = 0;
  NadzorujZamkniecieSSP(s.n, 50);
  EXPECT_EQ(s.C().CzasZamkniecia, 0);
  s.C().Zamkniety = 1;
  for (int i = 0; i < 12; ++i) NadzorujZamkniecieSSP(s.n, 50000);
  EXPECT_EQ(Wpisy(s.n, "Długi czas zamknięcia km 12,3"), 2) << "the next closing has its own alarm";
}

// A station crossing "P1" whose road (cells (5,2) to (5,8)) crosses the horizontal section IT1.
struct ZPrzejazd : ZKrokiem {
  int32_t odcinek = -1;
  ZPrzejazd() {
    odcinek = stacja::Odcinek(n, "IT1", {-1, 5}, {0, 5}, {10, 5}, {11, 5});
    TPrzejazd& c = n.Przejazdy.emplace_back();
    c.Nazwa = "P1";
    c.Opis = "km 3,4";
    // Nothing links the crossing to the section by index. They are related through their cells
    // alone: the road runs down column 5 and the section along row 5, so they meet at (5,5).
    c.Koniec1X = 5, c.Koniec1Y = 2, c.Koniec2X = 5, c.Koniec2Y = 8;
    c.Sterowany = 1, c.Uzalezniony = 1, c.ZamykaniePrzebiegowe = 1;
  }
  TPrzejazd& C() { return n.Przejazdy[0]; }
  TOdcinek& O() { return n.Odcinki[size_t(odcinek)]; }
};

TEST(Przejazdy, ARouteOverTheRoadClosesAndItsEndOpens) {
  ZPrzejazd p;
  p.n.OpoznioneMeldunki.push_back({"P1_KNOTW", 3000});
  p.O().UtwierdzonyPoc = 1;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_zamykaj"});
  EXPECT_EQ(p.C().ZadanieZamkniecia, 1);
  EXPECT_EQ(p.C().CzasKontroli, 40000);
  EXPECT_EQ(p.C().OstatniRozkaz, "P1_zamykaj");
  EXPECT_EQ(p.n.OpoznioneMeldunki[0].Tekst, "") << "\"_zamykaj\" drops the opening report still waiting";
  // The demand is already recorded in ZadanieZamkniecia, so a route that stays locked does not
  // send the order again on every pass.
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_TRUE(p.Rozkazy().empty());
  p.O().UtwierdzonyPoc = 0;
  p.C().CzasKontroli = 0;
  p.C().WylaczonyCzujnik = 1;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_otwieraj"});
  EXPECT_EQ(p.C().ZadanieZamkniecia, 0);
}

// "Otw" on a crossing held closed by a train standing on the road: it opens and stays open until a
// route closes it again; from then on the train holds it closed as before.
TEST(Przejazdy, OpenedPastAStandingTrainItStaysOpenUntilTheNextClosing) {
  ZPrzejazd p;
  p.O().NumerPociagu = "1";
  // An occupied section holds a crossing closed only while the crossing is not open, so the
  // barrier state has to be set by hand for the train to count.
  p.C().Otwarty = 0, p.C().Zamkniety = 1;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_zamykaj"}) << "the train holds it closed";
  p.C().WylaczonyCzujnik = 1;  // the operator's "otw"
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_otwieraj"});
  // Otwarty is still 0 and the train is still there, which would normally close the crossing.
  // WylaczonyCzujnik has to stay set after the opening order to keep occupancy from doing so.
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_TRUE(p.Rozkazy().empty()) << "not closed again before the barriers have reported";
  // Now the barriers report open. An open crossing is not closed by mere occupancy, so nothing is
  // sent here either.
  p.C().Otwarty = 1, p.C().Zamkniety = 0;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_TRUE(p.Rozkazy().empty());
  p.O().UtwierdzonyPoc = 1;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_zamykaj"});
  // Closing for a route clears the override, which puts the occupied section back in force.
  // Without that, releasing the route below would open the crossing in front of the standing
  // train.
  EXPECT_EQ(p.C().WylaczonyCzujnik, 0);
  p.C().Otwarty = 0, p.C().Zamkniety = 1;
  p.O().UtwierdzonyPoc = 0;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_TRUE(p.Rozkazy().empty()) << "the route has gone, the train holds it closed again";
}

TEST(Przejazdy, WhatHoldsAStationCrossingClosed) {
  struct {
    const char* nazwa;
    std::function<void(ZPrzejazd&)> ustaw;
    // The order and ZamykanieWToku are checked apart because they follow different rules. A locked
    // section orders closing with the flag at 0, while a reserved section with
    // ZamykaniePrzebiegowe off raises the flag and sends no order.
    bool zamykaj;
    bool wToku;
  } przypadki[] = {
      {"nothing", [](ZPrzejazd&) {}, false, false},
      {"closed by hand", [](ZPrzejazd& p) { p.C().ZamknietyRecznie = 1; }, true, false},
      {"locked shunting route", [](ZPrzejazd& p) { p.O().UtwierdzonyMan = 1; }, true, false},
      {"reserved by a route being set", [](ZPrzejazd& p) { p.O().Zarezerwowany = 1; }, true, true},
      {"occupied while not open", [](ZPrzejazd& p) { p.O().NumerPociagu = "1", p.C().Otwarty = 0; }, true, false},
      {"occupied while open", [](ZPrzejazd& p) { p.O().NumerPociagu = "1"; }, false, false},
      {"occupied with the sensor off",
       [](ZPrzejazd& p) { p.O().NumerPociagu = "1", p.C().Otwarty = 0, p.C().WylaczonyCzujnik = 1; }, false, false},
      {"not dependent", [](ZPrzejazd& p) { p.O().UtwierdzonyPoc = 1, p.C().Uzalezniony = 0; }, false, false},
      {"section without a circuit", [](ZPrzejazd& p) { p.O().UtwierdzonyPoc = 1, p.O().NazwaIT.clear(); }, false,
       false},
      {"not closed by routes", [](ZPrzejazd& p) { p.O().Zarezerwowany = 1, p.C().ZamykaniePrzebiegowe = 0; }, false,
       true},
      {"a dependency of a route being set",
       [](ZPrzejazd& p) {
         const int32_t s = stacja::Sygnal(p.n, "S1", {20, 0}, {21, 0}, {22, 0});
         // The signal lies away from the road and its section, so the closing can come only from
         // the selected dependency, whose PrzejazdyZal lists crossing index 0.
         p.n.Sygnaly[size_t(s)].NastawianiePoc = 1;
         auto d = std::make_unique<TDefSygnDZ>();
         d->Sygnal = s, d->RodzajZWTO = 1, d->Wybrana = 1, d->PrzejazdyZal = {0};
         p.n.DefinicjeSygnDZ.push_back(std::move(d));
       },
       true, true},
      {"an unselected dependency",
       [](ZPrzejazd& p) {
         const int32_t s = stacja::Sygnal(p.n, "S1", {20, 0}, {21, 0}, {22, 0});
         // Wybrana is left at its default here, so the dependency lists the crossing but does not
         // hold it closed.
         p.n.Sygnaly[size_t(s)].ZaleznoscZWTO = 1;
         auto d = std::make_unique<TDefSygnDZ>();
         d->Sygnal = s, d->RodzajZWTO = 1, d->PrzejazdyZal = {0};
         p.n.DefinicjeSygnDZ.push_back(std::move(d));
       },
       false, false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    // Each row gets a fresh station, because the recorded demand and flags of one case would
    // change what the next one sends.
    ZPrzejazd p;
    c.ustaw(p);
    ZamknijPrzejazdyPrzebiegowe(p.n);
    EXPECT_EQ(p.Rozkazy(), c.zamykaj ? Linie{"P1_zamykaj"} : Linie{});
    EXPECT_EQ(p.C().ZamykanieWToku, c.wToku);
  }
}

// A crossing the interlocking does not work is only told that a route depends on it, on each change.
TEST(Przejazdy, AnUncontrolledCrossingIsToldOfTheRoute) {
  ZPrzejazd p;
  p.C().Sterowany = 0;
  p.C().ZamykaniePrzebiegowe = 0;
  p.O().Zarezerwowany = 1;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  // This notice uses the colon form and goes out on changes only: "utw" when the section becomes
  // reserved, nothing while it stays so, and "zwl" on release.
  EXPECT_EQ(p.Rozkazy(), Linie{"P1:utw"});
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_TRUE(p.Rozkazy().empty());
  p.O().Zarezerwowany = 0;
  ZamknijPrzejazdyPrzebiegowe(p.n);
  EXPECT_EQ(p.Rozkazy(), Linie{"P1:zwl"});
}

// The station crossings are looked at only on a step that repaints anyway.
TEST(Przejazdy, TheStepLeavesThemAloneWithoutARedraw) {
  ZPrzejazd p;
  p.Krok();
  // Drops whatever the first step sent, so the checks below see only orders caused by the locked
  // section.
  p.Rozkazy();
  p.O().UtwierdzonyPoc = 1;
  p.n.ZadanieRysowania = 0;
  p.Krok();
  EXPECT_TRUE(p.Rozkazy().empty());
  // The demand itself is unset, not just the order withheld. The locked section is picked up by
  // the next step that finds a redraw requested.
  EXPECT_EQ(p.C().ZadanieZamkniecia, 0);
  p.n.ZadanieRysowania = 1;
  p.Krok();
  EXPECT_EQ(p.Rozkazy(), Linie{"P1_zamykaj"});
}

// The TD2 devices of station crossing P1 under the step with a fake clock.
struct ZUrzadzenia : ZKrokiem {
  // startowe: the object as the loader makes it for a worked crossing, its first steps bringing it open.
  explicit ZUrzadzenia(bool startowe = false) {
    n.TrybLacza = {};
    n.TrybLacza.TD2TCP = 1;
    TPrzejazd& c = n.Przejazdy.emplace_back();
    c.Nazwa = "P1";
    c.Opis = "km 3,4";
    c.Sterowany = 1;
    // The argument before startowe is the index of the crossing in Przejazdy to which the object
    // passes its open and closed state.
    n.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>("P1", true, true, true, -1, 0, startowe));
  }
  TObjPrzej& O() { return *n.ObiektyPrzej[0]; }
  TPrzejazd& C() { return n.Przejazdy[0]; }
  // Steps until an order is sent (at most a minute); returns the orders and the time taken.
  Linie CzekajNaRozkaz(int32_t& ms) {
    ms = 0;
    // 1200 steps of 50 ms make 60000 ms. If nothing is sent in that time the result is empty and
    // ms stays at 60000; ms restarts at 0 on each call, so it measures from the previous order.
    for (int i = 0; i < 1200; ++i) {
      Krok();
      ms += 50;
      Linie r = Rozkazy();
      if (!r.empty()) return r;
    }
    return {};
  }
};

TEST(UrzadzeniaPrzejazdu, ClosingRunsRoadSignalsThenRightThenLeftBarrier) {
  ZUrzadzenia u;
  int32_t ms = 0;
  WyslijRozkaz(u.n, "P1_zamykaj");
  EXPECT_TRUE(u.Rozkazy().empty()) << "the demand goes to the devices";
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:zamykaj"});
  EXPECT_EQ(ms, 50);
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgP:zamykaj"});
  // The right barrier is released by time, 13000 ms after the road signals' order; no report from
  // the road signals has come yet.
  EXPECT_EQ(ms, 13000);
  ObsluzMeldunekPrzejazdu(u.n, "P1_SD:zamkniete");
  u.Kroki(100);
  EXPECT_TRUE(u.Rozkazy().empty()) << "the left barrier waits for the right one";
  // The road signals have reported, but the crossing counts as closed only when both barriers have
  // reported too.
  EXPECT_FALSE(u.C().Zamkniety);
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:zamkniete");
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgL:zamykaj"});
  EXPECT_EQ(ms, 50);
  // A running countdown and a cleared redraw request are set up so that the last report can be
  // seen to stop the one and raise the other.
  u.C().CzasKontroli = 30000;
  u.n.ZadanieRysowania = 0;
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgL:zamkniete");
  EXPECT_TRUE(u.C().Zamkniety);
  EXPECT_FALSE(u.C().Otwarty);
  EXPECT_EQ(u.C().CzasKontroli, 0);
  EXPECT_EQ(u.n.ZadanieRysowania, 1);
}

TEST(UrzadzeniaPrzejazdu, OpeningDuringBarrierMotionRaisesBothAtOnce) {
  ZUrzadzenia u;
  int32_t ms = 0;
  u.O().ZadanieZamkniecia = true;
  u.CzekajNaRozkaz(ms);
  u.CzekajNaRozkaz(ms);
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:zamkniete");
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgL:zamykaj"});
  // This report puts the left barrier in mid-travel while the right one is already down. The
  // opening order must then raise both in the same step instead of one after the other.
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgL:posredni");
  WyslijRozkaz(u.n, "P1_otwieraj");
  EXPECT_EQ(u.CzekajNaRozkaz(ms), (Linie{"P1_RgP:otwieraj", "P1_RgL:otwieraj"}));
  EXPECT_EQ(ms, 50);
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:otwarte");
  u.Kroki(100);
  EXPECT_TRUE(u.Rozkazy().empty()) << "the road signals wait for both barriers";
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgL:otwarte");
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:otwieraj"});
  ObsluzMeldunekPrzejazdu(u.n, "P1_SD:otwarte");
  EXPECT_TRUE(u.C().Otwarty);
}

// Every closing gives the road users the road signals' full warning before the barriers come down,
// whether or not the field has answered the start-up's opening orders.
TEST(UrzadzeniaPrzejazdu, AClosingAfterTheStartUpWarnsWhateverTheFieldAnswered) {
  struct {
    const char* nazwa;
    bool krokPrzedZamknieciem;  // the start-up's first step runs before the closing demand
    Linie meldunki;             // the field's answers to the start-up
    Linie otwieranieSD;         // what the start-up sends to the road signals after those answers
  } przypadki[] = {
      {"answered", true, {"P1_RgP:otwarte", "P1_RgL:otwarte", "P1_SD:otwarte"}, {"P1_SD:otwieraj"}},
      {"whole crossing answered", true, {"P1:otwarte"}, {"P1_SD:otwieraj"}},
      {"barriers never answered", true, {}, {}},
      {"one barrier answered", true, {"P1_RgP:otwarte"}, {}},
      {"closing before the first step", false, {}, {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZUrzadzenia u(true);
    int32_t ms = 0;
    if (p.krokPrzedZamknieciem) {
      EXPECT_EQ(u.CzekajNaRozkaz(ms), (Linie{"P1_RgP:otwieraj", "P1_RgL:otwieraj"}));
      for (const std::string& m : p.meldunki) ObsluzMeldunekPrzejazdu(u.n, m);
      // 200 steps are 10 s, long enough for the road signals' opening order to appear if it is
      // going to. It needs both barriers reported open, so one answer or none leaves the list
      // empty.
      u.Kroki(200);
      EXPECT_EQ(u.Rozkazy(), p.otwieranieSD);
    }
    WyslijRozkaz(u.n, "P1_zamykaj");
    EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:zamykaj"});
    EXPECT_EQ(ms, 50);
    EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgP:zamykaj"});
    // The warning time is the same in every row: neither a missing answer nor a start-up still in
    // progress may shorten the 13000 ms.
    EXPECT_EQ(ms, 13000);
    ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:zamkniete");
    EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgL:zamykaj"});
    // Opening then runs as always: both barriers up, the road signals off once both report up.
    WyslijRozkaz(u.n, "P1_otwieraj");
    EXPECT_EQ(u.CzekajNaRozkaz(ms), (Linie{"P1_RgP:otwieraj", "P1_RgL:otwieraj"}));
    ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:otwarte");
    ObsluzMeldunekPrzejazdu(u.n, "P1_RgL:otwarte");
    EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:otwieraj"});
  }
}

// A crossing whose barriers the simulator does not know closes and opens by its road signals alone.
TEST(UrzadzeniaPrzejazdu, WithoutBarriersTheRoadSignalsDecide) {
  ZUrzadzenia u;
  int32_t ms = 0;
  u.O().ZadanieZamkniecia = true;
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:zamykaj"});
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_RgP:zamykaj"});
  ObsluzMeldunekPrzejazdu(u.n, "Unrecognized command P1_RgP:zamykaj");
  // The left barrier had not been ordered to move in this test. The reply alone removes it, and a
  // refused opening order counts as much as a refused closing one.
  ObsluzMeldunekPrzejazdu(u.n, "Unrecognized command P1_RgL:otwieraj");
  EXPECT_FALSE(u.O().MaRgP);
  EXPECT_FALSE(u.O().MaRgL);
  u.Kroki(10);
  EXPECT_TRUE(u.Rozkazy().empty());
  // With both barriers gone, the road signals' report alone is enough to mark the crossing closed.
  ObsluzMeldunekPrzejazdu(u.n, "P1_SD:zamkniete");
  EXPECT_TRUE(u.C().Zamkniety);
  u.O().ZadanieZamkniecia = false;
  EXPECT_EQ(u.CzekajNaRozkaz(ms), Linie{"P1_SD:otwieraj"});
  ObsluzMeldunekPrzejazdu(u.n, "P1_SD:otwarte");
  EXPECT_TRUE(u.C().Otwarty);
  EXPECT_FALSE(u.C().Zamkniety);
}

// A barrier stuck half-way leaves the feedback countdown running, so the alarm still comes.
TEST(UrzadzeniaPrzejazdu, AStuckBarrierStillRaisesTheFeedbackAlarm) {
  ZUrzadzenia u;
  u.C().ZadanieZamkniecia = 1;
  // The closing by hand keeps the demand in force during the steps below, so the crossing is not
  // ordered open while the countdown runs.
  u.C().ZamknietyRecznie = 1;
  u.C().CzasKontroli = 40000;
  u.C().OstatniRozkaz = "P1_zamykaj";
  ObsluzMeldunekPrzejazdu(u.n, "P1_SD:zamkniete");
  ObsluzMeldunekPrzejazdu(u.n, "P1_RgP:posredni");
  EXPECT_FALSE(u.C().Otwarty);
  EXPECT_FALSE(u.C().Zamkniety);
  EXPECT_EQ(u.C().CzasKontroli, 40000);
  // 800 steps of 50 ms are exactly the 40000 ms of the countdown, so the alarm falls due by the
  // last step and must be logged once.
  u.Kroki(800);
  EXPECT_EQ(Wpisy(u.n, "Brak informacji zwrotnej o stanie km 3,4"), 1);
}

// P1 is a prefix of P10, so a match on the beginning of the name would reach the wrong object. A
// report without a device part sets all three devices, except that "posredni" marks only the road
// signals as closed. Differences in case and unknown devices change nothing.
TEST(UrzadzeniaPrzejazdu, ReportsGoToTheObjectOfExactlyThatName) {
  struct {
    const char* meldunek;
    bool otwartySD, zamknietySD, otwartyRgP, zamknietyRgP, otwartyRgL, zamknietyRgL;
  } przypadki[] = {
      {"P10_SD:zamkniete", false, true, false, false, false, false},
      {"P10_RgP:zamkniete", false, false, false, true, false, false},
      {"P10_RgL:otwarte", false, false, false, false, true, false},
      {"P10:otwarte", true, false, true, false, true, false},
      {"P10:posredni", false, true, false, false, false, false},
      {"P10:zamkniete", false, true, false, true, false, true},
      {"p10:zamkniete", false, false, false, false, false, false},
      {"P10_SD:Zamkniete", false, false, false, false, false, false},
      {"P10_RgX:zamkniete", false, false, false, false, false, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.meldunek);
    Nastawnia n;
    n.Przejazdy.resize(2);
    n.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>("P1", true, true, true, -1, 0, false));
    n.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>("P10", true, true, true, -1, 1, false));
    ObsluzMeldunekPrzejazdu(n, p.meldunek);
    const TObjPrzej& o = *n.ObiektyPrzej[1];
    EXPECT_EQ(o.OtwartySD, p.otwartySD);
    EXPECT_EQ(o.ZamknietySD, p.zamknietySD);
    EXPECT_EQ(o.OtwartyRgP, p.otwartyRgP);
    EXPECT_EQ(o.ZamknietyRgP, p.zamknietyRgP);
    EXPECT_EQ(o.OtwartyRgL, p.otwartyRgL);
    EXPECT_EQ(o.ZamknietyRgL, p.zamknietyRgL);
    const TObjPrzej& inny = *n.ObiektyPrzej[0];
    EXPECT_FALSE(inny.ZamknietySD || inny.OtwartySD || inny.ZamknietyRgP || inny.OtwartyRgP);
    // Only the report for the whole crossing closes it in one go. A single device closed leaves
    // the other two unreported, so Zamkniety stays 0.
    EXPECT_EQ(n.Przejazdy[1].Zamkniety, std::string(p.meldunek) == "P10:zamkniete");
  }
}

}  // namespace
