// Texts in the symbol font's own codes, shown through the installed face that stands in for it.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "aplikacja_qt.h"
#include "platform/znaki_symbolu.h"

namespace {

TEST(ZnakUnicodeSymbolu, StrzalkiKoduSymbolu) {
  const struct {
    unsigned char Kod;
    char32_t Znak;
  } przypadki[] = {
      {0xDC, U'\u21D0'}, {0xDE, U'\u21D2'}, {0xDD, U'\u21D1'}, {0xDF, U'\u21D3'}, {0xDB, U'\u21D4'},
      {0xAC, U'\u2190'}, {0xAE, U'\u2192'}, {0xAD, U'\u2191'}, {0xAF, U'\u2193'}, {0xAB, U'\u2194'},
      {'+', 0},  // not one the programs use
  };
  for (const auto& p : przypadki) EXPECT_EQ(ZnakUnicodeSymbolu(p.Kod), p.Znak) << int(p.Kod);
}

// Whatever the installed face, every character of the text is one the face itself draws (no other
// face is fallen back to): Unicode arrows for a Unicode face, the codes for a symbol-coded one.
TEST(TekstSymbolu, ZnakiKtoreKrojMa) {
  TestowaAplikacja();
  const QFont kroj = CzcionkaSymbolu(13);
  const QFont zwykly("DejaVu Sans");
  for (const char* kody : {"\xDC", "\xDE", "\xDD", "\xDF"}) {
    const QString t = TekstSymbolu(kody, kroj);
    ASSERT_EQ(t.size(), 1) << kody;
    EXPECT_TRUE(QFontMetrics(kroj).inFont(t[0])) << kody;
    // A plain Unicode face gets the Unicode arrow.
    const char32_t strzalka = ZnakUnicodeSymbolu(static_cast<unsigned char>(kody[0]));
    EXPECT_EQ(TekstSymbolu(kody, zwykly), QString::fromUcs4(&strzalka, 1)) << kody;
  }
  EXPECT_EQ(TekstSymbolu("", kroj), QString());
}

}  // namespace
