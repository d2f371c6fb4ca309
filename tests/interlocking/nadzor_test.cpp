// The step's supervision under a fake clock: feedback alarms and their one resend, the switch queue,
// the route queue, the release countdowns with the end signal's release behind the train, the route-
// setting alarm, the substitution signal, the initialisation orders and the train-number age.
#include "interlocking/nadzor.h"

#include <gtest/gtest.h>

#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace krok;

namespace {

struct Nadzor : ::testing::Test, ZKrokiem {
  int32_t Zwrotnica(const std::string& nazwa, bool plus = true, const std::string& sprzezona = "") {
    TZwWk z;
    z.Nazwa = nazwa;
    z.NazwaIT = "it" + nazwa;
    z.Sprzezona = sprzezona;
    z.LezyPlus = plus;
    z.LezyMinus = !plus;
    z.NumerPociagu.clear();
    z.Vplus = 100;
    z.Vminus = 40;
    n.ZwrotniceWk.push_back(z);
    return int32_t(n.ZwrotniceWk.size()) - 1;
  }
  // Steps until the counter is 9, so that the next step handles the switch queue.
  void DoKolejki() {
    while (n.LicznikTaktow != 9) Krok();
  }
};

// The field does not answer: exactly at the element's time the alarm, the information line and the
// last order once more; nothing further while it stays without control.
TEST_F(Nadzor, FeedbackAlarmsAndOneResendAtTheirTimes) {
  struct Przypadek {
    const char* Rodzaj;
    int32_t Czas;
    std::string Nazwa, Rozkaz, Wyslany;
  };
  for (const Przypadek& p : {Przypadek{"switch", 20000, "Z7", "Z7_plus", "Z7+"},
                             Przypadek{"signal", 15000, "S3", "S3_s2", "S3_s2"},
                             Przypadek{"crossing", 40000, "km 4,2", "P1_otworz", "P1_otworz"},
                             Przypadek{"SSP", 40000, "km 9,1", "SSP1_zamykaj", "SSP1_zamykaj"},
                             Przypadek{"switch never ordered", 20000, "Z8", "", ""}}) {
    SCOPED_TRACE(p.Rodzaj);
    ZKrokiem k;
    k.n.RozrWielZn = 1;
    const std::string r = p.Rodzaj;
    if (r.starts_with("switch")) {
      TZwWk& z = k.n.ZwrotniceWk.emplace_back();
      z.Nazwa = p.Nazwa, z.OstatniRozkaz = p.Rozkaz, z.CzasKontroli = p.Czas;
    } else if (r == "signal") {
      TSygn& s = k.n.Sygnaly.emplace_back();
      s.Nazwa = p.Nazwa, s.OstatniRozkaz = p.Rozkaz, s.CzasKontroli = p.Czas;
    } else if (r == "crossing") {
      TPrzejazd& c = k.n.Przejazdy.emplace_back();
      c.Opis = p.Nazwa, c.OstatniRozkaz = p.Rozkaz, c.CzasKontroli = p.Czas;
    } else {
      TPrzejazdSz& c = k.n.PrzejazdySz.emplace_back();
      c.Opis = p.Nazwa, c.OstatniRozkaz = p.Rozkaz, c.CzasKontroli = p.Czas;
    }
    k.Kroki(p.Czas / 50 - 1);
    EXPECT_EQ(k.Wpisy("Brak informacji zwrotnej o stanie " + p.Nazwa), 0);
    EXPECT_TRUE(k.Rozkazy().empty());
    k.Krok();
    EXPECT_EQ(k.Wpisy("Brak informacji zwrotnej o stanie " + p.Nazwa), 1);
    EXPECT_EQ(k.Wpisy("Próba ponownego wysterowania " + p.Nazwa), 1);
    EXPECT_EQ(k.Rozkazy(), p.Wyslany.empty() ? std::vector<std::string>{} : std::vector<std::string>{p.Wyslany});
    k.Kroki(100);
    EXPECT_EQ(k.Wpisy("Brak informacji zwrotnej o stanie " + p.Nazwa), 1);
    EXPECT_TRUE(k.Rozkazy().empty());
  }
}

TEST_F(Nadzor, ASignalWaitingForItsSSPDoesNotTimeOut) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "S1", s.OstatniRozkaz = "S1_s2", s.CzasKontroli = 15000, s.CzasOczekiwaniaSSP = 30000;
  s.WolnaDrogaPoc = 1, s.CzasPonowienia = 1000000;  // cleared, and not re-checked meanwhile
  Kroki(400);
  EXPECT_EQ(Wpisy("Brak informacji zwrotnej o stanie S1"), 0);
  EXPECT_EQ(n.Sygnaly[0].CzasKontroli, 15000);
}

TEST_F(Nadzor, AQueuedSwitchAlreadyInPlaceIsDoneWithoutAnOrder) {
  const int32_t z = Zwrotnica("Z1", true);
  n.ZwrotniceDoPrzestawienia = {"Z1+"};
  DoKolejki();
  Krok();
  EXPECT_TRUE(n.ZwrotniceDoPrzestawienia.empty());
  EXPECT_EQ(n.ZwrotniceWk[size_t(z)].UlozonaDoPrzebiegu, 1);
  EXPECT_TRUE(Rozkazy().empty());
}

// A coupled partner lying the other way blocks completion: the switch command orders the pair and
// the entry waits until both lie.
TEST_F(Nadzor, ACoupledPartnerTheOtherWayIsOrderedAndTheEntryWaits) {
  const int32_t a = Zwrotnica("Z3", true, "Z4");
  const int32_t b = Zwrotnica("Z4", false, "Z3");
  n.ZwrotniceDoPrzestawienia = {"Z4+"};
  DoKolejki();
  Krok();
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (TVUArrayOfString{"Z4+"}));
  const std::vector<std::string> r = Rozkazy();
  EXPECT_NE(std::find(r.begin(), r.end(), "Z4+"), r.end());
  n.ZwrotniceWk[size_t(b)].LezyPlus = 1, n.ZwrotniceWk[size_t(b)].LezyMinus = 0;
  n.ZwrotniceWk[size_t(a)].LezyPlus = 0, n.ZwrotniceWk[size_t(a)].LezyMinus = 0;  // the partner still moving
  Kroki(10);
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (TVUArrayOfString{"Z4+"}));
  EXPECT_EQ(n.ZwrotniceWk[size_t(b)].UlozonaDoPrzebiegu, 0);
  n.ZwrotniceWk[size_t(a)].LezyPlus = 1;
  Kroki(10);
  EXPECT_TRUE(n.ZwrotniceDoPrzestawienia.empty());
  EXPECT_EQ(n.ZwrotniceWk[size_t(b)].UlozonaDoPrzebiegu, 1);
}

// At most four other switches of one name prefix may be moving: a sixth of the prefix waits while one
// of another prefix is ordered; a name without "_" counts every moving switch.
TEST_F(Nadzor, FiveMovingWithOnePrefixHoldTheSixth) {
  struct Przypadek {
    std::string Czekajaca;
    bool Ruszy;
  };
  for (const Przypadek& p : {Przypadek{"a_6", false}, Przypadek{"b_1", true}, Przypadek{"Z9", false}}) {
    SCOPED_TRACE(p.Czekajaca);
    ZKrokiem k;
    k.n.RozrWielZn = 1;
    for (int i = 1; i <= 5; ++i) {
      TZwWk& z = k.n.ZwrotniceWk.emplace_back();
      z.Nazwa = "a_" + std::to_string(i), z.NazwaIT = z.Nazwa, z.LezyPlus = 0, z.LezyMinus = 0, z.CzasKontroli = 15000;
      z.NumerPociagu.clear(), z.Vplus = 100, z.Vminus = 40;
    }
    TZwWk& z = k.n.ZwrotniceWk.emplace_back();
    z.Nazwa = p.Czekajaca, z.NazwaIT = z.Nazwa, z.LezyPlus = 0, z.LezyMinus = 1, z.NumerPociagu.clear();
    z.Vplus = 100, z.Vminus = 40;
    k.n.ZwrotniceDoPrzestawienia = {p.Czekajaca + "+"};
    while (k.n.LicznikTaktow != 9) k.Krok();
    k.Rozkazy();
    k.Krok();
    EXPECT_EQ(k.Rozkazy(), p.Ruszy ? std::vector<std::string>{p.Czekajaca + "+"} : std::vector<std::string>{});
    EXPECT_EQ(k.n.ZwrotniceDoPrzestawienia.size(), 1u);
  }
}

// A position the feasibility check refuses is dropped with its line and message; the queue keeps the
// order of the rest and holds no empty entry.
TEST_F(Nadzor, ARefusedEntryIsDroppedWithItsMessageAndTheQueueCloses) {
  Zwrotnica("Z1", true);
  const int32_t z2 = Zwrotnica("Z2", false);
  n.ZwrotniceWk[size_t(z2)].Zastopowana = 1;  // the operator's stop: the feasibility check refuses it
  Zwrotnica("Z3", true);
  Zwrotnica("Z5", false);
  n.ZwrotniceWk.back().CzasKontroli = 15000;  // moving: waits
  n.ZwrotniceWk.back().LezyMinus = 0;
  n.ZwrotniceDoPrzestawienia = {"Z1+", "Z2+", "", "Z3+", "Z5+", "X9-"};
  DoKolejki();
  Krok();
  EXPECT_EQ(n.ZwrotniceDoPrzestawienia, (TVUArrayOfString{"Z5+", "X9-"}));
  EXPECT_EQ(Wpisy("Niemożliwe przebiegowe nastawienie Z2 Plus"), 1);
  EXPECT_EQ(n.TekstStatusu, "Niemożliwe przebiegowe nastawienie Z2 Plus");
  EXPECT_EQ(n.CzasStatusu, 8000 - 0);
}

// The queued route runs with the case of its kind word fixed, after it left the queue, and only while
// no route selection is in progress.
TEST_F(Nadzor, TheRouteQueueRunsItsFirstEntryWhenNoSelectionIsOpen) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "A";
  s.WybranyStartPoc = 1;
  n.PrzebiegiOczekujace = {"A B pociag", "B C manewr"};
  Krok();
  EXPECT_EQ(n.PrzebiegiOczekujace.size(), 2u);
  n.Sygnaly[0].WybranyStartPoc = 0;
  Krok();
  EXPECT_EQ(n.PrzebiegiOczekujace, (TVUArrayOfString{"B C manewr"}));
  Krok();
  EXPECT_TRUE(n.PrzebiegiOczekujace.empty());
}

// The route from A to E1 over track 1; E1 is the end signal whose countdown releases the last circuit
// once the train stands on it and the circuit behind is free.
TEST_F(Nadzor, TheEndSignalsCountdownReleasesTheLastCircuitBehindTheTrain) {
  using namespace stacja;
  const int32_t a = Odcinek(n, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  const int32_t b = Odcinek(n, "b", {4, 0}, {5, 0}, {7, 0}, {8, 0});
  const int32_t e = Sygnal(n, "E", {7, 0}, {8, 0}, {9, 0});
  for (int32_t o : {a, b}) n.Odcinki[size_t(o)].UtwierdzonyPoc = 1, n.Odcinki[size_t(o)].Zarezerwowany = 1;
  n.Odcinki[size_t(b)].PowiazaneElementy = {a, -1, -1, -1};
  TSygn& E = n.Sygnaly[size_t(e)];
  E.OdcinekPrzedKoncem = b;
  E.CzasZwolnienia = 1000;
  E.Zaleznosc50 = 1;
  Kroki(10);
  EXPECT_EQ(n.Sygnaly[size_t(e)].CzasZwolnienia, 1000);  // no train on the last section
  n.Odcinki[size_t(b)].NumerPociagu = "1234";
  Kroki(10);
  EXPECT_EQ(n.Sygnaly[size_t(e)].CzasZwolnienia, 1000);  // the circuit behind is still locked
  n.Odcinki[size_t(a)].UtwierdzonyPoc = 0, n.Odcinki[size_t(a)].Zarezerwowany = 0;
  Kroki(19);
  EXPECT_TRUE(n.Odcinki[size_t(b)].UtwierdzonyPoc);
  // The panel shows the release on the step it happens, even with the clock stopped and nothing blinking.
  n.ZegarWlaczony = 0;
  int odswiezenia = 0;
  n.OnUniewaznijPulpity = [&] { ++odswiezenia; };
  Krok();
  EXPECT_EQ(odswiezenia, 1);
  EXPECT_FALSE(n.Odcinki[size_t(b)].UtwierdzonyPoc);
  EXPECT_FALSE(n.Odcinki[size_t(b)].Zarezerwowany);
  EXPECT_EQ(n.Odcinki[size_t(b)].PowiazaneElementy, (std::array<int32_t, 4>{-1, -1, -1, -1}));
  Krok();
  EXPECT_EQ(n.Sygnaly[size_t(e)].OdcinekPrzedKoncem, -1);
  EXPECT_EQ(n.Sygnaly[size_t(e)].Zaleznosc50, 0);
}

// An end signal without a last section has nothing to release: its countdown ends at once and its
// head, red for the route's dependencies, turns grey on the panel on that step, clock stopped or not.
TEST_F(Nadzor, AnEndSignalWithoutItsLastSectionLetsItsDependenciesGoAtOnce) {
  n.ZegarWlaczony = 0;
  Krok();  // the first paint
  TSygn& e = n.Sygnaly.emplace_back();
  e.Nazwa = "E", e.Typ = 1, e.Zaleznosc50 = 1, e.CzasZwolnienia = 30000;
  int odswiezenia = 0;
  n.OnUniewaznijPulpity = [&] { ++odswiezenia; };
  Krok();
  EXPECT_EQ(n.Sygnaly[0].CzasZwolnienia, 0);
  EXPECT_EQ(n.Sygnaly[0].Zaleznosc50, 0);
  EXPECT_EQ(odswiezenia, 1);
}

TEST_F(Nadzor, ASectionsReleaseCountdownFreesItAndAsksForTheLocksAgain) {
  TOdcinek& o = n.Odcinki.emplace_back();
  o.NazwaIT = "x", o.UtwierdzonyPoc = 1, o.Zarezerwowany = 1, o.CzasZwolnienia = 90000;
  o.NumerPociagu.clear();
  Krok(89000);
  EXPECT_TRUE(n.Odcinki[0].UtwierdzonyPoc);
  Krok(1000);
  EXPECT_FALSE(n.Odcinki[0].UtwierdzonyPoc);
  EXPECT_FALSE(n.Odcinki[0].Zarezerwowany);
}

TEST_F(Nadzor, TheLongRouteSettingAlarmComesOnceAndGoesWithTheFlags) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "A", s.NastawianiePoc = 1;
  Kroki(2399);
  EXPECT_EQ(Wpisy("Długi czas nastawiania przebiegu od sygnalizatora A"), 0);
  Krok();
  Kroki(100);
  EXPECT_EQ(Wpisy("Długi czas nastawiania przebiegu od sygnalizatora A"), 1);
  EXPECT_EQ(n.Sygnaly[0].CzasNastawiania, 120000);
  n.Sygnaly[0].NastawianiePoc = 0;
  Krok();
  EXPECT_EQ(n.Sygnaly[0].CzasNastawiania, 0);
}

TEST_F(Nadzor, TheSubstitutionSignalGoesOutWhenItsTimeIsUp) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "A", s.KoniecPoc = 1, s.CzasZastepczego = 90000, s.W24ZZastepczym = 1, s.W24Wlaczony = 1;
  Krok(89950);
  EXPECT_TRUE(Rozkazy().empty());
  Krok(50);
  // A signal that ends train routes shows stop as its substitution signal goes; its W24 goes with it.
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"A_s1", "A_ow24"}));
  EXPECT_EQ(n.Sygnaly[0].OstatniRozkaz, "A_osz");
  EXPECT_EQ(n.Sygnaly[0].W24ZZastepczym, 0);
  EXPECT_EQ(n.Sygnaly[0].CzasKontroli, 15000);
}

// 5000 ms of confirmed link after start-up, once: derailers are opened (MaSzyna's letter "o").
TEST_F(Nadzor, TheInitialisationOrdersGoOutOnceAfterTheirDelay) {
  TZwWk& w = n.ZwrotniceWk.emplace_back();
  w.Nazwa = "Wk1", w.Wykolejnica = 1;
  n.OpoznienieStartuTD2 = 5000;
  n.BrakTransmisji = 1;
  Kroki(200);
  EXPECT_EQ(n.OpoznienieStartuTD2, 5000);
  n.BrakTransmisji = 0;
  Kroki(99);
  EXPECT_TRUE(Rozkazy().empty());
  Krok();
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"Wk1o"}));
  EXPECT_EQ(n.OpoznienieStartuTD2, -1);
  Kroki(200);
  EXPECT_TRUE(Rozkazy().empty());
}

TEST_F(Nadzor, ATrainNumberAgesFromItsArrival) {
  TOdcinek& o = n.Odcinki.emplace_back();
  o.NumerPociagu = "12345";
  Kroki(20);
  EXPECT_EQ(n.Odcinki[0].WiekNumeru, 1000);  // the step that saw it arrive counts too, from 0
  n.Odcinki[0].NumerPociagu = "777";
  Krok();
  EXPECT_EQ(n.Odcinki[0].WiekNumeru, 50);
}

}  // namespace

namespace {

// TD2 is asked once for the number of an occupied section that shows train numbers and has none, and
// only after the initialisation orders were due.
TEST_F(Nadzor, TD2IsAskedOnceForAnUnknownTrainNumber) {
  n.TrybLacza = TTrybLacza{};
  n.TrybLacza.TD2TCP = 1;
  n.OpoznienieStartuTD2 = 100;
  TOdcinek& o = n.Odcinki.emplace_back();
  o.NazwaIT = "It5", o.PokazNumerPociagu = 1, o.NumerPociagu = "????";
  Krok();
  EXPECT_TRUE(Rozkazy().empty());
  EXPECT_EQ(n.Odcinki[0].ZadanieNumeru, 0);
  Krok();  // the delay ran out on the previous step
  Kroki(5);
  const std::vector<std::string> r = Rozkazy();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find("It5"), std::string::npos);
  EXPECT_EQ(n.Odcinki[0].ZadanieNumeru, 1);
  n.Odcinki[0].NumerPociagu = "4321";
  Krok();
  EXPECT_EQ(n.Odcinki[0].ZadanieNumeru, 0);
}

// While the link is not confirmed the interlocking's countdowns stand still.
TEST_F(Nadzor, WithoutTheLinkTheSupervisionStandsStill) {
  TZwWk& z = n.ZwrotniceWk.emplace_back();
  z.Nazwa = "Z1", z.OstatniRozkaz = "Z1_plus", z.CzasKontroli = 20000;
  n.BrakTransmisji = 1;
  Kroki(1000);
  EXPECT_EQ(n.ZwrotniceWk[0].CzasKontroli, 20000);
  EXPECT_EQ(Wpisy("Brak informacji zwrotnej o stanie Z1"), 0);
}

}  // namespace
