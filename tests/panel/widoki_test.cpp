/*
 * Drives the panel's click, scroll and resize handlers directly on an in-memory Nastawnia and
 * reads its fields back. A handler takes a window index: -1 is the main window, 0 and up are the
 * extra ones in OknaPulpitu, which hold their own screen, zoom and scroll state. A zoom click
 * stores the zoom for the current screen and asks for the bars through OnUlozPaski, which Okna
 * answers with imgPulpitResize; that call turns box size and scroll fraction into bar visibility,
 * page and position. Screen counts are set before a window is opened, since the window copies them
 * at that moment.
 */
#include "panel/widoki.h"

#include <gtest/gtest.h>

#include "model/nastawnia.h"
#include "panel/obrazy.h"
#include "panel/okna_pulpitu.h"

namespace {

// A main window whose paint box is W x H at (0, 0), with bars 16 px thick; the bars are laid out by
// the core's handler whenever the core asks, as the real window does.
struct Okna {
  Nastawnia n;
  int32_t W = 500, H = 400;
  std::vector<int32_t> ulozone;  // windows whose bars were laid out, in order
  Okna() {
    // The handler captures this, so an Okna has to stay where it was built: the handler in a copy
    // would still lay out the bars of the original.
    n.OnUlozPaski = [this](int32_t i) {
      ulozone.push_back(i);
      imgPulpitResize(n, i, 0, 0, W, H, 16, 16);
    };
  }
};

TEST(Powiekszenie, LadderOfPlusAndMinus) {
  struct Przypadek {
    int32_t c, poPlus, poMinus;
  };
  // Plus adds 2 below 16 and 4 from 16, and does nothing from 32 up. Minus takes 2 off 11 to 16
  // and 4 off 17 and more, and does nothing at 10 or less. On odd sizes the two do not undo each
  // other: 15 goes up to 17, but 17 goes down to 13.
  constexpr Przypadek przypadki[] = {
      // the even ladder and its ends
      {10, 12, 10}, {12, 14, 10}, {14, 16, 12}, {16, 20, 14}, {20, 24, 16}, {24, 28, 20}, {28, 32, 24}, {32, 32, 28},
      // odd sizes from the layout or the window-layout file
      {9, 11, 9}, {11, 13, 9}, {13, 15, 11}, {15, 17, 13}, {17, 21, 13}, {21, 25, 17}, {25, 29, 21}, {29, 33, 25},
      {33, 33, 29},
      // sizes off the ladder step by the same rules
      {18, 22, 14}, {34, 34, 30}, {8, 10, 8}, {-5, -3, -5},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(KratkaPoPlus(p.c), p.poPlus) << p.c;
    EXPECT_EQ(KratkaPoMinus(p.c), p.poMinus) << p.c;
  }
}

// The upper stop looks at the size before the step, not after it: 30 is below 32, so it still
// gains 4 and lands on 34, where the fifth click leaves it.
TEST(Powiekszenie, EighteenClimbsPastTheCorrectionTableAndStops) {
  Okna o;
  o.n.RozmiarKratki = 18;
  std::vector<int32_t> kolejne;
  for (int i = 0; i < 5; ++i) {
    btnZoomPClick(o.n, -1);
    kolejne.push_back(o.n.RozmiarKratki);
  }
  EXPECT_EQ(kolejne, (std::vector<int32_t>{22, 26, 30, 34, 34}));
}

TEST(Powiekszenie, AtEitherEndNothingChangesButTheZoomIsStoredAndTheBarsReLaid) {
  for (const auto& [c, plus] : {std::pair{10, false}, std::pair{32, true}}) {
    Okna o;
    // A screen other than the default (0, 0), so the stored X shows that the zoom is filed under
    // the current screen.
    o.n.BiezacyObraz = {1, 0};
    o.n.RozmiarKratki = c;
    o.n.ZadanieRysowania = 0;
    plus ? btnZoomPClick(o.n, -1) : btnZoomMClick(o.n, -1);
    EXPECT_EQ(o.n.RozmiarKratki, c);
    ASSERT_EQ(o.n.PowiekszeniaObrazow.size(), 1u);
    EXPECT_EQ(o.n.PowiekszeniaObrazow[0].X, 1);
    EXPECT_EQ(o.n.PowiekszeniaObrazow[0].Skala, c);
    EXPECT_EQ(o.ulozone, std::vector<int32_t>{-1});
    EXPECT_EQ(o.n.ZadanieRysowania, 1);
  }
}

TEST(Powiekszenie, AZoomBelowOneIsNeverStored) {
  Okna o;
  o.n.RozmiarKratki = -5;
  btnZoomPClick(o.n, -1);
  ZapiszPowiekszenie(o.n, 0, 0, 0);
  EXPECT_TRUE(o.n.PowiekszeniaObrazow.empty());
  ZapiszPowiekszenie(o.n, 0, 0, 12);
  ZapiszPowiekszenie(o.n, 0, 0, 14);
  ASSERT_EQ(o.n.PowiekszeniaObrazow.size(), 1u) << "a screen keeps one zoom";
  EXPECT_EQ(o.n.PowiekszeniaObrazow[0].Skala, 14);
}

TEST(Powiekszenie, ReturningToAScreenRestoresItsZoom) {
  Okna o;
  o.n.LiczbaObrazow = {2, 1};
  btnZoomMClick(o.n, -1);  // (0, 0) at 14
  Button7Click(o.n, -1);   // (1, 0) has no zoom of its own: it keeps 14
  EXPECT_EQ(o.n.RozmiarKratki, 14);
  btnZoomPClick(o.n, -1);
  btnZoomPClick(o.n, -1);  // (1, 0) at 20
  Button1Click(o.n, -1);
  EXPECT_EQ(o.n.RozmiarKratki, 14);
  Button7Click(o.n, -1);
  EXPECT_EQ(o.n.RozmiarKratki, 20);
}

TEST(UstawObraz, RecordsThenOperatorZoomsThenWhatTheViewHad) {
  struct Przypadek {
    const char* opis;
    std::vector<TObraz> obrazy;
    std::vector<TPowiekszenieObrazu> powiekszenia;
    int32_t kratka, wiersze, kolumny;
  };
  const TObraz inny{1, 0, "inny", 10, 10, 30, 1};
  // A record lists columns before rows, while UstawObraz takes rows before columns: 40, 30 in a
  // record comes out as wiersze 30 and kolumny 40. The last number of a record decides whether its
  // zoom is used.
  const Przypadek przypadki[] = {
      {"nothing for the screen: the view keeps its values", {inny}, {{1, 0, 28}}, 14, 20, 50},
      {"a short record sets the size only", {{0, 0, "krótki", 40, 30, 24, 0}}, {}, 14, 30, 40},
      {"a full record sets the size and the zoom", {{0, 0, "pełny", 40, 30, 24, 1}}, {}, 24, 30, 40},
      {"the last record wins", {{0, 0, "a", 40, 30, 24, 1}, inny, {0, 0, "b", 70, 35, 12, 1}}, {}, 12, 35, 70},
      {"the operator's zoom overrides the record's", {{0, 0, "a", 40, 30, 24, 1}}, {{0, 0, 32}}, 32, 30, 40},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia n;
    n.Obrazy = p.obrazy;
    n.PowiekszeniaObrazow = p.powiekszenia;
    int32_t kratka = 14, wiersze = 20, kolumny = 50;
    // Index 7 names no window of this fresh Nastawnia, so the call only updates the three values
    // in place.
    UstawObraz(n, 0, 0, 7, kratka, wiersze, kolumny);
    EXPECT_EQ(kratka, p.kratka) << p.opis;
    EXPECT_EQ(wiersze, p.wiersze) << p.opis;
    EXPECT_EQ(kolumny, p.kolumny) << p.opis;
  }
}

TEST(UstawObraz, ReLaysTheBarsOfAnExistingWindowOnly) {
  Okna o;
  OtworzOknoPulpitu(o.n);
  o.ulozone.clear();
  int32_t k = 16, w = 37, c = 64;
  // Window 0 is the one just opened; 1 is past the end of the list and -2 is below the main
  // window's index, so neither reaches the handler.
  for (int32_t indeks : {-1, 0, 1, -2}) UstawObraz(o.n, 0, 0, indeks, k, w, c);
  EXPECT_EQ(o.ulozone, (std::vector<int32_t>{-1, 0}));
}

TEST(Strzalki, OneScreenAcrossStaysAtOneOfOne) {
  Okna o;
  Button1Click(o.n, -1);
  Button7Click(o.n, -1);
  EXPECT_EQ(o.n.BiezacyObraz, (TPunkt{0, 0}));
  EXPECT_EQ(PodpisKolumny(o.n), "1/1");
  EXPECT_EQ(PodpisWiersza(o.n), "1/1");
}

TEST(Strzalki, HeldWithinTheScreensWithTheirOrigins) {
  Okna o;
  o.n.LiczbaObrazow = {3, 2};
  o.n.RozmiarBazowy = {50, 30};
  OtworzOknoPulpitu(o.n);
  for (int32_t indeks : {-1, 0}) {
    TWidokPulpitu& w = *WidokOkna(o.n, indeks);
    Button1Click(o.n, indeks);
    Button8Click(o.n, indeks);
    EXPECT_EQ(w.BiezacyObraz, (TPunkt{0, 0}));
    // Four steps over three columns: the last two have no effect. The origin is the screen times
    // the base size, 2 * 50 = 100 and 1 * 30 = 30.
    for (int i = 0; i < 4; ++i) Button7Click(o.n, indeks);
    Button9Click(o.n, indeks);
    Button9Click(o.n, indeks);
    EXPECT_EQ(w.BiezacyObraz, (TPunkt{2, 1})) << indeks;
    EXPECT_EQ(w.PoczatekObrazu, (TPunkt{100, 30})) << indeks;
    EXPECT_EQ(PodpisKolumny(w), "3/3");
    EXPECT_EQ(PodpisWiersza(w), "2/2");
  }
  EXPECT_EQ(o.n.OknaPulpitu[0]->BiezacyObraz, (TPunkt{2, 1})) << "each window moves its own view";
}

TEST(PaskiPrzewijania, ABarShowsWhenTheScreenExceedsTheBoxByMoreThanOneCell) {
  struct Przypadek {
    int32_t kolumny, kratka, W;
    float ulamek;
    bool widoczny;
    int32_t pageSize, position;
  };
  // The bar range is 500. PageSize is the visible share of it, 500 / 1024 * 500 = 244, and
  // Position is the fraction of what remains, 256 * 0.5 = 128. A hidden bar keeps the page it had,
  // 0 here, so its middle is 250. At 1007 px the bar appears because 1024 - 1007 = 17 exceeds one
  // 16 px cell.
  constexpr Przypadek przypadki[] = {
      {64, 16, 1024, 0.5f, false, 0, 250},  // fits
      {64, 16, 1008, 0.5f, false, 0, 250},  // one cell over: still no bar
      {64, 16, 1007, 0.5f, true, 492, 4},   // round(1007 / 1024 * 500), round(8 * 0.5)
      {64, 16, 500, 0.5f, true, 244, 128},
      {64, 16, 500, 0.3f, true, 244, 77},   // round(256 * 0.3)
      {64, 32, 500, 1.0f, true, 122, 378},
  };
  for (const Przypadek& p : przypadki) {
    Okna o;
    o.W = p.W;
    o.n.RozmiarWidoku = {p.kolumny, 10};
    o.n.RozmiarKratki = p.kratka;
    o.n.Przewiniecie.X = p.ulamek;
    const TMiejscaPaskow m = imgPulpitResize(o.n, -1, 0, 0, p.W, 400, 16, 17);
    const TPasekPrzewijania& h = o.n.ScrollBarH;
    EXPECT_EQ(h.Widoczny != 0, p.widoczny) << p.W;
    EXPECT_EQ(h.PageSize, p.pageSize) << p.W;
    EXPECT_EQ(h.Position, p.position) << p.W;
    if (p.widoczny) {
      // The fraction is written back from the rounded position: 0.3 becomes 77 / 256, about
      // 0.3008, so the next layout with the same page gives 77 again.
      EXPECT_FLOAT_EQ(o.n.Przewiniecie.X, static_cast<float>(p.position) / (500 - p.pageSize));
    }
    // The unequal thicknesses, 16 for the horizontal bar and 17 for the vertical one, would expose
    // a swap. Places are returned for a hidden bar too.
    EXPECT_EQ(m.H, (TProstokat{0, 400 - 16, p.W - 17, 16}));
    EXPECT_EQ(m.V, (TProstokat{p.W - 17, 0, 17, 400 - 16}));
    EXPECT_FALSE(o.n.ScrollBarV.Widoczny) << "160 px of rows fit in 400";
  }
}

TEST(PaskiPrzewijania, PositionKeptWhileThePageStaysAndCentredWhenTheBarGoes) {
  Okna o;
  o.n.RozmiarKratki = 32;  // 64 x 37 cells: 2048 x 1184 px in 500 x 400
  imgPulpitResize(o.n, -1, 0, 0, 500, 400, 16, 16);
  ScrollBarHChange(o.n, -1, 40);
  // The vertical page is round(400 / 1184 * 500) = 169, so 2000 is cut to 331.
  ScrollBarVChange(o.n, -1, 2000);
  EXPECT_EQ(o.n.ScrollBarV.Position, 500 - o.n.ScrollBarV.PageSize) << "held within the range";
  EXPECT_FLOAT_EQ(o.n.Przewiniecie.Y, 1.0f);
  imgPulpitResize(o.n, -1, 0, 0, 500, 400, 16, 16);
  EXPECT_EQ(o.n.ScrollBarH.Position, 40);
  EXPECT_FLOAT_EQ(o.n.Przewiniecie.X, 40.0f / (500 - 122));
  // 64 cells of 4 px take 256 px and fit in 500. The hidden bar keeps its page of 122, so its
  // middle is 378 / 2 = 189 and not 250.
  o.n.RozmiarKratki = 4;
  imgPulpitResize(o.n, -1, 0, 0, 500, 400, 16, 16);
  EXPECT_FALSE(o.n.ScrollBarH.Widoczny);
  EXPECT_EQ(o.n.ScrollBarH.Position, (500 - 122) / 2);
}

TEST(PaskiPrzewijania, AFullPageGivesTheMiddleNotADivisionByZero) {
  // The values are visibility, page and position. The fraction is position / (500 - page); page
  // 500 makes the divisor 0 and page 600 makes it negative, and both give 0.5.
  EXPECT_FLOAT_EQ(UlamekPaska({1, 500, 0}), 0.5f);
  EXPECT_FLOAT_EQ(UlamekPaska({1, 600, 0}), 0.5f);
  EXPECT_FLOAT_EQ(UlamekPaska({1, 0, 500}), 1.0f);
  EXPECT_FLOAT_EQ(UlamekPaska({1, 100, 0}), 0.0f);
}

TEST(PaskiPrzewijania, TheRecorderHidesTheMainBarsAndPulpitBringsThemBack) {
  Okna o;
  o.n.RozmiarKratki = 32;
  OtworzOknoPulpitu(o.n);
  o.n.OknaPulpitu[0]->RozmiarKratki = 32;
  imgPulpitResize(o.n, -1, 0, 0, 500, 400, 16, 16);
  imgPulpitResize(o.n, 0, 0, 0, 500, 400, 16, 16);
  ScrollBarHChange(o.n, -1, 40);
  ScrollBarVChange(o.n, -1, 100);
  // Copies, not references, so the bars after the return are compared with their state before the
  // recorder was shown.
  const TPasekPrzewijania h = o.n.ScrollBarH, v = o.n.ScrollBarV;

  Button11Click(o.n);
  EXPECT_EQ(o.n.RejestratorWidoczny, 1);
  EXPECT_FALSE(o.n.ScrollBarH.Widoczny);
  EXPECT_FALSE(o.n.ScrollBarV.Widoczny);
  EXPECT_EQ(o.n.ScrollBarH.Position, 40) << "positions kept under the recorder";
  EXPECT_EQ(o.n.ScrollBarV.Position, 100);
  imgPulpitResize(o.n, 0, 0, 0, 500, 400, 16, 16);
  EXPECT_TRUE(o.n.OknaPulpitu[0]->ScrollBarH.Widoczny) << "an extra window has no recorder";

  o.n.ZadanieRysowania = 0;
  Button10Click(o.n);
  EXPECT_EQ(o.n.RejestratorWidoczny, 0);
  EXPECT_EQ(o.n.ScrollBarH, h);
  EXPECT_EQ(o.n.ScrollBarV, v);
  EXPECT_EQ(o.n.ZadanieRysowania, 1);
}

TEST(OknaPulpitu, ANewWindowShowsWhatTheMainWindowShowsAndAClosedOneComesBackAsItWas) {
  Okna o;
  o.n.LiczbaObrazow = {3, 1};
  o.n.BiezacyObraz = {2, 0};
  o.n.PoczatekObrazu = {128, 0};
  o.n.RozmiarWidoku = {40, 30};
  o.n.RozmiarKratki = 24;
  // Off centre, so the 0.5 expected below shows that a new window is centred instead of taking the
  // main window's scroll.
  o.n.Przewiniecie = {0.1f, 0.9f};
  std::vector<int32_t> pokazane;
  o.n.OnPokazOkno = [&](int32_t i) { pokazane.push_back(i); };
  EXPECT_EQ(OtworzOknoPulpitu(o.n), 0);
  const TOknoPulpitu& w = *o.n.OknaPulpitu[0];
  EXPECT_EQ(w.LiczbaObrazow, o.n.LiczbaObrazow);
  EXPECT_EQ(w.BiezacyObraz, o.n.BiezacyObraz);
  EXPECT_EQ(w.PoczatekObrazu, o.n.PoczatekObrazu);
  EXPECT_EQ(w.RozmiarWidoku, o.n.RozmiarWidoku);
  EXPECT_EQ(w.RozmiarKratki, 24);
  EXPECT_EQ(w.Przewiniecie, (TPunktF{0.5f, 0.5f}));
  EXPECT_EQ(w.Widoczne, 1);

  EXPECT_EQ(OtworzOknoPulpitu(o.n), 1);
  o.n.OknaPulpitu[0]->Widoczne = 0;  // closed by the operator
  // Moves the main window to (1, 0). If reopening copied the main view again, window 0 would no
  // longer be at (2, 0).
  Button1Click(o.n, -1);
  EXPECT_EQ(OtworzOknoPulpitu(o.n), 0) << "the closed window comes back instead of a new one";
  EXPECT_EQ(o.n.OknaPulpitu.size(), 2u);
  EXPECT_EQ(o.n.OknaPulpitu[0]->BiezacyObraz, (TPunkt{2, 0})) << "with its own view";
  EXPECT_EQ(pokazane, (std::vector<int32_t>{0, 1, 0}));
}

TEST(UkladOkna, MainWindowStripAsTheFormLaysItOut) {
  const TUkladOknaGlownego u = UkladOknaGlownego(1024, 656);
  EXPECT_EQ(u.imgPulpit, (TProstokat{0, 0, 1024, 615}));
  EXPECT_EQ(u.pnlRejestrator, u.imgPulpit);
  const int32_t gora = 622;
  // Lefts are measured from the right edge, except for Button12, which stands 13 px past the width
  // of Panel2. The division is whole: 1024 / 3 = 341, so Panel2 is 261 wide and Button12 starts at
  // 274.
  const std::pair<TProstokat, int32_t> lewe[] = {
      {u.Button1, 1024 - 472}, {u.Button7, 1024 - 448}, {u.Button8, 1024 - 424}, {u.Button9, 1024 - 400},
      {u.btnZoomP, 1024 - 368}, {u.btnZoomM, 1024 - 344}, {u.Button10, 1024 - 312}, {u.Button11, 1024 - 208},
      {u.Button13, 1024 - 104}, {u.Button12, 1024 / 3 - 75 - 5 + 13},
  };
  for (const auto& [r, left] : lewe) {
    EXPECT_EQ(r.Left, left);
    EXPECT_EQ(r.Top, gora);
  }
  EXPECT_EQ(u.Panel2.Width, 1024 / 3 - 75 - 5);
  EXPECT_EQ(u.Edit1.Width, u.Panel2.Width - 2);
  EXPECT_EQ((std::pair{u.Label8.Left, u.Label8.Top}), (std::pair{1024 - 496, 656 - 36}));
  EXPECT_EQ((std::pair{u.Label9.Left, u.Label9.Top}), (std::pair{1024 - 496, 656 - 21}));
  const TUkladPaskaOkna e = UkladPaskaOkna(1024);
  EXPECT_EQ(e.Panel3.Left, 1024 - e.Panel3.Width - 8);
  EXPECT_EQ(e.Button12.Left, e.Panel2.Width + 13);
}

}  // namespace
