// Graphic symbols and texts of the panel on the recording canvas.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/plotno_zapis.h"
#include "panel/symbole_rys.h"
#include "panel/teksty_rys.h"

namespace {

// Holds the core object and the recording canvas of one test. The view starts at cell (0, 0) and
// is 64 by 37 cells; at 32 px per cell, the largest zoom used here, 64 columns take 2048 px,
// exactly the canvas width.
struct Scena {
  explicit Scena(int32_t cellPx = 16) : plotno(2048, 2048), widok{0, 0, 64, 37, cellPx, 0.5f, 0.5f} {}
  Nastawnia n;
  TPlotnoZapis plotno;
  TWidokRysowania widok;

  // Tests set further fields through the returned reference in the same statement, before another
  // object is added.
  TObiekt& Dodaj(uint8_t typ, int32_t x = 3, int32_t y = 4, const std::string& tekst = "") {
    TObiekt& o = n.Obiekty.emplace_back();
    o.Typ = typ;
    o.PozycjaX = x;
    o.PozycjaY = y;
    o.Tekst = tekst;
    return o;
  }
  // Clears the recording before painting, so the result holds the operations of this paint alone.
  // The canvas keeps its last pen, brush and recording afterwards, and some tests look at those.
  std::vector<TOperacjaPlotna> Symbole() {
    plotno.Operacje.clear();
    KontekstRysowania k(plotno, widok, nullptr, false);
    RysujSymbole(n, k);
    return plotno.Operacje;
  }
  std::vector<TOperacjaPlotna> Teksty(uint32_t tlo = KolorTla) {
    plotno.Operacje.clear();
    KontekstRysowania k(plotno, widok, nullptr, false);
    RysujTeksty(n, k, tlo);
    return plotno.Operacje;
  }
};

TEST(RysowanieSymboli, KindsWithoutAShapeDrawNothing) {
  // These are the gaps between the groups of kinds, then values past the last group up to the
  // limit of uint8_t. The object also carries a text, which the symbol pass must not draw either.
  for (int32_t typ : {0, 8, 9, 19, 29, 39, 40, 100, 255}) {
    Scena s;
    s.Dodaj(static_cast<uint8_t>(typ), 3, 4, "none");
    EXPECT_TRUE(s.Symbole().empty()) << typ;
    EXPECT_FALSE(SymbolMaKsztalt(typ)) << typ;
  }
  for (int32_t typ = 1; typ <= 38; ++typ) {
    // The open end typ >= 30 is closed by the loop, so the last group is 30 to 38.
    const bool ma = (typ >= 1 && typ <= 7) || (typ >= 10 && typ <= 18) || (typ >= 20 && typ <= 28) || typ >= 30;
    EXPECT_EQ(SymbolMaKsztalt(typ), ma) << typ;
    if (!ma) continue;
    Scena s;
    s.Dodaj(static_cast<uint8_t>(typ));
    const auto ops = s.Symbole();
    EXPECT_FALSE(ops.empty()) << typ;
    // Everything is grey except the bar across the no-electrification sign.
    for (size_t i = 0; i < ops.size(); ++i)
      EXPECT_EQ(ops[i].Pioro.Kolor, typ == 38 && i + 1 == ops.size() ? KolorCzerwony : KolorSzary) << typ;
  }
}

TEST(RysowanieSymboli, SignalBoxOutlinesThenFills) {
  Scena s;
  s.Dodaj(1, 3, 4);
  const auto ops = s.Symbole();
  ASSERT_EQ(ops.size(), 4u);
  // At 16 px per cell, cell (3, 4) covers x 48..64 and y 64..80. The outline keeps the full width
  // but lies one pixel inside at top and bottom: 4 * 16 + 1 = 65 and 5 * 16 - 1 = 79.
  EXPECT_EQ(ops[0].Punkty, (std::vector<TPunktCalk>{{48, 65}, {64, 79}}));
  EXPECT_TRUE(ops[0].Pedzel.Przezroczysty);
  EXPECT_TRUE(ops[1].Pedzel.Przezroczysty);
  EXPECT_EQ(ops[2].Punkty, (std::vector<TPunktCalk>{{52, 69}, {60, 71}}));
  EXPECT_FALSE(ops[2].Pedzel.Przezroczysty);
  EXPECT_EQ(ops[2].Pedzel.Kolor, KolorSzary);
  EXPECT_FALSE(ops[3].Pedzel.Przezroczysty);
}

TEST(RysowanieSymboli, BufferStopStemWidensWithTheZoomTheBracketDoesNot) {
  // Controlled buffer stops (30-33) draw their stem last, 2 px widened to 4 at 32 px per cell; the
  // others (34-37) are 1 px throughout. Every stem runs from the cell centre to an edge of the cell.
  for (int32_t typ = 30; typ <= 37; ++typ) {
    SCOPED_TRACE(typ);
    Scena s(32);
    s.Dodaj(static_cast<uint8_t>(typ));
    const auto ops = s.Symbole();
    ASSERT_EQ(ops.size(), 4u);
    const bool kontrolowany = typ <= 33;
    // Kinds 34 to 37 draw their stem first, so its index is 0 there.
    const size_t trzon = kontrolowany ? 3 : 0;
    for (size_t i = 0; i < ops.size(); ++i)
      EXPECT_EQ(ops[i].Pioro.Grubosc, kontrolowany && i == trzon ? 4 : 1) << "op " << i;
    // The cell at (3, 4) spans 96..128 x 128..160 px; its centre is (112, 144).
    const TPunktCalk a = ops[trzon].Punkty[0], b = ops[trzon].Punkty[1];
    // The stem may be drawn in either direction, so the centre is accepted at either end and the
    // other end is the one tested against the cell edges.
    const bool odSrodka = a == TPunktCalk{112, 144} || b == TPunktCalk{112, 144};
    const TPunktCalk koniec = a == TPunktCalk{112, 144} ? b : a;
    EXPECT_TRUE(odSrodka) << OpisOperacji(ops[trzon]);
    EXPECT_TRUE(koniec.X == 96 || koniec.X == 128 || koniec.Y == 128 || koniec.Y == 160) << OpisOperacji(ops[trzon]);
  }
}

TEST(RysowanieSymboli, SymbolsOutsideTheScreenAreSkippedAndThePenIsLeftPlain) {
  Scena s;
  s.Dodaj(5, 65, 4);
  s.Dodaj(5, -1, 4);
  EXPECT_TRUE(s.Symbole().empty());
  // Column 64 and row 37 still count as on the screen, while 65 and -1 do not. The two earlier
  // objects are painted again here, so all four operations must come from this one.
  s.Dodaj(30, 64, 37);
  EXPECT_EQ(s.Symbole().size(), 4u);
  // Kind 30 has just used a widened pen. Left that way, it would thicken whatever is drawn next on
  // the same canvas.
  EXPECT_EQ(s.plotno.Pioro.Grubosc, 1);
  EXPECT_FALSE(s.plotno.Pedzel.Przezroczysty);
}

TEST(WygladTekstu, PrefixTable) {
  // A kolor of -1 means the object has no colour of its own. An own colour counts only for plain
  // text: the status and link rows pass one and still get the fixed colours. Plain text takes the
  // background handed in, plates and links bring their own.
  struct Przypadek {
    const char* tekst;
    bool tabliczka;
    int32_t kolor;
    const char* pokazany;
    uint32_t kolorTekstu, tlo;
  } przypadki[] = {
      {"Uwaga", true, -1, "Uwaga", 0x000000, 0x00A0FF},
      {"obraz:Stacja", true, -1, "obraz:Stacja", 0x000000, 0x00A0FF},  // a plate is never a link
      {"statuspost Dyżurny", false, 0x0000FF, "Dyżurny", 0x00FFFF, KolorTlaPotwierdzania},
      {"obraz:Stacja", false, -1, "Stacja", 0xFFFFFF, 0x802000},
      {"obraz>:Dalej", false, 0x00FF00, "Dalej >", 0xFFFFFF, 0x802000},
      {"<obraz:Wstecz", false, -1, "< Wstecz", 0xFFFFFF, 0x802000},
      {"Obraz:x", false, -1, "Obraz:x", 0x808080, KolorTlaPotwierdzania},  // prefixes keep their case
      {"statuspost", false, -1, "statuspost", 0x808080, KolorTlaPotwierdzania},
      {"peron 1", false, 0x00FFFF, "peron 1", 0x00FFFF, KolorTlaPotwierdzania},
      {"", false, -1, "", 0x808080, KolorTlaPotwierdzania},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    TObiekt o;
    o.Tekst = p.tekst;
    o.Tabliczka = p.tabliczka;
    o.Kolor = p.kolor;
    const TWygladTekstu w = WygladTekstu(o, KolorTlaPotwierdzania);
    EXPECT_EQ(w.Tekst, p.pokazany);
    EXPECT_EQ(w.Kolor, p.kolorTekstu);
    EXPECT_EQ(w.Tlo, p.tlo);
  }
}

TEST(RysowanieTekstow, DefaultFontAtEveryZoom) {
  for (int32_t cellPx : {16, 24, 32}) {
    Scena s(cellPx);
    s.Dodaj(0, 3, 4, "Peron");
    const auto ops = s.Teksty();
    ASSERT_EQ(ops.size(), 1u);
    const TOperacjaPlotna& t = ops[0];
    EXPECT_EQ(t.Tekst, "Peron");
    EXPECT_EQ(t.Czcionka.Kolor, KolorSzary);
    EXPECT_EQ(t.Czcionka.Nazwa, cellPx == 16 ? "Verdana" : "Arial");
    // nearbyint rounds halves to the even number in the default rounding mode: at 24 px per cell
    // 10.5 gives 10, at 32 px it gives 14.
    EXPECT_EQ(t.Czcionka.Rozmiar, cellPx == 16 ? 7 : static_cast<int32_t>(std::nearbyint(7.0 * cellPx / 16)));
    // An opaque box in the panel background, anchored one unit above the cell centre.
    EXPECT_FALSE(t.Pedzel.Przezroczysty);
    EXPECT_EQ(t.Pedzel.Kolor, KolorTla);
    const int32_t h = WysokoscCzcionkiPx(t.Czcionka.Rozmiar);
    // The centre of row 4 is at 4 * 16 + 8 = 72 for 16 px per cell, so the anchor is 71, scaled
    // with the zoom. Half the font height is then taken off to reach the top of the text.
    EXPECT_EQ(t.Punkty[0].Y, static_cast<int32_t>(std::nearbyint(71.0 * cellPx / 16)) - h / 2) << cellPx;
  }
}

TEST(RysowanieTekstow, AlignmentAndPlates) {
  Scena s;
  s.Dodaj(0, 3, 4, "ab").Wyrownanie = 1;
  s.Dodaj(0, 3, 6, "ab").Wyrownanie = -1;
  // The text would be a link on a plain object; the plate flag keeps the prefix in the text and
  // sets the plate's colours.
  s.Dodaj(0, 3, 8, "obraz:X").Tabliczka = 1;
  const auto ops = s.Teksty();
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].Punkty[0].X, 56);       // starts at the cell centre
  EXPECT_EQ(ops[1].Punkty[0].X, 56 - 10);  // ends there: two characters of 5 px
  EXPECT_EQ(ops[2].Tekst, "obraz:X");
  EXPECT_EQ(ops[2].Pedzel.Kolor, 0x00A0FFu);
  EXPECT_EQ(ops[2].Czcionka.Kolor, 0x000000u);
}

TEST(RysowanieTekstow, SizeTagIsHeldToAReadableRange) {
  // Points become pixels at 96 per inch, 12 * 96 / 72 = 16, and the result is held between 1 and
  // 128 and negated. The extreme integers make sure the conversion does not overflow before the
  // limit applies.
  struct Przypadek {
    int32_t rozmiar, czcionka;
  } przypadki[] = {
      {12, -16},  // 12 pt as a pixel height
      {10, -13},  // 13.33 rounds to 13
      {0, -1},
      {-7, -1},
      {INT_MIN, -1},
      {500, -128},
      {INT_MAX, -128},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rozmiar);
    EXPECT_EQ(RozmiarCzcionkiTekstu(p.rozmiar), p.czcionka);
    Scena s(32);
    s.Dodaj(0, 3, 4, "Duży").Rozmiar = p.rozmiar;
    const auto ops = s.Teksty();
    ASSERT_EQ(ops.size(), 1u);
    // The limit applies before the zoom: at 32 px per cell the 128 px maximum is drawn as 256, and
    // the minimum of 1 as 2.
    EXPECT_EQ(ops[0].Czcionka.Rozmiar, 2 * p.czcionka);  // scaled with the zoom
  }
}

TEST(RysowanieTekstow, WidthInCellsIsMeasuredOnce) {
  Scena s;
  s.Dodaj(0, 3, 4, "Peron pierwszy");  // 14 characters of 5 px = 70 px
  s.Dodaj(0, 3, 6, "a");                           // 5 px: under half a cell
  // Outside the screen, so it is not drawn and its width stays at 0.
  s.Dodaj(0, 70, 6, "outside");
  s.Teksty();
  EXPECT_EQ(s.n.Obiekty[0].SzerokoscTekstu, 4);  // 70 / 16 = 4.375
  EXPECT_EQ(s.n.Obiekty[1].SzerokoscTekstu, 0);
  EXPECT_EQ(s.n.Obiekty[2].SzerokoscTekstu, 0);
  // A later paint at another zoom keeps the first measure.
  Scena d(32);
  // The copies carry the measured widths along. The second object has 0, which counts as not
  // measured yet, so it is measured again in the next paint.
  d.n.Obiekty = s.n.Obiekty;
  d.n.Obiekty[1].Tekst = "abc";  // 3 x 11 px at 32 px per cell: now it rounds to one cell
  d.Teksty();
  // Measured anew it would be 14 * 11 = 154 px, and 154 / 32 = 4.8 would round to 5; the 4 shows
  // that the first value was kept.
  EXPECT_EQ(d.n.Obiekty[0].SzerokoscTekstu, 4);
  EXPECT_EQ(d.n.Obiekty[1].SzerokoscTekstu, 1);
}

TEST(RysowanieTekstow, OnlyTextObjectsInTheScreenAreDrawn) {
  Scena s;
  s.Dodaj(1, 3, 4, "none");
  s.Dodaj(0, 65, 4, "far right");
  s.Dodaj(0, 64, 37, "corner");
  EXPECT_EQ(s.Teksty().size(), 1u);
  // The recording is cleared only at the start of a paint, so the canvas still holds the texts of
  // the call above.
  EXPECT_EQ(s.plotno.Teksty(), std::vector<std::string>{"corner"});
}

}  // namespace
