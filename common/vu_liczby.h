// Number helpers of the utility unit: strict integer conversion, locale-independent floats,
// choices, point-to-pixel sizes, swapping and countdowns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The digits of VUStrToInt32 beyond nine, where the range must be checked.
bool VUStrToInt32Dlugie(const char* p, const char* koniec, bool ujemna, int32_t& wynik);

// Strict decimal conversion: an optional sign ("+" or "-") and one or more digits 0-9, nothing else
// (no spaces, no hexadecimal), within the int32 range. On failure wynik is left unchanged. Inline: the
// layout loader converts hundreds of thousands of short numbers.
inline bool VUStrToInt32(std::string_view tekst, int32_t& wynik) {
  const char* p = tekst.data();
  const char* koniec = p + tekst.size();
  bool ujemna = false;
  if (p != koniec && (*p == '+' || *p == '-')) {
    ujemna = *p == '-';
    ++p;
  }
  if (p == koniec) return false;
  if (koniec - p > 9) return VUStrToInt32Dlugie(p, koniec, ujemna, wynik);
  // Nine digits cannot leave the int32 range: no check per digit.
  int32_t krotka = 0;
  for (; p != koniec; ++p) {
    const unsigned cyfra = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (cyfra > 9) return false;
    krotka = krotka * 10 + static_cast<int32_t>(cyfra);
  }
  wynik = ujemna ? -krotka : krotka;
  return true;
}

// True when the whole text converts by VUStrToInt32.
bool VUIsInteger(std::string_view tekst);

// The text as a floating-point number, "," and "." both taken as the decimal separator, whatever the
// process locale; leading and trailing blanks are ignored. A text that does not convert to a finite
// number gives the default.
double VUStrToFloatDef(const std::string& tekst, double domyslna);
// digits -1: the shortest general form with up to 15 significant digits; otherwise a fixed form with
// that many decimals and at most 10 significant digits (exponent form when the integer part is longer).
// The decimal separator is always ".".
std::string VUFloatToStrDot(int32_t cyfry, double wartosc);

inline std::string VUIfThenStr(bool warunek, const std::string& a, const std::string& b) {
  return warunek ? a : b;
}
inline int32_t VUIfThenInt(bool warunek, int32_t a, int32_t b) { return warunek ? a : b; }

// A font size in points as pixels at 96 dpi, rounded to nearest with ties to even.
int32_t VUPtToPx(float punkty);

void VUSwapInt(int32_t& a, int32_t& b);

// Lowers a running countdown (above 0) by dt, not below 0; a countdown at 0 or below is left alone.
void VUCountDown(int32_t& licznik, int32_t dt);
// As VUCountDown; true exactly when the countdown was running on entry and is 0 now.
bool VUCountDownReached(int32_t& licznik, int32_t dt);
