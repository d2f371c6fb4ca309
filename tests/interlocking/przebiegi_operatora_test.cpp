// Routes as an operator meets them, under the step with a fake clock and the field's reports handed to
// the report handler: a state query repeating every free circuit over a cleared route, a train that
// stops halfway and backs out, a route taken back with a train approaching, and a shunting route falling
// behind the movement.
#include <gtest/gtest.h>

#include "console/polecenia.h"
#include "console/potwierdzenie.h"
#include "interlocking/utwierdzenia.h"
#include "link/obsluga_meldunkow.h"
#include "model/obwody_torowe.h"
#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace krok;
using namespace stacja;

namespace {

// The operator confirms a special command as soon as the button is armed.
struct Potwierdzajacy : IPotwierdzenie {
  void PokazModalnie(TStanPotwierdzenia& s) override {
    for (int t = 0; t < 6000 && !s.PrzyciskAktywny; t += 100) PotwierdzenieTimer1Timer(s);
    PotwierdzenieBtnPotwClick(s);
  }
};

struct PrzebiegOperatora : ::testing::Test, ZKrokiem, TStacjaPrzebiegow {
  PrzebiegOperatora() : TStacjaPrzebiegow(n) {
    n.BrakTransmisji = 0;
    n.Sygnaly[size_t(A)].RodzajSygnalizatora = 2;
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
    n.IndeksToru.Zbuduj(n);
    ZbudujOdcinkiIT(n);
  }
  void Meldunki(std::initializer_list<const char*> m) {
    for (const char* t : m) {
      ObsluzMeldunek(n, t);
      Krok();
    }
  }
  bool Polecenie(const std::string& p) { return WykonajPolecenie(n, p, false, TZrodloPolecenia::Operator); }
  // A to E2 over Z1 minus, locked and cleared, the field showing it.
  void UstawA_E2(const char* rodzaj = "pociag") {
    ASSERT_TRUE(Polecenie(std::string("A E2 ") + rodzaj));
    Kroki(10);
    ASSERT_EQ(Rozkazy(), std::vector<std::string>{"Z1-"});
    Meldunki({"Z1_KNMI"});
    Kroki(11);
    const TSygn& a = n.Sygnaly[size_t(A)];
    ASSERT_TRUE(a.WolnaDrogaPoc || a.WolnaDrogaMan);
    Meldunki({std::string(rodzaj) == "pociag" ? "A_KNPOC" : "A_KNMAN"});
    Rozkazy();
  }
  bool Utw(int32_t o) const { return n.Odcinki[size_t(o)].UtwierdzonyPoc || n.Odcinki[size_t(o)].UtwierdzonyMan; }
  bool UtwZ(int32_t z) const {
    return n.ZwrotniceWk[size_t(z)].UtwierdzonaPoc || n.ZwrotniceWk[size_t(z)].UtwierdzonaMan;
  }
};

// A state query answers every circuit, the free ones of a cleared route too: no train has left them,
// so the route stays locked, the signal stays clear and the switch cannot be thrown.
TEST_F(PrzebiegOperatora, FreeReportsOverAClearedRouteReleaseNothing) {
  UstawA_E2();
  Meldunki({"0a_zwl", "1a_zwl", "z1_zwl", "2_zwl", "1a_zwl", "z1_zwl", "2_zwl"});
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_TRUE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  EXPECT_TRUE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);
  EXPECT_TRUE(n.ZwrotniceWk[size_t(Z1)].UlozonaDoPrzebiegu);
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  EXPECT_FALSE(Polecenie("Z1 +"));
  Kroki(10);
  EXPECT_TRUE(Rozkazy().empty());
}

// The train passes A, runs onto the switch, stops and backs out past A again. What it occupied on the
// way back keeps the switch locked until it has left it; what it never left stays locked for the
// operator, and "zdp" on the end signal releases it.
TEST_F(PrzebiegOperatora, ATrainBackingOutLeavesTheSwitchLockedUntilTheOperatorReleasesIt) {
  UstawA_E2();
  Meldunki({"0a_zaj", "1a_zaj"});
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s1"});
  Meldunki({"A_KNSTOJ", "0a_zwl", "z1_zaj", "1a_zwl"});
  EXPECT_FALSE(Utw(s1a));
  EXPECT_TRUE(UtwZ(Z1));
  // back out
  Meldunki({"1a_zaj", "z1_zwl"});
  EXPECT_TRUE(UtwZ(Z1));
  EXPECT_FALSE(Polecenie("Z1 +"));
  Meldunki({"0a_zaj", "1a_zwl"});
  Kroki(40);
  EXPECT_TRUE(UtwZ(Z1));
  for (int32_t o : {t2a, t2b}) EXPECT_TRUE(Utw(o)) << o;
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 0);
  Rozkazy();

  Potwierdzajacy dialog;
  n.Uslugi.Potwierdzenie = &dialog;
  ASSERT_TRUE(Polecenie("E2 zdp"));
  Kroki(5);

  EXPECT_FALSE(UtwZ(Z1));
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_FALSE(Utw(o)) << o;
}

// "zcz" with a train in front of A: A goes to stop and the route runs its 90 s. The train passes A at
// stop: one alarm, the countdown ends on the whole route, and the route falls behind the train.
TEST_F(PrzebiegOperatora, ATimedReleaseWithATrainApproachingEndsWhenTheTrainEntersTheRoute) {
  UstawA_E2();
  Meldunki({"0a_zaj"});
  ASSERT_TRUE(Polecenie("A zcz"));
  Kroki(2);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s1"});
  Meldunki({"A_KNSTOJ"});
  EXPECT_GT(n.Odcinki[size_t(t2b)].CzasZwolnienia, 80000);
  EXPECT_GT(n.ZwrotniceWk[size_t(Z1)].CzasZwolnienia, 80000);
  Kroki(200);
  const size_t alarmy = n.memLogAlarmy.size();
  Meldunki({"1a_zaj"});
  EXPECT_EQ(n.memLogAlarmy.size(), alarmy + 1);
  EXPECT_EQ(n.memLogAlarmy.back().substr(n.memLogAlarmy.back().find("Zaj")), "Zajęcie odcinka zwalnianego czasowo");
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_EQ(n.Odcinki[size_t(o)].CzasZwolnienia, 0) << o;
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z1)].CzasZwolnienia, 0);
  Kroki(90000 / 50);
  EXPECT_TRUE(UtwZ(Z1));
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_TRUE(Utw(o)) << o;
  Meldunki({"0a_zwl", "z1_zaj", "1a_zwl", "2_zaj", "z1_zwl"});
  EXPECT_FALSE(Utw(s1a));
  EXPECT_FALSE(UtwZ(Z1));
  Kroki(30000 / 50 + 10);
  for (int32_t o : {t2a, t2b}) EXPECT_FALSE(Utw(o)) << o;
}

// A shunting route falls behind the movement circuit by circuit, the last one 1 s after the movement
// reached it.
TEST_F(PrzebiegOperatora, AShuntingRouteIsReleasedCircuitByCircuit) {
  UstawA_E2("manewr");
  Meldunki({"0a_zaj", "1a_zaj", "0a_zwl", "z1_zaj"});
  EXPECT_TRUE(UtwZ(Z1));
  Meldunki({"1a_zwl"});
  EXPECT_FALSE(Utw(s1a));
  EXPECT_TRUE(UtwZ(Z1));
  Meldunki({"2_zaj"});
  EXPECT_TRUE(UtwZ(Z1));
  Meldunki({"z1_zwl"});
  EXPECT_FALSE(UtwZ(Z1));
  for (int32_t o : {t2a, t2b}) EXPECT_TRUE(Utw(o)) << o;
  Kroki(1000 / 50 + 2);
  for (int32_t o : {t2a, t2b}) EXPECT_FALSE(Utw(o)) << o;
}

// A second train follows the first to another track over the same switch: the switch is thrown
// for it only once the first train has left the switch, and the first route's end, still counting
// down behind the first train, leaves the second route alone.
TEST_F(PrzebiegOperatora, TwoRoutesInARowOverTheSameSwitch) {
  ASSERT_TRUE(Polecenie("A E1 pociag"));
  Kroki(25);
  ASSERT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  Meldunki({"A_KNPOC", "0a_zaj", "1a_zaj"});
  Kroki(10);
  Meldunki({"A_KNSTOJ", "0a_zwl", "z1_zaj", "1a_zwl"});
  Rozkazy();
  EXPECT_FALSE(Polecenie("A E2 pociag"));  // the first train is on the switch
  Kroki(10);
  EXPECT_TRUE(Rozkazy().empty());
  Meldunki({"1_zaj", "z1_zwl"});
  ASSERT_FALSE(UtwZ(Z1));
  ASSERT_TRUE(Utw(t1b));

  UstawA_E2();
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  Kroki(30000 / 50 + 10);
  EXPECT_FALSE(Utw(t1b));
  EXPECT_TRUE(UtwZ(Z1));
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_TRUE(Utw(o)) << o;
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  Meldunki({"0a_zaj", "1a_zaj", "0a_zwl", "z1_zaj", "1a_zwl", "2_zaj", "z1_zwl"});
  EXPECT_FALSE(UtwZ(Z1));
  EXPECT_FALSE(Utw(s1a));
}

// The train passed A and stopped on its first section: "zcz" on A runs the train route's 90 s, and
// the train moving on meanwhile ends it with the alarm; the route then falls behind the train.
TEST_F(PrzebiegOperatora, ATimedReleaseWithTheTrainOnTheFirstSection) {
  UstawA_E2();
  Meldunki({"0a_zaj", "1a_zaj"});
  Kroki(10);
  Meldunki({"A_KNSTOJ", "0a_zwl"});
  ASSERT_TRUE(Polecenie("A zcz"));
  Kroki(2);
  EXPECT_GT(n.ZwrotniceWk[size_t(Z1)].CzasZwolnienia, 80000);
  EXPECT_GT(n.Odcinki[size_t(s1a)].CzasZwolnienia, 80000);
  Kroki(20000 / 50);
  EXPECT_TRUE(UtwZ(Z1));
  Meldunki({"z1_zaj"});
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z1)].CzasZwolnienia, 0);
  EXPECT_EQ(n.Odcinki[size_t(s1a)].CzasZwolnienia, 0);
  EXPECT_EQ(n.Odcinki[size_t(t2b)].CzasZwolnienia, 0);
  Kroki(90000 / 50);
  EXPECT_TRUE(UtwZ(Z1));
  Meldunki({"1a_zwl", "2_zaj", "z1_zwl"});
  EXPECT_FALSE(UtwZ(Z1));
}

// "zdp" on A with the train standing across the switch releases the route at once, but the switch
// under the train still cannot be thrown.
TEST_F(PrzebiegOperatora, AnImmediateReleaseWithTheTrainOnTheRouteLeavesTheSwitchUnderItInPlace) {
  UstawA_E2();
  Meldunki({"0a_zaj", "1a_zaj"});
  Kroki(10);
  Meldunki({"A_KNSTOJ", "0a_zwl", "z1_zaj"});
  Potwierdzajacy dialog;
  n.Uslugi.Potwierdzenie = &dialog;
  ASSERT_TRUE(Polecenie("A zdp"));
  Kroki(2);
  EXPECT_FALSE(UtwZ(Z1));
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_FALSE(Utw(o)) << o;
  Rozkazy();
  EXPECT_FALSE(Polecenie("Z1 +"));
  Kroki(10);
  EXPECT_TRUE(Rozkazy().empty());
}

}  // namespace
