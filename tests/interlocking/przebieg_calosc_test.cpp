// A train route from the command to its release behind the train, through the whole engine: the
// command executor sets it, the step orders the switch, the field's report puts the switch in place,
// the step locks the route and clears the signal, and the train's occupancy reports release it circuit
// by circuit. The field is a recording transport and reports fed to the report handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "interlocking/tabele_przebiegow.h"
#include "link/obsluga_meldunkow.h"
#include "tests/interlocking/stacja_przebiegow.h"
#include "tests/link/lacze_testowe.h"

using namespace stacja;

namespace {

struct Calosc : ::testing::Test {
  RdzenLacza r{Tryb::TD2};
  Nastawnia& n = r.n;
  TStacjaPrzebiegow s{n};
  void SetUp() override {
    n.IndeksToru.Zbuduj(n);
    ZbudujWszystkieTabelePrzebiegow(n);
    n.Sygnaly[size_t(s.A)].NazwaTarczy = "A";
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      r.zegar.Tick += 50;
      Timer1Timer(n);
    }
  }
  bool Wyslano(const std::string& poczatek) const {
    return std::any_of(r.transport.Linie.begin(), r.transport.Linie.end(),
                       [&](const std::string& l) { return l.find(poczatek) != std::string::npos; });
  }
};

TEST_F(Calosc, ATrainRouteIsSetLockedClearedAndReleasedBehindTheTrain) {
  Kroki(2);
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  EXPECT_TRUE(n.Sygnaly[size_t(s.A)].NastawianiePoc);
  Kroki(12);
  EXPECT_TRUE(Wyslano("Z1")) << ::testing::PrintToString(r.transport.Linie);
  EXPECT_FALSE(n.Odcinki[size_t(s.t2a)].UtwierdzonyPoc);  // the switch has not answered
  ObsluzMeldunek(n, "Z1_knmi");
  Kroki(12);
  for (int32_t i : {s.s1a, s.t2a, s.t2b}) EXPECT_TRUE(n.Odcinki[size_t(i)].UtwierdzonyPoc) << i;
  EXPECT_TRUE(n.ZwrotniceWk[size_t(s.Z1)].UtwierdzonaPoc);
  EXPECT_TRUE(n.Sygnaly[size_t(s.A)].WolnaDrogaPoc);
  EXPECT_FALSE(n.Sygnaly[size_t(s.A)].NastawianiePoc);

  // the train runs in: each circuit is released once the train has left it and the one before is free
  for (const char* m : {"0a_zaj", "1a_zaj", "0a_zwl", "z1_zaj", "1a_zwl", "2_zaj", "z1_zwl"}) {
    ObsluzMeldunek(n, m);
    Kroki(2);
  }
  // behind the train the route is no longer good: the supervision of the cleared signal finds it so
  int32_t v = 0, vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  EXPECT_FALSE(SprawdzWarunkiPrzebiegu(n, "A", "", true, false, false, false, v, vn, lewy, wolno, nast));
  EXPECT_FALSE(n.Odcinki[size_t(s.s1a)].UtwierdzonyPoc);
  EXPECT_FALSE(n.ZwrotniceWk[size_t(s.Z1)].UtwierdzonaPoc);
  EXPECT_TRUE(n.Odcinki[size_t(s.t2b)].UtwierdzonyPoc);  // the train is still on track 2
}

TEST_F(Calosc, AnOpposingRouteTypedRightAfterIsRefused) {
  Kroki(2);
  ASSERT_TRUE(WykonajPolecenie(n, "A E1 pociag", false, TZrodloPolecenia::Operator));
  WykonajPolecenie(n, "B W1 pociag", false, TZrodloPolecenia::Operator);
  Kroki(24);
  EXPECT_TRUE(n.Sygnaly[size_t(s.A)].WolnaDrogaPoc);
  EXPECT_FALSE(n.Sygnaly[size_t(s.B)].WolnaDrogaPoc);
  EXPECT_FALSE(n.Sygnaly[size_t(s.B)].NastawianiePoc);
}

}  // namespace
