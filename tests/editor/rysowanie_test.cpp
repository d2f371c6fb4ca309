// The editor's drawing: what it derives in the model first, which cells it shows, the colours it picks,
// and what it draws, seen on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogi_testowe.h"
#include "editor/rysowanie_edytora.h"
#include "panel/plotno_zapis.h"

using namespace edytor;

namespace {

// A switch at cell (1, 5) with its common end to the left, the plus leg straight on and the minus
// leg one row down. Callers vary the speeds and skews; the shift of (2, -3) pixels is unlike any
// skew offset, so the two can be told apart in a sum.
TZwWk Zwrotnica(int32_t vplus, int32_t vminus, bool skos12, bool skos13) {
  TZwWk z;
  z.WspolnyX = 0, z.WspolnyY = 5, z.PozycjaX = 1, z.PozycjaY = 5, z.PlusX = 2, z.PlusY = 5, z.MinusX = 2, z.MinusY = 6;
  z.Vplus = vplus, z.Vminus = vminus, z.Skos12 = skos12, z.Skos13 = skos13;
  z.PrzesunieciePozycji = {2, -3};
  return z;
}

TEST(PrzygotujRysowanie, PrzesunieciaSkosowIWykolejnice) {
  struct TPrzypadek {
    const char* Opis;
    TZwWk Z;
    bool RysujSkosy;
    TPunkt RysMinus, RysPlus;
    bool Skos12, Skos13;
  };
  // Skew and shift add up: with the shift's x of 2, 1:2 gives 2 - 8 = -6 and 1:3 gives 2 - 10 =
  // -8, while y and the plus leg carry the shift alone. A switch with either speed at 0 is a
  // derailer, and both orders of the speeds are tried.
  const TPrzypadek przypadki[] = {
      {"1:2: the minus leg's end moves 8 toward the common side", Zwrotnica(160, 40, true, false), true, {-6, -3},
       {2, -3}, true, false},
      {"1:3 moves it 10", Zwrotnica(160, 40, false, true), true, {-8, -3}, {2, -3}, false, true},
      {"no skew: only the shift", Zwrotnica(160, 40, false, false), true, {2, -3}, {2, -3}, false, false},
      {"skews not drawn: no offsets at all", Zwrotnica(160, 40, true, false), false, {0, 0}, {0, 0}, true, false},
      {"a derailer loses its skew when skews are drawn", Zwrotnica(20, 0, true, false), true, {2, -3}, {2, -3}, false,
       false},
      {"a derailer keeps it while they are not", Zwrotnica(0, 20, false, true), false, {0, 0}, {0, 0}, false, true},
  };
  for (const auto& p : przypadki) {
    TEdytor e;
    e.RysujSkosy = p.RysujSkosy;
    e.ZwrotniceWk = {p.Z};
    PrzygotujRysowanie(e);
    // The offsets are read back from the model, because PrzygotujRysowanie stores them in the
    // switch itself and may also clear its skew flags.
    const TZwWk& z = e.ZwrotniceWk[0];
    EXPECT_EQ(z.RysMinus, p.RysMinus) << p.Opis;
    EXPECT_EQ(z.RysPlus, p.RysPlus) << p.Opis;
    EXPECT_EQ(z.RysPozycja, (p.RysujSkosy ? TPunkt{2, -3} : TPunkt{})) << p.Opis;
    EXPECT_EQ(z.Skos12, p.Skos12) << p.Opis;
    EXPECT_EQ(z.Skos13, p.Skos13) << p.Opis;
  }
  // With the common end right of the switch point the leg moves the other way.
  TEdytor e;
  TZwWk z = Zwrotnica(160, 40, true, false);
  // The common end now lies at column 3, right of the switch point at column 1. With the shift
  // cleared, only the skew's 8 pixels remain, with their sign turned.
  z.WspolnyX = 3;
  z.PrzesunieciePozycji = {};
  e.ZwrotniceWk = {z};
  PrzygotujRysowanie(e);
  EXPECT_EQ(e.ZwrotniceWk[0].RysMinus, (TPunkt{8, 0}));
}

TEST(PrzygotujRysowanie, NaprzeciwKoncaTylkoZIe104) {
  TEdytor e = ModelZLinii({
      "sygn K 3 0 2 0 1 0 0 0 0 1 0 2 none 0 0 0 0 0 0 0 0 0",  // train end facing left
      "sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0",  // train start facing right, head to head
      "sygn M 0 1 1 1 2 1 0 1 0 1 0 2 none 0 0 0 0 0 0 0 0 0",  // a shunting start is never marked
  });
  PrzygotujRysowanie(e);
  // Signal K at (2, 0) and signal S at (1, 0) face each other from neighbouring cells, yet only
  // the end is marked and not the start.
  EXPECT_TRUE(e.Sygnaly[0].NaprzeciwKonca);
  EXPECT_FALSE(e.Sygnaly[1].NaprzeciwKonca);
  EXPECT_FALSE(e.Sygnaly[2].NaprzeciwKonca);
  // The same model is prepared again with the mark already set, so this fails if the mark is
  // merely not set anew instead of being cleared.
  e.Ustawienia.SymbSygnKPIe104 = false;
  PrzygotujRysowanie(e);
  EXPECT_FALSE(e.Sygnaly[0].NaprzeciwKonca);
}

TEST(PunktWidoczny, PrawaIDolnaGranicaWylaczone) {
  TEdytor e;
  // The view starts one default screen of 80 by 34 cells in. It covers columns 80 to 159 and rows
  // 34 to 67, and 80 + 80 = 160 is the first column outside.
  e.PoczatekObrazu = {80, 34};
  const struct {
    int32_t X, Y;
    bool Widoczny;
  } punkty[] = {{80, 34, true}, {159, 67, true}, {160, 34, false}, {80, 68, false}, {79, 40, false}, {100, 33, false}};
  for (const auto& p : punkty) EXPECT_EQ(PunktWidoczny(e, p.X, p.Y), p.Widoczny) << p.X << "," << p.Y;
  // One end inside the view is enough: (0, 0) is outside and (80, 34) is its first cell. In the
  // next line both ends are outside.
  EXPECT_TRUE(OdcinekWidoczny(e, 0, 0, 80, 34));
  EXPECT_FALSE(OdcinekWidoczny(e, 0, 0, 160, 34));
}

TEST(KolorOdcinka, WedlugObwoduZajetosciISkosow) {
  struct TPrzypadek {
    const char* Opis;
    std::string NazwaIT;
    bool Skos, RysujSkosy;
    std::string Zajety;
    uint32_t Kolor;
  };
  // The name "ct" is tested before the preview, so it stays orange even as the previewed circuit.
  // Names are compared without regard to case: "it1" marks It1 red. A skew that is not drawn shows
  // as light green, with or without a circuit.
  const TPrzypadek przypadki[] = {
      {"uncontrolled", "", false, true, "", Paleta::Szary},
      {"uncontrolled, skew not drawn", "", true, false, "", Paleta::JasnaZielen},
      {"controlled", "It1", false, true, "", Paleta::Szary},
      {"preview of its circuit, by the name key", "It1", false, true, "it1", Paleta::Czerwony},
      {"a circuit named ct is orange whatever is previewed", "CT", false, true, "CT", Paleta::Pomaranczowy},
      {"controlled, skew not drawn", "It1", true, false, "It2", Paleta::JasnaZielen},
  };
  for (const auto& p : przypadki) {
    TEdytor e;
    e.RysujSkosy = p.RysujSkosy;
    e.ZajetyOdcinek = p.Zajety;
    TOdcinek o;
    o.NazwaIT = p.NazwaIT;
    o.Skos13 = p.Skos;
    EXPECT_EQ(KolorOdcinka(e, o), p.Kolor) << p.Opis;
  }
  // A switch with only a shift keeps its normal colour when controlled; uncontrolled it is marked.
  TEdytor e;
  // With skews off the helper's shift of (2, -3) is not drawn either, and that is what the light
  // green marks on a switch without a circuit.
  e.RysujSkosy = false;
  TZwWk z = Zwrotnica(160, 40, false, false);
  z.NazwaIT = "Iz1";
  EXPECT_EQ(KolorZwrotnicy(e, z), Paleta::Szary);
  z.NazwaIT.clear();
  EXPECT_EQ(KolorZwrotnicy(e, z), Paleta::JasnaZielen);
}

// Looks for an operation with exactly these points in this order and this pen colour. Pen width,
// pen style and brush are not compared, so a test that cares about them must check them itself.
bool Zawiera(const TPlotnoZapis& p, TRodzajOperacji rodzaj, std::vector<TPunktCalk> punkty, uint32_t kolor) {
  return std::any_of(p.Operacje.begin(), p.Operacje.end(), [&](const TOperacjaPlotna& op) {
    return op.Rodzaj == rodzaj && op.Punkty == punkty && op.Pioro.Kolor == kolor;
  });
}

TEST(Przerysuj, SiatkaObrysGrafikaZaznaczenieIPunktyKlikniec) {
  // The base area is 4 by 3 cells of 16 pixels, hence 64 by 48. The second graphic at (9, 9) lies
  // outside it, though its pixels from 144 would still fall on the canvas in x.
  TEdytor e = ModelZLinii({"ekrany 1 1 0 0 4 3", "obj 6 1 1 none", "obj 6 9 9 none"});
  e.Obiekty[0].Zaznaczony = true;
  e.PunktyKlikniec[0] = {2, 0};
  TPlotnoZapis p(200, 100);
  Przerysuj(e, p);
  // Grid lines of the base area only, their end pixel left out.
  EXPECT_TRUE(Zawiera(p, TRodzajOperacji::Linia, {{16, 0}, {16, 47}}, Paleta::Siatka));
  // The row line at 2 * 16 = 32 ends at 63, one short of the area's width. The line at x = 64 must
  // be missing, as the area's right edge belongs to the outline rectangle.
  EXPECT_TRUE(Zawiera(p, TRodzajOperacji::Linia, {{0, 32}, {63, 32}}, Paleta::Siatka));
  EXPECT_FALSE(Zawiera(p, TRodzajOperacji::Linia, {{64, 0}, {64, 47}}, Paleta::Siatka));
  EXPECT_TRUE(Zawiera(p, TRodzajOperacji::Prostokat, {{0, 0}, {64, 48}}, Paleta::Obrys));
  // Graphic 6 at (1, 1); the one outside the view is not drawn.
  EXPECT_TRUE(Zawiera(p, TRodzajOperacji::Prostokat, {{16, 17}, {32, 31}}, Paleta::Szary));
  // The place where graphic 6 would appear in cell (9, 9), by the same rule as above: from 9 * 16
  // = 144 across the cell, one pixel in at top and bottom.
  EXPECT_FALSE(Zawiera(p, TRodzajOperacji::Prostokat, {{144, 145}, {160, 159}}, Paleta::Szary));
  EXPECT_TRUE(Zawiera(p, TRodzajOperacji::Prostokat, {{17, 17}, {32, 32}}, Paleta::Blekit));
  // Searched by its points alone, cell (2, 0) being 32 to 48, so that a wrong style or colour
  // fails on its own line below. The ASSERT keeps the iterator from being used when nothing was
  // found.
  const auto kwadrat = std::find_if(p.Operacje.begin(), p.Operacje.end(), [](const TOperacjaPlotna& op) {
    return op.Rodzaj == TRodzajOperacji::Prostokat && op.Punkty == std::vector<TPunktCalk>{{32, 0}, {48, 16}};
  });
  ASSERT_NE(kwadrat, p.Operacje.end());
  EXPECT_EQ(kwadrat->Pioro.Styl, TStylPiora::Kropki);
  EXPECT_EQ(kwadrat->Pioro.Kolor, Paleta::Blekit);

  // Without the grid no grid line is drawn.
  e.PokazSiatke = false;
  // A new canvas, since the first one still holds the grid lines recorded before.
  TPlotnoZapis bez(200, 100);
  Przerysuj(e, bez);
  EXPECT_FALSE(Zawiera(bez, TRodzajOperacji::Linia, {{16, 0}, {16, 47}}, Paleta::Siatka));
}

TEST(Przerysuj, TekstyZeZnacznikamiIRodzajamiLaczy) {
  // What is drawn differs from what is stored: the "statuspost_" prefix goes and leaves yellow
  // text, "<obraz:" turns into "< " in white, underscores become blanks, and tags in brackets are
  // cut off after setting colour and alignment.
  TEdytor e = ModelZLinii({"obj 0 2 2 statuspost_Stacja", "obj 0 3 3 <obraz:B", "obj 0 4 4 Peron_1[c=y][a=l]"});
  TPlotnoZapis p(400, 400);
  Przerysuj(e, p);
  std::vector<std::pair<std::string, uint32_t>> teksty;
  for (const auto& op : p.Tylko(TRodzajOperacji::Tekst)) teksty.emplace_back(op.Tekst, op.Czcionka.Kolor);
  EXPECT_EQ(teksty, (std::vector<std::pair<std::string, uint32_t>>{
                        {"Stacja", Paleta::Zolty}, {"< B", Paleta::Bialy}, {"Peron 1", Paleta::Zolty}}));
  // Left-aligned: the text starts at the cell's centre.
  EXPECT_EQ(p.Tylko(TRodzajOperacji::Tekst)[2].Punkty[0].X, 16 * 4 + 8);
}

TEST(Przerysuj, EtykietaPrzejazduWCzcionceRysunku) {
  // A station crossing sets only the font's colour, so its label keeps the picture's small font.
  TEdytor e;
  e.PokazSiatke = false;
  e.Przejazdy.push_back({});
  TPrzejazd& p = e.Przejazdy.back();
  // Only "P1" of this text reaches the picture; the "km_" prefix is left out of the label.
  p.Opis = "km_P1", p.Koniec1X = 2, p.Koniec1Y = 3, p.Koniec2X = 6, p.Koniec2Y = 3;
  TPlotnoZapis plotno(300, 300);
  Przerysuj(e, plotno);
  // Counted, because the checks inside the loop would pass unnoticed if no label were drawn, and a
  // second label would be an error too.
  int etykiety = 0;
  for (const TOperacjaPlotna& o : plotno.Operacje)
    if (o.Rodzaj == TRodzajOperacji::Tekst && o.Tekst == "P1") {
      ++etykiety;
      EXPECT_EQ(o.Czcionka.Nazwa, "Small fonts");
      EXPECT_EQ(o.Czcionka.Rozmiar, 6);
      EXPECT_EQ(o.Czcionka.Kolor, Paleta::Szary);
    }
  EXPECT_EQ(etykiety, 1);
}

}  // namespace

namespace {

TEST(Przerysuj, ZnacznikiTekstuWspolneZNastawnia) {
  // "[c=y]" alone: an empty text in yellow; a size tag held to the panel's largest font.
  TEdytor e = ModelZLinii({"obj 0 1 1 [c=y]", "obj 0 2 2 Duzy[s=5000]"});
  // The shown text and its colour are already worked out when the line is read, before anything is
  // drawn.
  EXPECT_EQ(e.Obiekty[0].TekstWyswietlany, "");
  // Yellow with red in the lowest byte, so the order is blue, green, red from the top; read as RGB
  // the same number would be cyan.
  EXPECT_EQ(e.Obiekty[0].Kolor, 0x00FFFF);
  TPlotnoZapis p(200, 200);
  Przerysuj(e, p);
  const auto teksty = p.Tylko(TRodzajOperacji::Tekst);
  // The empty text still counts as a drawing operation, so the sized one is second.
  ASSERT_EQ(teksty.size(), 2u);
  EXPECT_EQ(teksty[1].Tekst, "Duzy");
  // A negative size is a height in pixels: 96 * 96 / 72 = 128.
  EXPECT_EQ(teksty[1].Czcionka.Rozmiar, -128);  // 96 points at 96 dots per inch
}

}  // namespace

namespace {

TEST(Przerysuj, SkosnyOdcinekWDwochKawalkachAlboProstyIZaznaczony) {
  // The two ends lie three rows apart, so the section has a slope to draw: two pieces when skews
  // are drawn, a single line when they are not.
  TEdytor e = ModelZLinii({"odc It1 none 0 6 1 6 6 3 7 3 0 0 0 160 160 0 0 2"});
  e.PokazNumeryTorow = false;
  auto linieOdcinka = [&](uint32_t kolor) {
    TPlotnoZapis p(400, 200);
    Przerysuj(e, p);
    int32_t n = 0;
    // Adds 1 for each line that has both the wanted colour and the width of 2, which leaves out
    // thinner lines such as the grid. The lambda holds the model by reference, so turning skews
    // off below takes effect in the next call.
    for (const auto& op : p.Tylko(TRodzajOperacji::Linia)) n += op.Pioro.Kolor == kolor && op.Pioro.Grubosc == 2;
    return n;
  };
  EXPECT_EQ(linieOdcinka(Paleta::Szary), 2);
  e.RysujSkosy = false;
  EXPECT_EQ(linieOdcinka(Paleta::JasnaZielen), 1);
}

}  // namespace

namespace {

TEST(Przerysuj, WykolejnicaBelkaObokToruPoStronieNogiBezPredkosci) {
  TEdytor e = ModelZLinii({"zw none Wk1 none none 1 2 2 2 3 2 3 1 20 0"});
  e.PokazNumeryZw = false;
  TPlotnoZapis p(200, 200);
  Przerysuj(e, p);
  const auto wielokaty = p.Tylko(TRodzajOperacji::Wielokat);
  ASSERT_EQ(wielokaty.size(), 1u);
  // The switch point's cell (2, 2) has its centre at (40, 40). The beam lies at y 35 to 36, above
  // the track, because the leg with speed 0 goes up to row 1.
  EXPECT_EQ(wielokaty[0].Punkty, (std::vector<TPunktCalk>{{44, 35}, {35, 35}, {35, 36}, {44, 36}}));
  EXPECT_EQ(wielokaty[0].Pedzel.Kolor, Paleta::Szary);
}

}  // namespace

namespace {

// The operations of one colour, as short texts, in the order they were drawn.
std::vector<std::string> OperacjeWKolorze(const TPlotnoZapis& p, uint32_t kolor) {
  std::vector<std::string> w;
  for (const auto& op : p.Operacje) {
    // Text is matched by its font colour as well, since the pen set at that moment may have
    // another colour.
    if (op.Pioro.Kolor == kolor || (op.Rodzaj == TRodzajOperacji::Tekst && op.Czcionka.Kolor == kolor)) {
      w.push_back(OpisOperacji(op));
    }
  }
  return w;
}

// Builds an expected operation and turns it into text with the same OpisOperacji as the recorded
// ones. The comparison thus covers points, text, pen, brush and font in one string.
std::string Op(TRodzajOperacji rodzaj, std::vector<TPunktCalk> punkty, const std::string& tekst, const TPioro& pioro,
               const TPedzel& pedzel, const TCzcionka& czcionka) {
  TOperacjaPlotna op;
  op.Rodzaj = rodzaj, op.Punkty = std::move(punkty), op.Tekst = tekst;
  op.Pioro = pioro, op.Pedzel = pedzel, op.Czcionka = czcionka;
  return OpisOperacji(op);
}

TEST(Przerysuj, PrzejazdSSPBelkamiKropkamiIOpisemWKolejnosci) {
  // Pen, brush and font are the same for every expected operation, so a setting changed along the
  // way would show as a difference even where the points are right.
  const TPioro szare{Paleta::Szary, 2};
  const TPedzel tlo{Paleta::Tlo, false};
  const TCzcionka male{"Small fonts", 6, false, Paleta::Szary};
  // The recording canvas's "Small fonts" 6: characters 5 px wide, 8 px high.
  auto linia = [&](TPunktCalk a, TPunktCalk b) { return Op(TRodzajOperacji::Linia, {a, b}, "", szare, tlo, male); };
  auto kropka = [&](int32_t x, int32_t y) { return Op(TRodzajOperacji::Prostokat, {{x - 1, y - 1}, {x + 1, y + 1}}, "", szare, tlo, male); };
  // Takes the label's centre. "P1" is 2 * 5 = 10 wide and 8 high, so its top left corner lies 5 to
  // the left and 4 up.
  auto opis = [&](int32_t x, int32_t y) { return Op(TRodzajOperacji::Tekst, {{x - 5, y - 4}}, "P1", szare, tlo, male); };
  struct TPrzypadek {
    const char* Opis;
    int32_t K1X, K1Y, K2X, K2Y;
    std::vector<std::string> Operacje;
  };
  // Ends are drawn from cell centres: (2, 3) is 2 * 16 + 8 = 40 and 3 * 16 + 8 = 56. The label's
  // centre lies 16 pixels above its end, as from (104, 56) to (104, 40). The order of the
  // operations is part of what is expected.
  const TPrzypadek przypadki[] = {
      {"left to right: the label over end 2, whose dot lies nearer the road",
       2, 3, 6, 3,
       {linia({40, 56}, {104, 56}), linia({104, 50}, {104, 61}), opis(104, 40), kropka(108, 52),
        linia({39, 61}, {39, 50}), kropka(36, 61)}},
      {"downwards: the label over end 1",
       3, 2, 3, 6,
       {linia({56, 40}, {56, 104}), linia({50, 39}, {61, 39}), opis(56, 24), kropka(52, 36),
        linia({61, 104}, {50, 104}), kropka(61, 108)}},
  };
  for (const auto& p : przypadki) {
    TEdytor e;
    e.PokazSiatke = false;
    e.PrzejazdySz.push_back({});
    TPrzejazdSz& s = e.PrzejazdySz.back();
    s.Opis = "km_P1", s.Koniec1X = p.K1X, s.Koniec1Y = p.K1Y, s.Koniec2X = p.K2X, s.Koniec2Y = p.K2Y;
    TPlotnoZapis plotno(300, 300);
    Przerysuj(e, plotno);
    EXPECT_EQ(OperacjeWKolorze(plotno, Paleta::Szary), p.Operacje) << p.Opis;
  }
}

}  // namespace

namespace {

// A canvas whose text height follows the letters, as a face measured by its glyphs would: "A" is
// 9 px high, every other text 15 px.
class TPlotnoWysokosciLiter : public TPlotnoZapis {
 public:
  using TPlotnoZapis::TPlotnoZapis;
  // The width still comes from the base canvas, 5 * 5 = 25 for "Blok1"; only the height is
  // replaced.
  TRozmiarTekstu RozmiarTekstu(const std::string& tekst) override {
    TRozmiarTekstu r = TPlotnoZapis::RozmiarTekstu(tekst);
    r.Wysokosc = tekst == "A" ? 9 : 15;
    return r;
  }
};

TEST(Przerysuj, NazwaBlokadyWysrodkowanaNaWysokosciLiteryA) {
  struct TPrzypadek {
    int32_t Orientacja;
    TPunktCalk Tekst;  // top left: the centre less half the width (25) and half the height of "A" (9)
  };
  // Halves are cut to whole numbers, 25 / 2 = 12 and 9 / 2 = 4. Centring on the name's own height
  // of 15 would take off 7 and put the text 3 pixels higher.
  const TPrzypadek przypadki[] = {{0, {87 - 12, 103 - 4}}, {1, {71 - 12, 87 - 4}}};
  for (const auto& p : przypadki) {
    TEdytor e;
    e.BLinie.push_back({});
    e.BLinie.back().Nazwa = "Blok1", e.BLinie.back().PozycjaX = 5, e.BLinie.back().PozycjaY = 5;
    e.BLinie.back().Orientacja = p.Orientacja;
    TPlotnoWysokosciLiter plotno(300, 300);
    Przerysuj(e, plotno);
    const auto teksty = plotno.Tylko(TRodzajOperacji::Tekst);
    ASSERT_EQ(teksty.size(), 1u) << p.Orientacja;
    EXPECT_EQ(teksty[0].Tekst, "Blok1");
    EXPECT_EQ(teksty[0].Punkty[0], p.Tekst) << p.Orientacja;
    EXPECT_EQ(teksty[0].Pedzel, (TPedzel{Paleta::Tlo, false}));
  }
}

TEST(Przerysuj, TlokPodDlugimSymbolemK1) {
  struct TPrzypadek {
    const char* Opis;
    bool Dlugie, Manewrowy;
    int32_t PrzedX, PrzedY, ZaX, ZaY;
    bool Tlo;
  };
  const TPrzypadek przypadki[] = {
      {"long symbols, to the right", true, true, 3, 4, 5, 4, true},
      {"long symbols, to the left", true, true, 5, 4, 3, 4, true},
      {"long symbols, upwards: not stretched", true, true, 4, 5, 4, 3, false},
      {"normal symbols", false, true, 3, 4, 5, 4, false},
      {"a train start only (K2) is not given one", true, false, 3, 4, 5, 4, false},
  };
  for (const auto& p : przypadki) {
    TEdytor e;
    e.PokazSiatke = false;
    e.Ustawienia.SymbSygnX2 = p.Dlugie;
    e.Sygnaly.push_back({});
    TSygn& s = e.Sygnaly.back();
    s.Nazwa = "A", s.PozycjaX = 4, s.PozycjaY = 4, s.PrzedX = p.PrzedX, s.PrzedY = p.PrzedY, s.ZaX = p.ZaX,
    s.ZaY = p.ZaY;
    // The train start is on in every case, so the shunting start alone decides between K1 and K2.
    s.StartPoc = true, s.StartMan = p.Manewrowy;
    TPlotnoZapis plotno(300, 300);
    Przerysuj(e, plotno);
    // The plate in the background colour, from the reference point (71.5, 71.5) - (14, 7) to + (14, 7),
    // drawn before the head.
    const auto plyta = std::find_if(plotno.Operacje.begin(), plotno.Operacje.end(), [](const TOperacjaPlotna& op) {
      return op.Rodzaj == TRodzajOperacji::Prostokat && op.Pioro.Kolor == Paleta::Tlo;
    });
    EXPECT_EQ(plyta != plotno.Operacje.end(), p.Tlo) << p.Opis;
    // Cases without a plate are done once its absence is confirmed; going on would read through
    // the end iterator.
    if (plyta == plotno.Operacje.end()) continue;
    // Halves go to the even number: 57.5 gives 58 and 64.5 gives 64, then 85.5 gives 86 and 78.5
    // gives 78.
    EXPECT_EQ(plyta->Punkty, (std::vector<TPunktCalk>{{58, 64}, {86, 78}})) << p.Opis;
    EXPECT_EQ(plyta->Pedzel, (TPedzel{Paleta::Tlo, false})) << p.Opis;
    const auto glowica = std::find_if(plotno.Operacje.begin(), plotno.Operacje.end(),
                                      [](const TOperacjaPlotna& op) { return op.Pioro.Kolor == Paleta::Szary; });
    // Positions in the record are the drawing order. A plate drawn after the head would cover it.
    EXPECT_LT(plyta - plotno.Operacje.begin(), glowica - plotno.Operacje.begin()) << p.Opis;
  }
}

}  // namespace

namespace {

// The one text of a picture (its top left corner and brush).
TOperacjaPlotna JedynyTekst(const TPlotnoZapis& p) {
  const auto teksty = p.Tylko(TRodzajOperacji::Tekst);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value. Without a text
  // an empty operation goes back, and a caller's at(0) on its points then throws instead of
  // reading past the end.
  EXPECT_EQ(teksty.size(), 1u);
  return teksty.empty() ? TOperacjaPlotna{} : teksty[0];
}

TEST(Przerysuj, NazwaZwrotnicyZPrzesunieciemTylkoGdySkosyRysowane) {
  // Draws a lone switch and gives the corner of its name, so the cases can be compared with each
  // other and not with fixed pixels.
  auto nazwa = [](bool rysujSkosy, TPunkt przesuniecie) {
    TEdytor e;
    e.PokazSiatke = false;
    e.RysujSkosy = rysujSkosy;
    TZwWk z = Zwrotnica(160, 40, false, false);
    z.Nazwa = "Z1";
    z.PrzesunieciePozycji = przesuniecie;
    e.ZwrotniceWk = {z};
    TPlotnoZapis p(200, 200);
    Przerysuj(e, p);
    return JedynyTekst(p).Punkty.at(0);
  };
  const TPunktCalk bez = nazwa(true, {});
  // Drawn shifted, the name goes with the symbol; with skews off the symbol stays on the grid, and so
  // does its name.
  EXPECT_EQ(nazwa(true, {16, -8}), (TPunktCalk{bez.X + 16, bez.Y - 8}));
  EXPECT_EQ(nazwa(false, {16, -8}), bez);
}

TEST(Przerysuj, NazwaWykolejnicyNaTleRysunku) {
  TEdytor e = ModelZLinii({"zw none Wk1 none none 1 2 2 2 3 2 3 1 20 0"});
  TPlotnoZapis p(200, 200);
  Przerysuj(e, p);
  const TOperacjaPlotna t = JedynyTekst(p);
  EXPECT_EQ(t.Tekst, "Wk1");
  EXPECT_EQ(t.Pedzel, (TPedzel{Paleta::Tlo, false}));
}

TEST(Przerysuj, KoniecSygnaluBlokadyCiemnyTakzeZAPO) {
  // A train end of a block signal is a K5c wedge: dark grey with or without an APO symbol naming it;
  // drawn for an overview repeater it is grey.
  for (const bool apo : {false, true}) {
    TEdytor e;
    e.PokazSiatke = false;
    e.Sygnaly.push_back({});
    TSygn& s = e.Sygnaly.back();
    s.Nazwa = "S2", s.PozycjaX = 4, s.PozycjaY = 4, s.PrzedX = 3, s.PrzedY = 4, s.ZaX = 5, s.ZaY = 4;
    s.KoniecPoc = true, s.Typ = 2;
    if (apo) {
      e.BLinie.push_back({});
      // The block names the signal as its first one; from that OznaczSygnAPO derives SygnalAPO on
      // the signal.
      e.BLinie.back().TypSBL = 3, e.BLinie.back().SygnalPierwszy = "S2", e.BLinie.back().PozycjaX = 10;
    }
    e.Powtarzacze.push_back({});
    TPowt& r = e.Powtarzacze.back();
    r.Nazwa = "S2", r.Pogladowy = true, r.PozycjaX = 8, r.PozycjaY = 4, r.PrzedX = 7, r.PrzedY = 4, r.ZaX = 9;
    r.ZaY = 4;
    OznaczSygnAPO(e);
    // Makes sure that the two rounds really differ in the mark, as the same colours are expected
    // from both.
    ASSERT_EQ(e.Sygnaly[0].SygnalAPO, apo);
    TPlotnoZapis p(300, 300);
    Przerysuj(e, p);
    std::vector<uint32_t> kolory;
    for (const auto& w : p.Tylko(TRodzajOperacji::Wielokat)) {
      // Only polygons with four corners are taken as wedges. The signal's comes first and the
      // repeater's second, which fixes the order of the expected colours.
      if (w.Punkty.size() == 4) kolory.push_back(w.Pedzel.Kolor);
    }
    EXPECT_EQ(kolory, (std::vector<uint32_t>{Paleta::CiemnySzary, Paleta::Szary})) << apo;
  }
}

}  // namespace

namespace {

TEST(Przerysuj, NazwaToruPosrodkuKoncowPrzyKomorkachNiePrzesunietychDoZwrotnicy) {
  // A section leaving a switch's plus leg: drawn, its end meets the shifted junction; its name and
  // train-number field stay where the cell borders put them.
  auto teksty = [](TPunkt przesuniecie) {
    TEdytor e;
    e.PokazSiatke = false;
    e.PokazNumeryZw = false;
    e.PokazNumeryPociagow = true;
    TZwWk z;
    // The plus leg runs from the switch point (5, 5) to (6, 5), the two cells in which the section
    // below begins. That shared place is what ties the section's drawn end to the shifted switch.
    z.WspolnyX = 4, z.WspolnyY = 5, z.PozycjaX = 5, z.PozycjaY = 5, z.PlusX = 6, z.PlusY = 5, z.MinusX = 6;
    z.MinusY = 6, z.PrzesunieciePozycji = przesuniecie;
    e.ZwrotniceWk = {z};
    TOdcinek o;
    o.NazwaIT = "It7", o.NazwaToru = "7", o.PokazNumerPociagu = true;
    o.S1X = 5, o.S1Y = 5, o.P1X = 6, o.P1Y = 5, o.P2X = 10, o.P2Y = 5, o.S2X = 11, o.S2Y = 5;
    e.Odcinki = {o};
    TPlotnoZapis p(300, 300);
    Przerysuj(e, p);
    std::vector<TPunktCalk> w;
    for (const auto& t : p.Tylko(TRodzajOperacji::Tekst)) w.push_back(t.Punkty.at(0));
    return w;
  };
  const auto bez = teksty({});
  // Two texts are expected, the track name and the train number. Without this check two empty
  // lists would compare as equal.
  ASSERT_EQ(bez.size(), 2u);
  // A shift of 16 pixels is a whole cell, so a text that followed the section's moved end would
  // clearly leave its place.
  EXPECT_EQ(teksty({16, 0}), bez);
}

}  // namespace
