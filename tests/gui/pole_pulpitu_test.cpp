// The panel's paint box under the offscreen platform: a paint draws the panel of the core object.
#include "gui/nastawnia/pole_pulpitu.h"

#include <gtest/gtest.h>

#include <QImage>

#include "model/nastawnia.h"
#include "panel/poprawki_pikseli.h"
#include "platform/plotno_qt.h"
#include "tests/gui/aplikacja.h"

namespace {

TEST(PolePulpitu, APaintShowsTheStatusBarAndTheTracksOfTheView) {
  Aplikacja();
  Nastawnia n;
  WypelnijPoprawkiPikseli(n);
  n.PierwszeRysowanie = 0;
  TOdcinek o;
  o.NazwaIT = "it1";  // occupied without a number: red
  o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
  n.Odcinki.push_back(o);
  TPolePulpitu pole(n, n);
  pole.resize(1024, 656);
  const QImage obraz = pole.grab().toImage();
  EXPECT_EQ(KolorZQt(obraz.pixel(224, 20)), 0x0000FFu) << "the link box, red while the link is not confirmed";
  // 64 x 37 cells of 16 px fill 1024 x 592 below the 64 px status bar exactly: the section's axis runs
  // at y 88 + 64.
  EXPECT_EQ(KolorZQt(obraz.pixel(88, 88 + 64)), 0x0000FFu);
  EXPECT_EQ(KolorZQt(obraz.pixel(88, 88 + 64 - 4)), 0x000000u);
}

}  // namespace
