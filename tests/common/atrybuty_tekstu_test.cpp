/*
 * Checks how UstawAtrybutyTekstu cuts bracketed tags off a text and turns them into colour,
 * alignment and size. A table of inputs runs through one parameterised test, and a separate test
 * starts from other values to show what a missing tag leaves alone.
 */
#include "common/atrybuty_tekstu.h"

#include <gtest/gtest.h>

namespace {

struct TPrzypadek {
  const char* Wejscie;
  const char* Tekst;
  int32_t Kolor, Wyrownanie, Rozmiar;
};

class Atrybuty : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(Atrybuty, ZnacznikiNaKoncuTekstu) {
  const auto& p = GetParam();
  std::string tekst = p.Wejscie;
  // These starting values are what a row expects where no tag applies: "Peron[c=Y]" keeps size -1
  // and "A[c=x]" keeps colour -1.
  int32_t kolor = -1, wyrownanie = 0, rozmiar = -1;
  UstawAtrybutyTekstu(tekst, kolor, wyrownanie, rozmiar);
  EXPECT_EQ(tekst, p.Tekst) << p.Wejscie;
  EXPECT_EQ(kolor, p.Kolor) << p.Wejscie;
  EXPECT_EQ(wyrownanie, p.Wyrownanie) << p.Wejscie;
  EXPECT_EQ(rozmiar, p.Rozmiar) << p.Wejscie;
}

// Colours have red in the lowest byte: 33023 is 0x0080FF, so red 255, green 128, blue 0. Alignment
// is 1 for l, -1 for r and 0 for c.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Atrybuty,
    ::testing::Values(
        TPrzypadek{"Kolejowo", "Kolejowo", -1, 0, -1},
        TPrzypadek{"", "", -1, 0, -1},
        TPrzypadek{"Peron[c=y][s=12]", "Peron", 0x00FFFF, 0, 12},
        TPrzypadek{"Peron[c=Y]", "Peron", 0x00FFFF, 0, -1},
        TPrzypadek{"A[c=r]", "A", 255, 0, -1}, TPrzypadek{"A[c=g]", "A", 65280, 0, -1},
        TPrzypadek{"A[c=b]", "A", 16776960, 0, -1}, TPrzypadek{"A[c=w]", "A", 16777215, 0, -1},
        TPrzypadek{"A[c=m]", "A", 16711935, 0, -1}, TPrzypadek{"A[c=o]", "A", 33023, 0, -1},
        TPrzypadek{"A[c=x]", "A", -1, 0, -1},
        TPrzypadek{"A[a=l]", "A", -1, 1, -1}, TPrzypadek{"A[a=r]", "A", -1, -1, -1},
        TPrzypadek{"A[a=c]", "A", -1, 0, -1},
        TPrzypadek{"A[s=duzy]", "A", -1, 0, -1}, TPrzypadek{"A[s=9]", "A", -1, 0, 9},
        // Any "[" ends the shown text, tag or not.
        TPrzypadek{"Tor [1", "Tor ", -1, 0, -1},
        TPrzypadek{"[c=g]", "", 65280, 0, -1},
        TPrzypadek{"A[x=1]", "A", -1, 0, -1},
        TPrzypadek{"A[]", "A", -1, 0, -1},
        TPrzypadek{"A[c=", "A", -1, 0, -1},
        TPrzypadek{"A]", "A]", -1, 0, -1}));

TEST(Atrybuty, NiezmienioneGdyBrakZnacznika) {
  std::string tekst = "A[s=10]";
  // Unlike the table's starting values, these would expose a reset to -1 or 0.
  int32_t kolor = 7, wyrownanie = 5, rozmiar = 3;
  UstawAtrybutyTekstu(tekst, kolor, wyrownanie, rozmiar);
  EXPECT_EQ(kolor, 7);
  EXPECT_EQ(wyrownanie, 5);
  EXPECT_EQ(rozmiar, 10);
}

}  // namespace
