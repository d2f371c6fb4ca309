// One whole train route under the step, with a fake clock: the command, the switch ordered by the
// step's queue, the signal cleared with its aspect order, the train running over the route, the signal
// back at stop and the route released behind the train by the end signal's countdown. The reports the
// field would send are fed back by the test: each changes the element records as the report handler
// does for that report; a second run hands the simulator's report texts to the report handler itself.
#include <gtest/gtest.h>

#include "console/polecenia.h"
#include "interlocking/sygnalizacja.h"
#include "interlocking/utwierdzenia.h"
#include "link/obsluga_meldunkow.h"
#include "model/obwody_torowe.h"
#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace krok;
using namespace stacja;

namespace {

struct CalyPrzebieg : ::testing::Test, ZKrokiem, TStacjaPrzebiegow {
  CalyPrzebieg() : TStacjaPrzebiegow(n) {
    n.BrakTransmisji = 0;
    n.Sygnaly[size_t(A)].RodzajSygnalizatora = 2;
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
  }

  // The field's answers.
  void ZwrotnicaLezy(int32_t z, bool plus) {
    TZwWk& w = n.ZwrotniceWk[size_t(z)];
    w.LezyPlus = plus, w.LezyMinus = !plus, w.CzasKontroli = 0;
    n.ZmianaStanu = 1;
  }
  void SygnalPokazuje(int32_t s, bool wolna) {
    n.Sygnaly[size_t(s)].CzasKontroli = 0;
    if (!wolna) n.Sygnaly[size_t(s)].WolnaDrogaPoc = 0;
    UstawSygnalyOstrzegawcze(n, s);
  }
  // The train enters (or leaves) a circuit; a circuit it leaves falls from the route once the circuit
  // before it on the route is free.
  void Obwod(const std::string& nazwaIT, bool zajety) {
    for (TOdcinek& o : n.Odcinki)
      if (o.NazwaIT == nazwaIT) {
        o.NumerPociagu = zajety ? "12345" : "";
        if (!zajety && SprawdzPareElementow(n, o.PowiazaneElementy)) {
          o.UtwierdzonyPoc = o.Zarezerwowany = 0;
          WyczyscPareElementow(o.PowiazaneElementy);
        }
      }
    for (TZwWk& z : n.ZwrotniceWk)
      if (z.NazwaIT == nazwaIT) {
        z.NumerPociagu = zajety ? "12345" : "";
        if (!zajety && SprawdzPareElementow(n, z.PowiazaneElementy)) {
          z.UtwierdzonaPoc = z.UlozonaDoPrzebiegu = 0;
          WyczyscPareElementow(z.PowiazaneElementy);
        }
      }
    n.ZmianaStanu = 1;
  }
};

TEST_F(CalyPrzebieg, FromTheCommandToProceedAndBackToStopBehindTheTrain) {
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (TVUArrayOfString{"Z1-"}));

  // The queue orders the switch on the next step with the counter at 0.
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"Z1-"});
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z1)].CzasKontroli, 20000);
  ZwrotnicaLezy(Z1, false);

  // Found in place at the next turn of the queue, then locked and cleared at A's turn, and the aspect
  // (40 km/h over the minus branch, the end signal at stop) ordered in the same step.
  Kroki(11);
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  EXPECT_EQ(n.Sygnaly[size_t(A)].NastepnySygnal, E2);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s13"});
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_TRUE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  SygnalPokazuje(A, true);
  Kroki(40);
  EXPECT_TRUE(Rozkazy().empty());  // nothing changes while the route stands

  // The train passes A: the re-check fails on the occupied route and A returns to stop.
  Obwod("0a", true);
  Obwod("1a", true);
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s1"});
  SygnalPokazuje(A, false);

  // It runs on to the last circuit before E2; the route falls behind it circuit by circuit.
  Obwod("0a", false);
  Obwod("z1", true);
  Obwod("1a", false);
  Obwod("2", true);
  Obwod("z1", false);
  EXPECT_FALSE(n.Odcinki[size_t(s1a)].UtwierdzonyPoc);
  EXPECT_FALSE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);
  EXPECT_TRUE(n.Odcinki[size_t(t2b)].UtwierdzonyPoc);

  // The end signal's countdown (30000 ms behind a 40 km/h route) releases the last circuit.
  const int32_t czas = n.Sygnaly[size_t(E2)].CzasZwolnienia;
  ASSERT_GT(czas, 0);
  Kroki(czas / 50 - 1);
  EXPECT_TRUE(n.Odcinki[size_t(t2b)].UtwierdzonyPoc);
  Krok();
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_FALSE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  Kroki(10);
  EXPECT_EQ(n.Sygnaly[size_t(E2)].Zaleznosc50, 0);
  EXPECT_EQ(n.Sygnaly[size_t(A)].NastepnySygnal, -1);
  EXPECT_TRUE(Rozkazy().empty());
  EXPECT_EQ(n.AlarmyNiepotwierdzone, 0);
}

}  // namespace

namespace {

// The same route with the field's reports handed to the report handler, as the simulator sends them.
TEST_F(CalyPrzebieg, TheSameRouteWithTheReportsOfTheField) {
  n.IndeksToru.Zbuduj(n);
  ZbudujOdcinkiIT(n);
  auto meldunek = [&](const char* m) {
    ObsluzMeldunek(n, m);
    Krok();
  };
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"Z1-"});
  meldunek("Z1_KNMI");
  Kroki(11);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s13"});
  meldunek("A_KNPOC");
  EXPECT_EQ(n.Sygnaly[size_t(A)].CzasKontroli, 0);

  for (const char* m : {"0a_zaj", "1a_zaj"}) meldunek(m);
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s1"});
  meldunek("A_KNSTOJ");
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 0);

  for (const char* m : {"0a_zwl", "z1_zaj", "1a_zwl", "2_zaj", "z1_zwl"}) meldunek(m);
  EXPECT_FALSE(n.Odcinki[size_t(s1a)].UtwierdzonyPoc);
  EXPECT_FALSE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);
  const int32_t czas = n.Sygnaly[size_t(E2)].CzasZwolnienia;
  ASSERT_GT(czas, 0);
  Kroki(czas / 50 + 10);
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_FALSE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  EXPECT_TRUE(Rozkazy().empty());
  EXPECT_EQ(n.AlarmyNiepotwierdzone, 0);
}

}  // namespace

namespace {

// A train with a number waits in front of A while the operator takes the route back: the signal goes
// to stop first ("stop"), the route numbers leave the route, and "zcz" still releases it after 90 s.
TEST_F(CalyPrzebieg, ATimedReleaseAfterTheRouteNumbersLeftTheRouteStillReleasesIt) {
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  Kroki(10);
  ZwrotnicaLezy(Z1, false);
  Kroki(11);
  ASSERT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  SygnalPokazuje(A, true);
  n.Odcinki[size_t(s0a)].NumerPociagu = "12345";
  Kroki(10);
  ASSERT_EQ(n.Odcinki[size_t(t2b)].NumerPrzebiegu, "12345");
  ASSERT_TRUE(WykonajPolecenie(n, "A stop", false, TZrodloPolecenia::Operator));
  SygnalPokazuje(A, false);
  Kroki(10);
  ASSERT_TRUE(WykonajPolecenie(n, "A zcz", false, TZrodloPolecenia::Operator));
  Rozkazy();
  Kroki(90000 / 50 + 20);
  for (int32_t o : {s1a, t2a, t2b}) EXPECT_FALSE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  EXPECT_FALSE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);
}

}  // namespace

namespace {

// A's automatic mode keeps its route locked behind a numbered train and clears A again once the train
// has left it, however the route numbers left the route when A went to stop.
TEST_F(CalyPrzebieg, TheAutomaticModeClearsItsSignalAgainBehindANumberedTrain) {
  n.IndeksToru.Zbuduj(n);
  ZbudujOdcinkiIT(n);
  n.Sygnaly[size_t(A)].Typ = 1;
  ASSERT_TRUE(WykonajPolecenie(n, "A E1 pociag", false, TZrodloPolecenia::Operator));
  Kroki(25);
  ASSERT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  const std::vector<std::string> wolnaDroga = Rozkazy();
  ASSERT_EQ(wolnaDroga.size(), 1u);
  ObsluzMeldunek(n, "A_KNPOC");
  ASSERT_TRUE(WykonajPolecenie(n, "A sm", false, TZrodloPolecenia::Operator));
  ASSERT_EQ(n.Sygnaly[size_t(A)].SamoczynnySBL, 1);
  n.Odcinki[size_t(s0a)].NumerPociagu = "12345";
  Kroki(10);
  ASSERT_EQ(n.Odcinki[size_t(t1a)].NumerPrzebiegu, "12345");

  // The train passes A, which goes to stop, and runs over the route and off it; what it leaves stays
  // locked for A's automatic mode.
  ObsluzMeldunek(n, "1a_zaj");
  Kroki(10);
  ObsluzMeldunek(n, "A_KNSTOJ");
  ASSERT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 0);
  for (const char* m : {"0a_zwl", "z1_zaj", "1a_zwl", "1_zaj", "z1_zwl", "z2_zaj", "1_zwl", "2a_zaj", "z2_zwl",
                        "3a_zaj", "2a_zwl", "3a_zwl"}) {
    ObsluzMeldunek(n, m);
    Krok();
  }
  for (int32_t o : {s1a, t1a, t1b}) EXPECT_TRUE(n.Odcinki[size_t(o)].UtwierdzonyPoc) << o;
  Rozkazy();
  Kroki(20);
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  EXPECT_EQ(Rozkazy(), wolnaDroga);
}

}  // namespace

namespace {

// No panel is painted here, so nothing but the route setting itself clears the marks of a finished
// route: after a train has run A to E1 over Z1 plus, A to E2 over Z1 minus is set.
TEST_F(CalyPrzebieg, ARouteFinishedUnpaintedLeavesNoMarkToRefuseTheNextRoute) {
  n.IndeksToru.Zbuduj(n);
  ZbudujOdcinkiIT(n);
  ASSERT_TRUE(WykonajPolecenie(n, "A E1 pociag", false, TZrodloPolecenia::Operator));
  Kroki(25);
  ASSERT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  ObsluzMeldunek(n, "A_KNPOC");
  ObsluzMeldunek(n, "1a_zaj");
  Kroki(10);
  ObsluzMeldunek(n, "A_KNSTOJ");
  for (const char* m : {"0a_zwl", "z1_zaj", "1a_zwl", "1_zaj", "z1_zwl"}) {
    ObsluzMeldunek(n, m);
    Krok();
  }
  Kroki(30000 / 50 + 20);
  ObsluzMeldunek(n, "1_zwl");
  Kroki(20);
  ASSERT_FALSE(n.Odcinki[size_t(t1b)].UtwierdzonyPoc);
  Rozkazy();

  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"Z1-"});
  EXPECT_EQ(n.Odcinki[size_t(t2b)].Zarezerwowany, 1);
}

}  // namespace

namespace {

// The field may repeat that a switch's circuit is free (a state query answers every circuit) while a
// route over the switch is being set: the switch is in position for that route and not locked yet, so
// the report has no route behind a train to release and the route still locks.
TEST_F(CalyPrzebieg, AFreeReportRepeatedWhileTheRouteIsSetLeavesTheSwitchInPositionForIt) {
  n.IndeksToru.Zbuduj(n);
  ZbudujOdcinkiIT(n);
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  Kroki(10);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"Z1-"});
  ObsluzMeldunek(n, "Z1_KNMI");
  for (int i = 0; i < 40 && !n.ZwrotniceWk[size_t(Z1)].UlozonaDoPrzebiegu; ++i) Krok();
  ASSERT_TRUE(n.ZwrotniceWk[size_t(Z1)].UlozonaDoPrzebiegu);
  ASSERT_FALSE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);

  ObsluzMeldunek(n, "z1_zwl");
  EXPECT_TRUE(n.ZwrotniceWk[size_t(Z1)].UlozonaDoPrzebiegu);
  for (int i = 0; i < 40 && !n.Sygnaly[size_t(A)].WolnaDrogaPoc; ++i) Krok();
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  EXPECT_TRUE(n.ZwrotniceWk[size_t(Z1)].UtwierdzonaPoc);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_s13"});
}

}  // namespace
