/*
 * Checks the reading, removal and adding of train numbers kept in one string of words parted by
 * spaces. In each of the three calls the flag picks the end to work on, true being the last word.
 */
#include <gtest/gtest.h>

#include <string>

#include "link/obsluga_meldunkow.h"

namespace {

// A space at an end leaves an empty word there, so " 101" has an empty first word.
TEST(NumeryPociagow, FirstAndLastWord) {
  struct {
    std::string tekst;
    std::string pierwszy, ostatni;
  } przypadki[] = {
      {"101 203", "101", "203"}, {"101", "101", "101"}, {"", "", ""},
      {" 101", "", "101"},       {"101 ", "101", ""},   {"1 2 3", "1", "3"},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(PobierzNumerPociagu(p.tekst, false), p.pierwszy) << p.tekst;
    EXPECT_EQ(PobierzNumerPociagu(p.tekst, true), p.ostatni) << p.tekst;
  }
}

// The separating space goes with the word, and removing the only word leaves an empty string.
TEST(NumeryPociagow, RemoveWord) {
  struct {
    std::string tekst;
    bool ostatni;
    std::string wynik;
  } przypadki[] = {
      {"101 203", false, "203"}, {"101 203", true, "101"}, {"1 2 3", true, "1 2"},
      {"101", false, ""},        {"101", true, ""},        {"", true, ""},
  };
  for (const auto& p : przypadki) {
    std::string t = p.tekst;
    UsunNumerPociagu(t, p.ostatni);
    EXPECT_EQ(t, p.wynik) << p.tekst << " " << p.ostatni;
  }
}

TEST(NumeryPociagow, AddNumber) {
  struct {
    std::string tekst, numer;
    bool naKoncu;
    std::string wynik;
  } przypadki[] = {
      {"", "203", true, "203"},          {"????", "203", false, "203"},
      {"101", "203", true, "101 203"},   {"101", "203", false, "203 101"},
      {"101 203", "203", true, "101 203"},  // already there
      {"1203", "203", true, "1203 203"},    // only whole words count
      {"101", "????", true, "101"},
  };
  for (const auto& p : przypadki) {
    std::string t = p.tekst;
    DodajNumerPociagu(t, p.numer, p.naKoncu);
    EXPECT_EQ(t, p.wynik) << p.tekst << " + " << p.numer;
  }
}

}  // namespace
