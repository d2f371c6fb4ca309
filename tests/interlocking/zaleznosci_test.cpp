// The evaluation of the extra dependencies on the small station: flank protection, overlaps and their
// claims, the locks they put on elements, the setting order and speed limits, and double slips.
#include "interlocking/zaleznosci.h"

#include <gtest/gtest.h>

#include "interlocking/zaleznosci_dodatkowe.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace stacja;

namespace {

struct Zaleznosci : TTestStacji {
  TDefZWOB& OB(int32_t zwrotnica, bool plus, std::vector<int32_t> plusy, std::vector<int32_t> odcinki = {}) {
    auto d = std::make_unique<TDefZWOB>();
    d->Zwrotnica = zwrotnica;
    d->WPlus = plus, d->WMinus = !plus;
    d->DlaPociagowych = d->DlaManewrowych = 1;
    d->ZwrotnicePlus = std::move(plusy);
    d->OdcinkiZal = std::move(odcinki);
    n.DefinicjeZWOB.push_back(std::move(d));
    return *n.DefinicjeZWOB.back();
  }
  // "defDo" with the length "50", "100" or "*" (both)
  void Do(int32_t sygnal, const std::string& dlugosc, std::vector<int32_t> odcinki, std::vector<int32_t> plusy = {}) {
    for (const char* r : {"50", "100"}) {
      if (dlugosc != "*" && dlugosc != r) continue;
      auto d = std::make_unique<TDefSygnDZ>();
      d->Sygnal = sygnal;
      (std::string(r) == "50" ? d->Rodzaj50 : d->Rodzaj100) = 1;
      d->OdcinkiZal = odcinki;
      d->ZwrotnicePlus = plusy;
      n.DefinicjeSygnDZ.push_back(std::move(d));
    }
  }
  void Przebieg(int32_t start, int32_t koniec) {
    ASSERT_TRUE(Nastaw(n, start, koniec, true));
    PrzestawZwrotnice(n);
    ASSERT_TRUE(Utwierdz(n, start, koniec));
  }
};

TEST_F(Zaleznosci, OfTwoFlankProtectionsForOneSwitchTheFirstThatCanBeSatisfiedIsApplied) {
  Z(Z2).LezyPlus = 0, Z(Z2).LezyMinus = 1;
  TDefZWOB& pierwsza = OB(Z1, true, {Z2}, {s0a});
  TDefZWOB& druga = OB(Z1, true, {Z2}, {s3a});
  Zajmij(O(s0a));
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  EXPECT_FALSE(pierwsza.Wybrana);
  EXPECT_TRUE(druga.Wybrana);
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (std::vector<std::string>{"Z1+", "Z2+"}));
  // while the route is set, the protecting switch may not be thrown against it
  EXPECT_FALSE(SprawdzPrzestawienieZwrotnicy(n, Z2, false, true, false));
  EXPECT_TRUE(SprawdzPrzestawienieZwrotnicy(n, Z2, true, false, false));
  // and once locked it is barred
  PrzestawZwrotnice(n);
  ASSERT_TRUE(Utwierdz(n, A, E1));
  EXPECT_TRUE(Z(Z2).ZablokowanaZaleznoscia2);
  EXPECT_TRUE(O(s3a).ZablokowanyZaleznoscia);
  EXPECT_FALSE(O(s0a).ZablokowanyZaleznoscia);
}

TEST_F(Zaleznosci, AFlankProtectionThatCannotBeSatisfiedRefusesTheRoute) {
  OB(Z1, true, {}, {s3a});
  Zajmij(O(s3a));
  EXPECT_FALSE(Nastaw(n, A, E1, true, "", true));
  EXPECT_TRUE(Nastaw(n, A, E2, true, "", true));  // minus is not protected
}

TEST_F(Zaleznosci, AStarOverlapIsChosenByTheRouteSpeed) {
  Do(E1, "*", {t1c});
  Do(E2, "*", {t2c});
  Przebieg(A, E2);  // over the 40 km/h branch
  const auto& d = n.DefinicjeSygnDZ;
  EXPECT_TRUE(d[2]->Wybrana);   // E2, 50 m
  EXPECT_FALSE(d[3]->Wybrana);  // E2, 100 m
  EXPECT_EQ(O(t2c).IndeksZaleznosci, E2);
  EXPECT_TRUE(O(t2c).ZablokowanyNazwa);
  // the claimed section is no part of another start's route
  EXPECT_FALSE(SprawdzOdcinekDlaPrzebiegu(n, t2c, B));
  EXPECT_TRUE(SprawdzOdcinekDlaPrzebiegu(n, t2c, E2));

  Nastawnia m;
  TStacjaPrzebiegow s(m);
  n.DefinicjeSygnDZ.swap(m.DefinicjeSygnDZ);
  ASSERT_TRUE(Nastaw(m, s.A, s.E1, true));
  EXPECT_FALSE(m.DefinicjeSygnDZ[0]->Wybrana);
  EXPECT_TRUE(m.DefinicjeSygnDZ[1]->Wybrana);  // E1, 100 m
}

TEST_F(Zaleznosci, AnOverlapHoldsItsSwitchInPlace) {
  O(t2c).NazwaIT = "z2";  // the switch's circuit reaches into its minus branch
  Do(E1, "100", {}, {Z2});
  Z(Z2).LezyPlus = 0, Z(Z2).LezyMinus = 1;
  ASSERT_TRUE(Nastaw(n, A, E1, true));
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (std::vector<std::string>{"Z1+", "Z2+"}));
  PrzestawZwrotnice(n);
  ASSERT_TRUE(Utwierdz(n, A, E1));
  EXPECT_TRUE(Z(Z2).ZablokowanaZaleznoscia);
  EXPECT_TRUE(Z(Z2).ZablokowanaNazwa);
  // lying plus, it is held towards its minus side, as far as its own circuit goes
  EXPECT_TRUE(O(t2c).UtwierdzonyZaleznoscia);
  EXPECT_FALSE(O(t2b).UtwierdzonyZaleznoscia);
  EXPECT_FALSE(SprawdzPrzestawienieZwrotnicy(n, Z2, false, true, true));
}

TEST_F(Zaleznosci, ASectionInTheOverlapsOfTwoLockedRoutesIsClaimedByBoth) {
  Do(E1, "*", {s0a});
  Do(W2, "*", {s0a});
  Przebieg(A, E1);
  EXPECT_EQ(O(s0a).IndeksZaleznosci, E1);
  Przebieg(B, W2);
  EXPECT_EQ(O(s0a).IndeksZaleznosci, -2);
  EXPECT_FALSE(O(s0a).UtwierdzonyZaleznoscia);
}

TEST_F(Zaleznosci, AnOverlapIntoAnOccupiedChainEndRefusesTheRoute) {
  S(E1).OdcinekKoncaLancucha = t1c;
  EXPECT_TRUE(SprawdzStartSygnalu(n, E1, false, false, false, true));
  Zajmij(O(t1c));
  EXPECT_FALSE(SprawdzStartSygnalu(n, E1, false, false, false, true));
  EXPECT_FALSE(Nastaw(n, A, E1, true, "", true));
  EXPECT_TRUE(SprawdzStartSygnalu(n, E1, true, false, false, false));  // a start is not bound by it
}

TEST_F(Zaleznosci, TheShortenedBrakingDistanceLimitsTheSpeedBeforeASlowSignal) {
  // defSDH * B 100 40: before B showing 40 or less a signal shows at most 100
  auto d = std::make_unique<TDefSDH>();
  d->SygnalyDo = {B};
  d->PredkoscOd = 100, d->PredkoscDo = 40;
  n.DefinicjeSDH.push_back(std::move(d));
  S(B).SDHDo = 1;
  struct Przypadek {
    int32_t sygnal, nastepny, predkosc, predkoscNastepnego, wynik;
    bool w20;
  } przypadki[] = {
      {E1, B, 160, 40, 100, true},
      {E1, B, 160, 60, 160, false},  // faster than the entry allows: no limit
      {E1, B, 80, 40, 80, true},
      {E1, P, 160, 40, 160, false},  // another next signal
  };
  for (const Przypadek& p : przypadki) {
    int32_t v = p.predkosc;
    EXPECT_EQ(LiczPredkoscWgSDH(n, p.sygnal, p.nastepny, v, p.predkoscNastepnego), p.w20) << p.predkoscNastepnego;
    EXPECT_EQ(v, p.wynik) << p.predkoscNastepnego;
  }
  // the signal's own limit before a signal at stop
  S(W1).PredkoscSDH = 60;
  int32_t v = 160;
  EXPECT_TRUE(LiczPredkoscWgSDH(n, W1, L, v, 0));
  EXPECT_EQ(v, 60);
}

TEST_F(Zaleznosci, TheSettingOrderNeedsTheEndClearedOrSetFirst) {
  auto d = std::make_unique<TDefSDH>();
  d->SygnalyOd = {A};
  d->SygnalyDo = {E1};
  d->PredkoscOd = 0, d->PredkoscDo = 0;
  n.DefinicjeSDH.push_back(std::move(d));
  S(A).SDHOd = 1, S(E1).SDHDo = 1;
  EXPECT_TRUE(SprawdzZakazSDH(n, A, E1));
  EXPECT_FALSE(SprawdzZakazSDH(n, A, E2));
  EXPECT_FALSE(Nastaw(n, A, E1, true, "", true));
  EXPECT_TRUE(Nastaw(n, A, E2, true, "", true));
  // as an earlier part of a chain, or with the end already set as a start, it may be set
  S(A).WybranyStartPoc = 1, S(E1).WybranyKoniec = 1;
  EXPECT_TRUE(NastawPrzebieg(n, "", true, false, false));
  S(E1).NastawianiePoc = 1;
  S(E1).BezZatrzymania = 1;
  EXPECT_TRUE(Nastaw(n, A, E1, true, "", true));
}

TEST_F(Zaleznosci, ADoubleSlipIsFastOnlyWithBothHalvesInTheirFlaggedPositions) {
  struct Przypadek {
    bool abPlus, cdPlus;
    int32_t v;
  } przypadki[] = {{true, false, 100}, {true, true, 40}, {false, false, 40}, {false, true, 40}};
  for (const Przypadek& p : przypadki) {
    Nastawnia m;
    TStacjaPrzebiegow s(m);
    m.RozjazdyRkpd.push_back({s.Z1, s.Z2, 1, 0});  // AB's flagged branch is plus, CD's minus
    TZwWk& ab = m.ZwrotniceWk[size_t(s.Z1)];
    TZwWk& cd = m.ZwrotniceWk[size_t(s.Z2)];
    ab.LezyPlus = p.abPlus, ab.LezyMinus = !p.abPlus;
    cd.LezyPlus = p.cdPlus, cd.LezyMinus = !p.cdPlus;
    cd.Vminus = 0;  // a closed branch stays closed
    UstawPredkoscRkpd(m, s.Z2);
    EXPECT_EQ(ab.Vplus, p.v) << p.abPlus << p.cdPlus;
    EXPECT_EQ(ab.Vminus, 40);
    EXPECT_EQ(cd.Vminus, 0);
    EXPECT_EQ(cd.Vplus, 100);
  }
}

TEST_F(Zaleznosci, ACoupledSwitchMovesOnlyWithItsTwin) {
  Z(Z1).Sprzezona = "Z2";
  EXPECT_TRUE(SprawdzPrzestawienieZwrotnicy(n, Z1, false, true, false));
  Z(Z2).UtwierdzonaPoc = 1;
  EXPECT_FALSE(SprawdzPrzestawienieZwrotnicy(n, Z1, false, true, false));
  EXPECT_TRUE(SprawdzPrzestawienieZwrotnicy(n, Z1, true, false, false));  // the twin already lies plus
  // a locked switch bars its twin in the recomputation
  PrzeliczUtwierdzenia(n);
  EXPECT_FALSE(Z(Z1).ZablokowanaZaleznoscia2);
  Z(Z2).Sprzezona = "Z1";
  PrzeliczUtwierdzenia(n);
  EXPECT_TRUE(Z(Z1).ZablokowanaZaleznoscia2);
  EXPECT_FALSE(Nastaw(n, A, E2, true, "", true));
}

TEST_F(Zaleznosci, TheLocksAreRebuiltFromScratch) {
  Do(E1, "100", {t1c});
  Przebieg(A, E1);
  ASSERT_EQ(O(t1c).IndeksZaleznosci, E1);
  S(E1).Zaleznosc100 = 0;  // the route into E1 released
  n.ZmianaStanu = 1;
  PrzeliczUtwierdzenia(n);
  EXPECT_EQ(O(t1c).IndeksZaleznosci, -1);
  EXPECT_FALSE(O(t1c).ZablokowanyNazwa);
  EXPECT_FALSE(n.ZmianaStanu);
}

}  // namespace
