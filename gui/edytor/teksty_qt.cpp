/*
 * Decodes byte strings for display and tests them for valid UTF-8. Both functions walk the bytes
 * with the same sequence check, so they agree on what is valid.
 */
#include "gui/edytor/teksty_qt.h"

#include <cstdint>


namespace {

// The length of the valid UTF-8 sequence at p, 0 when none starts there.
size_t DlugoscZnaku(const unsigned char* p, size_t zostalo) {
  const unsigned char c = p[0];
  size_t n = 0;
  uint32_t min = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) n = 2, min = 0x80;
  else if ((c & 0xF0) == 0xE0) n = 3, min = 0x800;
  else if ((c & 0xF8) == 0xF0) n = 4, min = 0x10000;
  else return 0;
  if (zostalo < n) return 0;
  // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  uint32_t kod = c & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    kod = (kod << 6) | (p[i] & 0x3F);
  }
  // Refuses overlong forms (C0 80 gives 0, below 0x80), surrogates and codes past 0x10FFFF.
  if (kod < min || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

QString DoWidoku(const std::string& bajty) {
  QString wynik;
  const auto* p = reinterpret_cast<const unsigned char*>(bajty.data());
  size_t i = 0;
  while (i < bajty.size()) {
    const size_t n = DlugoscZnaku(p + i, bajty.size() - i);
    if (n == 0) {
      // A stray byte becomes the character of the same code, 0xB3 giving U+00B3, and decoding
      // resumes at the next byte.
      wynik += QChar(p[i]);
      ++i;
    } else {
      wynik += QString::fromUtf8(bajty.data() + i, static_cast<qsizetype>(n));
      i += n;
    }
  }
  return wynik;
}

bool JestPoprawnymUTF8(const std::string& bajty) {
  const auto* p = reinterpret_cast<const unsigned char*>(bajty.data());
  for (size_t i = 0; i < bajty.size();) {
    const size_t n = DlugoscZnaku(p + i, bajty.size() - i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}
