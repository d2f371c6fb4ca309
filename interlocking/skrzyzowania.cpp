#include "interlocking/skrzyzowania.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "common/klucz_nazwy.h"  // MieszajHasz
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

// The axis of a section as two points.
struct TOs {
  TPunkt16 a, b;
};

// The box around an axis or a road.
struct TRamka {
  int64_t x0, x1, y0, y1;
  TRamka() = default;
  explicit TRamka(const TOs& o)
      : x0(std::min(o.a.X, o.b.X)), x1(std::max(o.a.X, o.b.X)), y0(std::min(o.a.Y, o.b.Y)), y1(std::max(o.a.Y, o.b.Y)) {}
  // Whether the boxes meet: OdcinkiSiePrzecinaja tests this first, so a pair whose boxes do not meet is
  // left out without the call.
  bool Styka(const TRamka& r) const { return !(x1 < r.x0 || r.x1 < x0 || y1 < r.y0 || r.y1 < y0); }
};

// A grid of squares of 128 units (8 cells) over the plane, held as one array of buckets: every section
// is filed under the buckets of the squares its box touches, in index order, so only sections sharing a
// bucket are ever tested against each other. The squares are hashed into a few buckets per section, so
// neither a station spread far apart nor one element far from the rest puts many sections in a bucket.
class TSiatka {
 public:
  // A box spanning more squares than this is not filed: its section is tested against every other.
  static constexpr int64_t NajwiecejKratek = 256;
  // The squares a box covers, both ends included.
  struct TKratki {
    int64_t x0, x1, y0, y1;
  };

  explicit TSiatka(int32_t lo) {
    size_t kubelkow = 16;
    while (kubelkow < 4 * size_t(lo)) kubelkow *= 2;
    maska_ = kubelkow - 1;
  }

  size_t LiczbaKubelkow() const { return maska_ + 1; }
  // The squares of a box; false when it spans too many.
  static bool Kratki(const TRamka& r, TKratki& k) {
    k = {r.x0 >> Przesuniecie, r.x1 >> Przesuniecie, r.y0 >> Przesuniecie, r.y1 >> Przesuniecie};
    return k.x1 - k.x0 + 1 <= NajwiecejKratek && (k.x1 - k.x0 + 1) * (k.y1 - k.y0 + 1) <= NajwiecejKratek;
  }
  // The bucket of a square.
  size_t Kubelek(int64_t x, int64_t y) const {
    return size_t(MieszajHasz((uint64_t(uint32_t(x)) << 32) | uint32_t(y))) & maska_;
  }
  // The bucket of the square where the overlap of two meeting boxes begins; both boxes cover it.
  size_t PoczatekWspolnej(const TRamka& p, const TRamka& q) const {
    return Kubelek(std::max(p.x0, q.x0) >> Przesuniecie, std::max(p.y0, q.y0) >> Przesuniecie);
  }

 private:
  static constexpr int Przesuniecie = 7;
  size_t maska_ = 0;
};

// Calls f with the bucket of every square of k.
template <class F>
void DlaKratek(const TSiatka& s, const TSiatka::TKratki& k, F&& f) {
  for (int64_t y = k.y0; y <= k.y1; ++y)
    for (int64_t x = k.x0; x <= k.x1; ++x) f(s.Kubelek(x, y));
}

}  // namespace

void ZbudujGeometrieSkrzyzowan(Nastawnia& n) {
  TGeometriaSkrzyzowan& g = n.Skrzyzowania;
  const int32_t lo = int32_t(n.Odcinki.size());
  g.KrzyzujaceOdcinki.assign(lo, {});
  g.OdcinkiPrzejazdow.assign(n.Przejazdy.size(), {});

  const auto osie = std::make_unique_for_overwrite<TOs[]>(size_t(lo));
  const auto ramki = std::make_unique_for_overwrite<TRamka[]>(size_t(lo));
  for (int32_t i = 0; i < lo; ++i) {
    OsOdcinka(n, i, osie[i].a, osie[i].b);
    ramki[i] = TRamka(osie[i]);
  }

  // File the sections under the buckets of the grid: count them per bucket, give each bucket its run in
  // pod, then fill the runs in index order. Two squares of one section may share a bucket: the section
  // is filed there once.
  const TSiatka siatka(lo);
  std::vector<int32_t> ostatni;  // the last section filed in each bucket
  // Calls f once with every bucket section i is filed in; false when it spans too many squares.
  auto kubelki = [&](int32_t i, auto&& f) {
    TSiatka::TKratki k;
    if (!TSiatka::Kratki(ramki[i], k)) return false;
    DlaKratek(siatka, k, [&](size_t m) {
      if (ostatni[m] != i) ostatni[m] = i, f(m);
    });
    return true;
  };
  std::vector<int32_t> olbrzymie;  // too large for the grid: tested against every other section
  std::vector<uint32_t> od(siatka.LiczbaKubelkow() + 1, 0);  // by bucket, and one more
  ostatni.assign(siatka.LiczbaKubelkow(), -1);
  for (int32_t i = 0; i < lo; ++i)
    if (!kubelki(i, [&](size_t m) { ++od[m + 1]; })) olbrzymie.push_back(i);
  for (size_t m = 1; m < od.size(); ++m) od[m] += od[m - 1];
  std::vector<int32_t> pod(od.back());
  {
    std::vector<uint32_t> wolne(od);
    ostatni.assign(siatka.LiczbaKubelkow(), -1);
    for (int32_t i = 0; i < lo; ++i) kubelki(i, [&](size_t m) { pod[wolne[m]++] = i; });
  }

  // Every pair whose boxes meet is tested once, the lower index first: a pair filed together in several
  // buckets in the bucket of the square where the overlap of its boxes begins.
  auto sprawdz = [&](int32_t i, int32_t j) {
    if (OdcinkiSiePrzecinaja(osie[i].a, osie[i].b, osie[j].a, osie[j].b)) {
      g.KrzyzujaceOdcinki[i].push_back(j);
      g.KrzyzujaceOdcinki[j].push_back(i);
    }
  };
  for (size_t m = 0; m + 1 < od.size(); ++m)
    for (uint32_t a = od[m]; a < od[m + 1]; ++a) {
      const int32_t i = pod[a];
      const TRamka& p = ramki[i];
      for (uint32_t b = a + 1; b < od[m + 1]; ++b) {
        const int32_t j = pod[b];
        if (p.Styka(ramki[j]) && siatka.PoczatekWspolnej(p, ramki[j]) == m) sprawdz(i, j);
      }
    }
  std::vector<uint8_t> olbrzymi(size_t(lo), 0);
  for (int32_t i : olbrzymie) olbrzymi[i] = 1;
  for (int32_t i : olbrzymie)
    for (int32_t j = 0; j < lo; ++j)
      if (j != i && !(olbrzymi[j] && j < i) && ramki[i].Styka(ramki[j])) sprawdz(std::min(i, j), std::max(i, j));
  for (auto& l : g.KrzyzujaceOdcinki) std::sort(l.begin(), l.end());

  std::vector<int32_t> kandydaci;
  for (int32_t c = 0; c < int32_t(n.Przejazdy.size()); ++c) {
    TOs d;
    DrogaPrzejazdu(n, c, d.a, d.b);
    const TRamka r(d);
    kandydaci = olbrzymie;
    if (TSiatka::TKratki k; TSiatka::Kratki(r, k)) {
      DlaKratek(siatka, k, [&](size_t m) { kandydaci.insert(kandydaci.end(), pod.begin() + od[m], pod.begin() + od[m + 1]); });
      std::sort(kandydaci.begin(), kandydaci.end());
      kandydaci.erase(std::unique(kandydaci.begin(), kandydaci.end()), kandydaci.end());
    } else {
      kandydaci.resize(size_t(lo));
      for (int32_t j = 0; j < lo; ++j) kandydaci[j] = j;
    }
    for (int32_t j : kandydaci)
      if (r.Styka(ramki[j]) && OdcinkiSiePrzecinaja(d.a, d.b, osie[j].a, osie[j].b)) g.OdcinkiPrzejazdow[c].push_back(j);
  }
}
