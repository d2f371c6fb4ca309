// Route setting on a small station built in code: what is reserved and queued, and what refuses a route.
#include "interlocking/przebiegi.h"

#include <gtest/gtest.h>

#include "tests/interlocking/stacja_przebiegow.h"

using namespace stacja;

namespace {

struct Przebiegi : TTestStacji {};

TEST_F(Przebiegi, ATrainRouteReservesItsPathQueuesItsSwitchesAndMarksItsEnds) {
  ASSERT_TRUE(Nastaw(n, A, E2, true));
  for (int32_t i : {s1a, t2a, t2b}) {
    EXPECT_TRUE(O(i).Zarezerwowany) << i;
    EXPECT_EQ(O(i).SygnalPrzebiegu, A) << i;
  }
  EXPECT_FALSE(O(t1a).Zarezerwowany);
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (std::vector<std::string>{"Z1-"}));
  EXPECT_TRUE(Z(Z1).ZnacznikMinus);
  EXPECT_TRUE(Z(Z1).ZnacznikPrzebiegu);
  EXPECT_TRUE(S(A).NastawianiePoc);
  EXPECT_EQ(S(A).OdcinekZaStartem, s1a);
  EXPECT_TRUE(S(E2).NastawianieKoniec);
  EXPECT_EQ(S(E2).OdcinekPrzedKoncem, t2b);
  // over the 40 km/h branch the route is slow, so the end keeps the short overlap
  EXPECT_FALSE(S(E2).KoniecPowyzej60);
  for (const TSygn& s : n.Sygnaly) EXPECT_FALSE(s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec);
}

TEST_F(Przebiegi, TheStraightRouteIsFastAndTheTestModeChangesNothing) {
  ASSERT_TRUE(Nastaw(n, A, E1, true, "", true));
  EXPECT_FALSE(O(s1a).Zarezerwowany);
  EXPECT_TRUE(n.ZwrotniceDoPrzestawienia.empty());
  EXPECT_FALSE(S(A).NastawianiePoc);
  EXPECT_TRUE(n.memLogInfo.empty());
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  EXPECT_TRUE(S(E1).KoniecPowyzej60);
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (std::vector<std::string>{"Z1+"}));
}

TEST_F(Przebiegi, ARefusedRouteSaysSoOnceAndLeavesNothingReserved) {
  Zajmij(O(t1a));
  EXPECT_FALSE(Nastaw(n, A, E1, true));
  EXPECT_FALSE(O(s1a).Zarezerwowany);
  EXPECT_FALSE(S(A).NastawianiePoc);
  ASSERT_EQ(n.memLogInfo.size(), 1u);
  EXPECT_NE(n.memLogInfo[0].find("Nie można nastawić przebiegu"), std::string::npos);
  EXPECT_EQ(n.TekstStatusu, "Nie można nastawić przebiegu");
  EXPECT_EQ(n.CzasStatusu, 8000);
}

// Shunting may run onto an occupied track, but only at its end.
TEST_F(Przebiegi, ShuntingOntoAnOccupiedTrackOnlyNextToTheEnd) {
  struct Przypadek {
    const char* opis;
    std::vector<int32_t TStacjaPrzebiegow::*> zajete;
    bool pociag, wolnyTor, wynik;
  } przypadki[] = {
      {"free track", {}, false, false, true},
      {"occupied next to the end", {&TStacjaPrzebiegow::t1b}, false, false, true},
      {"occupied nearer the start", {&TStacjaPrzebiegow::t1a}, false, false, false},
      {"occupied at the end, free track required", {&TStacjaPrzebiegow::t1b}, false, true, false},
      {"train route onto an occupied track", {&TStacjaPrzebiegow::t1b}, true, false, false},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    for (auto pole : p.zajete) Zajmij(m.Odcinki[size_t(s.*pole)]);
    EXPECT_EQ(Nastaw(m, s.A, s.E1, p.pociag, "", false, p.wolnyTor), p.wynik) << p.opis;
  }
}

TEST_F(Przebiegi, AViaSwitchMustBeOnThePath) {
  EXPECT_FALSE(Nastaw(n, A, E1, true, "Z2", true));
  EXPECT_TRUE(Nastaw(n, A, E1, true, "Z1", true));
  EXPECT_FALSE(Nastaw(n, A, E1, true, "Z9", true));
}

TEST_F(Przebiegi, AForbiddenRouteWithOrWithoutItsSwitch) {
  struct Przypadek {
    const char* zwrotnicaZakazu;
    const char* wariant;
    bool wynik;
  } przypadki[] = {
      {"", "", false},      // "zakaz A E1 none" forbids the pair
      {"Z1", "", true},     // with a switch only the route over that named switch is forbidden
      {"Z1", "Z1", false},
      {"z1", "Z1", false},  // names compare by their keys
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    m.ZakazyPrzebiegow.push_back({"A", "E1", p.zwrotnicaZakazu});
    EXPECT_EQ(Nastaw(m, s.A, s.E1, true, p.wariant, true), p.wynik) << p.zwrotnicaZakazu << "/" << p.wariant;
  }
}

TEST_F(Przebiegi, ASwitchPositionStillQueuedForAnotherRouteRefuses) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));  // queues Z1+
  // W2 to L leaves over Z1's minus branch
  EXPECT_FALSE(Nastaw(n, W2, L, false, "", true));
  PrzestawZwrotnice(n);
  // in place and marked for A's route, it is still not free for another
  EXPECT_FALSE(Nastaw(n, W2, L, false, "", true));
}

TEST_F(Przebiegi, AnEndShowingProceedNeedsBezZatrzymania) {
  struct Przypadek {
    bool wolnaPoc, wolnaMan, bezZatrzymania, wynik;
  } przypadki[] = {
      {true, false, false, false},
      {true, false, true, true},
      {false, true, true, false},  // a shunting aspect on the end refuses every train route
      {false, false, false, true},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    TSygn& e = m.Sygnaly[size_t(s.E1)];
    e.WolnaDrogaPoc = p.wolnaPoc, e.WolnaDrogaMan = p.wolnaMan, e.BezZatrzymania = p.bezZatrzymania;
    EXPECT_EQ(Nastaw(m, s.A, s.E1, true, "", true), p.wynik) << p.wolnaPoc << p.wolnaMan << p.bezZatrzymania;
  }
}

// An end that shows proceed but cannot end train routes is no end: the route is refused.
TEST_F(Przebiegi, AnEndWithoutKoniecPocIsRefusedEvenShowingProceed) {
  S(E1).KoniecPoc = 0;
  S(E1).WolnaDrogaPoc = 1;
  S(E1).BezZatrzymania = 1;
  EXPECT_FALSE(Nastaw(n, A, E1, true, "", true));
  EXPECT_TRUE(Nastaw(n, A, E1, false, "", true));  // it still ends shunting routes
}

TEST_F(Przebiegi, ATrainRouteIntoALineNeedsTheBlockSetForDeparture) {
  struct Przypadek {
    int32_t stanPBL;       // -1: the end leads into an automatic block instead
    int32_t kierunekSBL;
    bool wynik;
  } przypadki[] = {
      {1, 0, false}, {2, 0, true}, {3, 0, true}, {0, 0, false},
      {-1, 0, false}, {-1, 1, true}, {-1, 2, false},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    TSygn& e = m.Sygnaly[size_t(s.P)];
    if (p.stanPBL >= 0) {
      m.PBLe.emplace_back().StanPBL = p.stanPBL;
      e.IndeksPBL = 0;
    } else {
      m.BLinie.emplace_back().KierunekSBL = p.kierunekSBL;
      e.IndeksBLin = 0;
    }
    EXPECT_EQ(Nastaw(m, s.E1, s.P, true, "", true), p.wynik) << p.stanPBL << "/" << p.kierunekSBL;
    // shunting is not bound by the block
    EXPECT_TRUE(Nastaw(m, s.E1, s.P, false, "", true));
  }
}

TEST_F(Przebiegi, ATrainRouteIntoALineMarksThePBLEndForBlocking) {
  n.PBLe.emplace_back().StanPBL = 2;
  S(P).IndeksPBL = 0;
  ASSERT_TRUE(Nastaw(n, E1, P, true));
  EXPECT_TRUE(n.PBLe[0].NastawianieDoBlokady);
}

TEST_F(Przebiegi, AClosedOrLockedSectionAndAStoppedSwitchRefuse) {
  struct Przypadek {
    const char* opis;
    void (*ustaw)(Nastawnia&, const TStacjaPrzebiegow&);
  } przypadki[] = {
      {"closed", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.Odcinki[size_t(s.t1b)].Zamkniety = 1; }},
      {"shunting-locked", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.Odcinki[size_t(s.t1a)].UtwierdzonyMan = 1; }},
      {"switch closed for traffic", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.ZwrotniceWk[size_t(s.Z1)].ZamknietaRuchowo = 1; }},
      {"switch trailed", [](Nastawnia& m, const TStacjaPrzebiegow& s) { m.ZwrotniceWk[size_t(s.Z1)].Rozpruta = 1; }},
      {"switch stopped and lying minus", [](Nastawnia& m, const TStacjaPrzebiegow& s) {
         TZwWk& z = m.ZwrotniceWk[size_t(s.Z1)];
         z.Zastopowana = 1, z.LezyPlus = 0, z.LezyMinus = 1;
       }},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    p.ustaw(m, s);
    EXPECT_FALSE(Nastaw(m, s.A, s.E1, true, "", true)) << p.opis;
  }
}

TEST_F(Przebiegi, AShuntingRouteMayNotStartBesideATrackLockedForATrain) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  PrzestawZwrotnice(n);
  ASSERT_TRUE(Utwierdz(n, A, E1));
  // t1c touches E1's position and is not locked; t1b, locked for the train, touches it too
  EXPECT_FALSE(Nastaw(n, E1, P, false, "", true));
}

TEST_F(Przebiegi, ATrainMayNotRunThroughACleardStartWithoutBezZatrzymania) {
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  PrzestawZwrotnice(n);
  ASSERT_TRUE(Utwierdz(n, A, E1));
  ASSERT_TRUE(S(A).WolnaDrogaPoc);
  EXPECT_FALSE(Nastaw(n, E1, P, true, "", true));
  S(E1).BezZatrzymania = 1;
  EXPECT_TRUE(Nastaw(n, E1, P, true, "", true));
}

// S1 -> a -> Y1 ==b== Y2 -> d -> E, with the lower way c1, Y3, c2 between the minus branches: two
// paths, and Y3 is only on the lower one (its minus branch is a dead end).
struct TObjazd {
  int32_t a, b, c1, c2, d, Y1, Y2, Y3, S1, E;
  explicit TObjazd(Nastawnia& n) {
    a = Odcinek(n, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    b = Odcinek(n, "b", {4, 0}, {5, 0}, {8, 0}, {9, 0});
    c1 = Odcinek(n, "c1", {4, 0}, {5, 1}, {5, 1}, {6, 1});
    c2 = Odcinek(n, "c2", {6, 1}, {7, 1}, {8, 1}, {9, 0});
    d = Odcinek(n, "d", {9, 0}, {10, 0}, {12, 0}, {13, 0});
    Y1 = Zwrotnica(n, "Y1", "y1", {4, 0}, {3, 0}, {5, 0}, {5, 1});
    Y2 = Zwrotnica(n, "Y2", "y2", {9, 0}, {10, 0}, {8, 0}, {8, 1});
    Y3 = Zwrotnica(n, "Y3", "y3", {6, 1}, {5, 1}, {7, 1}, {7, 2});
    S1 = Sygnal(n, "S1", {-1, 0}, {0, 0}, {1, 0}, Rola{true, true, false, false});
    E = Sygnal(n, "E", {12, 0}, {13, 0}, {14, 0}, Rola{false, false, true, true});
  }
};

TEST(PrzebiegiObjazd, TheStraightPathIsPreferredAndAWariantEntryOrAViaSwitchTakesTheOther) {
  const std::vector<std::string> prosto{"Y2+", "Y1+"}, objazd{"Y2-", "Y3+", "Y1-"};
  struct Przypadek {
    const char* wariantTabeli;
    const char* wariant;
    std::vector<std::string> zwrotnice;
  } przypadki[] = {
      {nullptr, "", prosto},
      {"Y3", "", objazd},
      {nullptr, "Y3", objazd},
      {nullptr, "Y2", prosto},  // a via switch both paths pass leaves the preferred one
      {"Y3", "Y2", prosto},     // a named via switch overrides the table
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia n;
    TObjazd s(n);
    if (p.wariantTabeli) n.WariantyPrzebiegow.push_back({"S1", "E", p.wariantTabeli});
    ASSERT_TRUE(Nastaw(n, s.S1, s.E, true, p.wariant)) << p.wariant;
    EXPECT_EQ(n.ZwrotniceDoPrzestawienia, p.zwrotnice) << (p.wariantTabeli ? p.wariantTabeli : "") << "/" << p.wariant;
  }
}

TEST(PrzebiegiObjazd, AWariantOnlyPrefersItsPathWhileAViaSwitchInsists) {
  Nastawnia n;
  TObjazd s(n);
  n.WariantyPrzebiegow.push_back({"S1", "E", "Y3"});
  Zajmij(n.Odcinki[size_t(s.c2)]);
  ASSERT_TRUE(Nastaw(n, s.S1, s.E, true));
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (std::vector<std::string>{"Y2+", "Y1+"}));
  Nastawnia m;
  TObjazd t(m);
  Zajmij(m.Odcinki[size_t(t.c2)]);
  EXPECT_FALSE(Nastaw(m, t.S1, t.E, true, "Y3"));
}

}  // namespace
