/*
 * Turns a polygon's corner points into outline pixels and horizontal inside spans.
 * PikseleWielokata walks the closed ring of edges with PikseleLinii, then cuts each row with the
 * edges, sorts the crossings and pairs them into spans.
 */
#include "panel/wielokat_piksele.h"

#include <algorithm>
#include <cstdlib>

namespace {

// ceil(a / b) for b > 0, exact in integers.
int64_t SufitIlorazu(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

}  // namespace

// Integer error stepping: both tests may pass in one round, giving a diagonal step. From (0,0) to
// (3,1) it yields (0,0), (1,0), (2,1), (3,1); equal ends yield one pixel.
void PikseleLinii(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::vector<TPunktCalk>& piksele) {
  const int64_t dx = std::llabs(int64_t{x2} - x1), dy = -std::llabs(int64_t{y2} - y1);
  const int32_t sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t blad = dx + dy;
  for (;;) {
    piksele.push_back({x1, y1});
    if (x1 == x2 && y1 == y2) return;
    const int64_t b2 = 2 * blad;
    if (b2 >= dy) {
      blad += dy;
      x1 += sx;
    }
    if (b2 <= dx) {
      blad += dx;
      y1 += sy;
    }
  }
}

TPikseleWielokata PikseleWielokata(const std::vector<TPunktCalk>& punkty) {
  TPikseleWielokata w;
  const size_t n = punkty.size();
  if (n == 0) return w;
  for (size_t i = 0; i < n; ++i) {
    const TPunktCalk& a = punkty[i];
    const TPunktCalk& b = punkty[(i + 1) % n];
    PikseleLinii(a.X, a.Y, b.X, b.Y, w.Obrys);
  }
  if (n < 3) return w;

  int32_t gora = punkty[0].Y, dol = punkty[0].Y;
  for (const TPunktCalk& p : punkty) {
    gora = std::min(gora, p.Y);
    dol = std::max(dol, p.Y);
  }
  std::vector<int64_t> przeciecia;
  // Since an edge omits its bottom row, a corner between two rows' edges counts once and crossings
  // pair up. For the triangle (0,0), (4,0), (0,4), row 1 crosses at 0 and 3, giving pixels 0 to 2.
  for (int32_t y = gora; y < dol; ++y) {
    przeciecia.clear();
    for (size_t i = 0; i < n; ++i) {
      TPunktCalk a = punkty[i], b = punkty[(i + 1) % n];
      if (a.Y == b.Y) continue;
      if (a.Y > b.Y) std::swap(a, b);
      if (y < a.Y || y >= b.Y) continue;  // an edge owns its top row, not its bottom one
      // The first pixel at or right of the crossing x = a.X + (y - a.Y) * (b.X - a.X) / (b.Y - a.Y).
      const int64_t licznik = int64_t{a.X} * (b.Y - a.Y) + int64_t{y - a.Y} * (b.X - a.X);
      przeciecia.push_back(SufitIlorazu(licznik, b.Y - a.Y));
    }
    std::sort(przeciecia.begin(), przeciecia.end());
    for (size_t k = 0; k + 1 < przeciecia.size(); k += 2)
      if (przeciecia[k] < przeciecia[k + 1])
        w.Wnetrze.push_back({y, static_cast<int32_t>(przeciecia[k]), static_cast<int32_t>(przeciecia[k + 1])});
  }
  return w;
}
