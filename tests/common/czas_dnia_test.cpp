/*
 * Checks that CzytajCzasDnia reads times with or without seconds as a fraction of a day, and that
 * TenSamPunkt compares both coordinates.
 */
#include "common/czas_dnia.h"

#include <gtest/gtest.h>

#include "common/ten_sam_punkt.h"

namespace {

TEST(CzytajCzasDnia, PostaciGodziny) {
  struct {
    const char* Tekst;
    bool Dobry;
    int Sekundy;
  } const przypadki[] = {
      {"00:00:00", true, 0},         {"08:00:00", true, 8 * 3600},   {"23:59:59", true, 86399},
      {"7:05", true, 7 * 3600 + 300}, {"12:30", true, 12 * 3600 + 1800}, {"7:5", false, 0},
      {"24:00:00", false, 0},        {"12:60", false, 0},            {"12:30:60", false, 0},
      {"123:00", false, 0},          {"12:30:", false, 0},           {"12-30", false, 0},
      {"", false, 0},                {"12:30:15x", false, 0},        {" 12:30", false, 0},
  };
  for (const auto& p : przypadki) {
    // No time of day is negative, so a remaining -1.0 shows that a rejected text left czas alone.
    double czas = -1.0;
    EXPECT_EQ(CzytajCzasDnia(p.Tekst, czas), p.Dobry) << p.Tekst;
    // "12:30" is 45000 seconds, so 45000 / 86400, about 0.5208, is expected.
    EXPECT_DOUBLE_EQ(czas, p.Dobry ? p.Sekundy / 86400.0 : -1.0) << p.Tekst;
  }
}

TEST(TenSamPunkt, ObieWspolrzedne) {
  EXPECT_TRUE(TenSamPunkt(3, -4, 3, -4));
  // Each failing pair differs in one coordinate, here y and below x.
  EXPECT_FALSE(TenSamPunkt(3, -4, 3, 4));
  EXPECT_FALSE(TenSamPunkt(3, 4, -3, 4));
}

}  // namespace
