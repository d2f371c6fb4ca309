/*
 * Checks how track sections become lines, name plates and numbers on the panel. A test fills the
 * scene's state n with sections and, where needed, switches, calls Rysuj and inspects the recorded
 * operations; these come in drawing order, so an index into the lines tells which part of which
 * section is meant. Drawing also writes into the sections, for example the label point and the
 * state an overview section takes over, so some tests look at n afterwards. The colour rules and
 * end points are also checked directly, without drawing. Coordinates are units, sixteen to a cell,
 * and become pixels by the zoom.
 */
#include "panel/odcinki_rys.h"

#include <gtest/gtest.h>

#include <functional>

#include "panel/kolory.h"
#include "scena_pulpitu.h"

namespace {

// A horizontal section with a circuit from cell 2 to cell 8 on row 5, free.
TOdcinek Poziomy() {
  TOdcinek o;
  o.NazwaIT = "it1";
  // P1 and P2 are the end cells of the section, and S1 and S2 the cells its legs lead to. Here
  // each leg is one cell long and on the same row, the simplest case, which the tests then alter.
  o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
  // A section holding a train number is drawn as occupied, so the number has to be empty for a
  // free one.
  o.NumerPociagu.clear();
  return o;
}

// The order of the rules matters as much as the colours. Blocking hides the occupation, so the
// green of the lock shows through; an open line ignores its lock but not its occupation; a timed
// release comes before a lock, and a train route before a shunting one.
TEST(KolorOdcinka, FirstRuleThatHoldsGivesTheAxisColour) {
  struct Przypadek {
    const char* opis;
    std::function<void(TOdcinek&)> ustaw;
    bool zajety;
    uint32_t kolor;
  };
  // Dependency index 0 counts as a real dependency and gives olive, so a section without one must
  // hold another value. Once locked by that dependency the section is grey again.
  const std::vector<Przypadek> przypadki = {
      {"free", [](TOdcinek&) {}, false, KolorSzary},
      {"occupied", [](TOdcinek&) {}, true, KolorCzerwony},
      {"occupied but blocked, locked", [](TOdcinek& o) { o.Zablokowany = 1, o.UtwierdzonyPoc = 1; }, true,
       KolorZielony},
      {"open line, locked", [](TOdcinek& o) { o.OdcinekSzlakowy = 1, o.UtwierdzonyPoc = 1; }, false, KolorSzary},
      {"open line, occupied", [](TOdcinek& o) { o.OdcinekSzlakowy = 1; }, true, KolorCzerwony},
      {"timed release over a lock", [](TOdcinek& o) { o.CzasZwolnienia = 5, o.UtwierdzonyPoc = 1; }, false,
       KolorPurpurowy},
      {"train route", [](TOdcinek& o) { o.UtwierdzonyPoc = 1, o.UtwierdzonyMan = 1; }, false, KolorZielony},
      {"shunting route", [](TOdcinek& o) { o.UtwierdzonyMan = 1; }, false, KolorZolty},
      {"held by a dependency", [](TOdcinek& o) { o.IndeksZaleznosci = 0; }, false, KolorOliwkowy},
      {"held and locked by it", [](TOdcinek& o) { o.IndeksZaleznosci = 0, o.UtwierdzonyZaleznoscia = 1; }, false,
       KolorSzary},
  };
  for (const Przypadek& p : przypadki) {
    TOdcinek o = Poziomy();
    p.ustaw(o);
    EXPECT_EQ(KolorOdcinka(o, p.zajety), p.kolor) << p.opis;
  }
}

TEST(RysujOdcinki, AFreshlyLoadedSectionIsRedAndShowsNoNumber) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.n.Odcinki[0].NumerPociagu = "????";
  s.n.Odcinki[0].PokazNumerPociagu = 1;
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pioro.Kolor, KolorCzerwony);
  EXPECT_EQ(linie[0].Pioro.Grubosc, 2);
  // The axis runs from the left border of cell 2 to the right border of cell 8: 2 * 16 = 32 to 9 *
  // 16 = 144, at the middle of row 5: 5 * 16 + 8 = 88.
  EXPECT_EQ(linie[0].Punkty, (std::vector<TPunktCalk>{{32, 88}, {144, 88}}));
  EXPECT_TRUE(s.L().Tylko(TRodzajOperacji::Tekst).empty()) << Opis(s.L());
}

TEST(RysujOdcinki, EndPointsFollowTheSignalsAndTheLegLength) {
  struct Przypadek {
    const char* opis;
    std::function<void(TOdcinek&)> ustaw;
    // Expected ends in units. A signal moves the end 12 units outwards, 32 to 20 at end 1 and 144
    // to 156 at end 2; a single signal moves it 4 outwards, and a signal with an overview 4
    // inwards, to 36.
    TPunktJ A, B;
  };
  const std::vector<Przypadek> przypadki = {
      {"short legs: cell borders", [](TOdcinek&) {}, {32, 88}, {144, 88}},
      {"signal and overview at end 1", [](TOdcinek& o) { o.SygnalNaKoncu1 = 1, o.PogladNaKoncu1 = 1; }, {36, 88},
       {144, 88}},
      {"single signal at end 1", [](TOdcinek& o) { o.SygnalNaKoncu1 = 1, o.SygnalNaKoncu1Pojedynczy = 1; }, {28, 88},
       {144, 88}},
      {"signal at end 1", [](TOdcinek& o) { o.SygnalNaKoncu1 = 1; }, {20, 88}, {144, 88}},
      {"signal at end 2", [](TOdcinek& o) { o.SygnalNaKoncu2 = 1; }, {32, 88}, {156, 88}},
      {"long legs: the cells' outer edges",
       [](TOdcinek& o) {
         o.S1X = 0;
         o.S2X = 11;
       },
       {32, 88},
       {144, 88}},
      {"a leg to the cell below: the border between the two cells",
       [](TOdcinek& o) {
         // The leg now goes straight down from cell (2, 5), so the end keeps the cell's middle x,
         // 2 * 16 + 8 = 40, and lies on the lower border, y = 6 * 16 = 96.
         o.S1X = 2;
         o.S1Y = 6;
       },
       {40, 96},
       {144, 88}},
      {"diagonal legs count as long: the cells' outer edges, not their corners",
       [](TOdcinek& o) {
         o.S1Y = 6;
         o.S2Y = 4;
       },
       {32, 88},
       {144, 88}},
      {"long legs upwards",
       [](TOdcinek& o) {
         // The legs now span two rows up and three rows down, yet the ends stay at the middle of
         // the left and right cell edges.
         o.S1Y = 3;
         o.S2Y = 8;
       },
       {32, 88},
       {144, 88}},
  };
  for (const Przypadek& p : przypadki) {
    TOdcinek o = Poziomy();
    p.ustaw(o);
    EXPECT_EQ(KoniecOdcinka1(o), p.A) << p.opis;
    EXPECT_EQ(KoniecOdcinka2(o), p.B) << p.opis;
  }
}

TEST(RysujOdcinki, TheLabelPointLiesTwelveUnitsLeftOfTheDirectionOrOnTheAxisAndStays) {
  TScenaPulpitu s;
  s.n.Odcinki = {Poziomy(), Poziomy(), Poziomy()};
  s.n.Odcinki[0].NazwaToru = "st_12";
  s.n.Odcinki[1].NazwaToru = "5";
  s.n.Odcinki[1].NumerNaOsi = 1;
  s.Rysuj();
  // The label x is the middle of the axis, (32 + 144) / 2 = 88, and y is 88 - 12 = 76. The section
  // with NumerNaOsi keeps y 88.
  EXPECT_FLOAT_EQ(s.n.Odcinki[0].NumerX, 88);
  EXPECT_FLOAT_EQ(s.n.Odcinki[0].NumerY, 76) << "above a track drawn left to right";
  EXPECT_FLOAT_EQ(s.n.Odcinki[1].NumerY, 88);
  // -1000 stands for a label point that is not set; code that reads the point has to allow for it.
  EXPECT_EQ(s.n.Odcinki[2].NumerX, -1000.0f) << "no track name, no label point";
  // The name without its prefix, centred one unit above the point, on the panel background.
  const auto teksty = s.Teksty("12");
  ASSERT_EQ(teksty.size(), 1u);
  EXPECT_EQ(teksty[0].Czcionka.Kolor, KolorSzary);
  EXPECT_EQ(teksty[0].Czcionka.Nazwa, "Verdana");
  EXPECT_EQ(teksty[0].Pedzel, (TPedzel{KolorTla, false}));

  // Twice the zoom would make the label's pixel row 152, but the section stores units, so the
  // value has to stay 76.
  s.widok.CellPx = 32;
  s.Rysuj();
  EXPECT_FLOAT_EQ(s.n.Odcinki[0].NumerY, 76) << "kept in units after zooming";
}

TEST(RysujOdcinki, ASectionWithoutACircuitIsThinGreyWhateverTheZoom) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.n.Odcinki[0].NazwaIT.clear();
  // A number and the flag are both present, so the missing text and the grey colour can only come
  // from the empty circuit name.
  s.n.Odcinki[0].NumerPociagu = "1234";
  s.n.Odcinki[0].PokazNumerPociagu = 1;
  s.widok.CellPx = 32;
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pioro.Kolor, KolorSzary);
  // At 32 px per cell a scaled 1 px line would be 2 px wide, so 1 shows that the width is held
  // fixed.
  EXPECT_EQ(linie[0].Pioro.Grubosc, 1);
  EXPECT_TRUE(s.L().Tylko(TRodzajOperacji::Tekst).empty()) << "no train number";
}

TEST(RysujOdcinki, TracksWidenWithTheZoomAndHorizontalOnesHaveFlatCaps) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.widok.CellPx = 32;
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pioro.Grubosc, 4);
  EXPECT_EQ(linie[0].Pioro.Konce, TKoncePiora::Plaskie);
  // Twice the coordinates of the picture at 16 px per cell: 32 and 144 become 64 and 288, and 88
  // becomes 176.
  EXPECT_EQ(linie[0].Punkty, (std::vector<TPunktCalk>{{64, 176}, {288, 176}}));
}

TEST(RysujOdcinki, AClosedSectionIsADoubleLineAndAReservedOneHasACyanOutline) {
  TScenaPulpitu s;
  s.n.Odcinki = {Poziomy(), Poziomy()};
  s.n.Odcinki[0].Zamkniety = 1;
  s.n.Odcinki[1].Zarezerwowany = 1;
  s.n.ZwrotniceDoPrzestawienia.push_back("z");  // a route is being set: the reservation stays
  s.widok.CellPx = 32;
  s.Rysuj();
  const auto linie = s.Linie();
  // Two lines for the closed section, which has no line on its axis, and then three for the
  // reserved one.
  ASSERT_EQ(linie.size(), 5u) << Opis(s.L());
  // Closed: both ends move along y by 2 units (4 px at 32 px per cell), in the state colour, widened.
  EXPECT_EQ(linie[0].Punkty, (std::vector<TPunktCalk>{{64, 180}, {288, 180}}));
  // The axis lies at 2 * 88 = 176, so the pair is at 176 + 4 and 176 - 4, the larger y first.
  EXPECT_EQ(linie[1].Punkty, (std::vector<TPunktCalk>{{64, 172}, {288, 172}}));
  EXPECT_EQ(linie[0].Pioro.Kolor, KolorSzary);
  EXPECT_EQ(linie[0].Pioro.Grubosc, 4);
  // Reserved: the axis, then two cyan 1 px lines 4 units away.
  EXPECT_EQ(linie[2].Pioro.Kolor, KolorSzary);
  EXPECT_EQ(linie[3].Pioro, (TPioro{KolorBlekitny, 1, TStylPiora::Ciagly, TKoncePiora::Plaskie}));
  // Four units are 8 px at this zoom, so the outline is at 176 + 8 and 176 - 8. Its 1 px pen does
  // not widen, unlike the axis.
  EXPECT_EQ(linie[3].Punkty, (std::vector<TPunktCalk>{{64, 184}, {288, 184}}));
  EXPECT_EQ(linie[4].Punkty, (std::vector<TPunktCalk>{{64, 168}, {288, 168}}));
}

TEST(RysujOdcinki, TrainNumbersShowWhiteOnRedAndRouteNumbersInTheLockColour) {
  struct Przypadek {
    const char* opis;
    std::function<void(TOdcinek&)> ustaw;
    std::string tekst;
    uint32_t kolor, tlo;
  };
  const std::vector<Przypadek> przypadki = {
      {"occupied by a train", [](TOdcinek& o) { o.NumerPociagu = "12345"; }, "12345", KolorBialy, KolorCzerwony},
      {"locked for a train with a route number",
       [](TOdcinek& o) { o.UtwierdzonyPoc = 1, o.NumerPrzebiegu = "777"; }, "777", KolorZielony, KolorTla},
      {"locked for shunting with a route number",
       [](TOdcinek& o) { o.UtwierdzonyMan = 1, o.NumerPrzebiegu = "M1"; }, "M1", KolorZolty, KolorTla},
      {"occupied and blocked shows the route number",
       [](TOdcinek& o) { o.NumerPociagu = "12345", o.Zablokowany = 1, o.UtwierdzonyPoc = 1, o.NumerPrzebiegu = "9"; },
       "9", KolorZielony, KolorTla},
  };
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    s.n.Odcinki.push_back(Poziomy());
    // Set for every case, as both kinds of number are tested with this flag on. In the last case
    // blocking hides the occupation, so the train number gives way to route number 9.
    s.n.Odcinki[0].PokazNumerPociagu = 1;
    p.ustaw(s.n.Odcinki[0]);
    s.Rysuj();
    const auto teksty = s.L().Tylko(TRodzajOperacji::Tekst);
    ASSERT_EQ(teksty.size(), 1u) << p.opis;
    EXPECT_EQ(teksty[0].Tekst, p.tekst) << p.opis;
    EXPECT_EQ(teksty[0].Czcionka.Kolor, p.kolor) << p.opis;
    EXPECT_EQ(teksty[0].Pedzel, (TPedzel{p.tlo, false})) << p.opis;
  }
}

// Section 0, showing train numbers, with the further circuit name inna (occupied); section 1 on row 10
// is the circuit "it2" holding train 4321.
void ZInnaNazwa(TScenaPulpitu& s, const std::string& inna) {
  s.n.Odcinki = {Poziomy(), Poziomy()};
  s.n.Odcinki[0].InneNazwyIT = {inna};
  // Runs in parallel with InneNazwyIT: entry i is the state of name i, and 1 means occupied. Both
  // lists need the same length.
  s.n.Odcinki[0].StanyInnychNazw = {1};
  s.n.Odcinki[0].PokazNumerPociagu = 1;
  s.n.Odcinki[1].NazwaIT = "it2";
  s.n.Odcinki[1].NumerPociagu = "4321";
  // All four points move together, so the section stays horizontal and apart from section 0.
  s.n.Odcinki[1].P1Y = s.n.Odcinki[1].P2Y = s.n.Odcinki[1].S1Y = s.n.Odcinki[1].S2Y = 10;
}

TEST(RysujOdcinki, AnOccupiedFurtherCircuitLendsItsTrainNumber) {
  TScenaPulpitu s;
  ZInnaNazwa(s, "it2");
  s.Rysuj();
  // Section 1 holds the number but does not show it, so the single text is the one drawn at
  // section 0.
  EXPECT_EQ(s.Teksty("4321").size(), 1u) << Opis(s.L());
  EXPECT_EQ(s.Linie()[0].Pioro.Kolor, KolorCzerwony) << "occupied through the further name";
}

TEST(RysujOdcinki, AFurtherCircuitNameFindsItsSectionByTheNameKey) {
  for (uint8_t wielkosc : {0, 1}) {
    TScenaPulpitu s;
    s.n.RozrWielZn = wielkosc;
    ZInnaNazwa(s, "IT2");
    s.Rysuj();
    // With the option at 1 letter case matters, "IT2" does not match "it2" and no number is lent.
    // With 0 the two names are equal and 4321 appears once.
    EXPECT_EQ(s.Teksty("4321").size(), wielkosc ? 0u : 1u) << "case option " << int{wielkosc} << "\n" << Opis(s.L());
  }
}

TEST(RysujOdcinki, AnOverviewSectionShowsTheStateOfItsRealSection) {
  TScenaPulpitu s;
  s.n.Odcinki = {Poziomy(), Poziomy(), Poziomy()};
  s.n.Odcinki[0].UtwierdzonyMan = 1;
  s.n.Odcinki[0].NumerPrzebiegu = "R1";
  s.n.Odcinki[0].IdPogladu = 3;
  s.n.Odcinki[1].InneNazwyIT = {"x"};  // same name and id, but has further names: second choice
  s.n.Odcinki[1].StanyInnychNazw = {0};
  s.n.Odcinki[1].IdPogladu = 3;
  // This section has no lock or route number of its own. Sections 0 and 1 both carry id 3, and 0
  // is preferred because it has no further names; section 1 would give grey.
  s.n.Odcinki[2].Pogladowy = 1;
  s.n.Odcinki[2].IdPogladu = 3;
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(linie[2].Pioro.Kolor, KolorZolty);
  // The route number is copied into the overview section itself, so drawing changes the model and
  // not just the picture.
  EXPECT_EQ(s.n.Odcinki[2].NumerPrzebiegu, "R1");
}

TEST(RysujOdcinki, ASkewedSectionNearItsSkewIsOnePieceOtherwiseTwo) {
  struct Przypadek {
    int32_t p2x, p2y;
    size_t kawalki;
  } przypadki[] = {
      {3, 9, 1},   // 32 units across, 64 down: exactly the 1:2 skew
      {12, 7, 2},  // much wider: a skewed part and a horizontal part
      {2, 9, 2},   // much narrower: a skewed part and a vertical part
  };
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    TOdcinek o = Poziomy();
    o.Skos12 = 1;
    // S2 stays one cell to the right of P2, so the section ends at the right border of its last
    // cell. For P2 (12, 7) that is (208, 120), 176 across and 32 down from (32, 88); for (2, 9) it
    // is (48, 152), 16 across and 64 down.
    o.P2X = p.p2x, o.P2Y = p.p2y, o.S2X = p.p2x + 1, o.S2Y = p.p2y;
    s.n.Odcinki.push_back(o);
    s.Rysuj();
    EXPECT_EQ(s.Linie().size(), p.kawalki) << p.p2x << "," << p.p2y << "\n" << Opis(s.L());
  }
}

TEST(RysujOdcinki, ATwoLevelCrossingMarkIsDrawnOnAStraightSection) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.n.Odcinki[0].SkrzyzowanieDwupoziomowe = 1;
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_EQ(linie.size(), 7u);  // the axis, then a line and two ticks on each side
  EXPECT_EQ(linie[1].Pioro.Grubosc, 1);
  EXPECT_EQ(linie[1].Pioro.Kolor, KolorSzary);
  // a = 0, u = (0, -1): the upper line 5.5 units above the axis shifted by half a unit: y 82.
  EXPECT_EQ(linie[1].Punkty, (std::vector<TPunktCalk>{{32, 82}, {144, 82}}));
  // The tick starts at the line's end and runs 5 units further from the axis, from y 82 to 77. Its
  // x of 31.5 is rounded half to even, which gives 32 again.
  EXPECT_EQ(linie[2].Punkty, (std::vector<TPunktCalk>{{32, 82}, {32, 77}}));
}

TEST(RysujOdcinki, ATwoLevelCrossingMarkFollowsAnEndMovedToASwitchJunction) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.n.Odcinki[0].SkrzyzowanieDwupoziomowe = 1;
  TZwWk z;  // end 2 (s.2 at the position, p.2 at the common point) ends 2 units further right
  z.PozycjaX = 9, z.PozycjaY = 5, z.WspolnyX = 8, z.WspolnyY = 5;
  // The end takes half the sum of the offsets at the two ends of the switch leg, so 4 here and
  // none at the common point move it by 2, from x 144 to 146.
  z.PrzesunieciePozycji = {4, 0};
  z.Vplus = z.Vminus = 0;
  z.MinusX = 9, z.MinusY = 6;
  s.n.ZwrotniceWk.push_back(z);
  s.Rysuj();
  const auto linie = s.Linie();
  ASSERT_GE(linie.size(), 7u) << Opis(s.L());
  EXPECT_EQ(linie[0].Punkty, (std::vector<TPunktCalk>{{32, 88}, {146, 88}}));
  // The upper line runs from A - (0.5, 0.5) + 5.5 u to B - (0.5, 0.5) + 5.5 u: x 31.5 -> 32, 145.5 -> 146.
  EXPECT_EQ(linie[1].Punkty, (std::vector<TPunktCalk>{{32, 82}, {146, 82}}));
  EXPECT_EQ(linie[3].Punkty, (std::vector<TPunktCalk>{{146, 82}, {146, 77}})) << "the tick at the moved end";
}

TEST(RysujOdcinki, ANamePlateShowsASignalJointAndTheSelectionFramesIt) {
  TScenaPulpitu s;
  s.n.Odcinki.push_back(Poziomy());
  s.n.Odcinki[0].NazwaToru = "12";
  s.n.Odcinki[0].StykSygnalu = 1;
  // The selection is matched by the circuit name, not by the track name shown on the plate.
  s.n.WybranyOdcinek = "it1";
  s.Rysuj();
  const auto prostokaty = s.L().Tylko(TRodzajOperacji::Prostokat);
  // The plate comes first and the frame second, so the frame lies on top. Its half width of 14.4
  // gives 88 - 14.4 = 73.6, so 74, and 102.4, so 102.
  ASSERT_EQ(prostokaty.size(), 2u);
  // w = 16 (0.2 x 2 + 0.5) = 14.4 around (88, 76).
  EXPECT_EQ(prostokaty[0].Punkty, (std::vector<TPunktCalk>{{74, 68}, {102, 83}}));
  EXPECT_EQ(prostokaty[0].Pedzel, (TPedzel{KolorPomaranczowy, false}));
  EXPECT_EQ(prostokaty[1].Punkty, prostokaty[0].Punkty);
  EXPECT_EQ(prostokaty[1].Pioro.Kolor, KolorBlekitny);
  EXPECT_EQ(prostokaty[1].Pioro.Grubosc, 2);
  // A filled frame would cover the plate drawn just before it.
  EXPECT_TRUE(prostokaty[1].Pedzel.Przezroczysty);
  // Text paints its own background, so it has to take the plate's colour or a dark box would show
  // behind the name.
  EXPECT_EQ(s.Teksty("12")[0].Pedzel.Kolor, KolorPomaranczowy);
}

TEST(RysujOdcinki, AnEndAtASwitchWithOffsetsMovesToTheLegMidpoint) {
  TScenaPulpitu s;
  TOdcinek o = Poziomy();
  s.n.Odcinki.push_back(o);
  TZwWk z;
  z.PozycjaX = 9, z.PozycjaY = 5;  // the section's s.2 is the switch position, p.2 its common point
  z.WspolnyX = 8, z.WspolnyY = 5;
  z.PrzesunieciePozycji = {2, 4};
  z.PrzesuniecieWspolnego = {2, 4};
  s.n.ZwrotniceWk.push_back(z);
  // The pieces are calculated from the plain end points, and only an end that meets a switch leg
  // is moved.
  const TKawalkiOdcinka k = LiczKoniecOdcinka(s.n, 0, KoniecOdcinka1(o), KoniecOdcinka2(o));
  EXPECT_EQ(k.Liczba, 1);
  // The leg joins the cell centres (136, 88) and (152, 88), whose middle is (144, 88). Both
  // offsets are (2, 4), so their average moves the end to (146, 92).
  EXPECT_EQ(k.B1, (TPunktJ{8 * 17 + 8 + 2, 8 * 10 + 8 + 4}));
  EXPECT_EQ(k.A1, KoniecOdcinka1(o));
}

}  // namespace
