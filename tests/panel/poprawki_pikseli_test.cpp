/*
 * Checks the table of pixel corrections from both sides. One test fills the table and reads its
 * cells directly, the other asks a drawing context for corrections, which it looks up by cell
 * size, index, angle and the long-symbol option.
 */
#include "panel/poprawki_pikseli.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/nastawnia.h"
#include "panel/kontekst_rysowania.h"
#include "panel/plotno_zapis.h"

namespace {

TEST(PoprawkiPikseli, TheFixedCellsAreWrittenAndEverythingElseIsCleared) {
  Nastawnia n;
  n.PoprawkiPikseli[5][5] = 7;  // left over from before: cleared
  WypelnijPoprawkiPikseli(n);
  // Rows are numbered from 10, so v(16, 74) reads PoprawkiPikseli[6][74], and v(15, 5) is the cell
  // dirtied above.
  const auto v = [&](int32_t wiersz, int32_t kolumna) { return n.PoprawkiPikseli[wiersz - 10][kolumna]; };
  EXPECT_EQ(v(16, 74), -1);
  EXPECT_EQ(v(16, 75), -1);
  EXPECT_EQ(v(17, 91), 1);
  EXPECT_EQ(v(32, 75), -1);
  EXPECT_EQ(v(10, 52), 99000);
  EXPECT_EQ(v(10, 64), -1);
  EXPECT_EQ(v(28, 21), 101);
  EXPECT_EQ(v(28, 32), -1);
  EXPECT_EQ(v(15, 5), 0);
  int32_t ustawione = 0;
  for (const auto& wiersz : n.PoprawkiPikseli)
    for (int32_t k : wiersz) ustawione += k != 0;
  EXPECT_EQ(ustawione, 34) << "the cells of rows 10, 16, 17, 28 and 32";
}

TEST(PoprawkiPikseli, ThePrimitivesReadThemByZoomAngleAndSymbolOption) {
  Nastawnia n;
  WypelnijPoprawkiPikseli(n);
  TPlotnoZapis p(100, 100);
  const auto poprawka = [&](int32_t cell, int32_t indeks, float kat, bool x2) {
    KontekstRysowania k(p, TWidokRysowania{0, 0, 64, 37, cell, 0.5f, 0.5f}, n.PoprawkiPikseli[0].data(), x2);
    return k.LiczPoprawkePiksela(indeks, kat);
  };
  EXPECT_EQ(poprawka(16, 74, 0, false), -1);
  EXPECT_EQ(poprawka(16, 91, std::numbers::pi_v<float>, false), 1) << "row 17 serves 16 px at pi";
  // The same cell, holding 99000, gives -1 with long symbols on and 0 with them off.
  EXPECT_EQ(poprawka(10, 52, 0, true), -1);
  EXPECT_EQ(poprawka(10, 52, 0, false), 0);
  EXPECT_EQ(poprawka(28, 21, 0, false), 1);
  EXPECT_EQ(poprawka(28, 28, 0, false), -1);
  EXPECT_EQ(poprawka(20, 74, 0, false), 0);
}

}  // namespace
