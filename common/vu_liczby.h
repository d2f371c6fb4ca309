// Number helpers of the utility unit: strict integer conversion, locale-independent floats,
// choices, point-to-pixel sizes, swapping and countdowns.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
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

// VUStrToInt32 out of line, for the rare texts the word-at-a-time reading below leaves to it.
bool VUStrToInt32Ogolnie(std::string_view tekst, int32_t& wynik);

// VUStrToInt32 for a text that lies inside a buffer readable up to `koniecBufora`: the same accept and
// reject rules, the same results. A text of up to eight digits after its sign is checked and converted
// as one 64-bit word, without a branch per digit, which is what the layout loader's hundreds of
// thousands of short numbers want; the eight bytes read may run past the text, never past the buffer.
[[gnu::always_inline]] inline bool VUStrToInt32WBuforze(std::string_view tekst, const char* koniecBufora,
                                                        int32_t& wynik) {
  if constexpr (std::endian::native != std::endian::little) return VUStrToInt32Ogolnie(tekst, wynik);
  const char* p = tekst.data();
  size_t cyfry = tekst.size();
  bool ujemna = false;
  if (cyfry != 0 && (*p == '+' || *p == '-')) {
    ujemna = *p == '-';
    ++p;
    --cyfry;
  }
  if (cyfry == 0 || cyfry > 8 || koniecBufora - p < 8) [[unlikely]] return VUStrToInt32Ogolnie(tekst, wynik);
  uint64_t slowo;
  std::memcpy(&slowo, p, 8);
  // The bytes as digit values, moved to the top so that the bytes after the text fall out and zeros
  // (leading zeros, which change nothing) come in before it. A byte of the text below '0' borrows
  // only upwards, so the lowest wrong byte of the text is always seen as wrong.
  slowo = (slowo - 0x3030303030303030ull) << (8 * static_cast<unsigned>(8 - cyfry));
  // Every byte 0-9: its high bit is clear, and adding 0x76 leaves it clear.
  if (((slowo + 0x7676767676767676ull) | slowo) & 0x8080808080808080ull) return false;
  slowo = slowo * 10 + (slowo >> 8);  // pairs of digits
  slowo = (((slowo & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
           (((slowo >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >> 32;
  const int32_t wartosc = static_cast<int32_t>(slowo);  // at most 99,999,999
  wynik = ujemna ? -wartosc : wartosc;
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
