// Switch and derailer commands.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

// Gives switches and derailers their commands as text and checks the order sent, the running
// feedback time and the position flags. A switch is prepared in two steps, first made free by
// Wolna and then laid in a position by Lezy, and later steps reach it by index in the shared model
// n. Permission, setting voltage and, for some commands, the operator's confirmation stand between
// a command and its order, so the tests also check that a refusal leaves no order behind and
// whether a question was asked.
struct Zwrotnice : Obiekty {
  // Zwrotnica creates the switch as occupied; clearing the train number frees it, without which an
  // ordinary throw would be refused. A branch speed of 0 turns the switch into a derailer.
  int32_t Wolna(const std::string& nazwa, const std::string& it, int32_t vplus = 100, int32_t vminus = 40) {
    const int32_t i = Zwrotnica(nazwa, it, vplus, vminus);
    n.ZwrotniceWk[i].NumerPociagu.clear();
    return i;
  }
  // Sets both flags together so that exactly one position is shown; a switch lying in neither has
  // to be prepared by hand.
  void Lezy(int32_t i, bool plus) {
    n.ZwrotniceWk[i].LezyPlus = plus;
    n.ZwrotniceWk[i].LezyMinus = !plus;
  }
};

// An order goes out when the switch does not lie in the wanted position or its feedback time is
// not 0. Permission matters just when an order is needed, so a stopped switch that already lies
// right still gives true.
TEST_F(Zwrotnice, ThrowIsOrderedUnlessTheSwitchLiesThereWithControl) {
  struct Przypadek {
    const char* Opis;
    std::string Slowo;
    bool LezyPlus;
    int32_t CzasKontroli;
    bool Zastopowana;      // the permission is refused
    int32_t Vplus, Vminus;
    bool Wynik;
    std::string Rozkaz;    // OstatniRozkaz afterwards; empty: nothing ordered
    int32_t CzasPo;
  };
  // A feedback time already running is kept: 5000 stays 5000 and 1 stays 1, while 0 becomes 20000.
  // For derailers the branch with speed 0 decides the order: with Vminus 0 plus sends Otw, with
  // Vplus 0 it sends Zmk, and minus does the reverse.
  const Przypadek przypadki[] = {
      {"plus from minus", "plus", false, 0, false, 100, 40, true, "Z1_plus", 20000},
      {"feedback already running", "plus", false, 5000, false, 100, 40, true, "Z1_plus", 5000},
      {"already plus", "plus", true, 0, false, 100, 40, true, "", 0},
      {"control lost", "plus", true, 1, false, 100, 40, true, "Z1_plus", 1},
      {"no permission", "plus", false, 0, true, 100, 40, false, "", 0},
      {"no permission, lies there", "plus", true, 0, true, 100, 40, true, "", 0},
      {"minus from plus", "minus", true, 0, false, 100, 40, true, "Z1_minus", 20000},
      {"already minus", "minus", false, 0, false, 100, 40, true, "", 0},
      {"derailer put on", "plus", false, 0, false, 100, 0, true, "Z1:Otw", 20000},
      {"derailer taken off", "minus", true, 0, false, 100, 0, true, "Z1:Zmk", 20000},
      {"derailer of the plus branch on", "plus", false, 0, false, 0, 40, true, "Z1:Zmk", 20000},
      {"derailer of the plus branch off", "minus", true, 0, false, 0, 40, true, "Z1:Otw", 20000},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    n.ZwrotniceWk.clear();
    const int32_t z = Wolna("Z1", "It1", p.Vplus, p.Vminus);
    Lezy(z, p.LezyPlus);
    n.ZwrotniceWk[z].CzasKontroli = p.CzasKontroli;
    n.ZwrotniceWk[z].Zastopowana = p.Zastopowana;
    EXPECT_EQ(Wykonaj("Z1 " + p.Slowo), p.Wynik);
    const TZwWk& w = n.ZwrotniceWk[z];
    EXPECT_EQ(w.OstatniRozkaz, p.Rozkaz);
    EXPECT_EQ(w.CzasKontroli, p.CzasPo);
    if (!p.Rozkaz.empty()) {
      // Ordered: the old position is no longer shown and a derailer's start-up order is no longer due.
      EXPECT_EQ(p.Slowo == "plus" ? w.LezyMinus : w.LezyPlus, 0);
      EXPECT_EQ(w.Wykolejnica, 0);
    }
  }
}

TEST_F(Zwrotnice, CoupledPartnerIsThrownWithItsOwnOrderForm) {
  const int32_t a = Wolna("Z1", "It1");
  const int32_t b = Wolna("Z2", "It2", 100, 0);  // the partner is a derailer
  n.ZwrotniceWk[a].Sprzezona = "Z2";
  // The coupling is entered on both switches because commands are given from either side: Z1
  // throws Z2, and later the stop on Z2 also holds Z1.
  n.ZwrotniceWk[b].Sprzezona = "Z1";
  Lezy(a, true);
  Lezy(b, false);  // the partner still lies minus: both are ordered
  EXPECT_TRUE(Wykonaj("Z1 plus"));
  EXPECT_EQ(n.ZwrotniceWk[a].OstatniRozkaz, "Z1_plus");
  EXPECT_EQ(n.ZwrotniceWk[b].OstatniRozkaz, "Z2:Otw");
  EXPECT_EQ(n.ZwrotniceWk[a].CzasKontroli, 20000);
  EXPECT_EQ(n.ZwrotniceWk[b].CzasKontroli, 20000);
  EXPECT_EQ(n.ZwrotniceWk[b].LezyMinus, 0);
  // The order log and OstatniRozkaz differ in form for a derailer: Z2:Otw is kept in the field
  // while Z2o is logged. For a plain switch they are the same.
  EXPECT_EQ(Rozkazy(), (Linie{"Z1_plus", "Z2o"}));  // the derailer in the simulator's short form

  EXPECT_TRUE(Wykonaj("Z2 stop"));
  EXPECT_TRUE(n.ZwrotniceWk[a].Zastopowana && n.ZwrotniceWk[b].Zastopowana);
  EXPECT_TRUE(Wykonaj("Z1 ostop"));
  EXPECT_FALSE(n.ZwrotniceWk[a].Zastopowana || n.ZwrotniceWk[b].Zastopowana);
}

TEST_F(Zwrotnice, WithoutSettingVoltageOnlyWhatMovesNothingIsTaken) {
  const int32_t z = Wolna("Z1", "It1");
  Lezy(z, false);
  // Set so that ksr has something to clear; the last check shows that it works without the
  // voltage.
  n.ZwrotniceWk[z].Rozpruta = 1;
  n.NapiecieNastawcze = 0;
  struct Przypadek {
    std::string Slowo;
    bool Wynik;
    size_t Pytania;
  };
  // The throw with confirmation is refused without a question, since the operator should not be
  // asked about something that cannot be done. The two commands that do ask move nothing and are
  // accepted.
  const Przypadek przypadki[] = {
      {"plus", false, 0}, {"minusbz", false, 0}, {"stop", true, 0}, {"ostop", true, 0},
      {"zmk", true, 0},   {"ozmk", true, 0},     {"ksr", true, 1},  {"zds", true, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Slowo);
    Czysc();
    EXPECT_EQ(Wykonaj("Z1 " + p.Slowo), p.Wynik);
    EXPECT_EQ(potwierdzenie.Pytania.size(), p.Pytania);
    if (!p.Wynik) EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: Z1 " + p.Slowo);
  }
  EXPECT_TRUE(n.ZwrotniceWk[z].OstatniRozkaz.empty());
  EXPECT_EQ(n.ZwrotniceWk[z].Rozpruta, 0);
}

TEST_F(Zwrotnice, ThrowUnderAnOccupiedCircuitIsConfirmedButNotOnASwitchWithoutItsOwnCircuit) {
  const int32_t z = Zwrotnica("Z1", "It1");  // occupied
  // The circuit name "ct" marks a switch that has no circuit of its own, for which this kind of
  // throw is not available.
  const int32_t c = Zwrotnica("Z9", "ct");
  Lezy(z, true);
  Lezy(c, true);
  uint8_t wyroznienie = 0;
  // The name is highlighted just while the question is open, so the flag is read inside the
  // callback and again after the command.
  potwierdzenie.Wewnatrz = [&] { wyroznienie = n.ZwrotniceWk[z].WyroznionaNazwa; };
  EXPECT_FALSE(Wykonaj("Z1 minus"));  // occupied: no permission
  EXPECT_TRUE(Wykonaj("Z1 MinusBZ*"));
  EXPECT_EQ(wyroznienie, 1);
  EXPECT_EQ(n.ZwrotniceWk[z].WyroznionaNazwa, 0);
  EXPECT_EQ(n.ZwrotniceWk[z].OstatniRozkaz, "Z1_minus");

  Czysc();
  EXPECT_FALSE(Wykonaj("Z9 minusbz"));
  EXPECT_TRUE(potwierdzenie.Pytania.empty());
  EXPECT_EQ(Wpisy(), (Linie{"P Z9 minusbz", "I Nie można wykonać polecenia: Z9 minusbz"}));

  // A route locked over the switch while the question was open forbids the throw.
  n.ZwrotniceWk[z].OstatniRozkaz.clear();
  // The earlier order removed the plus position, so it is restored; the next attempt then starts
  // from a switch lying plus with no order.
  Lezy(z, true);
  // The lock appears after the question was raised, so a check made before it is not enough: the
  // state has to be examined again once the answer is in.
  potwierdzenie.Wewnatrz = [&] { n.ZwrotniceWk[z].UtwierdzonaPoc = 1; };
  EXPECT_FALSE(Wykonaj("Z1 minusbz"));
  EXPECT_TRUE(n.ZwrotniceWk[z].OstatniRozkaz.empty());
  n.ZwrotniceWk[z].UtwierdzonaPoc = 0;
  potwierdzenie.Wewnatrz = nullptr;

  potwierdzenie.Odpowiedz = false;
  EXPECT_TRUE(Wykonaj("Z1 minusbz"));  // refused: handled, nothing ordered
  EXPECT_TRUE(n.ZwrotniceWk[z].OstatniRozkaz.empty());
  EXPECT_EQ(n.TekstStatusu, "Brak potwierdzenia polecenia specjalnego: Z1 minusbz");
}

TEST_F(Zwrotnice, ImmediateReleaseFreesTheWholeCircuit) {
  const int32_t a = Wolna("Z1", "It1");
  const int32_t b = Wolna("Z2", "It1");
  // Both switches lie on the circuit of this section, so a release given to Z1 must free all
  // three. The section on It2 carries the same locks and shows that the release goes no further.
  const int32_t o = Odcinek("It1");
  const int32_t inny = Odcinek("It2");
  for (int32_t z : {a, b}) {
    TZwWk& w = n.ZwrotniceWk[z];
    w.UlozonaDoPrzebiegu = w.UtwierdzonaPoc = w.UtwierdzonaMan = 1;
    w.PowiazaneElementy = {1, 2, 3, 4};
  }
  for (int32_t k : {o, inny}) {
    n.Odcinki[k].UtwierdzonyPoc = n.Odcinki[k].UtwierdzonyMan = 1;
    n.Odcinki[k].PowiazaneElementy = {1, 2, 3, 4};
  }
  // A held switch is refused before any question, and the locks stay for the second attempt.
  n.ZwrotniceWk[a].Zatrzymana = 1;
  EXPECT_FALSE(Wykonaj("Z1 zds"));  // held by the automatic block
  EXPECT_TRUE(potwierdzenie.Pytania.empty());
  n.ZwrotniceWk[a].Zatrzymana = 0;
  EXPECT_TRUE(Wykonaj("Z1 zds*"));
  // An index of -1 means no linked element; 0 would point to a real one.
  const std::array<int32_t, 4> puste{-1, -1, -1, -1};
  for (int32_t z : {a, b}) {
    const TZwWk& w = n.ZwrotniceWk[z];
    EXPECT_FALSE(w.UlozonaDoPrzebiegu || w.UtwierdzonaPoc || w.UtwierdzonaMan) << w.Nazwa;
    EXPECT_EQ(w.PowiazaneElementy, puste);
  }
  EXPECT_FALSE(n.Odcinki[o].UtwierdzonyPoc || n.Odcinki[o].UtwierdzonyMan);
  EXPECT_EQ(n.Odcinki[o].PowiazaneElementy, puste);
  EXPECT_TRUE(n.Odcinki[inny].UtwierdzonyPoc);
  EXPECT_EQ(n.ZmianaStanu, 1);
}

}  // namespace
