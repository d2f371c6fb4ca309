// Track-section commands: train numbers and closing a track.
#include <gtest/gtest.h>

#include <string>

#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

TEST_F(Obiekty, TrainNumberIsStoredOnTheOccupiedCircuitAndItsSwitches) {
  struct Przypadek {
    std::string Tekst;
    std::string Numer;    // afterwards on both sections and the switch; empty: nothing changed
    std::string Zajetosc = "????";
    bool DoWpisania = true;
    bool InneNazwy = false;
  };
  const std::string dlugi(33, '7');
  const Przypadek przypadki[] = {
      {"It1 Numer:ab12", "AB12"},
      {"it1 numer:12|34", "12 34"},
      {"It1 Numer:", "????"},
      {"It1 Numer:12 345", "12 345"},
      {"It1 Numer:ąb", "ąB"},             // only A-Z change case, as in the names
      {"It1 Numer:" + std::string(32, '7'), std::string(32, '7')},
      {"It1 Numer:" + dlugi, ""},          // too long for a train number
      {"It1 Numer:1\x01", ""},             // a control byte
      {"It1 Numer:1\x7f", ""},
      {"It1 Numer:55", "", ""},            // the track is free
      {"It1 Numer:55", "", "????", false},  // no number is typed on this track
      {"It1 Numer:5|5", "", "????", true, true},  // a blank on a track of several circuits
      {"It1 Numer:55", "55", "????", true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    Czysc();
    n.Odcinki.clear();
    n.ZwrotniceWk.clear();
    Odcinek("It1");
    Odcinek("IT1", "");  // same circuit, no track name of its own
    Zwrotnica("Z1", "it1");
    n.Odcinki[0].NumerDoWpisania = p.DoWpisania;
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu = p.Zajetosc;
    n.ZwrotniceWk[0].NumerPociagu = p.Zajetosc;
    if (p.InneNazwy) {
      n.Odcinki[0].InneNazwyIT = {"It1a"};
      n.Odcinki[0].StanyInnychNazw = {0};
    }
    EXPECT_EQ(Wykonaj(p.Tekst), !p.Numer.empty());
    const std::string oczekiwany = p.Numer.empty() ? p.Zajetosc : p.Numer;
    EXPECT_EQ(n.Odcinki[0].NumerPociagu, oczekiwany);
    EXPECT_EQ(n.Odcinki[1].NumerPociagu, oczekiwany);
    EXPECT_EQ(n.ZwrotniceWk[0].NumerPociagu, oczekiwany);
    if (p.Numer.empty()) EXPECT_EQ(Wpisy().back(), "I Nie można wykonać polecenia: " + p.Tekst);
  }
}

TEST_F(Obiekty, TrainNumberOnATrackOccupiedOnlyUnderAnotherCircuitNameGoesToThatCircuit) {
  Odcinek("It1");
  Odcinek("It1b", "");
  Zwrotnica("Z1", "It1");
  n.Odcinki[0].NumerDoWpisania = 1;
  n.Odcinki[0].NumerPociagu.clear();
  n.Odcinki[0].InneNazwyIT = {"It1a", "It1b"};
  n.Odcinki[0].StanyInnychNazw = {0, 1};
  n.ZwrotniceWk[0].NumerPociagu.clear();
  EXPECT_TRUE(Wykonaj("It1 Numer:ik1"));
  EXPECT_EQ(n.Odcinki[1].NumerPociagu, "IK1");
  EXPECT_EQ(n.Odcinki[0].NumerPociagu, "");     // its own circuit is free
  EXPECT_EQ(n.ZwrotniceWk[0].NumerPociagu, "");
}

TEST_F(Obiekty, ClosingATrackClosesEveryElementOfExactlyItsCircuit) {
  Odcinek("It1");
  Odcinek("It1", "");
  Odcinek("IT1");
  Zwrotnica("Z1", "It1");
  EXPECT_TRUE(Wykonaj("it1 zmk"));
  EXPECT_EQ(n.Odcinki[0].Zamkniety, 1);
  EXPECT_EQ(n.Odcinki[1].Zamkniety, 1);
  EXPECT_EQ(n.Odcinki[2].Zamkniety, 0);  // another circuit written in capitals
  EXPECT_EQ(n.ZwrotniceWk[0].ZamknietaRuchowo, 1);
  EXPECT_TRUE(Wykonaj("It1 ozmk"));
  EXPECT_EQ(n.Odcinki[0].Zamkniety, 0);
  EXPECT_EQ(n.ZwrotniceWk[0].ZamknietaRuchowo, 0);

  // An open-line track is not closed here; "orez" changes nothing.
  n.Odcinki[0].OdcinekSzlakowy = 1;
  Czysc();
  EXPECT_FALSE(Wykonaj("It1 zmk"));
  EXPECT_FALSE(Wykonaj("It1 orez"));
  EXPECT_EQ(n.Odcinki[0].Zamkniety, 0);
  EXPECT_EQ(Wpisy(), (Linie{"P It1 zmk", "I Nie można wykonać polecenia: It1 zmk", "P It1 orez",
                            "I Nie można wykonać polecenia: It1 orez"}));
}

}  // namespace
