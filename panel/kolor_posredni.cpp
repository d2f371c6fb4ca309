#include "panel/kolor_posredni.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// The classic defaults of the system colours, by index (0x00BBGGRR); unknown indexes are grey.
constexpr uint32_t KolorySystemowe[] = {
    0xC8D0D4,  // 0 scroll bar
    0xA56E3A,  // 1 desktop
    0x6A240A,  // 2 active caption
    0x808080,  // 3 inactive caption
    0xC8D0D4,  // 4 menu
    0xFFFFFF,  // 5 window
    0x000000,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xC8D0D4,  // 10 active border
    0xC8D0D4,  // 11 inactive border
    0x808080,  // 12 application workspace
    0x6A240A,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xC8D0D4,  // 15 button face
    0x808080,  // 16 button shadow
    0x808080,  // 17 grey text
    0x000000,  // 18 button text
    0xC8D0D4,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
};

uint32_t NaRGB(uint32_t c) {
  if ((c & 0xFF000000u) == 0) return c;
  const uint32_t i = c & 0xFFu;
  return i < std::size(KolorySystemowe) ? KolorySystemowe[i] : 0x808080u;
}

}  // namespace

uint32_t LiczKolorPosredni(uint32_t c1, uint32_t c2, float t) {
  c1 = NaRGB(c1);
  c2 = NaRGB(c2);
  uint32_t wynik = 0;
  for (int przesuniecie = 0; przesuniecie <= 16; przesuniecie += 8) {
    const int32_t a = int32_t((c1 >> przesuniecie) & 0xFFu), b = int32_t((c2 >> przesuniecie) & 0xFFu);
    const double v = a + std::nearbyint(double(b - a) * double(t));
    const int32_t s = std::isfinite(v) ? int32_t(std::clamp(v, 0.0, 255.0)) : a;
    wynik |= uint32_t(s) << przesuniecie;
  }
  return wynik;
}
