/*
 * Finds where two lines meet and whether that point belongs to both segments. End points become
 * slope and offset, vertical lines take their own path, and the segment test then checks the
 * meeting point against both bounding boxes.
 */
#include "panel/geometria_plaska.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double Epsilon = 1e-5;

// The bounds are sorted here, so a segment's ends may come in either order.
bool WProstokacie(double x, double y, double x1, double y1, double x2, double y2) {
  return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}
}  // namespace

TProstaPlaska LiczProsta(double x1, double y1, double x2, double y2) {
  TProstaPlaska p;
  if (std::fabs(x1 - x2) <= Epsilon) {
    p.Pionowa = true;
    return p;
  }
  p.K = (y2 - y1) / (x2 - x1);
  p.M = y1 - p.K * x1;
  return p;
}

bool ZnajdzPrzeciecie(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2,
                      double& x, double& y) {
  const TProstaPlaska a = LiczProsta(ax1, ay1, ax2, ay2), b = LiczProsta(bx1, by1, bx2, by2);
  // Verticality first: a vertical line holds K = 0 like a horizontal one, and comparing the slopes
  // first would call a vertical road across a horizontal track parallel.
  if (a.Pionowa && b.Pionowa) return false;
  if (a.Pionowa) {
    x = ax1;
    y = b.K * x + b.M;
    return true;
  }
  if (b.Pionowa) {
    x = bx1;
    y = a.K * x + a.M;
    return true;
  }
  if (std::fabs(a.K - b.K) <= Epsilon) return false;
  // For y = x and y = -x + 4 this gives (0 - 4) / (-1 - 1) = 2; the slope test above keeps the
  // divisor from being zero.
  x = (a.M - b.M) / (b.K - a.K);
  y = b.K * x + b.M;
  return true;
}

bool SprawdzPrzeciecieOdcinkow(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2) {
  double x = 0, y = 0;
  if (!ZnajdzPrzeciecie(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y)) return false;
  return WProstokacie(x, y, ax1, ay1, ax2, ay2) && WProstokacie(x, y, bx1, by1, bx2, by2);
}
