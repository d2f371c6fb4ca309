#include "common/vu_czas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

double Czas(int h, int m, int s, int ms = 0) {
  return h / 24.0 + m / 1440.0 + s / 86400.0 + ms / 86400000.0;
}

TEST(Czas, DayFractionToText) {
  struct Przypadek { double x; std::string tekst; };
  const Przypadek przypadki[] = {
      {0.0, "00:00:00"},
      {0.5, "12:00:00"},
      {-0.25, "18:00:00"},
      {1.25, "06:00:00"},
      {-1.0, "00:00:00"},
      {45000.75, "18:00:00"},
      {Czas(23, 59, 59, 999), "23:59:59"},
      {Czas(7, 5, 3, 400), "07:05:03"},
      // A computed time a rounding error short of a whole second shows that second.
      {Czas(12, 30, 15), "12:30:15"},
      {12 / 24.0 + 30 / 1440.0 + 15 / 86400.0 - 1e-12, "12:30:15"},
      // Just below the next day is midnight, not 24:00:00 or 23:59:59.
      {1.0 - 1e-12, "00:00:00"},
      {std::nextafter(1.0, 0.0), "00:00:00"},
      {std::numeric_limits<double>::quiet_NaN(), "00:00:00"},
      {std::numeric_limits<double>::infinity(), "00:00:00"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(VUDayFractionToText(p.x), p.tekst) << p.x;
}

TEST(Czas, EverySecondOfTheDayRoundTrips) {
  for (int s = 0; s < 86400; s += 7) {
    const double x = Czas(s / 3600, s / 60 % 60, s % 60);
    char oczekiwany[16];
    std::snprintf(oczekiwany, sizeof oczekiwany, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    ASSERT_EQ(VUDayFractionToText(x), oczekiwany);
    ASSERT_DOUBLE_EQ(VUTextToDayFraction(oczekiwany), x);
  }
}

TEST(Czas, TextToDayFraction) {
  struct Przypadek { std::string tekst; double x; };
  const Przypadek przypadki[] = {
      {"12:30", Czas(12, 30, 0)},
      {"7.5", Czas(7, 5, 0)},
      {"", -1.0},
      {"12:30:15/x", Czas(12, 30, 0)},
      {"1:2:3.4", Czas(1, 2, 3, 4)},
      {"12:30:", Czas(12, 30, 0)},
      {"8", Czas(8, 0, 0)},
      {"/", 0.0},
      {"x", 0.0},
      {"1:2:3:4:5:6", Czas(1, 2, 3, 4)},
      {"1h2", Czas(12, 0, 0)},  // letters are skipped, digits join one field
      {"99999999999:30", Czas(0, 30, 0)},  // a field past the int32 range counts as 0
      {"12/", Czas(0, 0, 0)},              // "/" drops the field it interrupts
  };
  for (const auto& p : przypadki) EXPECT_DOUBLE_EQ(VUTextToDayFraction(p.tekst), p.x) << p.tekst;
}

}  // namespace
