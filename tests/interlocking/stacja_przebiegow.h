// A small station for the route tests, and the few steps of the engine a route test needs: set a route
// as the executor does, bring the queued switches into place as the step does, and lock the route once
// its re-check holds.
//
//   L <- 0a <- A -> 1a -> Z1 -> t1a -> W1 -> t1b -> E1 -> t1c -> Z2 -> 2a -> B -> 3a -> P
//                          \-> t2a -> W2 -> t2b -> E2 -> t2c -/
//
// A faces right (entry from the left), B faces left (entry from the right); track 1 (circuit "1") is
// straight through both switches, track 2 (circuit "2") over their 40 km/h minus branches. W1 and W2
// face left, E1 and E2 right; they start and end both kinds of route. L and P end routes leaving the
// station.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "interlocking/przebiegi.h"
#include "interlocking/utwierdzenia.h"
#include "model/nastawnia.h"
#include "tests/interlocking/stacja_testowa.h"

namespace stacja {

struct TStacjaPrzebiegow {
  int32_t s0a, s1a, t1a, t1b, t1c, t2a, t2b, t2c, s2a, s3a;
  int32_t Z1, Z2;
  int32_t L, A, W1, E1, W2, E2, B, P;

  explicit TStacjaPrzebiegow(Nastawnia& n) {
    s0a = Odcinek(n, "0a", {-4, 0}, {-3, 0}, {-1, 0}, {0, 0});
    s1a = Odcinek(n, "1a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    t1a = Odcinek(n, "1", {4, 0}, {5, 0}, {6, 0}, {7, 0});
    t1b = Odcinek(n, "1", {7, 0}, {8, 0}, {10, 0}, {11, 0});
    t1c = Odcinek(n, "1", {11, 0}, {12, 0}, {13, 0}, {14, 0});
    t2a = Odcinek(n, "2", {4, 0}, {5, 1}, {6, 1}, {7, 1});
    t2b = Odcinek(n, "2", {7, 1}, {8, 1}, {10, 1}, {11, 1});
    t2c = Odcinek(n, "2", {11, 1}, {12, 1}, {13, 1}, {14, 0});
    s2a = Odcinek(n, "2a", {14, 0}, {15, 0}, {17, 0}, {18, 0});
    s3a = Odcinek(n, "3a", {18, 0}, {19, 0}, {21, 0}, {22, 0});
    Z1 = Zwrotnica(n, "Z1", "z1", {4, 0}, {3, 0}, {5, 0}, {5, 1});
    Z2 = Zwrotnica(n, "Z2", "z2", {14, 0}, {15, 0}, {13, 0}, {13, 1});
    const Rola koniec{false, false, true, true}, start{true, true, false, false};
    L = Sygnal(n, "L", {-3, 0}, {-4, 0}, {-5, 0}, koniec);
    A = Sygnal(n, "A", {-1, 0}, {0, 0}, {1, 0}, start);
    W1 = Sygnal(n, "W1", {8, 0}, {7, 0}, {6, 0});
    E1 = Sygnal(n, "E1", {10, 0}, {11, 0}, {12, 0});
    W2 = Sygnal(n, "W2", {8, 1}, {7, 1}, {6, 1});
    E2 = Sygnal(n, "E2", {10, 1}, {11, 1}, {12, 1});
    B = Sygnal(n, "B", {19, 0}, {18, 0}, {17, 0}, start);
    P = Sygnal(n, "P", {21, 0}, {22, 0}, {23, 0}, koniec);
    n.Sygnaly[size_t(A)].OdcinekStartowy = s0a;
    n.Sygnaly[size_t(B)].OdcinekStartowy = s3a;
    n.BrakTransmisji = 0;
  }
};

// A plain line worked from both ends: L <- s0 <- X -> s1 -> s2 <- U -> s3 -> P. X to P passes U and U to
// L passes X: two opposing train routes over s1 and s2 with no switch between them, so nothing but
// the sections' own marks keeps them apart.
inline void TorDwustronny(Nastawnia& n) {
  const Rola start{true, true, false, false}, koniec{false, false, true, true};
  Odcinek(n, "s0", {-4, 0}, {-3, 0}, {-1, 0}, {0, 0});
  Odcinek(n, "s1", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  Odcinek(n, "s2", {3, 0}, {4, 0}, {7, 0}, {8, 0});
  Odcinek(n, "s3", {8, 0}, {9, 0}, {11, 0}, {12, 0});
  Sygnal(n, "L", {-3, 0}, {-4, 0}, {-5, 0}, koniec);
  Sygnal(n, "X", {-1, 0}, {0, 0}, {1, 0}, start);
  Sygnal(n, "U", {9, 0}, {8, 0}, {7, 0}, start);
  Sygnal(n, "P", {11, 0}, {12, 0}, {13, 0}, koniec);
}

inline int32_t IndeksSygnalu(const Nastawnia& n, const std::string& nazwa) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    if (n.Sygnaly[i].Nazwa == nazwa) return int32_t(i);
  return -1;
}

// The executor's single route: select the start and the end, then set (or only test) the route.
inline bool Nastaw(Nastawnia& n, int32_t start, int32_t koniec, bool pociag, const std::string& wariant = "",
                   bool test = false, bool wolnyTor = false) {
  (pociag ? n.Sygnaly[size_t(start)].WybranyStartPoc : n.Sygnaly[size_t(start)].WybranyStartMan) = 1;
  n.Sygnaly[size_t(koniec)].WybranyKoniec = 1;
  return NastawPrzebieg(n, wariant, test, true, wolnyTor);
}

// The step's pending positions: every queued switch lies as asked (the field answered) and is marked in
// position for the route.
inline void PrzestawZwrotnice(Nastawnia& n) {
  for (const std::string& p : n.ZwrotniceDoPrzestawienia) {
    const std::string nazwa = p.substr(0, p.size() - 1);
    for (TZwWk& z : n.ZwrotniceWk)
      if (z.Nazwa == nazwa) {
        z.LezyPlus = p.back() == '+';
        z.LezyMinus = p.back() == '-';
        z.UlozonaDoPrzebiegu = 1;
      }
  }
  n.ZwrotniceDoPrzestawienia.clear();
}

// The step's locking of a route being set whose re-check holds; true when it was locked.
inline bool Utwierdz(Nastawnia& n, int32_t start, int32_t koniec) {
  TSygn& s = n.Sygnaly[size_t(start)];
  const bool pociag = s.NastawianiePoc;
  int32_t v = 0, vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  if (!SprawdzWarunkiPrzebiegu(n, s.Nazwa, n.Sygnaly[size_t(koniec)].Nazwa, pociag, !pociag, false, false, v, vn, lewy,
                               wolno, nast))
    return false;
  ObsluzUtwierdzenie(n, start, KierunekZa, pociag, !pociag, false, false, false, false, StartOdSygnalu, false);
  TSygn& t = n.Sygnaly[size_t(start)];  // the walk may have grown nothing, but keep no reference across it
  (pociag ? t.WolnaDrogaPoc : t.WolnaDrogaMan) = 1;
  t.NastawianiePoc = t.NastawianieMan = 0;
  n.Sygnaly[size_t(koniec)].NastawianieKoniec = 0;
  return true;
}

// A test on a fresh small station (the core object first, so that the station can be built into it).
struct ZNastawnia {
  Nastawnia n;
};
struct TTestStacji : ::testing::Test, ZNastawnia, TStacjaPrzebiegow {
  TTestStacji() : TStacjaPrzebiegow(n) {}
  TOdcinek& O(int32_t i) { return n.Odcinki[size_t(i)]; }
  TZwWk& Z(int32_t i) { return n.ZwrotniceWk[size_t(i)]; }
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

inline void Zajmij(TOdcinek& o) { o.NumerPociagu = "????"; }
inline void Zwolnij(TOdcinek& o) { o.NumerPociagu.clear(); }

}  // namespace stacja
