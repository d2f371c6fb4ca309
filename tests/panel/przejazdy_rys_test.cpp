// Level crossings and SSP crossings on the panel: the road's views and colours, its label and end
// markers, the gaps where tracks cross it, the sensor dots and the frames.
#include "panel/przejazdy_rys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "panel/kolory.h"
#include "scena_pulpitu.h"

namespace {

using Punkty = std::vector<TPunktCalk>;

bool Linia(const TOperacjaPlotna& op, TPunktCalk a, TPunktCalk b) {
  return op.Rodzaj == TRodzajOperacji::Linia && op.Punkty == Punkty{a, b};
}

// The road line of a crossing from cell (5,2) to (5,8) at 16 px per cell.
const TOperacjaPlotna* Droga(TScenaPulpitu& s, TPunktCalk a = {88, 40}, TPunktCalk b = {88, 136}) {
  for (const TOperacjaPlotna& op : s.L().Operacje)
    if (Linia(op, a, b)) return &op;
  return nullptr;
}

std::vector<TOperacjaPlotna> Prostokaty(TScenaPulpitu& s) { return s.L().Tylko(TRodzajOperacji::Prostokat); }

bool JestProstokat(TScenaPulpitu& s, TPunktCalk a, TPunktCalk b, uint32_t pioro, bool przezroczysty = true) {
  for (const TOperacjaPlotna& op : Prostokaty(s))
    if (op.Punkty == Punkty{a, b} && op.Pioro.Kolor == pioro && op.Pedzel.Przezroczysty == przezroczysty) return true;
  return false;
}

TPrzejazd& Przejazd(TScenaPulpitu& s) {
  TPrzejazd& p = s.n.Przejazdy.emplace_back();
  p.Nazwa = "P1";
  p.Opis = "km_3,4";
  p.Koniec1X = 5, p.Koniec1Y = 2, p.Koniec2X = 5, p.Koniec2Y = 8;
  p.Sterowany = 1;
  return p;
}

TEST(RysujPrzejazdy, ViewsByStateDemandAndControl) {
  struct {
    uint8_t sterowany, zamkniety, otwarty, zadanie;
    bool widocznaBezMigania;
    uint32_t kolor;
  } przypadki[] = {
      {1, 1, 0, 1, true, KolorSzary},       // closed as demanded
      {1, 0, 1, 0, true, KolorPurpurowy},   // open as demanded
      {1, 0, 1, 1, false, KolorPurpurowy},  // closing: blinks
      {1, 1, 0, 0, false, KolorPurpurowy},  // opening: blinks
      {1, 0, 0, 1, false, KolorPurpurowy},  // between: blinks
      {0, 1, 0, 0, true, KolorSzary},       // not worked from here: the report alone decides
      {0, 0, 1, 1, true, KolorPurpurowy},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << int(p.sterowany) << int(p.zamkniety) << int(p.otwarty) << int(p.zadanie));
    for (uint8_t faza : {0, 1}) {
      TScenaPulpitu s;
      TPrzejazd& c = Przejazd(s);
      c.Sterowany = p.sterowany, c.Zamkniety = p.zamkniety, c.Otwarty = p.otwarty, c.ZadanieZamkniecia = p.zadanie;
      s.n.FazaMigania = faza;
      s.Rysuj();
      const TOperacjaPlotna* d = Droga(s);
      if (!faza && !p.widocznaBezMigania) {
        EXPECT_EQ(d, nullptr) << Opis(s.L());
        continue;
      }
      ASSERT_NE(d, nullptr) << Opis(s.L());
      EXPECT_EQ(d->Pioro.Kolor, p.kolor);
      EXPECT_EQ(d->Pioro.Grubosc, 2);
      EXPECT_EQ(s.Teksty("3,4").size(), 1u) << "the label never blinks";
    }
  }
}

// Closed for a route still being set: the end markers turn yellow, the road stays grey.
TEST(RysujPrzejazdy, MarkersOfAClosingInProgressAreYellow) {
  TScenaPulpitu s;
  TPrzejazd& c = Przejazd(s);
  c.Zamkniety = 1, c.Otwarty = 0, c.ZadanieZamkniecia = 1, c.ZamykanieWToku = 1;
  s.Rysuj();
  const TOperacjaPlotna* d = Droga(s);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Pioro.Kolor, KolorSzary);
  int zolte = 0;
  for (const TOperacjaPlotna& op : s.Linie()) zolte += op.Pioro.Kolor == KolorZolty ? 1 : 0;
  EXPECT_GE(zolte, 4) << "two strokes at each end";
}

TEST(RysujPrzejazdy, TheLabelStandsOverTheEndTheRuleChooses) {
  struct {
    int32_t k1x, k1y, k2x, k2y;
    int32_t x, y;  // the label's centre
    bool kryjacy;
  } przypadki[] = {
      {5, 2, 5, 8, 88, 24, false},   // downwards: end 1
      {5, 8, 5, 2, 88, 24, true},    // upwards: end 2
      {2, 5, 8, 5, 136, 72, true},   // to the right: end 2
      {8, 5, 2, 5, 136, 72, false},  // to the left: end 1
      {2, 2, 8, 8, 136, 120, true},  // down and right: end 2, by the x rule
      {8, 2, 2, 8, 136, 24, false},  // down and left: end 1
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.k1x << "," << p.k1y << " - " << p.k2x << "," << p.k2y);
    TScenaPulpitu s;
    TPrzejazd& c = Przejazd(s);
    c.Koniec1X = p.k1x, c.Koniec1Y = p.k1y, c.Koniec2X = p.k2x, c.Koniec2Y = p.k2y;
    s.Rysuj();
    const auto t = s.Teksty("3,4");
    ASSERT_EQ(t.size(), 1u);
    const TRozmiarTekstu r = s.L().RozmiarTekstu("3,4");
    EXPECT_EQ(t[0].Punkty[0].X, p.x + int32_t(std::nearbyint(-0.5 * r.Szerokosc)));
    EXPECT_EQ(t[0].Punkty[0].Y + r.Wysokosc / 2, p.y);
    EXPECT_EQ(t[0].Pedzel.Przezroczysty, !p.kryjacy);
    EXPECT_EQ(t[0].Czcionka.Kolor, KolorSzary);
  }
}

// At 24 px per cell a vertical road reaches one unit further at each end; at other zooms and across
// the screen it runs from centre to centre.
TEST(RysujPrzejazdy, AtTwentyFourPixelsAVerticalRoadReachesOneUnitFurther) {
  struct {
    int32_t cellPx, k1x, k1y, k2x, k2y;
    TPunktCalk a, b;  // the road's ends in pixels
  } przypadki[] = {
      {24, 5, 2, 5, 8, {132, 58}, {132, 206}},  // downwards: units 39 and 137, 58.5 and 205.5 to even
      {24, 5, 8, 5, 2, {132, 206}, {132, 58}},  // upwards: d = -1 lengthens it the same way
      {16, 5, 2, 5, 8, {88, 40}, {88, 136}},
      {20, 5, 2, 5, 8, {110, 50}, {110, 170}},
      {24, 2, 5, 8, 5, {60, 132}, {204, 132}},  // across: no lengthening
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.cellPx << " px, " << p.k1x << "," << p.k1y << " - " << p.k2x << "," << p.k2y);
    TScenaPulpitu s;
    s.widok.CellPx = p.cellPx;
    s.widok.Cols = s.widok.Rows = 20;
    TPrzejazd& c = Przejazd(s);
    c.Koniec1X = p.k1x, c.Koniec1Y = p.k1y, c.Koniec2X = p.k2x, c.Koniec2Y = p.k2y;
    c.Otwarty = 1;
    s.Rysuj();
    EXPECT_NE(Droga(s, p.a, p.b), nullptr) << Opis(s.L());
  }
}

// The first paint finds where the track crosses the road and draws no crossing; the paint it asks for
// draws the road cut where the track will be drawn over it.
TEST(RysujPrzejazdy, TheFirstPaintPlacesTheGapsTheSecondDrawsThem) {
  TScenaPulpitu s;
  s.n.PierwszeRysowanie = 1;
  TOdcinek& o = s.n.Odcinki.emplace_back();
  o.NazwaIT = "it1";
  o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
  Przejazd(s);
  TPrzejazdSz& z = s.n.PrzejazdySz.emplace_back();
  z.Opis = "SSP_7";
  z.Koniec1X = 7, z.Koniec1Y = 2, z.Koniec2X = 7, z.Koniec2Y = 8;
  z.NumeryTorow = {"1"};
  s.Rysuj();
  EXPECT_EQ(Droga(s), nullptr);
  EXPECT_TRUE(s.Teksty("3,4").empty());
  EXPECT_TRUE(s.Teksty("7").empty());
  EXPECT_EQ(s.n.ZadanieRysowania, 1);
  s.Rysuj();
  ASSERT_NE(Droga(s), nullptr);
  EXPECT_TRUE(JestProstokat(s, {82, 82}, {94, 94}, KolorTla, false)) << Opis(s.L());
  EXPECT_TRUE(JestProstokat(s, {114, 82}, {126, 82 + 12}, KolorSzary, false)) << "the sensor's gap";
  EXPECT_EQ(s.Teksty("7").size(), 1u);
}

TEST(RysujPrzejazdy, FramesForALostFeedbackAndTheSelection) {
  struct {
    const char* nazwa;
    int32_t czasKontroli;
    uint8_t faza;
    std::string wybrany;
    std::vector<uint32_t> ramki;
  } przypadki[] = {
      {"quiet", 0, 1, "", {}},
      {"feedback lost, lit phase", 1, 1, "", {KolorCzerwony}},
      {"feedback lost, dark phase", 1, 0, "", {}},
      {"selected", 0, 0, "km_3,4", {KolorBlekitny}},
      {"both", 1, 1, "km_3,4", {KolorCzerwony, KolorBlekitny}},
      {"another selected", 0, 0, "km_9", {}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TScenaPulpitu s;
    TPrzejazd& c = Przejazd(s);
    c.CzasKontroli = p.czasKontroli;
    s.n.FazaMigania = p.faza;
    s.n.WybranyPrzejazd = p.wybrany;
    s.Rysuj();
    std::vector<uint32_t> ramki;
    for (const TOperacjaPlotna& op : Prostokaty(s))
      if (op.Pedzel.Przezroczysty && op.Punkty == Punkty{{81, 33}, {96, 48}}) ramki.push_back(op.Pioro.Kolor);
    EXPECT_EQ(ramki, p.ramki);
  }
}

TEST(RysujPrzejazdy, AnEmptyDescriptionIsNeverSelected) {
  TScenaPulpitu s;
  TPrzejazd& c = Przejazd(s);
  c.Opis.clear();
  TPrzejazdSz& z = s.n.PrzejazdySz.emplace_back();
  z.Koniec1X = 10, z.Koniec1Y = 2, z.Koniec2X = 10, z.Koniec2Y = 8;
  s.n.WybranyPrzejazd.clear();
  s.n.WybranyPrzejazdSz.clear();
  s.Rysuj();
  for (const TOperacjaPlotna& op : Prostokaty(s)) EXPECT_NE(op.Pioro.Kolor, KolorBlekitny);
}

// An SSP from (7,2) down to (7,8) with one sensor point at the track's crossing.
struct ZSSP : TScenaPulpitu {
  ZSSP() {
    TPrzejazdSz& z = n.PrzejazdySz.emplace_back();
    z.Opis = "SSP_7";
    z.Koniec1X = 7, z.Koniec1Y = 2, z.Koniec2X = 7, z.Koniec2Y = 8;
    z.NumeryTorow = {"1", "2"};
  }
  TPrzejazdSz& Z() { return n.PrzejazdySz[0]; }
  // The colours of the dots drawn (small filled rectangles or ellipses in the pen's colour).
  std::vector<uint32_t> Kropki() {
    std::vector<uint32_t> w;
    for (const TOperacjaPlotna& op : L().Operacje)
      if ((op.Rodzaj == TRodzajOperacji::Prostokat || op.Rodzaj == TRodzajOperacji::Elipsa) && !op.Pedzel.Przezroczysty &&
          op.Pedzel.Kolor == op.Pioro.Kolor && op.Punkty[1].X - op.Punkty[0].X <= 4)
        w.push_back(op.Pioro.Kolor);
    return w;
  }
};

TEST(RysujPrzejazdySz, RoadColourAndEndBars) {
  struct {
    const char* nazwa;
    std::function<void(TPrzejazdSz&)> ustaw;
    uint8_t faza;
    uint32_t droga, belki;
  } przypadki[] = {
      {"idle", [](TPrzejazdSz&) {}, 0, KolorSzary, KolorSzary},
      {"closed", [](TPrzejazdSz& z) { z.Otwarty = 0, z.Zamkniety = 1; }, 0, KolorSzary, KolorZolty},
      {"fault, dark phase", [](TPrzejazdSz& z) { z.Usterka = 1; }, 0, KolorCzerwony, KolorSzary},
      {"fault, lit phase", [](TPrzejazdSz& z) { z.Usterka = 1; }, 1, KolorBialy, KolorSzary},
      {"detectors off without track numbers",
       [](TPrzejazdSz& z) { z.NumeryTorow.clear(), z.CzujnikiWylaczone[2] = 1; }, 0, KolorBialy, KolorSzary},
      {"detectors off with track numbers", [](TPrzejazdSz& z) { z.CzujnikiWylaczone[2] = 1; }, 0, KolorSzary,
       KolorSzary},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZSSP s;
    p.ustaw(s.Z());
    s.n.FazaMigania = p.faza;
    s.Rysuj();
    const TOperacjaPlotna* d = Droga(s, {120, 40}, {120, 136});
    ASSERT_NE(d, nullptr) << Opis(s.L());
    EXPECT_EQ(d->Pioro.Kolor, p.droga);
    // The bar at end 1: 11 units across the road, half a unit above the end cell's centre.
    bool belka = false;
    for (const TOperacjaPlotna& op : s.Linie())
      belka = belka || (op.Punkty[0].Y == op.Punkty[1].Y && op.Punkty[0].Y == 39 && op.Pioro.Kolor == p.belki);
    EXPECT_TRUE(belka) << Opis(s.L());
  }
}

// The dots beside a sensor tell its track's state; only "1" to "4" name a track, and "0" is a
// crossing track without sensors.
TEST(RysujPrzejazdySz, SensorDotsByTheirTracksState) {
  struct {
    std::string nazwa;
    std::function<void(TPrzejazdSz&)> ustaw;
    std::vector<uint32_t> kropki;
  } przypadki[] = {
      {"1", [](TPrzejazdSz&) {}, {KolorSzary, KolorSzary}},
      {"2", [](TPrzejazdSz& z) { z.CzujnikiWylaczone[1] = 1, z.WlaczonyRecznie[1] = 1; }, {KolorBialy, KolorBialy}},
      {"2", [](TPrzejazdSz& z) { z.WlaczonyRecznie[1] = 1; }, {KolorCzerwony, KolorCzerwony}},
      {"4", [](TPrzejazdSz& z) { z.WlaczonyRecznie[0] = 1; }, {KolorSzary, KolorSzary}},
      {"0", [](TPrzejazdSz&) {}, {}},
      {"", [](TPrzejazdSz&) {}, {}},
      {"5", [](TPrzejazdSz& z) { z.CzujnikiWylaczone.fill(1); }, {KolorSzary, KolorSzary}},
      {"T2", [](TPrzejazdSz& z) { z.WlaczonyRecznie.fill(1); }, {KolorSzary, KolorSzary}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZSSP s;
    s.Z().Otwarty = 1;
    p.ustaw(s.Z());
    s.Z().PunktyCzujnikow = {{120, 88, p.nazwa}};
    s.Rysuj();
    std::vector<uint32_t> kropki = s.Kropki();
    // The two end dots come first, in the end bars' colour.
    ASSERT_GE(kropki.size(), 2u) << Opis(s.L());
    kropki.erase(kropki.begin(), kropki.begin() + 2);
    EXPECT_EQ(kropki, p.kropki) << Opis(s.L());
    EXPECT_TRUE(JestProstokat(s, {114, 82}, {126, 94}, KolorSzary, false)) << "the gap is cut all the same";
  }
}

TEST(RysujPrzejazdySz, FramesForALongClosureAndTheSelection) {
  struct {
    const char* nazwa;
    uint8_t zamkniety;
    int32_t czasZamkniecia, czasKontroli;
    uint8_t faza;
    std::string wybrany;
    std::vector<uint32_t> ramki;
  } przypadki[] = {
      {"closed a while", 1, 599999, 0, 1, "", {}},
      {"closed too long", 1, 600000, 0, 1, "", {KolorCzerwony, KolorCzerwony}},
      {"feedback lost", 1, 0, 1, 1, "", {KolorCzerwony, KolorCzerwony}},
      {"feedback lost while open", 0, 0, 1, 1, "", {}},
      {"closed too long, dark phase, selected", 1, 600000, 0, 0, "SSP_7", {KolorBlekitny, KolorBlekitny}},
      {"selected", 0, 0, 0, 1, "SSP_7", {KolorBlekitny, KolorBlekitny}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ZSSP s;
    s.Z().Zamkniety = p.zamkniety;
    s.Z().CzasZamkniecia = p.czasZamkniecia;
    s.Z().CzasKontroli = p.czasKontroli;
    s.n.FazaMigania = p.faza;
    s.n.WybranyPrzejazdSz = p.wybrany;
    s.Rysuj();
    std::vector<uint32_t> ramki;
    for (const TOperacjaPlotna& op : Prostokaty(s))
      if (op.Pedzel.Przezroczysty) ramki.push_back(op.Pioro.Kolor);
    EXPECT_EQ(ramki, p.ramki);
  }
}

TEST(UmiescCzujnikiSSP, NamesGoTopToBottomAndRunOutWithThePoints) {
  struct {
    std::vector<TPunktCzujnika> punkty;
    std::vector<std::string> numery;
    std::vector<std::string> nazwy;
  } przypadki[] = {
      {{{5, 10, ""}, {5, 30, ""}, {5, 20, ""}}, {"1", "2", "3"}, {"1", "3", "2"}},
      {{{50, 8, ""}, {10, 8, ""}, {30, 8.05, ""}}, {"1", "2", "3"}, {"3", "1", "2"}},
      {{{5, 10, ""}}, {"1", "2", "3"}, {"1"}},  // more numbers than points: the rest are left out
      {{{5, 10, ""}, {5, 20, ""}}, {}, {"", ""}},
  };
  for (const auto& p : przypadki) {
    Nastawnia n;
    TPrzejazdSz& z = n.PrzejazdySz.emplace_back();
    z.PunktyCzujnikow = p.punkty;
    z.NumeryTorow = p.numery;
    UmiescCzujnikiSSP(n);
    std::vector<std::string> nazwy;
    for (const TPunktCzujnika& c : z.PunktyCzujnikow) nazwy.push_back(c.Nazwa);
    EXPECT_EQ(nazwy, p.nazwy);
  }
}

}  // namespace
