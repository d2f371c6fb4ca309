// Route locking and release on the small station: what a lock writes, how the route falls behind the
// train, the timed and immediate releases and their cancellation, the re-check, and the blocked flags.
#include "interlocking/utwierdzenia.h"

#include <gtest/gtest.h>

#include "interlocking/zaleznosci.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace stacja;

namespace {

struct Utwierdzenia : TTestStacji {
  // Sets, places and locks a route; fails the test when any step refuses.
  void Przebieg(int32_t start, int32_t koniec, bool pociag) {
    ASSERT_TRUE(Nastaw(n, start, koniec, pociag));
    PrzestawZwrotnice(n);
    ASSERT_TRUE(Utwierdz(n, start, koniec));
  }
  void Zcz(int32_t sygnal, bool natychmiast = false) {
    ObsluzUtwierdzenie(n, sygnal, KierunekZa, false, false, true, false, false, natychmiast, StartOdSygnalu, false);
  }
};

TEST_F(Utwierdzenia, ATrainLockMarksItsElementsAndItsEnds) {
  Przebieg(A, E2, true);
  for (int32_t i : {s1a, t2a, t2b}) {
    EXPECT_TRUE(O(i).UtwierdzonyPoc) << i;
    EXPECT_TRUE(O(i).Zarezerwowany) << i;
    EXPECT_EQ(O(i).SygnalUtwierdzenia, A) << i;
    EXPECT_EQ(O(i).SygnalPrzebiegu, -1) << i;
    EXPECT_EQ(O(i).KierunekUtwierdzenia, 0) << i;  // left through end 2
  }
  EXPECT_FALSE(O(t2c).UtwierdzonyPoc);  // the lock stops at E2
  EXPECT_TRUE(Z(Z1).UtwierdzonaPoc);
  EXPECT_EQ(Z(Z1).KierunekUtwierdzenia, 1);
  EXPECT_EQ(S(A).NastepnySygnal, E2);
  EXPECT_TRUE(S(A).ZaleznoscZWTO);
  EXPECT_TRUE(S(E2).Zaleznosc50);  // 40 km/h over the minus branch
  EXPECT_FALSE(S(E2).Zaleznosc100);
  EXPECT_EQ(S(E2).CzasZwolnienia, 30000);
  EXPECT_FALSE(S(A).TrybSm);  // a minus branch: no automatic mode
  // the blocked flags: every locked element of its own, nothing else in its circuits
  EXPECT_TRUE(O(t2a).ZablokowanyNazwa);
  EXPECT_TRUE(Z(Z1).ZablokowanaNazwa);
  EXPECT_FALSE(O(t2c).ZablokowanyNazwa);
  EXPECT_TRUE(O(t2c).Zablokowany);  // the rest of track 2's circuit
  EXPECT_FALSE(O(t2a).Zablokowany);
}

TEST_F(Utwierdzenia, AStraightTrainRouteAllowsTheAutomaticModeAndAFastOneTheLongOverlap) {
  Przebieg(A, E1, true);
  EXPECT_TRUE(S(A).TrybSm);
  EXPECT_TRUE(S(E1).Zaleznosc100);
  EXPECT_FALSE(S(E1).Zaleznosc50);
}

TEST_F(Utwierdzenia, AShuntingLockMarksItsEndsAndShortCountdown) {
  Przebieg(A, E1, false);
  EXPECT_TRUE(O(t1a).UtwierdzonyMan);
  EXPECT_FALSE(O(t1a).UtwierdzonyPoc);
  EXPECT_TRUE(S(A).ZaleznoscZWTOm);
  EXPECT_TRUE(S(E1).ZaleznoscDZ);
  EXPECT_EQ(S(E1).CzasZwolnienia, 1000);
}

// The route falls behind the train circuit by circuit: each element is linked to the circuit before it,
// and the first circuit to nothing.
TEST_F(Utwierdzenia, EveryCircuitIsLinkedToTheOneBeforeItAndTheFirstToNothing) {
  Odcinek(n, "", {30, 30}, {31, 30}, {32, 30}, {33, 30});  // a drawing section outside the track
  Przebieg(A, E1, true);
  EXPECT_EQ(O(s1a).PowiazaneElementy, (TParaElementow{-1, -1, -1, -1}));
  EXPECT_EQ(Z(Z1).PowiazaneElementy, (TParaElementow{s1a, -1, -1, -1}));
  for (int32_t i : {t1a, t1b}) EXPECT_EQ(O(i).PowiazaneElementy, (TParaElementow{-1, Z1, -1, -1})) << i;

  // the train runs in: each element may be released once it is free and the one before is released
  Zajmij(O(s1a));
  EXPECT_TRUE(SprawdzPareElementow(n, O(s1a).PowiazaneElementy));
  EXPECT_FALSE(SprawdzPareElementow(n, Z(Z1).PowiazaneElementy));  // 1a occupied
  Zwolnij(O(s1a));
  O(s1a).UtwierdzonyPoc = 0;  // released behind the train
  EXPECT_TRUE(SprawdzPareElementow(n, Z(Z1).PowiazaneElementy));
  EXPECT_FALSE(SprawdzPareElementow(n, O(t1a).PowiazaneElementy));  // Z1 still locked
  Z(Z1).UtwierdzonaPoc = 0;
  EXPECT_TRUE(SprawdzPareElementow(n, O(t1a).PowiazaneElementy));
  TParaElementow p = O(t1a).PowiazaneElementy;
  WyczyscPareElementow(p);
  EXPECT_EQ(p, (TParaElementow{-1, -1, -1, -1}));
}

// "zcz": 1 ms with nothing in front of the signal or on the route, else 90 s (train) or 15 s (shunting).
TEST_F(Utwierdzenia, ATimedReleaseRunsByTheRouteKindAndAWaitingTrain) {
  struct Przypadek {
    bool pociag, pociagPrzedSygnalem, pociagNaDrodze, natychmiast;
    int32_t czas;
  } przypadki[] = {
      {true, false, false, false, 1},      {true, true, false, false, 90000},
      {true, false, true, false, 90000},   {false, false, false, false, 1},
      {false, true, false, false, 15000},  {true, true, false, true, 1},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    ASSERT_TRUE(Nastaw(m, s.A, s.E1, p.pociag));
    PrzestawZwrotnice(m);
    ASSERT_TRUE(Utwierdz(m, s.A, s.E1));
    if (p.pociagPrzedSygnalem) Zajmij(m.Odcinki[size_t(s.s0a)]);
    if (p.pociagNaDrodze) Zajmij(m.Odcinki[size_t(s.t1b)]);
    ObsluzUtwierdzenie(m, s.A, KierunekZa, false, false, true, false, false, p.natychmiast, StartOdSygnalu, false);
    for (int32_t i : {s.s1a, s.t1a, s.t1b}) EXPECT_EQ(m.Odcinki[size_t(i)].CzasZwolnienia, p.czas) << p.pociag << p.pociagPrzedSygnalem << p.pociagNaDrodze;
    EXPECT_EQ(m.ZwrotniceWk[size_t(s.Z1)].CzasZwolnienia, p.czas);
    EXPECT_EQ(m.Odcinki[size_t(s.t1c)].CzasZwolnienia, 0);  // beyond the end
    // the end's countdown is cut short with the route
    EXPECT_EQ(m.Sygnaly[size_t(s.E1)].CzasZwolnienia, 1);
  }
}

TEST_F(Utwierdzenia, ATimedReleaseMarksOnlyTheRouteItStartsOn) {
  Przebieg(A, E1, true);
  S(E1).BezZatrzymania = 1;  // a train may run on through E1
  S(E1).OdcinekStartowy = t1b;
  Przebieg(E1, P, true);
  Zcz(E1);
  EXPECT_EQ(O(t1c).CzasZwolnienia, 1);
  EXPECT_EQ(O(s2a).CzasZwolnienia, 1);
  EXPECT_EQ(O(t1b).CzasZwolnienia, 0);  // A's route, behind E1
  EXPECT_EQ(O(s1a).CzasZwolnienia, 0);
}

TEST_F(Utwierdzenia, ATrainOccupyingASectionUnderTimedReleaseStopsTheCountdownBothWays) {
  Przebieg(A, E1, true);
  Zajmij(O(s0a));
  Zcz(A);
  ASSERT_EQ(O(t1a).CzasZwolnienia, 90000);
  // the report handler: t1a occupied, its own countdown set to 0, then both ends walked
  Zajmij(O(t1a));
  O(t1a).CzasZwolnienia = 0;
  ObsluzUtwierdzenie(n, t1a, 0, false, false, false, true, false, false, StartOdcinkaKoniec1, false);
  ObsluzUtwierdzenie(n, t1a, 0, false, false, false, true, false, false, StartOdcinkaKoniec2, false);
  for (int32_t i : {s1a, t1a, t1b}) EXPECT_EQ(O(i).CzasZwolnienia, 0) << i;
  EXPECT_EQ(Z(Z1).CzasZwolnienia, 0);
  for (int32_t i : {s1a, t1a, t1b}) EXPECT_TRUE(O(i).UtwierdzonyPoc) << i;
}

TEST_F(Utwierdzenia, TheAutomaticModeMarksTheRouteAsKeptByItsSignal) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  PrzestawZwrotnice(n);
  ObsluzUtwierdzenie(n, A, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, true);
  EXPECT_EQ(O(t1a).IndeksSygnalu, A);
  EXPECT_EQ(Z(Z1).IndeksSygnalu, A);
  // a timed release leaves a route kept by the automatic mode alone
  Zcz(A);
  EXPECT_EQ(O(t1a).CzasZwolnienia, 0);
}

// A layout whose track closes on itself: the walk must end on its bound, with an alarm.
TEST(UtwierdzeniaPetla, AWalkRoundALoopWithoutAnEndStopsAtItsBound) {
  Nastawnia n;
  Odcinek(n, "r1", {0, 0}, {1, 0}, {3, 0}, {4, 1});
  Odcinek(n, "r2", {3, 0}, {4, 1}, {4, 3}, {3, 4});
  Odcinek(n, "r3", {4, 3}, {3, 4}, {-1, 4}, {-2, 3});
  Odcinek(n, "r4", {-1, 4}, {-2, 3}, {-2, 1}, {-1, 0});
  Odcinek(n, "r5", {-2, 1}, {-1, 0}, {-1, 0}, {0, 0});
  const int32_t s = Sygnal(n, "S", {-1, 0}, {0, 0}, {1, 0}, Rola{true, false, false, false});
  ObsluzUtwierdzenie(n, s, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, false);
  for (const TOdcinek& o : n.Odcinki) EXPECT_TRUE(o.UtwierdzonyPoc);
  ASSERT_FALSE(n.memLogAlarmy.empty());
  EXPECT_NE(n.memLogAlarmy.back().find("Droga utwierdzenia od S"), std::string::npos);

  // the re-check of a locked route passes a block signal that runs through and shows proceed, so it
  // too would circle: it fails the route on its bound
  TSygn& g = n.Sygnaly[size_t(s)];
  g.Typ = 2, g.WolnaDrogaPoc = 1, g.BezZatrzymania = 1;
  int32_t v = 0, vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  const size_t alarmow = n.memLogAlarmy.size();
  EXPECT_FALSE(SprawdzWarunkiPrzebiegu(n, "S", "", true, false, false, true, v, vn, lewy, wolno, nast));
  ASSERT_EQ(n.memLogAlarmy.size(), alarmow + 1);
  EXPECT_NE(n.memLogAlarmy.back().find("Droga przebiegu od S"), std::string::npos);
}

struct Sprawdzenie : Utwierdzenia {
  bool Sprawdz(int32_t start, int32_t koniec, bool pociag, int32_t* predkosc = nullptr) {
    int32_t v = 0, vn = 0, nast = -1;
    bool lewy = false, wolno = false;
    const bool w = SprawdzWarunkiPrzebiegu(n, S(start).Nazwa, koniec < 0 ? "" : S(koniec).Nazwa, pociag, !pociag, false,
                                           false, v, vn, lewy, wolno, nast);
    if (predkosc) *predkosc = v;
    return w;
  }
};

TEST_F(Sprawdzenie, TheRouteSpeedIsTheSlowestElementIncludingTheFacingSwitchBranch) {
  ASSERT_TRUE(Nastaw(n, A, E2, true));
  PrzestawZwrotnice(n);
  int32_t v = 0;
  ASSERT_TRUE(Sprawdz(A, E2, true, &v));
  EXPECT_EQ(v, 40);
  Nastawnia m;
  TStacjaPrzebiegow s(m);
  m.Odcinki[size_t(s.t1b)].Vmax12 = 80;
  ASSERT_TRUE(Nastaw(m, s.A, s.E1, true));
  PrzestawZwrotnice(m);
  int32_t vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  ASSERT_TRUE(SprawdzWarunkiPrzebiegu(m, "A", "E1", true, false, false, false, v, vn, lewy, wolno, nast));
  EXPECT_EQ(v, 80);
  EXPECT_EQ(nast, s.E1);
}

TEST_F(Sprawdzenie, ATrainRouteNeedsTheBranchItLiesInToAdmitTrains) {
  struct Przypadek {
    int32_t vminus;
    bool wynik;
  } przypadki[] = {{40, true}, {20, false}, {15, false}, {0, false}};
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    TZwWk& z = m.ZwrotniceWk[size_t(s.Z1)];
    z.LezyPlus = 0, z.LezyMinus = 1, z.UlozonaDoPrzebiegu = 1, z.Vminus = p.vminus;
    int32_t v = 0, vn = 0, nast = -1;
    bool lewy = false, wolno = false;
    EXPECT_EQ(SprawdzWarunkiPrzebiegu(m, "A", "E2", true, false, false, false, v, vn, lewy, wolno, nast), p.wynik)
        << p.vminus;
  }
}

TEST_F(Sprawdzenie, TheRecheckFailsOnWhatChangedSinceTheSetting) {
  struct Przypadek {
    const char* opis;
    void (*zmien)(Nastawnia&, const TStacjaPrzebiegow&);
  } przypadki[] = {
      {"occupied", [](Nastawnia& m, const TStacjaPrzebiegow& s) { Zajmij(m.Odcinki[size_t(s.t1b)]); }},
      {"closed", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.Odcinki[size_t(s.t1a)].Zamkniety = 1; }},
      {"switch moved", [](Nastawnia& m, const TStacjaPrzebiegow& s) {
         m.ZwrotniceWk[size_t(s.Z1)].LezyPlus = 0, m.ZwrotniceWk[size_t(s.Z1)].LezyMinus = 1;
       }},
      {"switch trailed", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.ZwrotniceWk[size_t(s.Z1)].Rozpruta = 1; }},
      {"start stopped", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.Sygnaly[size_t(s.A)].Zastopowany = 1; }},
      {"opposite signal cleared", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.Sygnaly[size_t(s.W1)].WolnaDrogaMan = 1; }},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    ASSERT_TRUE(Nastaw(m, s.A, s.E1, true));
    PrzestawZwrotnice(m);
    p.zmien(m, s);
    EXPECT_FALSE(Utwierdz(m, s.A, s.E1)) << p.opis;
  }
}

// Two opposing train routes into one station track with no shared switch, typed one after the other.
TEST_F(Sprawdzenie, TwoOpposingRoutesIntoOneTrackNeverBothLock) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  // the flood refuses the track reserved by A's route still being set
  EXPECT_FALSE(Nastaw(n, B, W1, true));
  PrzestawZwrotnice(n);
  ASSERT_TRUE(Utwierdz(n, A, E1));

  // even when set behind the flood's back, the re-check refuses the track locked from A
  Nastawnia m;
  TStacjaPrzebiegow s(m);
  ASSERT_TRUE(Nastaw(m, s.A, s.E1, true));
  PrzestawZwrotnice(m);
  ASSERT_TRUE(Utwierdz(m, s.A, s.E1));
  TSygn& b = m.Sygnaly[size_t(s.B)];
  b.NastawianiePoc = 1;
  m.Sygnaly[size_t(s.W1)].NastawianieKoniec = 1;
  m.ZwrotniceWk[size_t(s.Z2)].UlozonaDoPrzebiegu = 1;
  EXPECT_FALSE(Utwierdz(m, s.B, s.W1));
  EXPECT_EQ(m.Odcinki[size_t(s.t1b)].SygnalUtwierdzenia, s.A);
}

TEST_F(Sprawdzenie, AStaleReservationMarkRefusesNothing) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  // the setting was cancelled: the start no longer sets a route, the marks are still there
  S(A).NastawianiePoc = 0;
  S(E1).NastawianieKoniec = 0;
  n.ZwrotniceDoPrzestawienia.clear();
  Z(Z1).ZnacznikPlus = 0;
  ASSERT_TRUE(O(t1b).Zarezerwowany);
  EXPECT_TRUE(Nastaw(n, B, W1, true, "", true));
  EXPECT_TRUE(Nastaw(n, B, W1, true));
}

}  // namespace

namespace {

// X to P and U to L run over s1 and s2 in opposite directions, with no switch between them.
struct Dwustronny : ::testing::Test {
  Nastawnia n;
  int32_t X = -1, U = -1, L = -1, P = -1;
  void SetUp() override {
    TorDwustronny(n);
    X = IndeksSygnalu(n, "X"), U = IndeksSygnalu(n, "U"), L = IndeksSygnalu(n, "L"), P = IndeksSygnalu(n, "P");
    n.Sygnaly[size_t(X)].OdcinekStartowy = 0;
    n.Sygnaly[size_t(U)].OdcinekStartowy = 3;
  }
};

TEST_F(Dwustronny, AnOpposingRouteOverSectionsStillBeingSetIsRefused) {
  ASSERT_TRUE(Nastaw(n, X, P, true));
  EXPECT_FALSE(Nastaw(n, U, L, true));
  EXPECT_FALSE(Nastaw(n, U, L, false));
  // once the first setting is given up its marks refuse nothing
  n.Sygnaly[size_t(X)].NastawianiePoc = 0;
  n.Sygnaly[size_t(P)].NastawianieKoniec = 0;
  EXPECT_TRUE(Nastaw(n, U, L, true));
}

TEST_F(Dwustronny, TheRecheckRefusesSectionsLockedFromAnotherStart) {
  ASSERT_TRUE(Nastaw(n, X, P, true));
  ASSERT_TRUE(Utwierdz(n, X, P));
  // U's route being set as if the flood had let it through
  n.Sygnaly[size_t(U)].NastawianiePoc = 1;
  n.Sygnaly[size_t(L)].NastawianieKoniec = 1;
  EXPECT_FALSE(Utwierdz(n, U, L));
  // the route from X itself may still be checked while locked
  int32_t v = 0, vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  EXPECT_TRUE(SprawdzWarunkiPrzebiegu(n, "X", "P", true, false, false, true, v, vn, lewy, wolno, nast));
}

TEST_F(Dwustronny, ATimedReleaseFromAStartWithStaleFlagsLeavesAnotherRouteLocked) {
  ASSERT_TRUE(Nastaw(n, U, L, true));
  ASSERT_TRUE(Utwierdz(n, U, L));
  // U's route has run and gone, but its flags were not yet cleared when X locked the line
  for (TOdcinek& o : n.Odcinki) o.UtwierdzonyPoc = o.Zarezerwowany = 0;
  n.Sygnaly[size_t(U)].WolnaDrogaPoc = 0;
  ASSERT_TRUE(Nastaw(n, X, P, true));
  ASSERT_TRUE(Utwierdz(n, X, P));
  ASSERT_TRUE(n.Sygnaly[size_t(U)].ZaleznoscZWTO);
  ObsluzUtwierdzenie(n, U, KierunekZa, false, false, true, false, false, false, StartOdSygnalu, false);
  for (const TOdcinek& o : n.Odcinki) EXPECT_EQ(o.CzasZwolnienia, 0) << o.NazwaIT;
  // from X itself the release runs
  ObsluzUtwierdzenie(n, X, KierunekZa, false, false, true, false, false, false, StartOdSygnalu, false);
  EXPECT_EQ(n.Odcinki[1].CzasZwolnienia, 1);
}

}  // namespace
