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
  // the comparison and the hash that the load's tables use without building the keys
  EXPECT_EQ(TenSamKlucz(p.a, p.b, p.rozrWielZn), p.ten_sam) << p.a << " / " << p.b;
  if (p.ten_sam) EXPECT_EQ(HaszKluczaNazwy(p.a, p.rozrWielZn), HaszKluczaNazwy(p.b, p.rozrWielZn));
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

// Every byte value at every place of names of each length the hash reads differently (empty, up to
// three bytes, four to seven, eight, and longer with an overlapping last word): the comparison without
// keys agrees with the keys, and names of one key hash alike.
TEST(KluczNazwy, ComparisonAndHashWithoutKeysAgreeWithTheKeys) {
  for (bool rozr : {false, true}) {
    for (size_t dlugosc : {0u, 1u, 3u, 4u, 7u, 8u, 9u, 17u}) {
      const std::string wzor = std::string("Sygn_A1x-Zb@[`{QW").substr(0, dlugosc);
      for (size_t miejsce = 0; miejsce < dlugosc; ++miejsce) {
        for (int bajt = 0; bajt < 256; ++bajt) {
          std::string inna = wzor;
          inna[miejsce] = char(bajt);
          const bool ten_sam = KluczNazwy(wzor, rozr) == KluczNazwy(inna, rozr);
          ASSERT_EQ(TenSamKlucz(wzor, inna, rozr), ten_sam) << wzor << " / " << bajt << " at " << miejsce;
          if (ten_sam) ASSERT_EQ(HaszKluczaNazwy(wzor, rozr), HaszKluczaNazwy(inna, rozr)) << wzor << " / " << bajt;
        }
      }
    }
  }
  EXPECT_NE(HaszKluczaNazwy("k1_A", false), HaszKluczaNazwy("k1_B", false));
}

}  // namespace
