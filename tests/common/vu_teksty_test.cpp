/*
 * Checks the text helpers against written-out results: splitting, digit padding, natural ordering,
 * case-blind search, trimming and zero padding. Where a test loops over a local table, it prints
 * the input on failure, so a bad row can be told from the others. The ordering tests build on one
 * another: first the pairwise comparison, then the stability of the sort, and last the whole sort
 * against a swap loop driven by that same comparison.
 */
#include "common/vu_teksty.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Teksty, Split) {
  struct Przypadek { std::string tekst; bool pominPuste; TVUArrayOfString czesci; };
  const Przypadek przypadki[] = {
      {"a,,b", false, {"a", "", "b"}},
      {"a,", false, {"a", ""}},
      {",a", false, {"", "a"}},
      {",", false, {"", ""}},
      {"", false, {}},
      {"abc", false, {"abc"}},
      {",a,,b,", true, {"a", "b"}},
      {",,", true, {}},
  };
  // Without pominPuste a separator at either end yields an empty piece, so "," gives two. An empty
  // text still gives no pieces at all.
  for (const auto& p : przypadki) EXPECT_EQ(VUSplit(p.tekst, ',', p.pominPuste), p.czesci) << p.tekst;
}

TEST(Teksty, SplitFirstAndSplitAt) {
  struct Przypadek { std::string tekst, separator, lewa, prawa; };
  const Przypadek przypadki[] = {
      {"key=value", "=", "key", "value"},
      {"key=value", ";", "key=value", ""},
      {"=x", "=", "", "x"},
      {"x=", "=", "x", ""},
      {"a::b::c", "::", "a", "b::c"},
  };
  for (const auto& p : przypadki) {
    // The "?" marks show up if a half is never written: with ";" absent from "key=value" the right
    // half must be emptied, not left alone.
    std::string l = "?", r = "?";
    VUSplitFirst(p.tekst, p.separator, l, r);
    EXPECT_EQ(l, p.lewa) << p.tekst;
    EXPECT_EQ(r, p.prawa) << p.tekst;
  }
  std::string l, r;
  // The cut is at 2, counted from zero, and the 1 is the width dropped there: "ab", skip "c",
  // "def". A cut past the end leaves the whole text on the left.
  VUSplitAt("abcdef", 2, 1, l, r);
  EXPECT_EQ(l, "ab");
  EXPECT_EQ(r, "def");
  VUSplitAt("abc", 5, 1, l, r);
  EXPECT_EQ(l, "abc");
  EXPECT_EQ(r, "");
}

TEST(Teksty, PadDigitRuns) {
  struct Przypadek { std::string wejscie, wynik; };
  const Przypadek przypadki[] = {
      {"7", "007"}, {"7a", "007a"}, {"12", "012"}, {"12b", "012b"}, {"123", "123"},
      {"1234x", "1234x"}, {"a1", "a1"}, {"", ""}, {"7a12", "007a12"},
  };
  for (auto p : przypadki) {
    std::string t = p.wejscie;
    // Only digits at the very start are padded, up to three: "7a12" becomes "007a12", while "a1"
    // and "1234x" stay.
    VUPadDigitRuns(t);
    EXPECT_EQ(t, p.wynik) << p.wejscie;
  }
}

TEST(Teksty, NaturalCompare) {
  // The keys are 005a and 012a; compared as plain text, "12a" would come first.
  EXPECT_TRUE(VUNaturalCompare("5a", "12a"));
  EXPECT_FALSE(VUNaturalCompare("12a", "5a"));
  EXPECT_FALSE(VUNaturalCompare("Łódź", "Lodz"));  // equal once stripped
  EXPECT_FALSE(VUNaturalCompare("Lodz", "Łódź"));
  EXPECT_TRUE(VUNaturalCompare("Z", "a"));  // upper case first
  EXPECT_TRUE(VUNaturalCompare("ab", "abc"));
  EXPECT_FALSE(VUNaturalCompare("x", "x"));
  // As a signed char 0xE2 would be negative and sort before "a".
  EXPECT_TRUE(VUNaturalCompare("a", "\xE2\x80\xA6"));  // bytes compare unsigned
}

TEST(Teksty, NaturalSortIsStable) {
  TVUArrayOfString t = {"10", "9", "100", "a", "Ą"};
  VUNaturalSort(t);
  EXPECT_EQ(t, (TVUArrayOfString{"9", "10", "100", "Ą", "a"}));
  TVUArrayOfString rowne = {"Łódź", "Lodz", "Lódz", "1", "01"};
  VUNaturalSort(rowne);
  // 1 and 01 share the key 001, and the three spellings of Lodz share another, so each group keeps
  // its input order.
  EXPECT_EQ(rowne, (TVUArrayOfString{"1", "01", "Łódź", "Lodz", "Lódz"}));
}

TEST(Teksty, NaturalSortOrdersAsRepeatedAdjacentSwaps) {
  // The order the operator has always seen: passes of adjacent swaps while anything moved. Many names
  // here share one key (Polish letters stripped, leading numbers padded), so stability decides.
  const TVUArrayOfString nazwy = {"Zw7", "zw7", "12a", "Łódź", "7", "Lodz", "007", "Żuraw", "b", "Ab",
                                  "07", "Ąb", "5a", "Zuraw", "", "Źuraw", "a", "100", "Lódz", "ŁÓDŹ"};
  TVUArrayOfString wzor = nazwy;
  // Neighbours swap only when the right one is strictly smaller, so equal keys never pass each
  // other. A comparison that held for equal keys would keep this loop running for ever.
  for (bool zamiana = true; zamiana;) {
    zamiana = false;
    for (size_t i = 0; i + 1 < wzor.size(); ++i) {
      if (VUNaturalCompare(wzor[i + 1], wzor[i])) {
        std::swap(wzor[i], wzor[i + 1]);
        zamiana = true;
      }
    }
  }
  TVUArrayOfString t = nazwy;
  VUNaturalSort(t);
  EXPECT_EQ(t, wzor);
  // The written list catches a changed comparison, which would move the loop and the sort alike.
  EXPECT_EQ(t, (TVUArrayOfString{"", "5a", "7", "007", "07", "12a", "100", "Ab", "Ąb", "ŁÓDŹ", "Łódź",
                                 "Lodz", "Lódz", "Żuraw", "Zuraw", "Źuraw", "Zw7", "a", "b", "zw7"}));
}

TEST(Teksty, CaseBlindComparisonAndSearch) {
  EXPECT_TRUE(VUSameTextNoCase("Łódź", "ŁÓDŹ"));
  EXPECT_FALSE(VUSameTextNoCase("Lodz", "Łódź"));
  EXPECT_TRUE(VUSameTextNoCase("", ""));
  // Positions count from 1, so the match after "ze " is at 4; 0 means not found, also for an empty
  // search text.
  EXPECT_EQ(VUPosNoCase("ŹRÓD", "ze źródła"), 4);
  EXPECT_EQ(VUPosNoCase("x", "abc"), 0);
  EXPECT_EQ(VUPosNoCase("", "abc"), 0);
}

TEST(Teksty, DeleteAndPad) {
  EXPECT_EQ(VUDeleteFirst("abc", 3), "");
  EXPECT_EQ(VUDeleteFirst("abc", 5), "");
  EXPECT_EQ(VUDeleteFirst("abc", 0), "abc");
  // A negative count acts as zero, and a count past the length empties the text.
  EXPECT_EQ(VUDeleteFirst("abc", -1), "abc");
  EXPECT_EQ(VUDeleteFirst("abc", 1), "bc");
  EXPECT_EQ(VUDeleteLast("abc", 1), "ab");
  EXPECT_EQ(VUDeleteLast("abc", 3), "");
  EXPECT_EQ(VUDeleteLast("abc", -2), "abc");
  EXPECT_EQ(VUIntToStrPad("7", 3), "007");
  EXPECT_EQ(VUIntToStrPad("1234", 3), "1234");
  EXPECT_EQ(VUIntToStrPad("", 2), "00");
}

}  // namespace
