// The semi-automatic line block: a pair of ends worked through its whole course under the step.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "interlocking/blokada_pbl.h"
#include "interlocking/zajetosc_blokow.h"
#include "tests/interlocking/krok_pomoc.h"

using namespace krok;

namespace {

using Para = std::pair<int32_t, int32_t>;

// End A (departure, index 0) and its partner B (arrival, index 1). A's line has section L1; B's entry
// section is W1 and its second circuit W2. Signal S0's route ends at signal K, the block end of A;
// signal SB is B's entry signal.
struct BlokadaPBL : ::testing::Test, ZKrokiem {
  BlokadaPBL() {
    TPBL a, b;
    a.Nazwa = "A", a.NazwaDrugiego = "B", a.OdcinkiSzlaku = {"L1"};
    b.Nazwa = "B", b.NazwaDrugiego = "A", b.SygnalWjazdowy = "SB", b.NazwaIT1 = "W1", b.NazwaIT2 = "W2";
    n.PBLe = {a, b};
    for (const char* nazwa : {"L1", "W1", "W2"}) {
      TOdcinek o;
      o.NazwaIT = nazwa;
      o.NumerPociagu.clear();
      n.Odcinki.push_back(o);
    }
    TSygn s0, k, sb;
    s0.Nazwa = "S0", s0.NastepnySygnal = 1;
    k.Nazwa = "K", k.IndeksPBL = 0;
    sb.Nazwa = "SB";
    n.Sygnaly = {s0, k, sb};
  }
  Para Stany() const { return {n.PBLe[0].StanPBL, n.PBLe[1].StanPBL}; }
  void Polecenie(int32_t koniec, int32_t kod) { ObsluzPoleceniePBL(n, koniec, kod); }
  void Obwod(int32_t i, bool zajety) {
    n.Odcinki[size_t(i)].NumerPociagu = zajety ? "12345" : "";
    ObsluzZajetoscDlaPBL(n, n.Odcinki[size_t(i)].NazwaIT, zajety);
  }
  void Sygnal(int32_t i, bool wolna) {
    n.Sygnaly[size_t(i)].WolnaDrogaPoc = wolna;
    Krok();
  }
};

using namespace PolecenieBlokady;

TEST_F(BlokadaPBL, TheFullCourseAndBackToRestAfterFiveSeconds) {
  Polecenie(0, WBL);
  EXPECT_EQ(Stany(), Para(1, 7));
  Polecenie(1, POZ);
  EXPECT_EQ(Stany(), Para(2, 8));
  Sygnal(0, true);
  EXPECT_EQ(Stany(), Para(3, 9));
  Sygnal(0, false);
  EXPECT_EQ(Stany(), Para(4, 10));
  // B's entry signal shows proceed, the train enters the entry section and leaves it onto W2.
  Sygnal(2, true);
  EXPECT_TRUE(n.PBLe[1].PrzebiegWjazdowy);
  Obwod(1, true);
  EXPECT_TRUE(n.PBLe[1].Przejechany);
  EXPECT_FALSE(n.PBLe[1].PrzebiegWjazdowy);
  Obwod(2, true);
  Obwod(1, false);
  EXPECT_EQ(Stany(), Para(4, 12));
  Polecenie(1, KO);
  EXPECT_EQ(Stany(), Para(5, 13));
  EXPECT_FALSE(n.PBLe[1].Przejechany);
  Kroki(99);
  EXPECT_EQ(Stany(), Para(5, 13));
  Krok();
  EXPECT_EQ(Stany(), Para(0, 0)) << "both ends at rest on the same step";
  EXPECT_EQ(Wpisy("blokady liniowej"), 0);
}

TEST_F(BlokadaPBL, MovesRefusedByStateOccupancyOrARouteBeingSet) {
  struct Przypadek {
    Para Stan;
    int32_t Koniec, Kod;
    bool ZajetyTor, Nastawianie;
    Para Wynik;
  };
  const Przypadek przypadki[] = {
      {{0, 0}, 0, WBL, true, false, {0, 0}},     // a line section occupied
      {{0, 0}, 0, POZ, false, false, {0, 0}},    // no such move
      {{2, 8}, 0, DPO, false, true, {2, 8}},     // a route into the block is being set
      {{2, 8}, 0, DPO, false, false, {4, 10}},   // and once it is done
      {{2, 8}, 0, oWBL, false, false, {6, 14}},  // the permission given back
      {{6, 14}, 1, oWBL, false, false, {5, 13}},
      {{1, 7}, 0, oWBL, false, false, {0, 0}},
      {{4, 10}, 1, DKO, false, false, {4, 11}},
      {{4, 12}, 1, KO, true, false, {4, 12}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.Stan.first) + "," + std::to_string(p.Stan.second) + " code " +
                 std::to_string(p.Kod));
    n.memLogInfo.clear();
    n.PBLe[0].StanPBL = p.Stan.first, n.PBLe[1].StanPBL = p.Stan.second;
    TPBL& e = n.PBLe[size_t(p.Koniec)];
    e.ZajetyTor = p.ZajetyTor, e.NastawianieDoBlokady = p.Nastawianie;
    Polecenie(p.Koniec, p.Kod);
    EXPECT_EQ(Stany(), p.Wynik);
    EXPECT_EQ(Wpisy("Błąd obsługi polecenia blokady liniowej"), p.Wynik == p.Stan ? 1 : 0);
    e.ZajetyTor = e.NastawianieDoBlokady = 0;
  }
}

TEST_F(BlokadaPBL, ARouteCancelledWhileClearedMovesTheBlockOn) {
  n.PBLe[0].StanPBL = 2, n.PBLe[1].StanPBL = 8;
  Sygnal(0, true);
  EXPECT_EQ(Stany(), Para(3, 9));
  Sygnal(0, false);  // cancelled before the train: not back to (2, 8)
  EXPECT_EQ(Stany(), Para(4, 10));
}

TEST_F(BlokadaPBL, ThePartnerIsTheEndThatNamesItBack) {
  // A third end also called "B" but naming another partner is no partner of A: the step and the
  // commands leave it alone.
  TPBL obcy;
  obcy.Nazwa = "B", obcy.NazwaDrugiego = "X";
  n.PBLe.push_back(obcy);
  n.PBLe[0].StanPBL = 2, n.PBLe[1].StanPBL = 8;
  Sygnal(0, true);
  EXPECT_EQ(Stany(), Para(3, 9));
  EXPECT_EQ(n.PBLe[2].StanPBL, 0);
  n.PBLe[2].NazwaDrugiego = "Y";
  n.PBLe[1].NazwaDrugiego = "Z";
  Polecenie(0, WBL);
  EXPECT_EQ(Wpisy("Błędne powiązanie blokady liniowej"), 1);
}

TEST_F(BlokadaPBL, OccupancyOfTheLineAndNamesOfNoCircuit) {
  Obwod(0, true);
  EXPECT_TRUE(n.PBLe[0].ZajetyTor);
  Obwod(0, false);
  EXPECT_FALSE(n.PBLe[0].ZajetyTor);
  EXPECT_TRUE(SprawdzZajetosc(n, "nic takiego"));
  EXPECT_FALSE(SprawdzZajetosc(n, "W2"));
  // A line listing a name of no circuit counts as occupied.
  n.PBLe[0].OdcinkiSzlaku = {"L1", "Lx"};
  Obwod(0, false);
  EXPECT_TRUE(n.PBLe[0].ZajetyTor);
}

}  // namespace
