// The walk along an automatic block line: the test of a free line, switching the block signals on
// and releasing them, its ends (the next station's entry signal, a section off the line, a switch in
// the way) and a line that closes into a loop.
#include "interlocking/droga_szlakowa.h"

#include <gtest/gtest.h>

#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace krok;
using namespace stacja;

namespace {

// A(0) a(1..3) B1(4) b(5..7) Z(8) c(9..11) E(12) d(13..15), all signals facing right; a, b and c are
// open-line sections, d belongs to the next station. Z is a switch with its common side towards b;
// its minus branch leads to m and the signal M facing left.
struct Szlak : ::testing::Test, ZKrokiem {
  int32_t a, b, c, d, m, A, B1, E, M, Z;
  void SetUp() override {
    a = Odcinek(n, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    b = Odcinek(n, "b", {4, 0}, {5, 0}, {7, 0}, {8, 0});
    c = Odcinek(n, "c", {8, 0}, {9, 0}, {11, 0}, {12, 0});
    d = Odcinek(n, "d", {12, 0}, {13, 0}, {15, 0}, {16, 0});
    m = Odcinek(n, "m", {8, 0}, {9, 1}, {11, 1}, {12, 1});
    Z = Zwrotnica(n, "Z", "z", {8, 0}, {7, 0}, {9, 0}, {9, 1});
    for (int32_t o : {a, b, c, m}) n.Odcinki[size_t(o)].OdcinekSzlakowy = 1;
    A = Sygnal(n, "A", {-1, 0}, {0, 0}, {1, 0}, Rola{true, false, false, false});
    B1 = Sygnal(n, "B1", {3, 0}, {4, 0}, {5, 0}, Rola{true, false, false, false});
    E = Sygnal(n, "E", {11, 0}, {12, 0}, {13, 0}, Rola{true, false, true, false});
    M = Sygnal(n, "M", {13, 1}, {12, 1}, {11, 1}, Rola{true, false, false, false});
    n.Sygnaly[size_t(B1)].Typ = 2;
  }
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

TEST_F(Szlak, TheTestFindsTheLineFreeOrOccupied) {
  struct Przypadek {
    const char* Opis;
    int32_t Zajety;
    bool Dozwolone, Wynik;
  };
  for (const Przypadek& p : {Przypadek{"free", -1, false, true}, Przypadek{"b occupied", 1, false, false},
                             Przypadek{"b occupied, allowed", 1, true, true}}) {
    SCOPED_TRACE(p.Opis);
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
    if (p.Zajety >= 0) n.Odcinki[size_t(b)].NumerPociagu = "????";
    EXPECT_EQ(PrzejdzDrogePrzebiegu(n, A, 0, false, false, true, p.Dozwolone), p.Wynik);
    EXPECT_EQ(S(B1).SamoczynnySBL, 0);
  }
}

TEST_F(Szlak, ASwitchInTheWayFailsTheLine) {
  struct Przypadek {
    const char* Opis;
    int32_t Start;
    bool Plus;
    uint8_t ZnacznikMinus;
    bool Wynik;
  };
  for (const Przypadek& p : {Przypadek{"plus from the common side", 0, true, 0, true},
                             Przypadek{"lying minus", 0, false, 0, false},
                             Przypadek{"plus but marked for minus", 0, true, 1, false},
                             Przypadek{"entered from the minus branch", 1, true, 0, false}}) {
    SCOPED_TRACE(p.Opis);
    TZwWk& z = n.ZwrotniceWk[size_t(Z)];
    z.LezyPlus = p.Plus, z.LezyMinus = !p.Plus, z.ZnacznikMinus = p.ZnacznikMinus;
    EXPECT_EQ(PrzejdzDrogePrzebiegu(n, p.Start == 0 ? A : M, 0, false, false, true, false), p.Wynik);
  }
}

// Switching on from the exit signal: the exit signal and the block signals on the way work by
// themselves; the next station's entry signal ends the walk untouched; the switches passed are held.
TEST_F(Szlak, SwitchingOnStopsAtTheNextStationsEntrySignal) {
  S(E).Typ = 0;
  EXPECT_TRUE(PrzejdzDrogePrzebiegu(n, A, 0, true, false, false, false));
  EXPECT_EQ(S(A).SamoczynnySBL, 1);
  EXPECT_EQ(S(B1).SamoczynnySBL, 1);
  EXPECT_EQ(S(E).SamoczynnySBL, 0);
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z)].Zatrzymana, 1);
}

// A block signal that also works as a distant signal and showed its distant aspect takes the line's
// proceed at once: its route is locked as a plain train route, not as one kept by an automatic mode,
// so the train releases it behind itself as any train route.
TEST_F(Szlak, SwitchingOnADistantBlockSignalLocksItsRouteAsATrainRoute) {
  S(E).Typ = 0;
  S(B1).SamoczynnySBL = 0, S(B1).ToSp = 1, S(B1).Ostrzegawczy = 1;
  EXPECT_TRUE(PrzejdzDrogePrzebiegu(n, A, 0, true, false, false, false));
  EXPECT_EQ(S(B1).SamoczynnySBL, 1);
  EXPECT_EQ(S(B1).WolnaDrogaPoc, 1);
  EXPECT_EQ(S(B1).Ostrzegawczy, 0);
  EXPECT_EQ(S(B1).PredkoscPrzebiegu, 160);
  EXPECT_EQ(S(B1).PredkoscWyslana, 160);
  for (int32_t o : {b, c}) {
    SCOPED_TRACE(n.Odcinki[size_t(o)].NazwaIT);
    EXPECT_EQ(n.Odcinki[size_t(o)].UtwierdzonyPoc, 1);
    EXPECT_EQ(n.Odcinki[size_t(o)].IndeksSygnalu, -1);
  }
}

TEST_F(Szlak, ASectionOffTheLineEndsTheWalkWithoutFailing) {
  n.Odcinki[size_t(b)].OdcinekSzlakowy = 0;
  n.Odcinki[size_t(c)].NumerPociagu = "????";  // beyond the end: not looked at
  EXPECT_TRUE(PrzejdzDrogePrzebiegu(n, A, 0, true, false, false, false));
  EXPECT_EQ(S(B1).SamoczynnySBL, 1);
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z)].Zatrzymana, 0);
}

// Releasing: the block signals go back to manual with their stop order, what the block held on the
// line is released, and a signal whose route ended at a released block signal goes to stop.
TEST_F(Szlak, ReleasingReturnsTheBlockSignalsAndWhatTheyHeld) {
  for (int32_t i : {A, B1}) S(i).SamoczynnySBL = 1;
  n.Odcinki[size_t(b)].UtwierdzonyPoc = 1, n.Odcinki[size_t(b)].IndeksSygnalu = B1;
  n.ZwrotniceWk[size_t(Z)].UtwierdzonaPoc = 1, n.ZwrotniceWk[size_t(Z)].IndeksSygnalu = B1;
  S(A).WolnaDrogaPoc = 1, S(A).NastepnySygnal = B1, S(A).PredkoscWyslana = 160;
  S(B1).PredkoscPrzebiegu = 100;
  EXPECT_TRUE(PrzejdzDrogePrzebiegu(n, A, 0, false, true, false, false));
  EXPECT_EQ(S(A).SamoczynnySBL, 0);
  EXPECT_EQ(S(B1).SamoczynnySBL, 0);
  EXPECT_EQ(S(B1).PredkoscPrzebiegu, 0);
  EXPECT_EQ(n.Odcinki[size_t(b)].UtwierdzonyPoc, 0);
  EXPECT_EQ(n.Odcinki[size_t(b)].IndeksSygnalu, -1);
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z)].UtwierdzonaPoc, 0);
  EXPECT_EQ(n.ZmianaStanu, 1);
  const std::vector<std::string> r = Rozkazy();
  EXPECT_NE(std::find(r.begin(), r.end(), "A_wyg"), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), "B1_wyg"), r.end());
  EXPECT_EQ(S(A).PredkoscWyslana, 0);  // put to stop as its route ended at B1
}

TEST_F(Szlak, ALineClosingIntoALoopEnds) {
  Nastawnia& k = n;
  k.Odcinki.clear(), k.ZwrotniceWk.clear(), k.Sygnaly.clear();
  Odcinek(k, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  Odcinek(k, "b", {4, 0}, {5, 0}, {7, 0}, {0, 0});
  for (TOdcinek& o : k.Odcinki) o.OdcinekSzlakowy = 1;
  const int32_t s = Sygnal(k, "S", {3, 0}, {4, 0}, {5, 0}, Rola{true, false, false, false});
  EXPECT_TRUE(PrzejdzDrogePrzebiegu(k, s, 0, false, false, true, false));
}

}  // namespace
