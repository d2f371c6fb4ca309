/*
 * Exercises the drawing context that turns layout units, sixteen to a cell, into canvas pixels,
 * and the free functions for screen placement and plane geometry. A drawing test builds a Scena,
 * sets the pen, font or correction table, calls a draw method and reads back the operation its
 * recording canvas stored. The canvas pen and font are state the context borrows during a call, so
 * several tests compare the recorded operation with what the canvas holds afterwards. Corrections
 * come from a table looked up by zoom, angle and index. The placement and crossing functions are
 * called directly, without a recorded picture.
 */
#include "panel/kontekst_rysowania.h"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

#include "panel/geometria_plaska.h"
#include "panel/plotno_zapis.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using TTabela = std::array<int32_t, WierszePoprawek * KolumnyPoprawek>;

// The row is the cell size in pixels, not an array index, and the rows are stored one after
// another. The caller keeps both numbers within the table, as nothing is range-checked here.
void Ustaw(TTabela& t, int32_t wiersz, int32_t kolumna, int32_t v) {
  t[(wiersz - PierwszyWierszPoprawek) * KolumnyPoprawek + kolumna] = v;
}

// k is built from the three members above it, and members are initialised in declaration order, so
// k has to stay last. It reads tabela through a pointer at lookup time, which is why tests can
// still fill the table after construction.
struct Scena {
  explicit Scena(int32_t cellPx, int32_t originX = 0, int32_t originY = 0, bool x2 = false)
      : plotno(1024, 1024), widok{originX, originY, 64, 37, cellPx, 0.5f, 0.5f}, k(plotno, widok, tabela.data(), x2) {
    plotno.Pioro.Grubosc = 2;
  }
  TTabela tabela{};
  TPlotnoZapis plotno;
  TWidokRysowania widok;
  KontekstRysowania k;

  // Needs at least one recorded operation, since back() on an empty list is undefined. Returns a
  // copy, so the result stays valid when later drawing makes the list grow.
  TOperacjaPlotna Ostatnia() const { return plotno.Operacje.back(); }
};

TEST(KontekstRysowania, PixelsAreRoundedHalfToEvenAfterScalingAndTheOrigin) {
  struct Przypadek {
    int32_t cellPx, originX;
    float x;
    int32_t px;
  } przypadki[] = {
      {16, 0, 8.5f, 8},   // no scaling at 16; 8.5 rounds to the even 8
      {16, 0, 9.5f, 10},  // and 9.5 to 10
      {20, 0, 2.0f, 2},   // 20 * 2/16 = 2.5 -> 2
      {20, 0, 6.0f, 8},   // 7.5 -> 8
      {20, 1, 8.0f, -10}, // 10 minus one cell of origin
      {32, 2, 40.0f, 16}, // 80 - 64
  };
  for (const Przypadek& p : przypadki) {
    Scena s(p.cellPx, p.originX);
    // Both ends share the same x, so the line is vertical and diagonal snapping cannot disturb the
    // rounding under test. The zero indexes switch the corrections off.
    s.k.RysujLinie(0, 0, 0, 0, 0, p.x, 100, p.x, 100, 0);
    ASSERT_EQ(s.plotno.Operacje.size(), 1u);
    EXPECT_EQ(s.Ostatnia().Punkty[0].X, p.px) << "cell " << p.cellPx << " x " << p.x;
  }
}

// The lines start at (0, 0) and one unit is one pixel here, so the end point alone shows the
// difference between width and height. It is y that gives way: 10 by 11 becomes 10 by 10, and 10
// by 12 becomes 10 by 13.
TEST(KontekstRysowania, NearDiagonalLinesAreSnappedOntoOrAwayFromTheDiagonal) {
  struct Przypadek {
    float x2, y2;
    TPunktCalk koniec;
  } przypadki[] = {
      {10, 11, {10, 10}},  // one pixel off: onto the diagonal
      {10, 12, {10, 13}},  // two pixels off: away to three
      {10, 10, {10, 10}},  // a true diagonal stays
      {10, 14, {10, 14}},  // four off: not near
      {10, 0, {10, 0}},    // horizontal
  };
  for (const Przypadek& p : przypadki) {
    Scena s(16);
    s.k.RysujLinie(0, 0, 0, 0, 0, 0, 0, p.x2, p.y2, 0);
    EXPECT_EQ(s.Ostatnia().Punkty[1], p.koniec) << p.x2 << "," << p.y2;
    EXPECT_EQ(s.k.OstatniKoniecLinii, p.koniec);
  }
}

// The width is multiplied by the cell size over 16 and rounded half to even, but never shrinks
// below 16: a 2 px pen stays 2 at cell 10, and at 28 gives 2 * 28 / 16 = 3.5, so 4.
TEST(KontekstRysowania, LinesWidenWithTheZoomAboveSixteenUnlessTheWidthIsFixed) {
  struct Przypadek {
    int32_t cellPx, grubosc, wynik;
  } przypadki[] = {
      {10, 2, 2}, {16, 2, 2}, {20, 2, 2} /* 2.5 -> 2 */, {24, 2, 3}, {28, 2, 4} /* 3.5 -> 4 */,
      {32, 2, 4}, {20, 1, 1}, {24, 1, 2} /* 1.5 -> 2 */, {32, 1, 2},
  };
  for (const Przypadek& p : przypadki) {
    Scena s(p.cellPx);
    s.plotno.Pioro.Grubosc = p.grubosc;
    s.k.RysujLinie(0, 0, 0, 0, 0, 0, 8, 16, 8, 0);
    EXPECT_EQ(s.Ostatnia().Pioro.Grubosc, p.wynik) << "cell " << p.cellPx << " width " << p.grubosc;
    EXPECT_EQ(s.k.OstatniaGruboscLinii, p.wynik);
    EXPECT_EQ(s.plotno.Pioro.Grubosc, p.grubosc) << "the pen width is restored";

    // The same line again with only the flag changed: at cell 32 the recorded width is now 2
    // instead of 4. This relies on the pen having been restored, or the widened value would be
    // taken as the base.
    s.k.StalaGrubosc = true;
    s.k.RysujLinie(0, 0, 0, 0, 0, 0, 8, 16, 8, 0);
    EXPECT_EQ(s.Ostatnia().Pioro.Grubosc, p.grubosc);
  }
}

TEST(KontekstRysowania, HorizontalLinesHaveFlatCapsAndAllOthersRoundOnes) {
  Scena s(16);
  s.k.RysujLinie(0, 0, 0, 0, 0, 0, 1000, 50, 1000.05f, 0);  // equal within 0.0001 of the smaller y
  EXPECT_EQ(s.Ostatnia().Pioro.Konce, TKoncePiora::Plaskie);
  EXPECT_EQ(s.plotno.Pioro.Konce, TKoncePiora::Okragle) << "round caps are restored";
  // The allowed difference shrinks with y, to 0.001 here, so 0.01 is too much. Both ends still
  // round to pixel row 10, which shows that the caps are chosen from the unrounded coordinates.
  s.k.RysujLinie(0, 0, 0, 0, 0, 0, 10, 50, 10.01f, 0);
  EXPECT_EQ(s.Ostatnia().Pioro.Konce, TKoncePiora::Okragle);
  s.k.RysujLinie(0, 0, 0, 0, 0, 8, 0, 8, 16, 0);
  EXPECT_EQ(s.Ostatnia().Pioro.Konce, TKoncePiora::Okragle) << "vertical";
}

// A packed value holds two corrections, each stored with 100 added: the thousands for the long
// symbol, the remainder for the normal one, and a part of 0 means none. 98099 splits into 98 and
// 99, so -2 and -1; 99 has no thousands, so 0 and -1. Small values such as -2 or 50 are not packed
// and serve both symbols.
TEST(KontekstRysowania, PackedCorrectionsDecodeToTheLongOrTheNormalSymbolValue) {
  struct Przypadek {
    int32_t v, x2, normalny;
  } przypadki[] = {
      {-2, -2, -2}, {1, 1, 1}, {50, 50, 50}, {99, 0, -1}, {101, 0, 1}, {99000, -1, 0},
      {101000, 1, 0}, {99101, -1, 1}, {98099, -2, -1}, {99098, -1, -2},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(DekodujPoprawke(p.v, true), p.x2) << p.v;
    EXPECT_EQ(DekodujPoprawke(p.v, false), p.normalny) << p.v;
  }
}

TEST(KontekstRysowania, CorrectionsAreLookedUpByZoomAndAngle) {
  Scena s(16);
  Ustaw(s.tabela, 16, 74, -1);
  Ustaw(s.tabela, 17, 74, 2);
  Ustaw(s.tabela, 16, 100, 1);
  // An angle near 0 uses the row of the cell size, 16, and one near pi or -pi the row after it,
  // 17. Index 0 means no correction.
  EXPECT_EQ(s.k.LiczPoprawkePiksela(74, 0.05f), -1);
  EXPECT_EQ(s.k.LiczPoprawkePiksela(74, Pi - 0.05f), 2) << "near pi: the next row";
  EXPECT_EQ(s.k.LiczPoprawkePiksela(74, -Pi + 0.05f), 2);
  EXPECT_EQ(s.k.LiczPoprawkePiksela(74, 1.6f), 0) << "any other angle";
  EXPECT_EQ(s.k.LiczPoprawkePiksela(0, 0), 0);
  EXPECT_EQ(s.k.LiczPoprawkePiksela(100, 0), 1);

  // The line applies them after snapping, each only for a non-zero index.
  s.k.RysujLinie(0, 0, 0, 74, 0, 0, 8, 32, 8, 0);
  // The line runs at angle 0, so row 16 gives -1 for index 74 and the end moves from x 32 to 31.
  // The index for its y is 0, so y stays 8.
  EXPECT_EQ(s.Ostatnia().Punkty[1], (TPunktCalk{31, 8}));
}

TEST(KontekstRysowania, CorrectionLookupsOutsideTheTableGiveNoCorrection) {
  // Odd zooms below 10 or above 33, the companion row of 33, negative or too large indexes: all 0,
  // never a read beyond the table.
  for (int32_t cell : {1, 9, 34, 35, 100}) {
    Scena s(cell);
    // With every entry set to 1, a result of 0 proves that the lookup was refused and not that it
    // hit an empty entry.
    s.tabela.fill(1);
    EXPECT_EQ(s.k.LiczPoprawkePiksela(5, 0), 0) << cell;
    if (cell != 9) EXPECT_EQ(s.k.LiczPoprawkePiksela(5, Pi), 0) << cell;  // at 9 the pi row is row 10
  }
  Scena s(33);
  s.tabela.fill(1);
  EXPECT_EQ(s.k.LiczPoprawkePiksela(5, 0), 1);
  EXPECT_EQ(s.k.LiczPoprawkePiksela(5, Pi), 0) << "row 34 does not exist";
  // Index -1 at row 33 would still land inside the array, at the end of row 32, and read a 1. The
  // column therefore has to be checked by itself, not just the final offset.
  for (int32_t indeks : {-1, -51, 101, 102, 5000}) EXPECT_EQ(s.k.LiczPoprawkePiksela(indeks, 0), 0) << indeks;
  TPlotnoZapis p(10, 10);
  KontekstRysowania bezTabeli(p, TWidokRysowania{}, nullptr, false);
  EXPECT_EQ(bezTabeli.LiczPoprawkePiksela(5, 0), 0);
}

TEST(KontekstRysowania, LongSymbolCorrectionsFollowTheOption) {
  // Both scenes get the same packed entry and differ only in the last constructor argument: 99101
  // gives 99 - 100 = -1 for the long symbol and 101 - 100 = 1 for the normal one.
  Scena normalny(28), dlugi(28, 0, 0, true);
  Ustaw(normalny.tabela, 28, 21, 99101);
  Ustaw(dlugi.tabela, 28, 21, 99101);
  EXPECT_EQ(normalny.k.LiczPoprawkePiksela(21, 0), 1);
  EXPECT_EQ(dlugi.k.LiczPoprawkePiksela(21, 0), -1);
}

TEST(KontekstRysowania, PolygonsAreSnappedOnlyOutsideSixteenPixelsPerCell) {
  // A triangle whose slanted edge is one pixel off the diagonal.
  Scena s16(16);
  s16.k.RysujWielokat({{0, 0}, {10, 0}, {0, 11}}, 0, false, 0, 0);
  EXPECT_EQ(s16.Ostatnia().Punkty, (std::vector<TPunktCalk>{{0, 0}, {10, 0}, {0, 11}}));

  Scena s20(20);
  s20.k.RysujWielokat({{0, 0}, {16, 0}, {0, 17}}, 0, false, 0, 0);  // pixels (0,0) (20,0) (0,21)
  const auto pts = s20.Ostatnia().Punkty;
  ASSERT_EQ(pts.size(), 3u);
  // Vertex 1 comes first: its edge to (0, 21) is one pixel off, and moving it down by one puts
  // both of its edges off the near diagonals.
  EXPECT_EQ(pts[1], (TPunktCalk{20, 1}));
  // With vertex 1 at (20, 1) the slanted edge measures 20 by 20, a true diagonal, so nothing is
  // left to correct at this vertex.
  EXPECT_EQ(pts[2], (TPunktCalk{0, 21}));

  Scena bez(20);
  bez.k.RysujWielokat({{0, 0}, {16, 0}, {0, 17}}, 0, true, 0, 0);
  EXPECT_EQ(bez.Ostatnia().Punkty[2], (TPunktCalk{0, 21})) << "no snapping when asked";
}

TEST(KontekstRysowania, PolygonCorrectionsUseTwoIndexesPerVertex) {
  Scena s(16);
  Ustaw(s.tabela, 16, 11, 1);
  Ustaw(s.tabela, 16, 14, -1);
  // Starting from index 11, vertex 0 takes 11 for x and 12 for y, vertex 1 takes 13 and 14, and so
  // on. Entry 11 therefore moves the first x to 1, and entry 14 moves the second y to -1.
  s.k.RysujWielokat({{0, 0}, {8, 0}, {8, 8}}, 0, false, 0, 11);
  EXPECT_EQ(s.Ostatnia().Punkty, (std::vector<TPunktCalk>{{1, 0}, {8, -1}, {8, 8}}));
}

TEST(KontekstRysowania, StretchModesDoubleTheWidthRightAboutTheCentreOrLeft) {
  struct Przypadek {
    // The shape spans 10 to 20. Mode 1 keeps the left edge: 10 + 2 * 4 = 18. Mode 2 keeps the
    // centre 15: 15 - 2 * 1 = 13. Mode 3 keeps the right edge: 20 - 2 * 6 = 8. Mode 0 changes
    // nothing.
    int32_t tryb, x, wynik;
  } przypadki[] = {{0, 14, 14}, {1, 14, 18}, {2, 14, 13}, {3, 14, 8}, {1, 10, 10}, {3, 20, 20}, {2, 10, 5}};
  for (const Przypadek& p : przypadki) {
    int32_t x = p.x;
    KontekstRysowania::RozciagnijX(x, 10, 20, p.tryb);
    EXPECT_EQ(x, p.wynik) << "mode " << p.tryb << " x " << p.x;
  }
  Scena s(16);
  s.k.RysujProstokat(1, 10, 0, 20, 8);
  EXPECT_EQ(s.Ostatnia().Punkty, (std::vector<TPunktCalk>{{10, 0}, {30, 8}}));
}

TEST(KontekstRysowania, DotsAreSmallSquaresUpToNineteenPixelsAndEllipsesFromTwenty) {
  struct Przypadek {
    int32_t cellPx;
    TRodzajOperacji rodzaj;
    // r is the reach to the left and up, s to the right and down. At 28 the dot is 5 px across and
    // the odd pixel goes to the right and bottom.
    int32_t r, s;
  } przypadki[] = {
      {10, TRodzajOperacji::Prostokat, 1, 1}, {16, TRodzajOperacji::Prostokat, 1, 1},
      {19, TRodzajOperacji::Prostokat, 1, 1}, {20, TRodzajOperacji::Elipsa, 2, 2},
      {25, TRodzajOperacji::Elipsa, 2, 2},    {28, TRodzajOperacji::Elipsa, 2, 3},
      {32, TRodzajOperacji::Elipsa, 3, 3},
  };
  for (const Przypadek& p : przypadki) {
    Scena s(p.cellPx);
    // A pen unlike the dot's own 1 px pen, so that both the switch and the restoring show.
    s.plotno.Pioro.Grubosc = 3;
    s.k.RysujKropke(16, 16);
    const TPunktCalk c = s.k.Piksel(16, 16);
    const TOperacjaPlotna op = s.Ostatnia();
    EXPECT_EQ(op.Rodzaj, p.rodzaj) << p.cellPx;
    EXPECT_EQ(op.Punkty, (std::vector<TPunktCalk>{{c.X - p.r, c.Y - p.r}, {c.X + p.s, c.Y + p.s}})) << p.cellPx;
    EXPECT_EQ(op.Pioro.Grubosc, 1);
    EXPECT_EQ(s.plotno.Pioro.Grubosc, 3);
  }
}

TEST(KontekstRysowania, TextIsAlignedOnItsPointAndScaledInArialOutsideSixteen) {
  // The recording canvas gives each character 0.6 of the pixel height: "Verdana" 7 is 9 px high,
  // 5 px per character.
  Scena s(16);
  s.plotno.Czcionka = {"Verdana", 7, false, 0x808080};
  s.k.RysujTekst("ABCD", false, 100, 50, 0);  // 20 px wide
  EXPECT_EQ(s.Ostatnia().Punkty[0], (TPunktCalk{90, 46}));  // 50 - 9 div 2
  EXPECT_EQ(s.k.OstatniaSzerokoscTekstu, 20);
  s.k.RysujTekst("ABCD", false, 100, 50, 1);
  EXPECT_EQ(s.Ostatnia().Punkty[0].X, 100);
  // Alignment -1 ends the text at the point: 100 - 20 = 80. Had the mark counted, the width would
  // be 25 and the text would start at 75, so labels would jump as the mark comes and goes.
  s.k.RysujTekst("ABCD", true, 100, 50, -1);
  EXPECT_EQ(s.Ostatnia().Punkty[0].X, 80);
  EXPECT_EQ(s.Ostatnia().Tekst, "ABCD!") << "the mark hangs beyond the aligned text";
  EXPECT_EQ(s.k.OstatniaSzerokoscTekstu, 20);
  s.k.RysujTekst("ABC", false, 100, 50, 0);  // 15 px: 100 + round(-7.5) = 92
  EXPECT_EQ(s.Ostatnia().Punkty[0].X, 92);

  Scena z(32);
  z.plotno.Czcionka = {"Verdana", 7, true, 0x808080};
  z.k.RysujTekst("AB", false, 100, 50, 0);
  EXPECT_EQ(z.Ostatnia().Czcionka.Nazwa, "Arial");
  // 7 * 32 / 16 = 14. Name and size are replaced just for this call, while the bold setting
  // carries over.
  EXPECT_EQ(z.Ostatnia().Czcionka.Rozmiar, 14);
  EXPECT_TRUE(z.Ostatnia().Czcionka.Pogrubiona);
  EXPECT_EQ(z.plotno.Czcionka.Nazwa, "Verdana") << "restored";
  EXPECT_EQ(z.plotno.Czcionka.Rozmiar, 7);
  Scena piksele(20);
  piksele.plotno.Czcionka.Rozmiar = -13;  // a size given in pixels scales too: -16.25 -> -16
  piksele.k.RysujTekst("A", false, 0, 0, 0);
  EXPECT_EQ(piksele.Ostatnia().Czcionka.Rozmiar, -16);
}

TEST(KontekstRysowania, VisibilityIncludesOneCellBeyondTheRightAndBottomEdge) {
  Scena s(16, 64, 37);
  EXPECT_TRUE(s.k.WidocznyPunkt(64, 37));
  EXPECT_TRUE(s.k.WidocznyPunkt(128, 74));
  EXPECT_FALSE(s.k.WidocznyPunkt(129, 40));
  EXPECT_FALSE(s.k.WidocznyPunkt(63, 40));
  EXPECT_FALSE(s.k.WidocznyPunkt(70, 75));
  // One end in view is enough, here (70, 40); below, both ends lie outside.
  EXPECT_TRUE(s.k.WidocznyOdcinek(0, 0, 70, 40));
  EXPECT_FALSE(s.k.WidocznyOdcinek(0, 0, 63, 36));
}

TEST(KontekstRysowania, NameWithoutPrefixIsThePartAfterTheLastUnderscore) {
  EXPECT_EQ(NazwaBezPrefiksu("st_a_12"), "12");
  EXPECT_EQ(NazwaBezPrefiksu("Z12"), "Z12");
  EXPECT_EQ(NazwaBezPrefiksu("Z12_"), "");
  EXPECT_EQ(NazwaBezPrefiksu(""), "");
}

TEST(KontekstRysowania, ScreenTransformCentresSmallScreensAndScrollsLargeOnes) {
  // 64 x 37 cells at 16 px = 1024 x 592 in a 1224 x 756 box with a 64 px status bar: centred.
  TWidokRysowania w{0, 0, 64, 37, 16, 0.5f, 0.5f};
  int32_t x = 0, y = 0;
  PrzeliczNaEkran(64, 1224, 756, w, x, y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, (756 - 64) / 2 - 592 / 2 + 64);

  // At 32 px the layout (2048 x 1184) is larger: placed by the scroll fractions with half a cell margin.
  w.CellPx = 32;
  w.HFrac = 0.0f;
  w.VFrac = 1.0f;
  // The function adds the offset to the values passed in, so they are reset before each call.
  x = 0;
  y = 0;
  PrzeliczNaEkran(64, 1000, 700, w, x, y);
  // The overflow is 1080 by 580. Fraction 0 gives x = 500 - 1024 + 540 = 16, half a cell from the
  // left edge. Fraction 1 gives y = -500, so the layout ends at 684, 16 px above the bottom of the
  // box.
  const int32_t ovX = 2048 - 1000 + 32, ovY = 1184 - 636 + 32;
  EXPECT_EQ(x, 500 - 1024 + ovX / 2);
  EXPECT_EQ(y, 318 - 592 + 64 - ovY / 2);

  for (float f : {0.0f, 0.3f, 0.5f, 1.0f}) {
    w.HFrac = f;
    w.VFrac = 1 - f;
    // Going to the screen and back must return the same point, negative ones included, so both
    // functions have to round the scroll offset alike.
    int32_t px = 37, py = -5;
    PrzeliczNaEkran(64, 800, 600, w, px, py);
    PrzeliczZEkranu(64, 800, 600, w, px, py);
    EXPECT_EQ(px, 37);
    EXPECT_EQ(py, -5);
  }
}

TEST(KontekstRysowania, ACellSizeBelowOneNeverReachesThePrimitives) {
  for (int32_t cell : {0, -4}) {
    TPlotnoZapis p(100, 100);
    TWidokRysowania w{0, 0, 64, 37, cell, 0.5f, 0.5f};
    KontekstRysowania k(p, w, nullptr, false);
    EXPECT_EQ(k.CellPx, 1);
    k.RysujKropke(8, 8);
    k.RysujTekst("A", false, 8, 8, 0);
    int32_t x = 0, y = 0;
    // This function receives the raw view, not the context's corrected CellPx, so it has to apply
    // the lower limit itself: 64 cells at 1 px put the left edge 32 px from the centre.
    PrzeliczNaEkran(64, 800, 600, w, x, y);  // no division by zero, no overflow
    EXPECT_EQ(x, 400 - 32);
  }
}

TEST(GeometriaPlaska, AVerticalRoadCrossesAHorizontalTrack) {
  double x = 0, y = 0;
  // A vertical line has no finite slope, so it is tried both as the first and as the second
  // segment.
  ASSERT_TRUE(ZnajdzPrzeciecie(100, 0, 100, 200, 0, 50, 300, 50, x, y));
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 50);
  ASSERT_TRUE(ZnajdzPrzeciecie(0, 50, 300, 50, 100, 0, 100, 200, x, y)) << "and the reverse";
  EXPECT_DOUBLE_EQ(x, 100);
  EXPECT_DOUBLE_EQ(y, 50);
  EXPECT_TRUE(SprawdzPrzeciecieOdcinkow(100, 0, 100, 200, 0, 50, 300, 50));
  EXPECT_TRUE(SprawdzPrzeciecieOdcinkow(0, 50, 300, 50, 100, 0, 100, 200));
}

TEST(GeometriaPlaska, ParallelAndDisjointSegmentsDoNotCross) {
  double x = 0, y = 0;
  EXPECT_FALSE(ZnajdzPrzeciecie(0, 0, 0, 10, 5, 0, 5, 10, x, y)) << "two verticals";
  EXPECT_FALSE(ZnajdzPrzeciecie(0, 0, 10, 10, 0, 5, 10, 15, x, y)) << "parallel";
  ASSERT_TRUE(ZnajdzPrzeciecie(0, 0, 10, 10, 0, 10, 10, 0, x, y));
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_TRUE(SprawdzPrzeciecieOdcinkow(0, 0, 10, 10, 0, 10, 10, 0));
  // The segments only touch, at (10, 0), the very end of the first one, and that counts as
  // crossing.
  EXPECT_TRUE(SprawdzPrzeciecieOdcinkow(0, 0, 10, 0, 10, -5, 10, 5)) << "bounds included";
  EXPECT_FALSE(SprawdzPrzeciecieOdcinkow(0, 0, 10, 0, 11, -5, 11, 5)) << "beyond the end";
}

}  // namespace
