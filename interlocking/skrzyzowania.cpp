#include "interlocking/skrzyzowania.h"

#include <algorithm>
#include <cstdlib>

#include "model/mapa_indeksow.h"
#include "model/nastawnia.h"

namespace {

using i128 = __int128;

// Coordinates of the two segments, moved so that the first point is the origin, stay within this
// extent for every layout we can draw; below it every product fits in 128 bits and the test is exact.
constexpr int64_t ZakresDokladny = int64_t(1) << 19;

template <class T>
struct Prosta {
  T a, b, c;
};

template <class T>
Prosta<T> Wspolczynniki(T x1, T y1, T x2, T y2) {
  if (x1 == x2) return {T(1), T(0), -x1};
  if (y1 == y2) return {T(0), T(1), -y1};
  // b = 1, a = (y1 - y2) / (x2 - x1), multiplied through by (x2 - x1)
  const T a = y1 - y2, b = x2 - x1;
  return {a, b, -(a * x1 + b * y1)};
}

template <class T>
bool NaOdcinku(T X, T Y, T M, T ax, T ay, T bx, T by) {
  // P = (X / M, Y / M) on the line through a and b, M > 0; everything scaled by M
  const T dax = X - ax * M, day = Y - ay * M;  // P - a
  const T dbx = X - bx * M, dby = Y - by * M;  // P - b
  const T rx = bx - ax, ry = by - ay;
  // a segment of no length holds only its own end point, which is never more than 2 units from it
  if (rx == T(0) && ry == T(0)) return false;
  if (dax * rx + day * ry < T(0)) return false;   // before a
  if (dbx * rx + dby * ry > T(0)) return false;   // beyond b
  const T granica = T(4) * M * M;                 // (2 units)^2, scaled
  return dax * dax + day * day > granica && dbx * dbx + dby * dby > granica;
}

template <class T>
bool Przecinaja(T a1x, T a1y, T a2x, T a2y, T b1x, T b1y, T b2x, T b2y) {
  const Prosta<T> p = Wspolczynniki(a1x, a1y, a2x, a2y);
  const Prosta<T> q = Wspolczynniki(b1x, b1y, b2x, b2y);
  T M = p.a * q.b - q.a * p.b;
  if (M == T(0)) return false;  // parallel lines (or a segment of no length against a parallel one)
  T X = p.b * q.c - q.b * p.c;
  T Y = q.a * p.c - p.a * q.c;
  if (M < T(0)) {
    M = -M;
    X = -X;
    Y = -Y;
  }
  return NaOdcinku(X, Y, M, a1x, a1y, a2x, a2y) && NaOdcinku(X, Y, M, b1x, b1y, b2x, b2y);
}

}  // namespace

TWspolczynnikiProstej LiczWspolczynnikiProstej(TPunkt16 p1, TPunkt16 p2) {
  const Prosta<i128> p = Wspolczynniki<i128>(p1.X, p1.Y, p2.X, p2.Y);
  return {p.a, p.b, p.c};
}

bool SprawdzPunktNaOdcinku(const TPunktWymierny& p, TPunkt16 a, TPunkt16 b) {
  return NaOdcinku<i128>(p.X, p.Y, p.M, a.X, a.Y, b.X, b.Y);
}

bool OdcinkiSiePrzecinaja(TPunkt16 a1, TPunkt16 a2, TPunkt16 b1, TPunkt16 b2) {
  // Segments whose boxes do not meet cannot cross; this also bounds the extent used below.
  if (std::max(a1.X, a2.X) < std::min(b1.X, b2.X) || std::max(b1.X, b2.X) < std::min(a1.X, a2.X) ||
      std::max(a1.Y, a2.Y) < std::min(b1.Y, b2.Y) || std::max(b1.Y, b2.Y) < std::min(a1.Y, a2.Y))
    return false;
  const int64_t ox = a1.X, oy = a1.Y;
  const int64_t w[8] = {0, 0, a2.X - ox, a2.Y - oy, b1.X - ox, b1.Y - oy, b2.X - ox, b2.Y - oy};
  bool dokladnie = true;
  for (int64_t v : w) dokladnie = dokladnie && v < ZakresDokladny && v > -ZakresDokladny;
  if (dokladnie)
    return Przecinaja<i128>(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
  // Far beyond any drawn station: the best floating arithmetic there is.
  using L = long double;
  return Przecinaja<L>(L(w[0]), L(w[1]), L(w[2]), L(w[3]), L(w[4]), L(w[5]), L(w[6]), L(w[7]));
}

void OsOdcinka(const Nastawnia& n, int32_t odcinek, TPunkt16& p1, TPunkt16& p2) {
  const TOdcinek& o = n.Odcinki[odcinek];
  const int64_t x1 = o.P1X, y1 = o.P1Y, xs1 = o.S1X, ys1 = o.S1Y;
  const int64_t x2 = o.P2X, y2 = o.P2Y, xs2 = o.S2X, ys2 = o.S2Y;
  // The midpoint of the two cell centres when side and point are the same or adjacent cells; else the
  // middle of the point cell's left (end 1) or right (end 2) edge.
  if (std::llabs(x1 - xs1) + std::llabs(y1 - ys1) <= 1)
    p1 = {8 * (x1 + xs1) + 8, 8 * (y1 + ys1) + 8};
  else
    p1 = {16 * x1, 16 * y1 + 8};
  if (std::llabs(x2 - xs2) + std::llabs(y2 - ys2) <= 1)
    p2 = {8 * (x2 + xs2) + 8, 8 * (y2 + ys2) + 8};
  else
    p2 = {16 * x2 + 16, 16 * y2 + 8};
}

void DrogaPrzejazdu(const Nastawnia& n, int32_t przejazd, TPunkt16& p1, TPunkt16& p2) {
  const TPrzejazd& p = n.Przejazdy[przejazd];
  p1 = {16 * int64_t(p.Koniec1X) + 8, 16 * int64_t(p.Koniec1Y) + 8};
  p2 = {16 * int64_t(p.Koniec2X) + 8, 16 * int64_t(p.Koniec2Y) + 8};
}

bool SprawdzSkrzyzowanie(const Nastawnia& n, int32_t pierwszy, int32_t drugi, bool pierwszyPrzejazd) {
  TPunkt16 a1, a2, b1, b2;
  if (pierwszyPrzejazd)
    DrogaPrzejazdu(n, pierwszy, a1, a2);
  else
    OsOdcinka(n, pierwszy, a1, a2);
  OsOdcinka(n, drugi, b1, b2);
  return OdcinkiSiePrzecinaja(a1, a2, b1, b2);
}

namespace {

// A coarse grid over the plane: every segment is filed under the squares its box touches, so only
// segments sharing a square are ever tested against each other.
constexpr int PrzesuniecieKratki = 7;       // squares of 128 units (8 cells)
constexpr int64_t NajwiecejKratek = 256;  // a segment spanning more squares is tested against all

uint64_t KluczKratki(int64_t kx, int64_t ky) { return (uint64_t(uint32_t(kx)) << 32) | uint32_t(ky); }

// Calls f with every square the box of a-b touches; false (and no call) when there are too many.
template <class F>
bool DlaKratek(TPunkt16 a, TPunkt16 b, F&& f) {
  const int64_t x0 = std::min(a.X, b.X) >> PrzesuniecieKratki, x1 = std::max(a.X, b.X) >> PrzesuniecieKratki;
  const int64_t y0 = std::min(a.Y, b.Y) >> PrzesuniecieKratki, y1 = std::max(a.Y, b.Y) >> PrzesuniecieKratki;
  if ((x1 - x0 + 1) > NajwiecejKratek || (x1 - x0 + 1) * (y1 - y0 + 1) > NajwiecejKratek) return false;
  for (int64_t x = x0; x <= x1; ++x)
    for (int64_t y = y0; y <= y1; ++y) f(KluczKratki(x, y));
  return true;
}

}  // namespace

void ZbudujGeometrieSkrzyzowan(Nastawnia& n) {
  TGeometriaSkrzyzowan& g = n.Skrzyzowania;
  const int32_t lo = int32_t(n.Odcinki.size());
  g.KrzyzujaceOdcinki.assign(lo, {});
  g.OdcinkiPrzejazdow.assign(n.Przejazdy.size(), {});

  std::vector<TPunkt16> p1(lo), p2(lo);
  TMapaIndeksow<uint64_t> kratki;  // the segments filed under each square
  std::vector<uint8_t> olbrzymi(lo, 0);
  std::vector<int32_t> olbrzymie;  // too large for the grid: tested against every other segment
  for (int32_t i = 0; i < lo; ++i) {
    OsOdcinka(n, i, p1[i], p2[i]);
    if (!DlaKratek(p1[i], p2[i], [&](uint64_t kl) { kratki.Dodaj(kl, i); })) {
      olbrzymi[i] = 1;
      olbrzymie.push_back(i);
    }
  }

  std::vector<int32_t> ostatni(lo, -1);  // the last segment each one was tested against
  auto sprawdz = [&](int32_t i, int32_t j) {
    if (j <= i || ostatni[j] == i) return;
    ostatni[j] = i;
    if (OdcinkiSiePrzecinaja(p1[i], p2[i], p1[j], p2[j])) {
      g.KrzyzujaceOdcinki[i].push_back(j);
      g.KrzyzujaceOdcinki[j].push_back(i);
    }
  };
  for (int32_t i = 0; i < lo; ++i) {
    if (olbrzymi[i]) {
      for (int32_t j = i + 1; j < lo; ++j) sprawdz(i, j);
      continue;
    }
    DlaKratek(p1[i], p2[i], [&](uint64_t kl) {
      for (int32_t j : kratki.Pod(kl)) sprawdz(i, j);
    });
    for (int32_t j : olbrzymie) sprawdz(i, j);
  }
  for (auto& l : g.KrzyzujaceOdcinki) std::sort(l.begin(), l.end());

  for (int32_t c = 0; c < int32_t(n.Przejazdy.size()); ++c) {
    TPunkt16 d1, d2;
    DrogaPrzejazdu(n, c, d1, d2);
    std::vector<int32_t> kandydaci(olbrzymie);
    if (!DlaKratek(d1, d2, [&](uint64_t kl) {
          const std::span<const int32_t> w = kratki.Pod(kl);
          kandydaci.insert(kandydaci.end(), w.begin(), w.end());
        })) {
      kandydaci.resize(lo);
      for (int32_t j = 0; j < lo; ++j) kandydaci[j] = j;
    }
    std::sort(kandydaci.begin(), kandydaci.end());
    kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
    for (int32_t j : kandydaci)
      if (OdcinkiSiePrzecinaja(d1, d2, p1[j], p2[j])) g.OdcinkiPrzejazdow[c].push_back(j);
  }
}
