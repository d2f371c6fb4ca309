/*
 * Paints shapes, text and bitmaps on small canvases and reads single pixels back, which fixes the
 * edge rules to the pixel. Pen, brush and font are state of the canvas and hold for later calls
 * until changed. Unpainted pixels count as black, so several checks share one canvas by drawing in
 * separate places. Polygons are tested by symmetry, by chosen corners and against the pixel set
 * that PikseleWielokata computes.
 */
#include "platform/plotno_qt.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include "aplikacja.h"
#include "panel/wielokat_piksele.h"

namespace {

// Fonts need a GUI application; the tests run on the offscreen platform.
class PlotnoQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ZapewnijAplikacje(); }
  static uint32_t Piksel(TPlotnoQt& p, int x, int y) { return KolorZQt(p.Obraz().pixel(x, y)); }
};

constexpr uint32_t Czarny = 0x000000, Czerwony = 0x0000FF, Zielony = 0x00FF00, Pomaranczowy = 0x00C0FF;

TEST_F(PlotnoQt, ColoursKeepTheirChannelsBothWays) {
  for (uint32_t k : {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x283838u, 0x00C0FFu, 0x808080u})
    EXPECT_EQ(KolorZQt(KolorQt(k).rgb()), k);
  // A swap of red and blue in both conversions would cancel out in the round trip above; this
  // check pins red to the low byte.
  EXPECT_EQ(KolorQt(0x0000FF), QColor(255, 0, 0));
}

TEST_F(PlotnoQt, RectanglesLeaveOutTheirRightAndBottomEdge) {
  TPlotnoQt p(40, 40);
  p.Pioro = {Zielony, 1};
  p.Pedzel = {Czerwony, false};
  // Paints columns 10 to 19 and rows 10 to 14, with the outline on the outermost of them, so
  // column 20 and row 15 stay black.
  p.Prostokat(10, 10, 20, 15);
  EXPECT_EQ(Piksel(p, 10, 10), Zielony);
  EXPECT_EQ(Piksel(p, 19, 14), Zielony);
  EXPECT_EQ(Piksel(p, 15, 12), Czerwony);
  EXPECT_EQ(Piksel(p, 20, 12), Czarny);
  EXPECT_EQ(Piksel(p, 15, 15), Czarny);

  p.Pedzel.Przezroczysty = true;
  p.Prostokat(25, 25, 35, 35);
  EXPECT_EQ(Piksel(p, 30, 30), Czarny) << "a clear brush leaves the inside";
  EXPECT_EQ(Piksel(p, 34, 30), Zielony);

  p.Pedzel = {Pomaranczowy, false};
  // The pen is still green and all four pixels of a 2 by 2 square lie on its edge, so an outline
  // would hide the orange at (1, 1).
  p.WypelnijProstokat(0, 0, 2, 2);
  EXPECT_EQ(Piksel(p, 1, 1), Pomaranczowy);
  EXPECT_EQ(Piksel(p, 2, 1), Czarny);
}

TEST_F(PlotnoQt, LinesShowBothEndPixels) {
  TPlotnoQt p(200, 200);
  p.Pioro = {Czerwony, 1, TStylPiora::Ciagly, TKoncePiora::Plaskie};
  p.Linia(60, 70, 140, 70);
  EXPECT_EQ(Piksel(p, 60, 70), Czerwony);
  EXPECT_EQ(Piksel(p, 140, 70), Czerwony);
  EXPECT_EQ(Piksel(p, 59, 70), Czarny);
  EXPECT_EQ(Piksel(p, 141, 70), Czarny);
  p.Linia(10, 10, 20, 20);
  EXPECT_EQ(Piksel(p, 10, 10), Czerwony);
  EXPECT_EQ(Piksel(p, 20, 20), Czerwony);
  EXPECT_EQ(Piksel(p, 15, 15), Czerwony);
}

TEST_F(PlotnoQt, WideStrokesCoverTheirMiddle) {
  TPlotnoQt p(200, 200);
  p.Pioro = {Zielony, 2, TStylPiora::Ciagly, TKoncePiora::Plaskie};
  // An even width has no middle row: the stroke takes rows 69 and 70, the extra one above the
  // given y. The flat ends add nothing beyond x 60 and 140.
  p.Linia(60, 70, 140, 70);
  EXPECT_EQ(Piksel(p, 100, 69), Zielony);
  EXPECT_EQ(Piksel(p, 100, 70), Zielony);
  EXPECT_EQ(Piksel(p, 100, 71), Czarny);
  EXPECT_EQ(Piksel(p, 100, 68), Czarny);
  EXPECT_EQ(Piksel(p, 60, 70), Zielony);
  EXPECT_EQ(Piksel(p, 140, 70), Zielony);
  EXPECT_EQ(Piksel(p, 59, 70), Czarny);
  EXPECT_EQ(Piksel(p, 141, 70), Czarny);
  // Drawn upwards, so both end pixels must also be kept when the second point has the smaller
  // coordinate.
  p.Linia(30, 100, 30, 90);
  EXPECT_EQ(Piksel(p, 30, 90), Zielony);
  EXPECT_EQ(Piksel(p, 30, 100), Zielony);
  EXPECT_EQ(Piksel(p, 30, 101), Czarny);
  p.Pioro = {Czerwony, 3, TStylPiora::Ciagly, TKoncePiora::Okragle};
  p.Linia(20, 100, 60, 140);
  EXPECT_EQ(Piksel(p, 40, 120), Czerwony);
  EXPECT_EQ(Piksel(p, 20, 100), Czerwony);
  EXPECT_EQ(Piksel(p, 60, 140), Czerwony);
}

TEST_F(PlotnoQt, TextHasAnOpaqueBoxUnderASolidBrushOnly) {
  TPlotnoQt p(200, 50);
  p.Czcionka = {"Verdana", 10, true, 0xFFFFFF};
  p.Pedzel = {Czerwony, false};
  const TRozmiarTekstu r = p.RozmiarTekstu("MMM");
  EXPECT_GT(r.Szerokosc, 10);
  EXPECT_GE(r.Wysokosc, 13);
  p.Tekst(10, 10, "MMM");
  EXPECT_EQ(Piksel(p, 10, 10), Czerwony) << "the box starts at the anchor";
  EXPECT_EQ(Piksel(p, 10 + r.Szerokosc - 1, 10 + r.Wysokosc - 1), Czerwony);
  EXPECT_EQ(Piksel(p, 10 + r.Szerokosc, 10), Czarny);
  p.Pedzel.Przezroczysty = true;
  // Spaces leave no ink, so any colour here would come from the box. The first text's box starts
  // at y 10 and stays clear of row 32 while it is under 23 pixels high.
  p.Tekst(10, 30, "   ");
  EXPECT_EQ(Piksel(p, 12, 32), Czarny);
}

TEST_F(PlotnoQt, WindowsFacesMapToInstalledFacesOfSimilarWidth) {
  EXPECT_EQ(KrojZastepczy("Verdana"), "DejaVu Sans");
  EXPECT_EQ(KrojZastepczy("ARIAL"), "Liberation Sans");
  EXPECT_EQ(KrojZastepczy("Courier New"), "Liberation Mono");
  EXPECT_EQ(KrojZastepczy("Small fonts"), "DejaVu Sans Condensed");
  EXPECT_EQ(KrojZastepczy("Nieznany"), "DejaVu Sans");
  for (const char* k : {"Verdana", "Arial", "Courier New"}) {
    QFont f(KrojZastepczy(k));
    // QFontInfo reports the face Qt really matched, not the one asked for, so a missing font fails
    // here.
    EXPECT_EQ(QFontInfo(f).family(), KrojZastepczy(k)) << k << " is installed";
  }
}

TEST_F(PlotnoQt, BitmapsCopyOntoEachOther) {
  TPlotnoQt cel(50, 50);
  auto zrodlo = cel.UtworzBitmape(10, 10);
  zrodlo->Pedzel = {Zielony, false};
  zrodlo->WypelnijProstokat(0, 0, 10, 10);
  cel.Kopiuj(5, 5, *zrodlo);
  EXPECT_EQ(Piksel(cel, 5, 5), Zielony);
  EXPECT_EQ(Piksel(cel, 14, 14), Zielony);
  EXPECT_EQ(Piksel(cel, 15, 15), Czarny);
}

TEST_F(PlotnoQt, PolygonsCoverTheSamePixelsInEveryOrientation) {
  // A signal head with vertical, horizontal and 45-degree edges, turned and mirrored eight ways about
  // (100, 100): each turn must paint the turned pixels, outline in the pen and inside in the brush.
  const std::vector<TPunktCalk> glowica{{6, 5}, {6, -6}, {1, -1}, {-6, -1}, {-6, 0}, {1, 0}};
  // Bit 2 of k mirrors x first, then the low two bits count quarter turns. For k = 5, (6, 5)
  // becomes (-6, 5) and then (-5, -6).
  auto obroc = [](TPunktCalk p, int k) {
    if (k & 4) p.X = -p.X;
    for (int i = 0; i < (k & 3); ++i) p = {-p.Y, p.X};
    return p;
  };
  std::vector<std::vector<uint32_t>> wzor;  // pixels of turn 0, in its own frame
  for (int k = 0; k < 8; ++k) {
    TPlotnoQt p(200, 200);
    p.Pioro = {Zielony, 1};
    p.Pedzel = {Czerwony, false};
    std::vector<TPunktCalk> w;
    for (const TPunktCalk& q : glowica) {
      const TPunktCalk r = obroc(q, k);
      w.push_back({100 + r.X, 100 + r.Y});
    }
    p.Wielokat(w);
    for (int y = -8; y <= 8; ++y)
      for (int x = -8; x <= 8; ++x) {
        // The sample point is turned like the corners, so each turn compares with the same cell of
        // wzor. Turn 0 must run first because it fills wzor; the range of -8 to 8 leaves a margin
        // that catches stray pixels.
        const TPunktCalk r = obroc({x, y}, k);
        const uint32_t kolor = Piksel(p, 100 + r.X, 100 + r.Y);
        if (k == 0) {
          if (wzor.empty()) wzor.assign(17, std::vector<uint32_t>(17));
          wzor[y + 8][x + 8] = kolor;
        } else {
          EXPECT_EQ(kolor, wzor[y + 8][x + 8]) << "turn " << k << " at " << x << "," << y;
        }
      }
  }
  // Eight equally blank pictures would also match each other, so one outline and one inside pixel
  // are fixed here.
  EXPECT_EQ(wzor[5 + 8][6 + 8], Zielony) << "the corner at the bottom of a vertical edge";
  EXPECT_EQ(wzor[-3 + 8][4 + 8], Czerwony);
}

TEST_F(PlotnoQt, AWedgePointingWestKeepsItsLowerRightCorner) {
  TPlotnoQt p(900, 200);
  p.Pioro = {Zielony, 1};
  p.Pedzel = {Czerwony, false};
  p.Wielokat({{825, 173}, {825, 162}, {820, 167}, {820, 168}});
  EXPECT_EQ(Piksel(p, 825, 173), Zielony);
  EXPECT_EQ(Piksel(p, 825, 162), Zielony);
  EXPECT_EQ(Piksel(p, 823, 168), Czerwony);
  EXPECT_EQ(Piksel(p, 826, 173), Czarny);
  EXPECT_EQ(Piksel(p, 825, 174), Czarny);
  p.Pedzel.Przezroczysty = true;
  // Unlike Prostokat, a polygon includes its far corner: (30, 30) is painted.
  p.Wielokat({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
  EXPECT_EQ(Piksel(p, 20, 20), Czarny) << "a clear brush leaves the inside";
  EXPECT_EQ(Piksel(p, 30, 30), Zielony);
}

TEST_F(PlotnoQt, PolygonsOfAnySlopePaintExactlyTheirPixelSet) {
  TPlotnoQt p(120, 120);
  p.Pioro = {Zielony, 1};
  p.Pedzel = {Czerwony, false};
  const std::vector<TPunktCalk> w{{10, 12}, {97, 31}, {55, 103}, {40, 60}};
  p.Wielokat(w);
  std::vector<uint32_t> oczekiwane(120 * 120, Czarny);
  const TPikseleWielokata piksele = PikseleWielokata(w);
  for (const auto& pas : piksele.Wnetrze)
    for (int32_t x = pas.X1; x < pas.X2; ++x) oczekiwane[pas.Y * 120 + x] = Czerwony;
  // The outline is written after the inside so that the pen wins where both claim a pixel.
  for (const TPunktCalk& q : piksele.Obrys) oczekiwane[q.Y * 120 + q.X] = Zielony;
  // ASSERT stops at the first mismatch instead of reporting up to 14400 pixels.
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(Piksel(p, x, y), oczekiwane[y * 120 + x]) << x << "," << y;
}

}  // namespace
