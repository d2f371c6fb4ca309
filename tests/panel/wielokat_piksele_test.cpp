/*
 * Checks which pixels PikseleWielokata picks for a polygon. Its result has two parts that belong
 * together: row spans in Wnetrze for the inside and single points in Obrys for the outline. The
 * tests merge both into one set and compare it with exact shapes, with a mirrored copy, or with
 * the side of each edge a pixel lies on.
 */
#include "panel/wielokat_piksele.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

using TZbior = std::set<std::pair<int32_t, int32_t>>;

// A span is half open, X2 excluded, so the right-hand edge comes from the outline alone. The set
// absorbs pixels that both parts hold.
TZbior Wszystkie(const TPikseleWielokata& w) {
  TZbior z;
  for (const auto& pas : w.Wnetrze)
    for (int32_t x = pas.X1; x < pas.X2; ++x) z.insert({x, pas.Y});
  for (const TPunktCalk& p : w.Obrys) z.insert({p.X, p.Y});
  return z;
}

// Twice the signed area of (a, b, p): which side of the edge a -> b the point p lies on.
int64_t Strona(TPunktCalk a, TPunktCalk b, int32_t x, int32_t y) {
  return int64_t{b.X - a.X} * (y - a.Y) - int64_t{b.Y - a.Y} * (x - a.X);
}

TEST(PikseleWielokata, ARectangleCoversItsCornersAndItsInside) {
  const auto w = PikseleWielokata({{0, 0}, {10, 0}, {10, 5}, {0, 5}});
  const TZbior z = Wszystkie(w);
  // The spans give 10 * 5 = 50 pixels; column 10 and row 5 add 16 from the outline, 66 in all.
  EXPECT_EQ(z.size(), 11u * 6u) << "the outline stands on the corner points, so both far edges are drawn";
  for (const auto& pas : w.Wnetrze) {
    EXPECT_EQ(pas.X1, 0);
    EXPECT_EQ(pas.X2, 10);
  }
  EXPECT_EQ(w.Wnetrze.size(), 5u) << "rows 0 to 4: the bottom edge belongs to the outline only";
}

TEST(PikseleWielokata, EveryCornerOfAWedgeIsShown) {
  // A signal head pointing west: its lower right corner was lost by the platform's fill.
  const std::vector<TPunktCalk> klin{{825, 173}, {825, 162}, {820, 167}, {820, 168}};
  const TZbior z = Wszystkie(PikseleWielokata(klin));
  for (const TPunktCalk& p : klin) EXPECT_TRUE(z.count({p.X, p.Y})) << p.X << "," << p.Y;
  // Mirrored about x = 0 it covers the mirrored pixels.
  std::vector<TPunktCalk> lustro;
  // Mirroring also reverses the order of the corners around the shape, so neither that order nor
  // the rounding direction may change the result.
  for (const TPunktCalk& p : klin) lustro.push_back({-p.X, p.Y});
  TZbior odbite;
  for (const auto& [x, y] : Wszystkie(PikseleWielokata(lustro))) odbite.insert({-x, y});
  EXPECT_EQ(odbite, z);
}

TEST(PikseleWielokata, RandomTrianglesFillExactlyTheirInside) {
  std::mt19937 los(7);
  std::uniform_int_distribution<int32_t> wsp(-20, 20);
  for (int proba = 0; proba < 300; ++proba) {
    std::vector<TPunktCalk> t{{wsp(los), wsp(los)}, {wsp(los), wsp(los)}, {wsp(los), wsp(los)}};
    // Swapping two corners makes the area positive, so that a point inside has a positive Strona
    // for all three edges.
    if (Strona(t[0], t[1], t[2].X, t[2].Y) < 0) std::swap(t[1], t[2]);
    if (Strona(t[0], t[1], t[2].X, t[2].Y) == 0) continue;
    const auto w = PikseleWielokata(t);
    const TZbior z = Wszystkie(w);
    for (int32_t y = -21; y <= 21; ++y)
      for (int32_t x = -21; x <= 21; ++x) {
        bool scisleWewnatrz = true, naZewnatrz = false;
        for (int i = 0; i < 3; ++i) {
          const int64_t s = Strona(t[i], t[(i + 1) % 3], x, y);
          scisleWewnatrz = scisleWewnatrz && s > 0;
          naZewnatrz = naZewnatrz || s < 0;
        }
        if (scisleWewnatrz) EXPECT_TRUE(z.count({x, y})) << "seed 7, try " << proba << " at " << x << "," << y;
      }
    // Only the spans are held to the exact triangle, edges included; an outline pixel of a slanted
    // edge may lie just beside it.
    for (const auto& pas : w.Wnetrze)
      for (int32_t x = pas.X1; x < pas.X2; ++x)
        for (int i = 0; i < 3; ++i)
          EXPECT_GE(Strona(t[i], t[(i + 1) % 3], x, pas.Y), 0) << "try " << proba << ": " << x << "," << pas.Y;
  }
}

TEST(PikseleWielokata, DegenerateShapesDrawTheirLines) {
  EXPECT_TRUE(PikseleWielokata({}).Obrys.empty());
  EXPECT_EQ(Wszystkie(PikseleWielokata({{3, 4}})), (TZbior{{3, 4}}));
  // Both end points of a line are drawn, so a length of 3 gives four pixels.
  EXPECT_EQ(Wszystkie(PikseleWielokata({{0, 0}, {3, 0}})), (TZbior{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_TRUE(PikseleWielokata({{0, 0}, {4, 4}, {8, 8}}).Wnetrze.empty()) << "collinear corners enclose nothing";
}

}  // namespace
