#include "common/klucz_nazwy.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
  const char* a;
  const char* b;
  bool rozrWielZn;
  bool ten_sam;
};

class KluczNazwyTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KluczNazwyTest, NamesMatchByTheirKeys) {
  const Przypadek& p = GetParam();
  EXPECT_EQ(KluczNazwy(p.a, p.rozrWielZn) == KluczNazwy(p.b, p.rozrWielZn), p.ten_sam)
      << p.a << " / " << p.b;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, KluczNazwyTest,
    ::testing::Values(
        Przypadek{"Sygn_A1", "sygn_a1", false, true},     // ASCII case ignored
        Przypadek{"ŁOWICZ", "łowicz", false, false},      // Polish capitals keep their case
        Przypadek{"Łowicz", "Łowicz", false, true},
        Przypadek{"Źródło", "ŹRÓDŁO", false, false},      // only the ASCII letters fold
        Przypadek{"ZRODLO", "zrodlo", false, true},
        Przypadek{"Sygn_A1", "sygn_a1", true, false},     // option set: exact comparison
        Przypadek{"sygn_a1", "sygn_a1", true, true},
        Przypadek{"", "", false, true}));

TEST(KluczNazwy, LowersOnlyAsciiCapitals) {
  EXPECT_EQ(KluczNazwy("AbZ@[`{ Ł", false), "abz@[`{ Ł");
  EXPECT_EQ(KluczNazwy("AbZ", true), "AbZ");
  // Bytes above 0x7F pass unchanged, even when they are not valid UTF-8.
  const std::string surowe("\xC3\x41\xFF", 3);
  EXPECT_EQ(KluczNazwy(surowe, false), std::string("\xC3\x61\xFF", 3));
}

}  // namespace
