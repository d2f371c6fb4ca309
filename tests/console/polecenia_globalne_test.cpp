// The bare keywords and the clock command.
#include <gtest/gtest.h>

#include <string>

#include "common/czas_dnia.h"
#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

// Both answers make Wykonaj return true, so the result only says that the command was handled.
// What the answer decided shows in NapiecieNastawcze (1 or 0) and in the second recorder entry.
TEST_F(Obiekty, SettingVoltageIsSwitchedOnOnlyWhenConfirmedAndTheCommandSucceedsEitherWay) {
  for (bool odpowiedz : {true, false}) {
    SCOPED_TRACE(odpowiedz);
    Czysc();
    n.NapiecieNastawcze = 0;
    potwierdzenie.Odpowiedz = odpowiedz;
    // Starts at 0 so that the check for 1 also fails when the question is never asked.
    uint8_t wyroznienie = 0;
    // The highlight is back at 0 by the time Wykonaj returns, so it can only be sampled from
    // inside the question.
    potwierdzenie.Wewnatrz = [&] { wyroznienie = n.WlaczanieNN; };
    EXPECT_TRUE(Wykonaj("NN"));
    EXPECT_EQ(n.NapiecieNastawcze, odpowiedz ? 1 : 0);
    EXPECT_EQ(wyroznienie, 1);  // the status-bar box is highlighted while the question is open
    EXPECT_EQ(n.WlaczanieNN, 0);
    EXPECT_EQ(Wpisy(), (Linie{"P NN", std::string(odpowiedz ? "I Potwierdzono" : "I Anulowano") +
                                          " polecenie specjalne NN"}));
  }
  EXPECT_TRUE(Wykonaj("onn"));
  EXPECT_EQ(n.NapiecieNastawcze, 0);
}

// An empty ANPPlan refuses the command and leaves the countdown at 0. With a name set, the same
// command starts it at 10000, and oANP brings it back to 0.
TEST_F(Obiekty, AutomaticProgrammeStartsOnlyWithAPlan) {
  EXPECT_FALSE(Wykonaj("ANP"));
  EXPECT_EQ(n.OdliczanieANP, 0);
  EXPECT_EQ(Wpisy(), (Linie{"P ANP", "I Nie można wykonać polecenia: ANP"}));
  EXPECT_EQ(n.TekstStatusu, "Nie można wykonać polecenia: ANP");
  n.ANPPlan = "plan.anp";
  EXPECT_TRUE(Wykonaj("ANP"));
  EXPECT_EQ(n.OdliczanieANP, 10000);
  EXPECT_TRUE(Wykonaj("oANP"));
  EXPECT_EQ(n.OdliczanieANP, 0);
}

TEST_F(Obiekty, ReleaseCountdownsAreCutAndSelectionsCancelled) {
  Odcinek("It1");
  n.Odcinki[0].CzasZwolnienia = 90000;
  Zwrotnica("Z1", "It1");
  n.ZwrotniceWk[0].CzasZwolnienia = 15000;
  EXPECT_TRUE(Wykonaj("ozcz"));
  EXPECT_EQ(n.Odcinki[0].CzasZwolnienia, 0);
  EXPECT_EQ(n.ZwrotniceWk[0].CzasZwolnienia, 0);

  EXPECT_FALSE(Wykonaj("anuluj"));  // a layout without signals has nothing to cancel
  // This entry becomes index 0 of PBLe, the index that signal B is given below.
  TPBL b;
  b.NastawianieDoBlokady = 1;
  n.PBLe.push_back(b);
  Sygnal("A");
  Sygnal("B");
  // A is the start and B the end of one selection. Each is marked both as selected and as being
  // set, because cancelling has to clear both kinds of flag.
  n.Sygnaly[0].WybranyStartPoc = n.Sygnaly[0].NastawianiePoc = 1;
  n.Sygnaly[1].WybranyKoniec = n.Sygnaly[1].NastawianieKoniec = 1;
  // Ties B to the block entry above, whose NastawianieDoBlokady must fall together with the
  // signal's own flags.
  n.Sygnaly[1].IndeksPBL = 0;
  n.ZwrotniceDoPrzestawienia = {"Z1 Plus"};
  n.PrzebiegiOczekujace = {"a b pociag"};
  EXPECT_TRUE(Wykonaj("Anuluj"));
  for (const TSygn& s : n.Sygnaly)
    EXPECT_FALSE(s.WybranyStartPoc || s.WybranyKoniec || s.NastawianiePoc || s.NastawianieKoniec) << s.Nazwa;
  EXPECT_EQ(n.PBLe[0].NastawianieDoBlokady, 0);
  EXPECT_TRUE(n.ZwrotniceDoPrzestawienia.empty());
  EXPECT_TRUE(n.PrzebiegiOczekujace.empty());
}

// CzasSymulacji is a fraction of a day: 12:30:15 is 45015 s, and 45015 / 86400 is about 0.521.
TEST_F(Obiekty, ClockTakesATimeOfDayStopAndStartAfterConfirmation) {
  struct Przypadek {
    std::string Tekst;
    bool Odpowiedz;
    bool Wynik;
    double Czas;        // CzasSymulacji afterwards
    uint8_t Zegar;      // ZegarWlaczony afterwards
    std::string Ostatni;  // the last recorder line
  };
  // 0.25 is 06:00, a time that no row asks for, so a clock left alone can be told from one that
  // was set.
  const double start = 0.25;
  // Result and answer are independent: a malformed time returns false although it was confirmed,
  // while a declined question returns true and leaves the clock as it was.
  const Przypadek przypadki[] = {
      {"czas 12:30:15", true, true, (12 * 3600 + 30 * 60 + 15) / 86400.0, 1,
       "I Potwierdzono polecenie specjalne czas 12:30:15"},
      {"czas 7:05", true, true, (7 * 3600 + 5 * 60) / 86400.0, 1, "I Potwierdzono polecenie specjalne czas 7:05"},
      {"czas 23:59", true, true, (23 * 3600 + 59 * 60) / 86400.0, 1,
       "I Potwierdzono polecenie specjalne czas 23:59"},
      {"czas stop", true, true, start, 0, "I Potwierdzono polecenie specjalne czas stop"},
      {"czas 25:00", true, false, start, 1, "I Błędne polecenie: czas 25:00"},
      {"czas 12.30", true, false, start, 1, "I Błędne polecenie: czas 12.30"},
      {"czas 12:30", false, true, start, 1, "I Anulowano polecenie specjalne czas 12:30"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    Czysc();
    n.CzasSymulacji = start;
    n.ZegarWlaczony = 1;
    potwierdzenie.Odpowiedz = p.Odpowiedz;
    EXPECT_EQ(Wykonaj(p.Tekst), p.Wynik);
    EXPECT_DOUBLE_EQ(n.CzasSymulacji, p.Czas);
    EXPECT_EQ(n.ZegarWlaczony, p.Zegar);
    EXPECT_EQ(potwierdzenie.Pytania, Linie{p.Tekst});  // asked first, whatever the argument
    // Stops the test here, because back() on an empty list in the next check would be undefined.
    ASSERT_FALSE(n.memLogInfo.empty());
    EXPECT_EQ(Wpisy().back(), p.Ostatni);
  }
  n.ZegarWlaczony = 0;
  // The last row of the table left the answer at false, which would have cancelled the start.
  potwierdzenie.Odpowiedz = true;
  EXPECT_TRUE(Wykonaj("czas start"));
  EXPECT_EQ(n.ZegarWlaczony, 1);
}

// The capital spelling works until RozrWielZn is set to 1. From then on the command is refused
// before any question, and the clock keeps the 10:00 of the first call, 10/24 of a day.
TEST_F(Obiekty, ClockCommandNeedsTheObjectCzasByItsKey) {
  EXPECT_TRUE(Wykonaj("CZAS 10:00"));
  n.RozrWielZn = 1;
  Czysc();
  EXPECT_FALSE(Wykonaj("CZAS 11:00"));
  EXPECT_TRUE(potwierdzenie.Pytania.empty());
  EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: CZAS 11:00");
  EXPECT_DOUBLE_EQ(n.CzasSymulacji, 10 / 24.0);
}

}  // namespace
