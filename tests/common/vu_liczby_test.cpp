/*
 * Checks number parsing, number formatting and small arithmetic helpers, mostly through tables of
 * inputs and results. VUStrToInt32 is pinned by its own table and then serves as the reference for
 * the buffer variant over generated texts. Two float tests repeat conversions under a decimal
 * comma, one through the C++ locale and one through the C locale, and the results must not change.
 * Both locales are process-wide, so each test puts the old one back.
 */
#include "common/vu_liczby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <limits>
#include <locale>
#include <string>
#include <vector>

namespace {

TEST(Liczby, StrictIntegers) {
  struct Przypadek { std::string tekst; bool dobry; int32_t wartosc; };
  const Przypadek przypadki[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"-17", true, -17},
      {"+5", true, 5},
      {"007", true, 7},
      {"2147483647", true, std::numeric_limits<int32_t>::max()},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {" 5", false, 0},
      {"5 ", false, 0},
      {"1.0", false, 0},
      {"1e3", false, 0},
      {"$FF", false, 0},
      {"0x1F", false, 0},
      {"--5", false, 0},
      {"+-5", false, 0},
      {"12a", false, 0},
      {"\xD9\xA3", false, 0},  // an Arabic-Indic digit is no decimal digit here
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(VUIsInteger(p.tekst), p.dobry) << p.tekst;
    // A start value other than 0 tells an untouched variable from one that was cleared.
    int32_t w = 12345;
    EXPECT_EQ(VUStrToInt32(p.tekst, w), p.dobry) << p.tekst;
    EXPECT_EQ(w, p.dobry ? p.wartosc : 12345) << p.tekst;  // a failure leaves the variable alone
  }
}

// The word-at-a-time conversion inside a buffer answers exactly as VUStrToInt32 does: every short text
// over digits, signs and the bytes next to the digits, and long and boundary numbers, both with room
// after the text and with the text ending the buffer.
TEST(Liczby, StrictIntegersInABufferMatchThePlainConversion) {
  // The zero byte is added separately because a string built from a literal would stop at it. The
  // 12 characters give 12 + 144 + 1728 + 20736 + 248832 = 271452 texts of one to five characters.
  const std::string znaki = std::string("0159+- /:a\xFF") + '\0';
  std::vector<std::string> teksty{"", "2147483647", "-2147483648", "2147483648", "-2147483649",
                                  "99999999", "-99999999", "100000000", "+000000001", "0000000000001",
                                  "12345678", "123456789", "-12345678", "+12345678", "1234567a", "a2345678"};
  std::vector<std::string> krotkie{""};
  for (int dlugosc = 1; dlugosc <= 5; ++dlugosc) {
    std::vector<std::string> dluzsze;
    for (const std::string& t : krotkie) {
      for (char c : znaki) dluzsze.push_back(t + c);
    }
    teksty.insert(teksty.end(), dluzsze.begin(), dluzsze.end());
    // Only the newest length is kept for the next round to extend. The move must follow the
    // insertion above, which still reads dluzsze.
    krotkie = std::move(dluzsze);
  }
  // Every byte value at the start, inside and at the end of texts of several lengths.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // The byte under test replaces the # in each pattern. The eight-character patterns place it
    // first, third and last.
    for (const std::string& wzor : {std::string("#"), std::string("1#"), std::string("#1"), std::string("-#"),
                                    std::string("+1#"), std::string("12#45678"), std::string("1234567#"),
                                    std::string("#2345678"), std::string("-1234#678")}) {
      std::string t = wzor;
      std::replace(t.begin(), t.end(), '#', c);
      teksty.push_back(t);
    }
  }
  for (const std::string& t : teksty) {
    // Both conversions start from 777, so comparing the variables also covers texts that fail and
    // leave them alone.
    int32_t oczekiwana = 777;
    const bool dobry = VUStrToInt32(t, oczekiwana);
    // The digit tail catches reading past the given length: "12" followed by 99999999 must still
    // give 12. The empty tail makes the text end exactly at the buffer end passed as the second
    // argument.
    for (const std::string& za : {std::string("99999999"), std::string(" 1 2 3 4"), std::string()}) {
      const std::string bufor = t + za;
      int32_t w = 777;
      ASSERT_EQ(VUStrToInt32WBuforze(std::string_view(bufor).substr(0, t.size()), bufor.data() + bufor.size(), w),
                dobry)
          << t;
      ASSERT_EQ(w, oczekiwana) << t;
    }
  }
}

// The fallback is -1, so a row expecting -1 is a refused text. Blanks around a float are accepted,
// unlike around an integer, but two separators are not, even one comma and one dot.
TEST(Liczby, FloatsTakeCommaOrDot) {
  struct Przypadek { std::string tekst; double wynik; };
  const Przypadek przypadki[] = {
      {"1.5", 1.5}, {"1,5", 1.5}, {"-0,25", -0.25}, {"+2.5", 2.5}, {"3", 3.0}, {" 7.5 ", 7.5},
      {"1e3", 1000.0}, {".5", 0.5},
      {"", -1}, {"abc", -1}, {"1.2.3", -1}, {"1,2.3", -1}, {"1.5x", -1}, {"+-1", -1}, {"inf", -1},
      {"nan", -1}, {"1e999", -1},
  };
  for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(VUStrToFloatDef(p.tekst, -1), p.wynik) << p.tekst;
}

// A decimal comma and "." grouping, as a Polish desktop formats numbers.
struct TPrzecinekDziesietny : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character holds the value 3, not the digit: groups of three, so a stream would write
  // 1234.5 as "1.234,5".
  std::string do_grouping() const override { return "\3"; }
};

// The new locale owns the facet made with new and deletes it, so the test must not.
TEST(Liczby, FloatTextsIgnoreTheGlobalCppLocale) {
  // Always available, unlike the installed C locales below: catches conversions through streams.
  const std::locale poprzednia =
      std::locale::global(std::locale(std::locale::classic(), new TPrzecinekDziesietny));
  EXPECT_DOUBLE_EQ(VUStrToFloatDef("1234.5", 0), 1234.5);
  EXPECT_DOUBLE_EQ(VUStrToFloatDef("1234,5", 0), 1234.5);
  EXPECT_DOUBLE_EQ(VUStrToFloatDef("1.234,5", 0), 0);  // grouping is no part of a number here
  EXPECT_EQ(VUFloatToStrDot(2, 1234.5), "1234.50");
  EXPECT_EQ(VUFloatToStrDot(-1, 1234.5), "1234.5");
  EXPECT_EQ(VUFloatToStrDot(2, 12345678901.0), "1.23456789E10");
  std::locale::global(poprzednia);
}

TEST(Liczby, FloatParsingIgnoresTheProcessLocale) {
  // A locale with a decimal comma, as a desktop session may set one; not every machine has it.
  const char* poprzednia = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the returned text, so the name is copied first.
  const std::string zachowana = poprzednia ? poprzednia : "C";
  // A failed setlocale changes nothing, so the skip has nothing to restore.
  if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") == nullptr &&
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  EXPECT_DOUBLE_EQ(VUStrToFloatDef("1.5", 0), 1.5);
  EXPECT_DOUBLE_EQ(VUStrToFloatDef("1,5", 0), 1.5);
  EXPECT_EQ(VUFloatToStrDot(2, 1.5), "1.50");
  std::setlocale(LC_NUMERIC, zachowana.c_str());
}

TEST(Liczby, FloatToStrDot) {
  struct Przypadek { int32_t cyfry; double wartosc; std::string tekst; };
  const Przypadek przypadki[] = {
      {-1, 0.0, "0"},
      {-1, 1.5, "1.5"},
      {-1, -2.0, "-2"},
      {-1, 0.1, "0.1"},
      {-1, 1.0 / 3.0, "0.333333333333333"},
      {-1, 123456789012345.0, "123456789012345"},
      {-1, 1e15, "1E15"},
      {-1, 0.00001, "0.00001"},
      {-1, 0.000001, "1E-6"},
      {-1, 0.0001, "0.0001"},
      {-1, 1.5e-7, "1.5E-7"},
      {2, 1.5, "1.50"},
      {0, 2.5, "2"},
      {0, 3.5, "4"},
      {3, -0.0001, "0.000"},
      {2, 9.999, "10.00"},
      {6, 1234567.891234, "1234567.891000"},  // ten significant digits, then zeros
      {4, 0.000123456789, "0.0001"},
      {2, 12345678901.0, "1.23456789E10"},    // longer than the precision: exponent form
  };
  for (const auto& p : przypadki) EXPECT_EQ(VUFloatToStrDot(p.cyfry, p.wartosc), p.tekst) << p.wartosc;
}

TEST(Liczby, ChoicesAndSwap) {
  EXPECT_EQ(VUIfThenStr(true, "a", "b"), "a");
  EXPECT_EQ(VUIfThenStr(false, "a", "b"), "b");
  EXPECT_EQ(VUIfThenInt(true, 1, 2), 1);
  EXPECT_EQ(VUIfThenInt(false, 1, 2), 2);
  int32_t a = 3, b = -4;
  VUSwapInt(a, b);
  EXPECT_EQ(a, -4);
  EXPECT_EQ(b, 3);
}

// A point is 4/3 of a pixel: 1.875 gives 2.5 and rounds to 2, 3.375 gives 4.5 and rounds to 4,
// while 8 gives 10.67 and rounds to 11.
TEST(Liczby, PointsToPixelsRoundHalfToEven) {
  struct Przypadek { float pt; int32_t px; };
  const Przypadek przypadki[] = {{10.0f, 13}, {7.5f, 10}, {1.875f, 2}, {3.375f, 4}, {8.0f, 11}, {0.0f, 0}};
  for (const auto& p : przypadki) EXPECT_EQ(VUPtToPx(p.pt), p.px) << p.pt;
}

// Reaching zero is reported once: 50 less 50 gives 0 and true, but a counter already at 0 gives
// false. An overshoot stops at 0, and a negative counter such as -3 is left as it is. VUCountDown
// moves the counter in the same way without a report.
TEST(Liczby, Countdowns) {
  struct Przypadek { int32_t przed, dt, po; bool osiagniety; };
  const Przypadek przypadki[] = {
      {5, 7, 0, true},
      {100, 50, 50, false},
      {50, 50, 0, true},
      {0, 50, 0, false},
      {-3, 50, -3, false},
      {1, std::numeric_limits<int32_t>::max(), 0, true},
  };
  for (const auto& p : przypadki) {
    int32_t l = p.przed;
    EXPECT_EQ(VUCountDownReached(l, p.dt), p.osiagniety) << p.przed;
    EXPECT_EQ(l, p.po) << p.przed;
    int32_t m = p.przed;
    VUCountDown(m, p.dt);
    EXPECT_EQ(m, p.po) << p.przed;
  }
}

}  // namespace
