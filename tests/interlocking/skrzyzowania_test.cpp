// Whether track axes cross: exact on whole 1/16-cell units, wherever the station lies.
#include "interlocking/skrzyzowania.h"

#include <gtest/gtest.h>

#include "tests/interlocking/stacja_testowa.h"

using namespace stacja;

namespace {

TEST(Skrzyzowania, SegmentCases) {
  struct Przypadek {
    const char* opis;
    TPunkt16 a1, a2, b1, b2;
    bool krzyzuja;
  } przypadki[] = {
      {"an X", {0, 0}, {32, 32}, {0, 32}, {32, 0}, true},
      {"a plus of a horizontal and a vertical", {0, 8}, {32, 8}, {16, 0}, {16, 32}, true},
      {"parallel", {0, 0}, {32, 0}, {0, 8}, {32, 8}, false},
      {"collinear and overlapping", {0, 0}, {32, 0}, {16, 0}, {48, 0}, false},
      {"meeting at a shared end point", {0, 0}, {32, 0}, {32, 0}, {48, 16}, false},
      {"an end point 2 units from the meeting point", {0, 0}, {32, 0}, {30, -16}, {30, 16}, false},
      {"3 units from the end", {0, 0}, {32, 0}, {29, -16}, {29, 16}, true},
      {"a T: one ends on the other", {0, 0}, {32, 0}, {16, 0}, {16, 32}, false},
      {"lines cross beyond the segments", {0, 0}, {32, 0}, {40, -16}, {40, 16}, false},
      {"a segment of no length", {0, 0}, {32, 0}, {16, 0}, {16, 0}, false},
      // its line still meets the other segment, far enough from the single point
      {"a segment of no length off the other", {0, 0}, {32, 0}, {16, 8}, {16, 8}, false},
      {"a segment of no length off a sloping one", {0, 0}, {32, 32}, {8, 24}, {8, 24}, false},
      // Far from the origin, where single precision cannot tell the distances apart any more.
      {"an X far away", {8000000, 8000000}, {8000032, 8000032}, {8000000, 8000032}, {8000032, 8000000}, true},
      {"a shallow X far away", {320000, 320008}, {320960, 320009}, {320000, 320009}, {320960, 320008}, true},
      {"near miss far away", {320000, 320000}, {320960, 320000}, {320957, 319990}, {320957, 320010}, true},
      {"touching end far away", {320000, 320000}, {320960, 320000}, {320959, 319990}, {320959, 320010}, false},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(OdcinkiSiePrzecinaja(p.a1, p.a2, p.b1, p.b2), p.krzyzuja) << p.opis;
    EXPECT_EQ(OdcinkiSiePrzecinaja(p.b1, p.b2, p.a1, p.a2), p.krzyzuja) << p.opis << " (swapped)";
  }
}

TEST(Skrzyzowania, LineCoefficients) {
  const TWspolczynnikiProstej pion = LiczWspolczynnikiProstej({5, 1}, {5, 9});
  EXPECT_TRUE(pion.a == 1 && pion.b == 0 && pion.c == -5);
  const TWspolczynnikiProstej poziom = LiczWspolczynnikiProstej({1, 7}, {9, 7});
  EXPECT_TRUE(poziom.a == 0 && poziom.b == 1 && poziom.c == -7);
  // the general line keeps both points on it
  const TWspolczynnikiProstej skos = LiczWspolczynnikiProstej({1, 2}, {7, 5});
  EXPECT_TRUE(skos.a * 1 + skos.b * 2 + skos.c == 0);
  EXPECT_TRUE(skos.a * 7 + skos.b * 5 + skos.c == 0);
}

// Section axes: the end point is the middle of point and side when they are neighbours, else the edge.
TEST(Skrzyzowania, SectionAxesAndTheCrossingTable) {
  Nastawnia n;
  const int32_t poziomy = Odcinek(n, "a", {-1, 2}, {0, 2}, {6, 2}, {7, 2});
  const int32_t pionowy = Odcinek(n, "b", {3, -1}, {3, 0}, {3, 5}, {3, 6});
  const int32_t obok = Odcinek(n, "c", {-1, 9}, {0, 9}, {6, 9}, {7, 9});
  // a diagonal drawn with its sides two cells away: its axis runs from edge middles
  const int32_t skos = Odcinek(n, "d", {0, 12}, {1, 10}, {5, 12}, {6, 14});
  TPunkt16 p1, p2;
  OsOdcinka(n, poziomy, p1, p2);
  EXPECT_EQ(p1.X, 0);  // middle of the centres of (-1, 2) and (0, 2)
  EXPECT_EQ(p1.Y, 40);
  EXPECT_EQ(p2.X, 112);
  OsOdcinka(n, skos, p1, p2);
  EXPECT_EQ(p1.X, 16);
  EXPECT_EQ(p1.Y, 168);
  EXPECT_EQ(p2.X, 96);
  EXPECT_EQ(p2.Y, 200);

  EXPECT_TRUE(SprawdzSkrzyzowanie(n, poziomy, pionowy, false));
  EXPECT_FALSE(SprawdzSkrzyzowanie(n, obok, pionowy, false));

  TPrzejazd droga;
  droga.Koniec1X = 2, droga.Koniec1Y = 8;
  droga.Koniec2X = 2, droga.Koniec2Y = 11;
  n.Przejazdy.push_back(droga);
  EXPECT_TRUE(SprawdzSkrzyzowanie(n, 0, obok, true));
  EXPECT_FALSE(SprawdzSkrzyzowanie(n, 0, poziomy, true));

  ZbudujGeometrieSkrzyzowan(n);
  EXPECT_EQ(n.Skrzyzowania.KrzyzujaceOdcinki[poziomy], (std::vector<int32_t>{pionowy}));
  EXPECT_EQ(n.Skrzyzowania.KrzyzujaceOdcinki[pionowy], (std::vector<int32_t>{poziomy}));
  EXPECT_TRUE(n.Skrzyzowania.KrzyzujaceOdcinki[obok].empty());
  EXPECT_EQ(n.Skrzyzowania.OdcinkiPrzejazdow[0], (std::vector<int32_t>{obok, skos}));
}

// A repeatable stream of whole numbers below a bound.
struct Losowanie {
  uint32_t los;
  int32_t operator()(int32_t zakres) {
    los = los * 1103515245u + 12345u;
    return int32_t((los >> 8) % uint32_t(zakres));
  }
};

// Short sections thrown at random over a field of szer x wys cells, each reaching at most dx and dy
// cells from its first point.
void LosoweOdcinki(Nastawnia& n, Losowanie& losuj, int ile, int32_t szer, int32_t wys, int32_t dx, int32_t dy) {
  for (int i = 0; i < ile; ++i) {
    const K p1{losuj(szer), losuj(wys)};
    const K p2{p1.x + losuj(2 * dx + 1) - dx, p1.y + losuj(2 * dy + 1) - dy};
    Odcinek(n, "x", {p1.x - 1, p1.y}, p1, p2, {p2.x + 1, p2.y});
  }
}

// The table built with the grid agrees with testing every pair.
TEST(Skrzyzowania, TheTableAgreesWithEveryPairTested) {
  Nastawnia n;
  Losowanie losuj{12345};
  LosoweOdcinki(n, losuj, 300, 60, 40, 6, 4);
  // one very long section across everything, one across the field whose many squares share buckets,
  // and one far from all the others
  Odcinek(n, "y", {-1, 0}, {0, 0}, {2000000, 30}, {2000001, 30});
  Odcinek(n, "w", {-1, 20}, {0, 20}, {1190, 21}, {1191, 21});
  Odcinek(n, "z", {99999999, 5}, {100000000, 5}, {100000003, 5}, {100000004, 5});
  ZbudujGeometrieSkrzyzowan(n);
  for (int32_t i = 0; i < int32_t(n.Odcinki.size()); ++i) {
    std::vector<int32_t> oczekiwane;
    for (int32_t j = 0; j < int32_t(n.Odcinki.size()); ++j)
      if (j != i && SprawdzSkrzyzowanie(n, i, j, false)) oczekiwane.push_back(j);
    EXPECT_EQ(n.Skrzyzowania.KrzyzujaceOdcinki[i], oczekiwane) << i;
  }
}

// The roads of level crossings found with the grid agree with testing every section; roads beyond the
// station, across all of it and of no length are among them.
TEST(Skrzyzowania, TheRoadTableAgreesWithEveryRoadTested) {
  Nastawnia n;
  Losowanie losuj{777};
  LosoweOdcinki(n, losuj, 200, 80, 30, 5, 3);
  auto droga = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    TPrzejazd d;
    d.Koniec1X = x1, d.Koniec1Y = y1, d.Koniec2X = x2, d.Koniec2Y = y2;
    n.Przejazdy.push_back(d);
  };
  for (int i = 0; i < 60; ++i) {
    const int32_t x = losuj(90) - 5, y = losuj(40) - 5;
    droga(x, y, x + losuj(5) - 2, y + losuj(9) - 4);
  }
  droga(-50, -50, -40, -45);        // beyond the station
  droga(-40, 0, -38, 1);            // beside the station on its left, within its rows
  droga(200, 0, 202, 1);            // and on its right
  droga(-1000, 15, 100000, 16);     // across all of it
  droga(10, 10, 10, 10);            // of no length
  droga(40, -3000000, 41, 3000000);  // far beyond exact arithmetic
  ZbudujGeometrieSkrzyzowan(n);
  size_t znalezione = 0;
  for (int32_t c = 0; c < int32_t(n.Przejazdy.size()); ++c) {
    std::vector<int32_t> oczekiwane;
    for (int32_t j = 0; j < int32_t(n.Odcinki.size()); ++j)
      if (SprawdzSkrzyzowanie(n, c, j, true)) oczekiwane.push_back(j);
    EXPECT_EQ(n.Skrzyzowania.OdcinkiPrzejazdow[c], oczekiwane) << c;
    znalezione += oczekiwane.size();
  }
  EXPECT_GT(znalezione, 20u);  // the random roads do cross the tracks
}

// Stations of no section or of one, with roads on every side of it: nothing is found beside the
// grid, and every road that does cross is found.
TEST(Skrzyzowania, RoadsAroundTheSmallestStations) {
  for (int odcinkow : {0, 1}) {
    Nastawnia n;
    if (odcinkow) Odcinek(n, "a", {-1, 0}, {0, 0}, {3, 0}, {4, 0});
    const int32_t drogi[][4] = {{-40, 0, -38, 0}, {-40, -1, -38, 1}, {40, 0, 42, 0}, {1, -40, 1, -38},
                                {1, 40, 1, 42},   {1, -1, 1, 1},     {2, 2, 2, 2}};
    for (const auto& r : drogi) {
      TPrzejazd d;
      d.Koniec1X = r[0], d.Koniec1Y = r[1], d.Koniec2X = r[2], d.Koniec2Y = r[3];
      n.Przejazdy.push_back(d);
    }
    ZbudujGeometrieSkrzyzowan(n);
    for (int32_t c = 0; c < int32_t(n.Przejazdy.size()); ++c) {
      const bool krzyzuje = odcinkow && c == 5;  // the road across the section's middle
      EXPECT_EQ(n.Skrzyzowania.OdcinkiPrzejazdow[c], krzyzuje ? std::vector<int32_t>{0} : std::vector<int32_t>{})
          << odcinkow << " " << c;
    }
  }
}

}  // namespace
