// Signal commands.
#include <gtest/gtest.h>

#include <string>

#include "interlocking/obj_sbl.h"
#include "tests/console/obiekty_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

namespace {

using namespace obiekty_test;

// Sends signal commands as text through Wykonaj and checks what comes out: the returned bool, the
// fields of the signals in the shared model n, and the log lines read back by Wpisy. A command
// that is carried out leaves its "P" line, while a refused one adds an "I" line with the reason. S
// looks a signal up by index on every call, so a test need not keep a reference into the array
// while signals are added. Commands that need consent ask through potwierdzenie, whose answer a
// test sets beforehand, and Czysc empties the records before a check that compares them whole.
struct Sygnaly : Obiekty {
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

// A route takes two commands. The first marks the start signal as selected, and the second turns
// that selection into a route being set, with separate flags for the start and the end.
TEST_F(Sygnaly, RouteIsChosenByItsStartAndEnd) {
  stacja::TStacjaPrzebiegow s(n);
  EXPECT_TRUE(Wykonaj("A ppoc"));
  EXPECT_TRUE(S(s.A).WybranyStartPoc);
  EXPECT_FALSE(Wykonaj("W1 pman"));  // a start is selected already
  EXPECT_FALSE(S(s.W1).WybranyStartMan);
  EXPECT_TRUE(Wykonaj("E1 koniec"));
  EXPECT_TRUE(S(s.A).NastawianiePoc);
  EXPECT_TRUE(S(s.E1).NastawianieKoniec);
  // Both selection flags must be gone once the route is accepted, since a start left selected
  // blocks the choice of another, as the refused W1 command shows.
  EXPECT_FALSE(S(s.A).WybranyStartPoc || S(s.E1).WybranyKoniec);
  EXPECT_EQ(Wpisy(), (Linie{"P A ppoc", "P W1 pman", "I Nie można wykonać polecenia: W1 pman", "P E1 koniec"}));
}

TEST_F(Sygnaly, EndWithoutAStartOrOfARefusedRouteEndsWithTheRightMessage) {
  stacja::TStacjaPrzebiegow s(n);
  EXPECT_FALSE(Wykonaj("E1 koniec"));
  EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: E1 koniec");
  // An occupied section inside the route lets the start be selected but makes the end command
  // fail. The message then concerns the route and not the command, which tells this refusal from
  // an end given without a start.
  n.Odcinki[size_t(s.t1a)].NumerPociagu = "????";
  EXPECT_TRUE(Wykonaj("A ppoc"));
  Czysc();
  EXPECT_FALSE(Wykonaj("E1 koniec"));
  EXPECT_EQ(Wpisy(), (Linie{"P E1 koniec", "I Nie można nastawić przebiegu"}));
  Czysc();
  // Q1 is not in the station. The message shows the lower-case search key, so it reads q1 and not
  // the text as typed.
  EXPECT_FALSE(Wykonaj("Q1 ppoc"));
  EXPECT_EQ(Wpisy().back(), "I Nie znaleziono obiektu: q1");
}

TEST_F(Sygnaly, StartHeldAtStopIsRefusedUntilReleased) {
  stacja::TStacjaPrzebiegow s(n);
  EXPECT_TRUE(Wykonaj("A stop"));
  EXPECT_TRUE(S(s.A).Zastopowany);
  EXPECT_FALSE(Wykonaj("A ppoc"));
  EXPECT_TRUE(Wykonaj("A ostop"));
  EXPECT_FALSE(S(s.A).Zastopowany);
  EXPECT_TRUE(Wykonaj("A ppoc"));
  // A signal that only ends routes is put to stop but not held.
  EXPECT_TRUE(Wykonaj("L stop"));
  EXPECT_FALSE(S(s.L).Zastopowany);
}

TEST_F(Sygnaly, StopTakesBackWhatTheSignalShows) {
  struct Przypadek {
    const char* Opis;
    bool WolnaDrogaPoc, WolnaDrogaMan, Zastepczy, StartPoc;
    std::string Rozkaz;   // OstatniRozkaz when this command gives the last order itself
  };
  const Przypadek przypadki[] = {
      {"train proceed", true, false, false, true, ""},
      {"shunting proceed on a train signal", false, true, false, true, ""},
      {"shunting proceed on a shunting signal", false, true, false, false, "S1_ms1"},
      {"substitution signal", false, false, true, true, "S1_osz"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    // Starting from an empty array keeps one signal named S1 per row, so nothing set by the
    // previous row can reach the check.
    n.Sygnaly.clear();
    const int32_t i = Sygnal("S1");
    TSygn& s = S(i);
    s.StartPoc = p.StartPoc;
    s.Zastepczy = 1;
    s.WolnaDrogaPoc = p.WolnaDrogaPoc;
    s.WolnaDrogaMan = p.WolnaDrogaMan;
    s.ZastepczyWlaczony = p.Zastepczy;
    // The speeds start above zero so that a zero afterwards proves that the command cleared them.
    s.PredkoscPrzebiegu = s.PredkoscNastepnego = s.PredkoscWyslana = s.PredkoscW21 = 100;
    s.W24Zadany = 1;
    s.W24ZZastepczym = 1;
    s.CzasZastepczego = 50000;
    EXPECT_TRUE(Wykonaj("S1 stop"));
    const TSygn& t = S(i);
    // Rows with an empty Rozkaz leave the last order unchecked, because there the final order does
    // not come from this command itself.
    if (!p.Rozkaz.empty()) EXPECT_EQ(t.OstatniRozkaz, p.Rozkaz);
    EXPECT_EQ(t.CzasKontroli, 15000);
    EXPECT_EQ(t.Zastopowany, 1);
    // The speeds are checked for the first two rows. In the third the signal shows shunting
    // proceed but has StartPoc 0, so the condition is false and the row makes no claim about them.
    if (p.WolnaDrogaPoc || (p.WolnaDrogaMan && p.StartPoc)) {
      EXPECT_EQ(t.PredkoscPrzebiegu + t.PredkoscNastepnego + t.PredkoscWyslana + t.PredkoscW21, 0);
      EXPECT_EQ(t.W24Zadany, 0);
    }
    if (p.Zastepczy) {
      EXPECT_EQ(t.CzasZastepczego, 0);
      EXPECT_EQ(t.W24ZZastepczym, 0);
    }
  }
}

TEST_F(Sygnaly, SubstitutionSignalIsConfirmedAndTimed) {
  const int32_t i = Sygnal("S1");
  S(i).Zastepczy = 1;
  uint8_t wyroznienie = 0;
  // The highlight exists while the question is open, so it has to be copied from inside the
  // callback; after Wykonaj returns it could no longer be seen.
  potwierdzenie.Wewnatrz = [&] { wyroznienie = n.Sygnaly[0].Wyrozniony; };
  EXPECT_TRUE(Wykonaj("S1 Sz*"));
  EXPECT_EQ(wyroznienie, 1);
  EXPECT_EQ(S(i).OstatniRozkaz, "S1_sz");
  EXPECT_EQ(S(i).ZastepczyWlaczony, 1);
  EXPECT_EQ(S(i).CzasZastepczego, 90000);
  EXPECT_EQ(S(i).CzasKontroli, 15000);

  // A signal held at stop is refused before the operator is asked, hence the empty list of
  // questions.
  S(i).Zastopowany = 1;
  Czysc();
  EXPECT_FALSE(Wykonaj("S1 sz"));
  EXPECT_TRUE(potwierdzenie.Pytania.empty());
  S(i).Zastopowany = 0;
  EXPECT_FALSE(Wykonaj("S1 nsz"));  // no W24 indicator on this signal
  S(i).W24 = 1;
  // Clearing the order log leaves just the orders of nsz for the comparison. The W24 indicator is
  // ordered first and the substitution signal second, so S1_sz ends up as the last order.
  n.memLogRoz.clear();
  EXPECT_TRUE(Wykonaj("S1 nsz"));
  EXPECT_EQ(Rozkazy(), (Linie{"S1_w24", "S1_sz"}));
  EXPECT_EQ(S(i).W24Wlaczony, 1);
  EXPECT_EQ(S(i).W24ZZastepczym, 1);
  EXPECT_EQ(S(i).OstatniRozkaz, "S1_sz");
  // Stop gives the osz order on its own; typed as a command it is refused, even with the
  // substitution signal lit.
  EXPECT_FALSE(Wykonaj("S1 osz"));
}

TEST_F(Sygnaly, StopOnATD2LineSignalReachesEachOtherSignalOfTheLineOnce) {
  for (const char* nazwa : {"X", "Y", "Z"}) {
    S(Sygnal(nazwa)).SygnalAPO = 1;
  }
  // Two lines leave X towards Y, and one leaves Y back towards X: X's stop reaches Y once, and Y's
  // nested stop goes no further.
  for (auto [pierwszy, ostatni] : {std::pair{"X", "Y"}, std::pair{"X", "y"}, std::pair{"Y", "X"}}) {
    // The second pair names its end "y" in lower case. It still means signal Y, so X has two lines
    // to the same signal and the stop must be passed on once, not twice.
    TBLin b;
    b.SygnalPierwszy = pierwszy;
    b.SygnalOstatni = ostatni;
    n.BLinie.push_back(b);
  }
  EXPECT_TRUE(Wykonaj("X stop"));
  EXPECT_EQ(Wpisy(), (Linie{"P X stop", "P Y stop"}));
  EXPECT_TRUE(S(0).Zastopowany && S(1).Zastopowany);
  // Z has SygnalAPO set as well but belongs to no line, so the stop does not reach it.
  EXPECT_FALSE(S(2).Zastopowany);
  // The marker of a stop being passed on must be back at 0 when the outer command ends.
  EXPECT_EQ(n.PropagacjaStopu, 0);
  Czysc();
  // Y ends the line from X, but X comes before Y in the array: only the line Y leaves by reaches X.
  EXPECT_TRUE(Wykonaj("Y ostop"));
  EXPECT_EQ(Wpisy(), (Linie{"P Y ostop", "P X ostop"}));
  EXPECT_FALSE(S(0).Zastopowany || S(1).Zastopowany);
}

TEST_F(Sygnaly, AutomaticModeHoldsUntilSwitchedOff) {
  const int32_t i = Sygnal("S1");
  const int32_t o = Odcinek("It1");
  const int32_t z = Zwrotnica("Z1", "It1");
  S(i).Typ = 1;
  // With the type and TrybSm already suitable, the first refusal can come from nothing but the
  // missing route speed.
  S(i).TrybSm = 1;
  EXPECT_FALSE(Wykonaj("S1 sm"));  // no route shown
  S(i).PredkoscPrzebiegu = 100;
  EXPECT_TRUE(Wykonaj("S1 sm"));
  EXPECT_EQ(S(i).SamoczynnySBL, 1);
  // The section and the switch are tied to the signal by its index. Switching the mode off has to
  // undo both ties, setting them to -1.
  n.Odcinki[size_t(o)].IndeksSygnalu = i;
  n.ZwrotniceWk[size_t(z)].IndeksSygnalu = i;
  EXPECT_FALSE(Wykonaj("S1 sm"));
  EXPECT_TRUE(Wykonaj("S1 osm"));
  EXPECT_EQ(S(i).SamoczynnySBL, 0);
  EXPECT_EQ(n.Odcinki[size_t(o)].IndeksSygnalu, -1);
  EXPECT_EQ(n.ZwrotniceWk[size_t(z)].IndeksSygnalu, -1);
  EXPECT_FALSE(Wykonaj("S1 osm"));
}

TEST_F(Sygnaly, ReleaseNeedsALockedRouteAndTheImmediateOneAConfirmation) {
  const int32_t i = Sygnal("S1");
  EXPECT_FALSE(Wykonaj("S1 zcz"));
  EXPECT_FALSE(Wykonaj("S1 ozcz"));
  S(i).ZaleznoscZWTO = 1;
  EXPECT_TRUE(Wykonaj("S1 zcz"));
  EXPECT_TRUE(Wykonaj("S1 ozcz"));
  potwierdzenie.Odpowiedz = false;
  Czysc();
  // A question answered with no still counts as a handled command, so the result is true and the
  // status text alone tells that nothing was confirmed.
  EXPECT_TRUE(Wykonaj("S1 zdp"));
  EXPECT_EQ(n.TekstStatusu, "Brak potwierdzenia polecenia specjalnego: S1 zdp");
  potwierdzenie.Odpowiedz = true;
  S(i).OdcinekPrzedKoncem = 0;
  EXPECT_TRUE(Wykonaj("S1 zdp"));
  EXPECT_EQ(S(i).CzasZwolnienia, 1);  // released from the end
}

}  // namespace

namespace {

using namespace obiekty_test;

TEST_F(Sygnaly, StojPutsEveryLitStationSignalToStopByItsOwnCommand) {
  for (const char* nazwa : {"S1", "S2", "S3", "S4"}) Sygnal(nazwa);
  S(0).WolnaDrogaPoc = 1;
  S(2).ZastepczyWlaczony = 1;
  S(3).WolnaDrogaMan = 1;
  S(3).Typ = 2;  // a block signal is left to the block
  EXPECT_TRUE(Wykonaj("STOJ"));
  // S2 shows nothing and S4 is lit but has type 2, so two of the four signals get a command,
  // logged after the line of STOJ itself.
  EXPECT_EQ(Wpisy(), (Linie{"P STOJ", "P S1 Stoj", "P S3 Stoj"}));
}

TEST_F(Sygnaly, BlockIsNotSwitchedOverAnOccupiedLine) {
  // L1 leaves the station by the block signal B1 onto an occupied open-line section; L2 is its far end.
  const int32_t b = stacja::Sygnal(n, "B1", {-1, 0}, {0, 0}, {1, 0});
  S(b).Typ = 2;
  const int32_t o = stacja::Odcinek(n, "s1", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  n.Odcinki[size_t(o)].OdcinekSzlakowy = 1;
  n.Odcinki[size_t(o)].NumerPociagu = "????";
  for (const char* nazwa : {"L1", "L2"}) {
    TBLin l;
    l.Nazwa = nazwa;
    l.SygnalPierwszy = "B1";
    l.SygnalOstatni = "B1";
    // Partner is the index of the opposite line. L1 is added to an empty array and gets 1, where
    // L2 will stand; L2 then gets 0.
    l.Partner = n.BLinie.empty() ? 1 : 0;
    n.BLinie.push_back(l);
  }
  struct Przypadek {
    std::string Tekst;
    TZrodloPolecenia Zrodlo;
    uint8_t Samoczynny;
    Linie Wpisy;
  };
  // The first two rows differ in the source alone: the operator's command leaves a "P" line and
  // the block's own does not. The third row starts with automatic working on, to test the release
  // instead.
  const Przypadek przypadki[] = {
      {"L1 nwbl", TZrodloPolecenia::BlokLiniowy, 0, {"I Brak spełnienia warunków włączenia blokady"}},
      {"L1 nwbl", TZrodloPolecenia::Operator, 0, {"P L1 nwbl", "I Brak spełnienia warunków włączenia blokady"}},
      {"L1 nzwbl", TZrodloPolecenia::BlokLiniowy, 1, {"I Brak spełnienia warunków zwolnienia blokady"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    Czysc();
    S(b).SamoczynnySBL = p.Samoczynny;
    EXPECT_FALSE(Wykonaj(p.Tekst, p.Zrodlo));
    EXPECT_EQ(Wpisy(), p.Wpisy);
    EXPECT_EQ(n.BLinie[0].KierunekSBL, 0);
    EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, 0);
    // A refusal must change nothing, so the value is compared with the one the row started from
    // and not with a constant.
    EXPECT_EQ(S(b).SamoczynnySBL, p.Samoczynny);
  }
}

}  // namespace
