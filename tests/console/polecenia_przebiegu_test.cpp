// Route commands on a small station: single routes, a route over a named switch, default through
// routes and chains of parts queued for the step.
#include <gtest/gtest.h>

#include <string>

#include "tests/console/obiekty_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

namespace {

using namespace obiekty_test;

struct Przebiegi : Obiekty {
  std::unique_ptr<stacja::TStacjaPrzebiegow> s;
  void SetUp() override {
    Obiekty::SetUp();
    s = std::make_unique<stacja::TStacjaPrzebiegow>(n);
  }
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

TEST_F(Przebiegi, SingleRouteIsSetAndARefusedOneSaysOnlyWhyItWasRefused) {
  EXPECT_TRUE(Wykonaj("A E1 Pociąg"));
  EXPECT_TRUE(S(s->A).NastawianiePoc);
  EXPECT_TRUE(S(s->E1).NastawianieKoniec);
  EXPECT_EQ(Wpisy(), Linie{"P A E1 Pociąg"});

  Nastawnia m;
  stacja::TStacjaPrzebiegow t(m);
  m.Odcinki[size_t(t.t1a)].NumerPociagu = "????";
  EXPECT_FALSE(WykonajPolecenie(m, "A E1 poc", false, TZrodloPolecenia::Operator));
  EXPECT_EQ(BezCzasu(m.memLogInfo), (Linie{"P A E1 poc", "I Nie można nastawić przebiegu"}));
  EXPECT_EQ(m.TekstStatusu, "Nie można nastawić przebiegu");
}

TEST_F(Przebiegi, RouteFromAStartHeldAtStopIsNotExecutable) {
  S(s->A).Zastopowany = 1;
  EXPECT_FALSE(Wykonaj("A E1 pociag"));
  EXPECT_FALSE(S(s->A).NastawianiePoc);
  EXPECT_EQ(Wpisy(), (Linie{"P A E1 pociag", "I Nie można wykonać polecenia: A E1 pociag"}));
  EXPECT_FALSE(Wykonaj("X Y pociag"));  // names that are no signals
  EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: X Y pociag");
}

TEST_F(Przebiegi, RouteIsSetFromTheStartItNamesNotFromAnEarlierSelection) {
  // W1 and W2 both start train and shunting routes to L; W2 comes later in the array, so route setting
  // would take its selection over the one the command makes.
  struct Przypadek {
    std::string Wybor, Tekst;
    Linie Kolejka;  // parts queued for the step
  };
  const Przypadek przypadki[] = {
      {"W2 ppoc", "W1 L pociag", {}},
      {"W2 pman", "W1 L pociag", {}},
      {"W2 ppoc", "W1 Z1 L pociag", {}},
      {"W1 ppoc", "A E1 P manewr", {"e1 p manewr", "a e1 manewr"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Wybor + ", " + p.Tekst);
    Nastawnia m;
    stacja::TStacjaPrzebiegow t(m);
    EXPECT_TRUE(WykonajPolecenie(m, p.Wybor, false, TZrodloPolecenia::Operator));
    EXPECT_TRUE(WykonajPolecenie(m, p.Tekst, false, TZrodloPolecenia::Operator));
    EXPECT_EQ(m.PrzebiegiOczekujace, p.Kolejka);
    if (p.Kolejka.empty()) {
      EXPECT_EQ(m.Sygnaly[size_t(t.W1)].NastawianiePoc, 1);
      EXPECT_EQ(m.Sygnaly[size_t(t.L)].NastawianieKoniec, 1);
      EXPECT_EQ(m.ZwrotniceDoPrzestawienia, Linie{"Z1+"});  // over track 1, not W2's "Z1-"
    }
    for (const TSygn& g : m.Sygnaly) {
      EXPECT_FALSE(g.WybranyStartPoc || g.WybranyStartMan || g.WybranyKoniec) << g.Nazwa;
      if (g.Nazwa == "W2") {
        EXPECT_FALSE(g.NastawianiePoc || g.NastawianieMan);
      }
    }
  }
}

TEST_F(Przebiegi, RouteOverANamedSwitchTakesThatSwitch) {
  EXPECT_TRUE(Wykonaj("A Z1 E2 manewr"));
  EXPECT_TRUE(S(s->A).NastawianieMan);
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, Linie{"Z1-"});
}

TEST_F(Przebiegi, ChainIsCheckedWholeAndQueuedWithThePartNearestTheEndFirst) {
  struct Przypadek {
    std::string Tekst;
    bool BezZatrzymania;  // on the middle signal
    bool Wynik;
    Linie Kolejka;
  };
  const Przypadek przypadki[] = {
      {"A E1 P pociag", false, false, {}},  // a train would have to stop at E1
      {"A E1 P manewr", false, true, {"e1 p manewr", "a e1 manewr"}},
      {"A E1 P pociag", true, true, {"e1 p pociag", "a e1 pociag"}},
      {"A E1 P X manewr", false, true, {"e1 p manewr", "a e1 manewr"}},  // names after the last part drop
      {"A E1 L manewr", false, false, {}},  // no route from E1 to L
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    Czysc();
    n.PrzebiegiOczekujace.clear();
    S(s->E1).BezZatrzymania = p.BezZatrzymania;
    EXPECT_EQ(Wykonaj(p.Tekst), p.Wynik);
    EXPECT_EQ(n.PrzebiegiOczekujace, p.Kolejka);
    EXPECT_TRUE(n.ZwrotniceDoPrzestawienia.empty());  // only tested: nothing is set yet
    for (const TSygn& g : n.Sygnaly)
      EXPECT_FALSE(g.WybranyStartPoc || g.WybranyStartMan || g.WybranyKoniec || g.NastawianiePoc) << g.Nazwa;
    if (!p.Wynik) EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: " + p.Tekst);
  }
}

TEST_F(Przebiegi, QueuedPartIsSetWithoutACommandLine) {
  EXPECT_TRUE(WykonajPolecenie(n, "a e1 pociag", true, TZrodloPolecenia::KolejkaPrzebiegow));
  EXPECT_TRUE(S(s->A).NastawianiePoc);
  EXPECT_TRUE(Wpisy().empty());
}

TEST_F(Przebiegi, DefaultThroughRouteNamesOnlyItsEnds) {
  TPrzebiegBZ bz;
  bz.Rodzaj = 0;
  bz.Lancuch = {"A", "E1", "P"};
  n.PrzebiegiBZ.push_back(bz);
  S(s->E1).BezZatrzymania = 1;
  EXPECT_TRUE(Wykonaj("A P pociag"));
  EXPECT_EQ(n.PrzebiegiOczekujace, (Linie{"e1 p pociag", "a e1 pociag"}));
  n.PrzebiegiOczekujace.clear();
  EXPECT_FALSE(Wykonaj("A P manewr"));  // the entry is a train route's
  EXPECT_TRUE(n.PrzebiegiOczekujace.empty());
}

}  // namespace
