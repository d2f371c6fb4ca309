/*
 * Checks how a switch on the track diagram is coloured and drawn. The colour rules and leg
 * midpoints are tested by direct calls; the rest puts switches into a TScenaPulpitu, calls Rysuj
 * and reads back the recorded canvas operations by kind: lines for legs, stubs and route outlines,
 * polygons for derailer bars, a rectangle for the selection and text for the name. Operations keep
 * their drawing order, and some checks depend on it. Drawing also changes the model, since it
 * clears the route marks of a locked switch.
 */
#include "panel/zwrotnice_rys.h"

#include <gtest/gtest.h>

#include <functional>

#include "panel/kolory.h"
#include "scena_pulpitu.h"

namespace {

// A switch at (10, 5): common side to the left, plus straight on to the right, minus up to the right.
TZwWk Zwrotnica() {
  // The defaults leave the switch lying in plus, neither occupied nor locked. Both speeds are
  // non-zero because a Vplus of 0 turns it into a derailer, and NazwaIT is filled because a switch
  // without it is drawn with thin legs and no stubs.
  TZwWk z;
  z.NazwaIT = "iz1";
  z.Nazwa = "st_Z7";
  z.PozycjaX = 10, z.PozycjaY = 5;
  z.WspolnyX = 9, z.WspolnyY = 5;
  z.PlusX = 11, z.PlusY = 5;
  z.MinusX = 11, z.MinusY = 4;
  z.Vplus = 100, z.Vminus = 40;
  z.NumerPociagu.clear();
  return z;
}

// Leg midpoints in pixels at 16 px per cell: common (160, 88), plus (176, 88), minus (176, 80).
const TPunktCalk MW{160, 88}, MP{176, 88}, MM{176, 80};

TEST(KolorZwrotnicy, FirstRuleThatHoldsGivesTheColourInEachBlinkPhase) {
  struct Przypadek {
    const char* opis;
    std::function<void(TZwWk&)> ustaw;
    uint32_t wlaczona, wylaczona;
  };
  // Several cases set two conditions at once to fix which rule goes first: a timed release beats
  // the green of a locked route, and a hold turns that green back to grey. Zablokowana lifts the
  // red of an occupied switch, so the rule for the locked route is reached. Only the trailed and
  // no-feedback colours change with the blink phase; CzasKontroli of 1 counts as no feedback,
  // while 500 still waits.
  const std::vector<Przypadek> przypadki = {
      {"free in plus", [](TZwWk&) {}, KolorSzary, KolorSzary},
      {"trailed", [](TZwWk& z) { z.Rozpruta = 1; }, KolorCzerwony, KolorTla},
      {"trailed with its name highlighted", [](TZwWk& z) { z.Rozpruta = 1, z.WyroznionaNazwa = 1; }, KolorCzerwony,
       KolorPomaranczowy},
      {"no feedback", [](TZwWk& z) { z.CzasKontroli = 1; }, KolorBialy, KolorTla},
      {"feedback still awaited", [](TZwWk& z) { z.CzasKontroli = 500; }, KolorSzary, KolorSzary},
      {"occupied", [](TZwWk& z) { z.NumerPociagu = "????"; }, KolorCzerwony, KolorCzerwony},
      {"occupied but blocked, locked", [](TZwWk& z) { z.NumerPociagu = "1", z.Zablokowana = 1, z.UtwierdzonaPoc = 1; },
       KolorZielony, KolorZielony},
      {"timed release", [](TZwWk& z) { z.CzasZwolnienia = 10, z.UtwierdzonaPoc = 1; }, KolorPurpurowy, KolorPurpurowy},
      {"held on a line-block route", [](TZwWk& z) { z.UtwierdzonaPoc = 1, z.Zatrzymana = 1; }, KolorSzary, KolorSzary},
      {"shunting route", [](TZwWk& z) { z.UtwierdzonaMan = 1; }, KolorZolty, KolorZolty},
      {"dependency", [](TZwWk& z) { z.ZablokowanaZaleznoscia = 1; }, KolorOliwkowy, KolorOliwkowy},
      {"second dependency", [](TZwWk& z) { z.ZablokowanaZaleznoscia2 = 1; }, KolorZolty, KolorZolty},
      {"stopped", [](TZwWk& z) { z.Zastopowana = 1; }, KolorPurpurowy, KolorPurpurowy},
      {"stopped while moving", [](TZwWk& z) { z.Zastopowana = 1, z.LezyPlus = 0; }, KolorSzary, KolorSzary},
  };
  for (const Przypadek& p : przypadki) {
    TZwWk z = Zwrotnica();
    p.ustaw(z);
    EXPECT_EQ(KolorZwrotnicy(z, true, KolorTla), p.wlaczona) << p.opis;
    EXPECT_EQ(KolorZwrotnicy(z, false, KolorTla), p.wylaczona) << p.opis;
  }
}

TEST(RysujZwrotnice, LegMidpointsTakeTheDrawingOffsets) {
  TZwWk z = Zwrotnica();
  // The midpoint lies halfway between two cell centres: 8 (10 + 9) + 8 = 160 across and 8 (5 + 5)
  // + 8 = 88 down.
  EXPECT_EQ(SrodekNogi(z, z.WspolnyX, z.WspolnyY, z.PrzesuniecieWspolnego), (TPunktJ{160, 88}));
  z.PrzesunieciePozycji = {2, -4};
  z.PrzesunieciePlus = {4, 2};
  // Half the sum of both offsets is added to the plain midpoint (176, 88): (2 + 4) / 2 = 3 gives
  // 179 and (-4 + 2) / 2 = -1 gives 87.
  EXPECT_EQ(SrodekNogi(z, z.PlusX, z.PlusY, z.PrzesunieciePlus), (TPunktJ{179, 87}));
}

struct TOdcinekLinii {
  TPunktCalk A, B;
  uint32_t Kolor;
  int32_t Grubosc;
  bool operator==(const TOdcinekLinii&) const = default;
};

std::vector<TOdcinekLinii> Linie(TScenaPulpitu& s) {
  std::vector<TOdcinekLinii> w;
  // Takes the first two points of each line operation, so the results can be compared with plain
  // segments in drawing order.
  for (const TOperacjaPlotna& op : s.Linie()) w.push_back({op.Punkty[0], op.Punkty[1], op.Pioro.Kolor, op.Pioro.Grubosc});
  return w;
}

TEST(RysujZwrotnice, LegsShowThePositionWithAStubTowardsTheOtherLeg) {
  struct Przypadek {
    const char* opis;
    std::function<void(TZwWk&)> ustaw;
    bool faza;
    std::vector<TOdcinekLinii> linie;
  };
  // The minus stub (172, 82)-(176, 80) is two pixels off the diagonal and is snapped away to (176, 81).
  const TPunktCalk stubP{172, 88}, stubM{172, 82}, MMs{176, 81};
  // A stub is the last quarter of its leg: from (160, 88) towards (176, 80) it starts at 160 + 12
  // = 172 and 88 - 6 = 82. The comparison is ordered, so the leg the switch lies on has to come
  // before the stub of the other one. A switch in neither position has two stubs and no full leg.
  const std::vector<Przypadek> przypadki = {
      {"plus", [](TZwWk&) {}, true, {{MW, MP, KolorSzary, 2}, {stubM, MMs, KolorSzary, 2}}},
      {"minus, locked for a train",
       [](TZwWk& z) { z.LezyPlus = 0, z.LezyMinus = 1, z.UtwierdzonaPoc = 1; },
       true,
       {{MW, MM, KolorZielony, 2}, {stubP, MP, KolorSzary, 2}}},
      {"occupied: the stub stays red",
       [](TZwWk& z) { z.NumerPociagu = "123"; },
       true,
       {{MW, MP, KolorCzerwony, 2}, {stubM, MMs, KolorCzerwony, 2}}},
      {"occupied with a blocked name: grey stub",
       [](TZwWk& z) { z.NumerPociagu = "123", z.ZablokowanaNazwa = 1; },
       true,
       {{MW, MP, KolorCzerwony, 2}, {stubM, MMs, KolorSzary, 2}}},
      {"moving: two stubs", [](TZwWk& z) { z.LezyPlus = 0; }, true, {{stubP, MP, KolorSzary, 2}, {stubM, MMs, KolorSzary, 2}}},
      {"trailed, on phase: both legs red",
       [](TZwWk& z) { z.Rozpruta = 1; },
       true,
       {{MW, MP, KolorCzerwony, 2}, {MW, MM, KolorCzerwony, 2}}},
      {"trailed, off phase: nothing", [](TZwWk& z) { z.Rozpruta = 1; }, false, {}},
      {"no feedback: both legs white",
       [](TZwWk& z) { z.CzasKontroli = 1; },
       true,
       {{MW, MP, KolorBialy, 2}, {MW, MM, KolorBialy, 2}}},
      {"no circuit: both legs thin grey, no stubs",
       [](TZwWk& z) { z.NazwaIT.clear(); },
       true,
       {{MW, MP, KolorSzary, 1}, {MW, MM, KolorSzary, 1}}},
  };
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    s.n.PokazNumeryZw = 0;
    s.n.FazaMigania = p.faza;
    s.n.ZwrotniceWk.push_back(Zwrotnica());
    // Applied to the element inside the scene, as the vector holds its own copy of the switch.
    p.ustaw(s.n.ZwrotniceWk[0]);
    s.Rysuj();
    EXPECT_EQ(Linie(s), p.linie) << p.opis << "\n" << Opis(s.L());
  }
}

TEST(RysujZwrotnice, AThinSwitchKeepsItsWidthWhenZoomedAndAnOrdinaryOneWidens) {
  for (bool zObwodem : {true, false}) {
    TScenaPulpitu s;
    s.widok.CellPx = 32;
    s.n.ZwrotniceWk.push_back(Zwrotnica());
    if (!zObwodem) s.n.ZwrotniceWk[0].NazwaIT.clear();
    s.Rysuj();
    ASSERT_FALSE(s.Linie().empty());
    // At twice the 16 px cell the ordinary width of 2 doubles to 4, while the thin line of a
    // switch without NazwaIT stays at 1.
    EXPECT_EQ(s.Linie()[0].Pioro.Grubosc, zObwodem ? 4 : 1);
  }
}

TEST(RysujZwrotnice, TheNameLiesBesideTheJunctionAwayFromTheMinusLegOrOnTheOtherSide) {
  for (uint8_t drugaStrona : {0, 1}) {
    TScenaPulpitu s;
    s.n.ZwrotniceWk.push_back(Zwrotnica());
    s.n.ZwrotniceWk[0].OpisPoDrugiejStronie = drugaStrona;
    s.Rysuj();
    // The stored name is st_Z7; the part up to the underscore is not drawn, and the name appears
    // once.
    const auto teksty = s.Teksty("Z7");
    ASSERT_EQ(teksty.size(), 1u) << Opis(s.L());
    EXPECT_EQ(teksty[0].Czcionka.Nazwa, "Small fonts");
    EXPECT_EQ(teksty[0].Czcionka.Kolor, KolorSzary);
    EXPECT_TRUE(teksty[0].Pedzel.Przezroczysty);
    // C = 4 (20 + 9 + 11) + 8 = 168, 4 (10 + 5 + 5) + 8 = 88 with the plus leg; a = pi, the side away
    // from the minus point (up) is down: the name centred 8 units below, at y 96. With the name on the
    // other side the near leg is the minus one: C = (168, 84), a = 3/4 pi, the side away from the plus
    // point is up and to the left.
    const int32_t srodekY = teksty[0].Punkty[0].Y + 8 / 2;  // "Small fonts" 6 is 8 px high
    // Here the distance is exact, 88 + 8 = 96. For the other side only the direction is checked:
    // the centre of the name has to be above the y of C, 84.
    if (!drugaStrona)
      EXPECT_EQ(srodekY, 96);
    else
      EXPECT_LT(srodekY, 84);
  }
}

TEST(RysujZwrotnice, ALockedSwitchLosesItsRouteMarksAndAMarkedOneShowsACyanOutline) {
  TScenaPulpitu s;
  s.n.PokazNumeryZw = 0;
  s.n.PrzebiegiOczekujace.push_back("trasa");  // the status bar's clean-up does not run
  // Two switches, one locked and one not, so a single drawing shows both the clearing and the
  // keeping of marks.
  s.n.ZwrotniceWk = {Zwrotnica(), Zwrotnica()};
  s.n.ZwrotniceWk[0].UtwierdzonaPoc = 1;
  s.n.ZwrotniceWk[0].ZnacznikPlus = 1;
  s.n.ZwrotniceWk[0].ZnacznikPrzebiegu = 1;
  // The whole switch moves down five rows, which keeps its shape and adds 5 * 16 = 80 to each y,
  // so the common midpoint goes from 88 to 168.
  s.n.ZwrotniceWk[1].PozycjaY = s.n.ZwrotniceWk[1].WspolnyY = s.n.ZwrotniceWk[1].PlusY = 10;
  s.n.ZwrotniceWk[1].MinusY = 9;
  s.n.ZwrotniceWk[1].ZnacznikMinus = 1;
  s.Rysuj();
  EXPECT_EQ(s.n.ZwrotniceWk[0].ZnacznikPlus, 0);
  EXPECT_EQ(s.n.ZwrotniceWk[0].ZnacznikPrzebiegu, 0);
  EXPECT_EQ(s.n.ZwrotniceWk[1].ZnacznikMinus, 1) << "not locked: the mark stays";
  std::vector<TOperacjaPlotna> cyjan;
  for (const TOperacjaPlotna& op : s.Linie())
    if (op.Pioro.Kolor == KolorBlekitny) cyjan.push_back(op);
  // Both lines belong to the marked minus leg of the second switch, one on each side of it. The
  // plus mark of the locked switch adds none, so it is gone before any outline is drawn for it.
  ASSERT_EQ(cyjan.size(), 2u) << Opis(s.L());
  EXPECT_EQ(cyjan[0].Pioro.Grubosc, 1);
  // Along the minus leg from M(common) (160, 168) to M(minus) (176, 160): the common end moves along
  // y (same x as the junction? no: 9 vs 10), the minus end along y too, by 4 units.
  EXPECT_EQ(cyjan[0].Punkty, (std::vector<TPunktCalk>{{160, 172}, {176, 164}}));
  EXPECT_EQ(cyjan[1].Punkty, (std::vector<TPunktCalk>{{160, 164}, {176, 156}}));
}

TEST(RysujZwrotnice, TheSelectionFramesTheJunctionCell) {
  TScenaPulpitu s;
  s.n.PokazNumeryZw = 0;
  s.n.ZwrotniceWk.push_back(Zwrotnica());
  // The selection is matched by the full stored name, prefix included.
  s.n.WybraneZwrotnice = {"st_Z7"};
  s.Rysuj();
  const auto prostokaty = s.L().Tylko(TRodzajOperacji::Prostokat);
  ASSERT_EQ(prostokaty.size(), 1u);
  // Cell (10, 5) starts at pixel (160, 80). The frame begins one pixel further in each direction
  // and its second corner is the start of the next cell, (176, 96).
  EXPECT_EQ(prostokaty[0].Punkty, (std::vector<TPunktCalk>{{161, 81}, {176, 96}}));
  EXPECT_EQ(prostokaty[0].Pioro.Kolor, KolorBlekitny);
  EXPECT_TRUE(prostokaty[0].Pedzel.Przezroczysty);
}

TEST(RysujZwrotnice, ADerailerShowsItsBarsByItsPosition) {
  struct Przypadek {
    const char* opis;
    std::function<void(TZwWk&)> ustaw;
    size_t wielokaty;  // plate + bar across = 2, bar beside = 1
  };
  // The counts add up from the two bars: 1 for the bar beside, 2 for the plate with the bar
  // across. Lying in neither position shows both, 3 in all, and so does a trailed derailer,
  // although its LezyPlus is still set.
  const std::vector<Przypadek> przypadki = {
      {"minus: the bar beside", [](TZwWk& z) { z.LezyPlus = 0, z.LezyMinus = 1; }, 1},
      {"plus: the bar across on its plate", [](TZwWk&) {}, 2},
      {"in neither position: both bars", [](TZwWk& z) { z.LezyPlus = 0; }, 3},
      {"trailed, on phase: both bars", [](TZwWk& z) { z.Rozpruta = 1; }, 3},
  };
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    s.n.FazaMigania = 1;
    s.n.PokazNumeryZw = 0;
    TZwWk z = Zwrotnica();
    z.Vplus = 0;  // the minus point is the track leg
    s.n.ZwrotniceWk.push_back(z);
    p.ustaw(s.n.ZwrotniceWk[0]);
    s.Rysuj();
    EXPECT_EQ(s.L().Tylko(TRodzajOperacji::Wielokat).size(), p.wielokaty) << p.opis << "\n" << Opis(s.L());
  }
}

TEST(RysujZwrotnice, ADerailerOffTheTrackDrawsItsTrackGreyUnlessOccupied) {
  TScenaPulpitu s;
  s.n.PokazNumeryZw = 0;
  TZwWk z = Zwrotnica();
  z.Vplus = 0;
  z.UtwierdzonaPoc = 1;  // green, but lying on the other leg (plus)
  s.n.ZwrotniceWk.push_back(z);
  s.Rysuj();
  const auto linie = s.Linie();
  // The track leg is the only line: a derailer gets no stub towards its other leg, unlike an
  // ordinary switch lying in plus.
  ASSERT_EQ(linie.size(), 1u);
  EXPECT_EQ(linie[0].Pioro.Kolor, KolorSzary);
  EXPECT_EQ(linie[0].Punkty, (std::vector<TPunktCalk>{MW, MM}));
  const auto bar = s.L().Tylko(TRodzajOperacji::Wielokat);
  // The order matters: the plate is filled with the background colour first and the bar goes on
  // top of it. The bar keeps the green of the locked route while the track under it turns grey.
  ASSERT_EQ(bar.size(), 2u);
  EXPECT_EQ(bar[0].Pedzel.Kolor, KolorTla) << "the plate";
  EXPECT_EQ(bar[1].Pedzel.Kolor, KolorZielony);
}

}  // namespace
