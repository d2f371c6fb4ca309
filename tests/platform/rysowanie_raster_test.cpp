// The painter on the QPainter canvas: colours in the middle of strokes of a real paint.
#include <gtest/gtest.h>

#include "aplikacja.h"

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/poprawki_pikseli.h"
#include "panel/rysowanie_pulpitu.h"
#include "platform/plotno_qt.h"

namespace {

class RysowanieRaster : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ZapewnijAplikacje(); }

  RysowanieRaster() {
    WypelnijPoprawkiPikseli(n);
    n.PierwszeRysowanie = 0;
    TOdcinek o;
    o.NazwaIT = "it1";  // occupied without a number, as after loading
    o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
    n.Odcinki.push_back(o);
    TZwWk z;
    z.NazwaIT = "iz1";
    z.Nazwa = "1";
    z.PozycjaX = 10, z.PozycjaY = 5, z.WspolnyX = 9, z.WspolnyY = 5;
    z.PlusX = 11, z.PlusY = 5, z.MinusX = 11, z.MinusY = 4;
    z.Vplus = 100, z.Vminus = 40;
    z.NumerPociagu.clear();
    z.UtwierdzonaPoc = 1;
    n.ZwrotniceWk.push_back(z);
  }

  // The colour at a layout-bitmap pixel, found in the paint box through the screen transform.
  uint32_t WWarstwie(int32_t x, int32_t y) {
    PrzeliczNaEkran(n.WysokoscPaskaStanu, pole.Szerokosc(), pole.Wysokosc(), widok, x, y);
    return KolorZQt(pole.Obraz().pixel(x, y));
  }
  uint32_t WPolu(int32_t x, int32_t y) { return KolorZQt(pole.Obraz().pixel(x, y)); }

  void Rysuj() { RysujPulpit(n, pole, bufory, widok); }

  Nastawnia n;
  TPlotnoQt pole{1224, 756};
  TBuforyPulpitu bufory;
  TWidokRysowania widok;
};

TEST_F(RysowanieRaster, TracksAndSwitchLegsShowTheirStateColourInTheMiddleOfTheStroke) {
  for (int32_t cell : {16, 32}) {
    widok.CellPx = cell;
    widok.HFrac = widok.VFrac = 0.0f;  // at 32 px the layout is larger than the box: show its top left
    Rysuj();
    const int32_t c = cell / 16;
    // The section's axis runs at y 88 units from x 32 to 144: its middle, and just off its width.
    EXPECT_EQ(WWarstwie(88 * c, 88 * c), KolorCzerwony) << cell;
    EXPECT_EQ(WWarstwie(88 * c, 88 * c - 1), KolorCzerwony) << cell;
    EXPECT_EQ(WWarstwie(88 * c, 88 * c - 2 * c - 1), KolorTla) << cell;
    // The switch, locked for a train in plus: the plus leg green, the minus stub grey.
    EXPECT_EQ(WWarstwie(168 * c, 88 * c), KolorZielony) << cell;
    EXPECT_EQ(WWarstwie(175 * c, 81 * c), KolorSzary) << cell;
  }
}

TEST_F(RysowanieRaster, TheStatusBarLiesOverTheTopOfThePanel) {
  n.PotwierdzanieSpecjalne = 1;
  Rysuj();
  EXPECT_EQ(WPolu(224, 20), KolorCzerwony) << "the left edge of the link box";
  EXPECT_EQ(WPolu(17, 30), 0x00C000) << "the voltage box is filled green";
  EXPECT_EQ(WPolu(5, 5), 0x283838) << "the confirmation background";
  EXPECT_EQ(WPolu(1224 - 16 - 60, 20), KolorCzerwony) << "the red heartbeat square";
}

}  // namespace
