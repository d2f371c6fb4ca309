// Semi-automatic block ends, level crossings and open-line crossings (SSP).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

// Each row builds a single block end in a given state. A command that the state does not allow
// gets two messages, the wrong state and then the general refusal. An allowed one goes on to the
// block, which reports its missing link, and Wykonaj still returns true.
TEST_F(Obiekty, BlockEndTakesEachCommandOnlyInItsStates) {
  struct Przypadek {
    std::string Slowo;
    int32_t Stan;
    bool ZajetyTor, Nastawianie;
    bool Przyjete;
  };
  // Rows come in pairs that differ in one condition. For example, wbl passes in state 0 on a free
  // track but not on an occupied one, while owbl in state 2 ignores the occupied track and is
  // stopped only by Nastawianie. dko in state 10 passes with both flags set.
  const Przypadek przypadki[] = {
      {"wbl", 0, false, false, true},   {"wbl", 0, true, false, false},   {"wbl", 3, false, false, false},
      {"owbl", 1, false, false, true},  {"owbl", 2, true, false, true},   {"owbl", 14, false, false, true},
      {"owbl", 2, false, true, false},  {"owbl", 7, false, false, false}, {"poz", 7, false, false, true},
      {"poz", 7, true, false, false},   {"ko", 12, false, false, true},   {"ko", 12, true, false, false},
      {"dpo", 2, false, false, true},   {"dpo", 2, false, true, false},   {"dko", 10, true, true, true},
      {"dko", 11, false, false, false},
  };
  for (const Przypadek& p : przypadki) {
    const std::string tekst = "P1 " + p.Slowo;
    SCOPED_TRACE(tekst + " in state " + std::to_string(p.Stan));
    Czysc();
    // The list is emptied so that P1 names just the end built for this row, not one left in an
    // earlier state.
    n.PBLe.clear();
    TPBL b;
    b.Nazwa = "P1";
    b.StanPBL = p.Stan;
    b.ZajetyTor = p.ZajetyTor;
    b.NastawianieDoBlokady = p.Nastawianie;
    n.PBLe.push_back(b);
    EXPECT_EQ(Wykonaj(tekst), p.Przyjete);
    const bool specjalne = p.Slowo == "dpo" || p.Slowo == "dko";
    // The state is checked before the question: a dpo or dko that the state rules out is refused
    // without asking.
    EXPECT_EQ(potwierdzenie.Pytania.size(), p.Przyjete && specjalne ? 1u : 0u);
    // The end has no partner here, so the block itself refuses after the command language took it.
    Linie przyjete{"P " + tekst};
    if (specjalne) przyjete.push_back("I Potwierdzono polecenie specjalne " + tekst);
    przyjete.push_back("A Błędne powiązanie blokady liniowej");
    if (p.Przyjete)
      EXPECT_EQ(Wpisy(), przyjete);
    else
      EXPECT_EQ(Wpisy(), (Linie{"P " + tekst, "I Błąd: nieprawidłowy stan blokady liniowej",
                                "I Nie można wykonać polecenia: " + tekst}));
  }
}

// The message gives the name in lower case, l9 for L9, unlike the refusals, which repeat the
// command as typed.
TEST_F(Obiekty, BlockCommandOnANameThatIsNoBlockEndIsNotFound) {
  EXPECT_FALSE(Wykonaj("L9 wbl"));
  EXPECT_EQ(Wpisy().back(), "I Nie znaleziono obiektu: l9");
}

// The crossing's name contains a blank, so the command word has to be split off at the end: "KM 12
// zamk" is the name "km 12", matched regardless of case, and the word zamk.
TEST_F(Obiekty, CrossingIsClosedAndOpenedByHand) {
  struct Przypadek {
    std::string Slowo;
    bool Otwarty, WToku, Przebiegowe;
    bool Wynik;
    uint8_t ZamknietyRecznie, WylaczonyCzujnik;
  };
  // Opening depends on who is closing the crossing. With WToku set, otw is refused if Przebiegowe
  // is 0 and ZamknietyRecznie stays 1; if Przebiegowe is 1 it is accepted and ZamknietyRecznie
  // drops to 0. WylaczonyCzujnik rises only when the crossing is fully closed.
  const Przypadek przypadki[] = {
      {"zamk", true, false, false, true, 1, 0},
      {"otw", false, false, false, true, 0, 1},   // closed: the step is asked to open it
      {"otw", true, false, false, true, 0, 0},    // open already
      {"otw", false, true, false, false, 1, 0},   // being closed by hand: refused
      {"otw", false, true, true, true, 0, 0},     // being closed by a route
      {"wluz", true, false, false, false, 1, 0},
      {"wyłuz", true, false, false, false, 1, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Slowo);
    n.Przejazdy.clear();
    TPrzejazd c;
    c.Opis = "km 12";
    c.Sterowany = 1;
    // Starts at 1 so that an accepted otw has something to clear and a refused command visibly
    // leaves it.
    c.ZamknietyRecznie = 1;
    c.Otwarty = p.Otwarty;
    c.ZamykanieWToku = p.WToku;
    c.ZamykaniePrzebiegowe = p.Przebiegowe;
    // The closing row must start from 0, otherwise the expected 1 would already be there before
    // the command ran. The comma puts both assignments under the if.
    if (p.Slowo == "zamk") c.ZamknietyRecznie = 0, c.ZamykanieWToku = 0;
    n.Przejazdy.push_back(c);
    EXPECT_EQ(Wykonaj("KM 12 " + p.Slowo), p.Wynik);
    EXPECT_EQ(n.Przejazdy[0].ZamknietyRecznie, p.ZamknietyRecznie);
    EXPECT_EQ(n.Przejazdy[0].WylaczonyCzujnik, p.WylaczonyCzujnik);
  }
  // Reuses the crossing of the last row. With Sterowany at 0 it is not even found by name, so the
  // message is "not found" and not "cannot be executed".
  n.Przejazdy[0].Sterowany = 0;  // worked by the field alone
  Czysc();
  EXPECT_FALSE(Wykonaj("km 12 zamk"));
  EXPECT_EQ(Wpisy().back(), "I Nie znaleziono obiektu: km 12");
}

// One crossing at index 0 of PrzejazdySz, which the tests below address directly.
struct SSP : Obiekty {
  void SetUp() override {
    Obiekty::SetUp();
    TPrzejazdSz s;
    s.Opis = "Ssp1";
    // The per-track arrays have four entries, so tracks 3 and 4 fit the arrays but lie outside
    // this count.
    s.LiczbaTorow = 2;
    n.PrzejazdySz.push_back(s);
  }
};

// Repeating a report returns true again but writes nothing: four commands leave two entries. Only
// a real change of Usterka is recorded, so a report that keeps coming does not fill the recorder.
TEST_F(SSP, FaultIsRaisedOnceAndEndsOnceWithoutCommandLines) {
  EXPECT_TRUE(Wykonaj("Ssp1 awr", TZrodloPolecenia::Meldunek));
  EXPECT_TRUE(Wykonaj("Ssp1 awr", TZrodloPolecenia::Meldunek));
  EXPECT_EQ(n.PrzejazdySz[0].Usterka, 1);
  EXPECT_EQ(n.ZmianaSSP, 1);
  EXPECT_TRUE(Wykonaj("Ssp1 oawr", TZrodloPolecenia::Meldunek));
  EXPECT_TRUE(Wykonaj("Ssp1 oawr", TZrodloPolecenia::Meldunek));
  EXPECT_EQ(n.PrzejazdySz[0].Usterka, 0);
  EXPECT_EQ(Wpisy(), (Linie{"A Wykryto usterkę SSP: Ssp1", "I Zanik usterki SSP: Ssp1"}));
}

TEST_F(SSP, ResetClearsEveryTrackAndEndsAFaultByItsOwnCommand) {
  TPrzejazdSz& s = n.PrzejazdySz[0];
  // The values are spread over different tracks, and one sits at index 3, beyond the two tracks of
  // this crossing: the reset must clear all four entries, not just the counted ones.
  s.LiczbaPociagow1 = {2, 0, 0, 1};
  s.Wjazd2 = {0, 1, 0, 0};
  s.WlaczonyRecznie = {1, 1, 0, 0};
  s.TorAktywny = {1, 0, 0, 0};
  s.Usterka = 1;
  uint8_t wyroznienie = 0;
  potwierdzenie.Wewnatrz = [&] { wyroznienie = n.PrzejazdySz[0].Wyrozniony; };
  // The trailing asterisk is not part of the command as recorded; the entries below show "Ssp1
  // Zeruj" without it.
  EXPECT_TRUE(Wykonaj("Ssp1 Zeruj*"));
  EXPECT_EQ(wyroznienie, 1);
  const TPrzejazdSz& t = n.PrzejazdySz[0];
  for (size_t k = 0; k < 4; ++k)
    EXPECT_FALSE(t.LiczbaPociagow1[k] || t.Wjazd2[k] || t.WlaczonyRecznie[k] || t.TorAktywny[k]) << k;
  EXPECT_EQ(t.Usterka, 0);
  EXPECT_EQ(Wpisy(), (Linie{"P Ssp1 Zeruj", "I Potwierdzono polecenie specjalne Ssp1 Zeruj",
                            "I SSP Ssp1 Wyzerowany", "I Zanik usterki SSP: Ssp1"}));
}

// The digit picks the track, so 2 is index 1, and the last letter picks the entry flag: N sets
// Wjazd2 and P sets Wjazd1. The second command finds the crossing already switched on, so its
// entries lack "Zamykanie".
TEST_F(SSP, EmergencySwitchOnStartsClosingOnlyFromIdle) {
  EXPECT_TRUE(Wykonaj("Ssp1 AwSSP2N"));
  EXPECT_TRUE(Wykonaj("Ssp1 AwSSP2P"));
  // A reference, not a copy, so the check after the declined command below reads the current
  // state.
  const TPrzejazdSz& s = n.PrzejazdySz[0];
  EXPECT_EQ(s.Wjazd2[1], 1);
  EXPECT_EQ(s.Wjazd1[1], 1);
  EXPECT_EQ(s.WlaczonyRecznie[1], 1);
  EXPECT_EQ(Wpisy(), (Linie{"P Ssp1 AwSSP2N", "I Potwierdzono polecenie specjalne Ssp1 AwSSP2N",
                            "I SSP Ssp1 AwSSP, tor 2, kier. N", "I SSP Ssp1 Zamykanie", "P Ssp1 AwSSP2P",
                            "I Potwierdzono polecenie specjalne Ssp1 AwSSP2P",
                            "I SSP Ssp1 AwSSP, tor 2, kier. P"}));
  potwierdzenie.Odpowiedz = false;
  Czysc();
  EXPECT_TRUE(Wykonaj("Ssp1 AwSSP1P"));  // refused: counts as handled, changes nothing
  EXPECT_EQ(s.Wjazd1[0], 0);
  EXPECT_EQ(n.TekstStatusu, "Brak potwierdzenia polecenia specjalnego: Ssp1 AwSSP1P");
}

// The rows build on each other, since Czysc leaves the crossing alone. The sensors go from 0000 to
// 0100, 1100, 1000 and back to 0000, so reordering the rows changes the expected values. Tracks 3
// and 4 are refused before any question is asked.
TEST_F(SSP, SensorsOfATrackAreSwitchedOffAndOnWithinTheTrackCount) {
  struct Przypadek {
    std::string Slowo;
    bool Wynik;
    size_t Pytania;
    std::array<uint8_t, 4> Czujniki;
  };
  const Przypadek przypadki[] = {
      {"wylct2", true, 1, {0, 1, 0, 0}}, {"wyłct1", true, 1, {1, 1, 0, 0}}, {"wlct2", true, 1, {1, 0, 0, 0}},
      {"włct1", true, 1, {0, 0, 0, 0}},  {"wylct3", false, 0, {0, 0, 0, 0}}, {"wlct4", false, 0, {0, 0, 0, 0}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Slowo);
    Czysc();
    EXPECT_EQ(Wykonaj("Ssp1 " + p.Slowo), p.Wynik);
    EXPECT_EQ(potwierdzenie.Pytania.size(), p.Pytania);
    EXPECT_EQ(n.PrzejazdySz[0].CzujnikiWylaczone, p.Czujniki);
    if (!p.Wynik) EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: Ssp1 " + p.Slowo);
  }
  EXPECT_FALSE(Wykonaj("Ssp9 zeruj"));
  EXPECT_EQ(Wpisy().back(), "I Nie znaleziono obiektu: ssp9");
}

}  // namespace
