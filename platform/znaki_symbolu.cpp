/*
 * Turns symbol codes into text for a given font, using the arrow from the table when the font has
 * it and the code itself otherwise.
 */
#include "platform/znaki_symbolu.h"

#include <QFontMetrics>

#include "platform/plotno_qt.h"

namespace {

struct TZnakSymbolu {
  unsigned char Kod;
  char32_t Znak;
};

// The arrows of the symbol code page.
constexpr TZnakSymbolu ZnakiSymbolu[] = {
    {0xAB, U'\u2194'}, {0xAC, U'\u2190'}, {0xAD, U'\u2191'}, {0xAE, U'\u2192'}, {0xAF, U'\u2193'},
    {0xDB, U'\u21D4'}, {0xDC, U'\u21D0'}, {0xDD, U'\u21D1'}, {0xDE, U'\u21D2'}, {0xDF, U'\u21D3'},
};

}  // namespace

char32_t ZnakUnicodeSymbolu(unsigned char kod) {
  for (const TZnakSymbolu& z : ZnakiSymbolu)
    if (z.Kod == kod) return z.Znak;
  return 0;
}

QString TekstSymbolu(const std::string& kody, const QFont& kroj) {
  const QFontMetrics m(kroj);
  QString w;
  for (const char c : kody) {
    // Where char is signed, 0xAE would widen to 0xFFFFFFAE in the fallback below; the cast keeps
    // it 0xAE.
    const auto kod = static_cast<unsigned char>(c);
    const char32_t unicode = ZnakUnicodeSymbolu(kod);
    // 0xAE gives U+2192 in a font that has this arrow, else U+00AE.
    const char32_t znak = unicode != 0 && m.inFontUcs4(unicode) ? unicode : kod;
    w += QString::fromUcs4(&znak, 1);
  }
  return w;
}

QFont CzcionkaSymbolu(int piksele) {
  QFont f(KrojZastepczy("Symbol"));
  f.setPixelSize(piksele);
  return f;
}
