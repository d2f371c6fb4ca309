/*
 * Converts between a fraction of a day and clock text. Formatting wraps the value into one day,
 * rounds to milliseconds, then drops the part below a second; parsing sums the fields, each
 * divided by its units per day.
 */
#include "common/vu_czas.h"

#include <cmath>
#include <cstdint>

#include "common/vu_liczby.h"

namespace {
constexpr int64_t kMsNaDobe = 86400000;

// Right for 0 to 99 only; hours here reach at most 23.
std::string DwieCyfry(int64_t v) {
  return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}
}  // namespace

std::string VUDayFractionToText(double ulamekDnia) {
  // Casting infinity or NaN to an integer below would be undefined.
  if (!std::isfinite(ulamekDnia)) return "00:00:00";
  double x = ulamekDnia;
  if (x < 0) {
    const double wstecz = -x;
    x = 1.0 - (wstecz - std::floor(wstecz));
  }
  const double dobowy = x - std::floor(x);
  int64_t ms = static_cast<int64_t>(std::nearbyint(dobowy * static_cast<double>(kMsNaDobe)));
  ms %= kMsNaDobe;  // a value within half a millisecond of midnight is midnight
  const int64_t s = ms / 1000;
  return DwieCyfry(s / 3600) + ":" + DwieCyfry(s / 60 % 60) + ":" + DwieCyfry(s % 60);
}

double VUTextToDayFraction(const std::string& tekst) {
  static constexpr double kDzielniki[] = {24.0, 1440.0, 86400.0, 86400000.0};
  int licznik = 0;
  std::string pole;
  double wynik = 0;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c >= '0' && c <= '9') {
      pole += c;
    } else if (c == '/') {
      licznik = 4;
    }
    if (c == '.' || c == ':' || i + 1 == tekst.size()) {
      int32_t wartosc = 0;
      // An empty or overflowing field counts as 0 but keeps its place: "6::30" is 6 h 0 min 30 s.
      if (!VUStrToInt32(pole, wartosc)) wartosc = 0;
      if (licznik < 4) wynik += wartosc / kDzielniki[licznik];
      pole.clear();
      licznik = licznik < 4 ? licznik + 1 : 5;  // past the milliseconds every field is ignored alike
    }
  }
  // The last character closes a field, so licznik stays 0 only for empty text.
  return licznik == 0 ? -1.0 : wynik;
}
