// The track index against a plain search over every element: the ways in from a pair, in tie-break
// order, and the successors it resolves when it is built.
#include <gtest/gtest.h>

#include <random>
#include <span>
#include <tuple>
#include <vector>

#include "interlocking/sledzenie_toru.h"
#include "model/nastawnia.h"
#include "tests/interlocking/stacja_testowa.h"

namespace {

using namespace stacja;

struct Strona {
  TWejscie w;
  TParaKomorek wyjscie;  // the pair after leaving the element through this side
};

// Every side of every element of the track graph, in tie-break order.
std::vector<Strona> WszystkieStrony(const Nastawnia& n) {
  std::vector<Strona> v;
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    const TOdcinek& o = n.Odcinki[i];
    if (o.NazwaIT.empty()) continue;
    v.push_back({{TRodzajElementu::Odcinek, TStrona::Koniec1, int32_t(i)}, {{o.P1X, o.P1Y}, {o.S1X, o.S1Y}}});
    v.push_back({{TRodzajElementu::Odcinek, TStrona::Koniec2, int32_t(i)}, {{o.P2X, o.P2Y}, {o.S2X, o.S2Y}}});
  }
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.NazwaIT.empty()) continue;
    const TKomorka p{z.PozycjaX, z.PozycjaY};
    v.push_back({{TRodzajElementu::Zwrotnica, TStrona::Wspolna, int32_t(i)}, {p, {z.WspolnyX, z.WspolnyY}}});
    v.push_back({{TRodzajElementu::Zwrotnica, TStrona::Plus, int32_t(i)}, {p, {z.PlusX, z.PlusY}}});
    v.push_back({{TRodzajElementu::Zwrotnica, TStrona::Minus, int32_t(i)}, {p, {z.MinusX, z.MinusY}}});
  }
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    const TKomorka p{s.PozycjaX, s.PozycjaY};
    v.push_back({{TRodzajElementu::Sygnal, TStrona::Przed, int32_t(i)}, {p, {s.PrzedX, s.PrzedY}}});
    v.push_back({{TRodzajElementu::Sygnal, TStrona::Za, int32_t(i)}, {p, {s.ZaX, s.ZaY}}});
  }
  return v;
}

// A way in as something a list comparison can print.
using Wpis = std::tuple<TRodzajElementu, TStrona, int32_t>;
Wpis W(const TWejscie& e) { return {e.Rodzaj, e.Strona, e.Indeks}; }
std::vector<Wpis> Lista(std::span<const TWejscie> s) {
  std::vector<Wpis> v;
  for (const TWejscie& e : s) v.push_back(W(e));
  return v;
}

// The ways in from the pair found by looking at every side: entered from (u, v) at an end cell v whose
// recorded neighbour is u.
std::vector<Wpis> Szukaj(const std::vector<Strona>& strony, const TParaKomorek& p) {
  std::vector<Wpis> w;
  for (const Strona& s : strony)
    if (s.wyjscie.Biezaca == p.Nastepna && s.wyjscie.Nastepna == p.Biezaca) w.push_back(W(s.w));
  return w;
}

// Checks every look-up the index answers against the plain search.
void SprawdzIndeks(Nastawnia& n) {
  n.IndeksToru.Zbuduj(n);
  ASSERT_TRUE(n.IndeksToru.Zbudowany());
  const TSledzenieToru t(n);
  const std::vector<Strona> strony = WszystkieStrony(n);
  EXPECT_EQ(n.IndeksToru.LiczbaWejsc(), strony.size());
  for (const Strona& s : strony) {
    const TParaKomorek wejscie{s.wyjscie.Nastepna, s.wyjscie.Biezaca};  // the pair entering this side
    const std::span<const TWejscie> w = n.IndeksToru.Wejscia(wejscie);
    ASSERT_EQ(Lista(w), Szukaj(strony, wejscie));
    for (const TWejscie& e : w) ASSERT_TRUE(n.IndeksToru.Wlasne(e));
    EXPECT_EQ(Lista(t.PoWyjsciu(s.w.Rodzaj, s.w.Indeks, s.w.Strona)), Szukaj(strony, s.wyjscie));
  }
  // every way in has a number of its own, and its successors are the ways in after each of its exits
  std::vector<int> numery(strony.size(), 0);
  for (const Strona& s : strony) {
    const TParaKomorek wejscie{s.wyjscie.Nastepna, s.wyjscie.Biezaca};
    for (const TWejscie& e : n.IndeksToru.Wejscia(wejscie)) {
      if (W(e) != W(s.w)) continue;
      ASSERT_LT(n.IndeksToru.Numer(e), strony.size());
      ++numery[n.IndeksToru.Numer(e)];
      TStrona wyjscia[2];
      const int ile = TSledzenieToru::Wyjscia(e, wyjscia);
      for (int k = 0; k < ile; ++k)
        EXPECT_EQ(Lista(t.Dalej(e, wyjscia[k])), Lista(t.Wejscia(t.Wyjdz(e, wyjscia[k]))));
    }
  }
  for (int c : numery) EXPECT_EQ(c, 1);
}

TEST(IndeksToru, SharedPairsDeadEndsAndElementsOutsideTheGraph) {
  Nastawnia n;
  // a line of sections and a switch at its end
  Odcinek(n, "a", {0, 0}, {1, 0}, {2, 0}, {3, 0});
  Odcinek(n, "b", {2, 0}, {3, 0}, {4, 0}, {5, 0});
  Odcinek(n, "", {4, 0}, {5, 0}, {6, 0}, {7, 0});  // no circuit: not part of the graph
  Odcinek(n, "c", {6, 0}, {7, 0}, {7, 0}, {7, 0});  // end 2 neighbours its own cell
  Zwrotnica(n, "1", "z", {8, 0}, {7, 0}, {9, 0}, {9, 1});
  Zwrotnica(n, "2", "", {8, 1}, {7, 1}, {9, 1}, {9, 2});
  // two signals and another section entered from the pair of section b: sections first, then signals,
  // each in array order
  Sygnal(n, "S1", {2, 0}, {3, 0}, {4, 0});
  Sygnal(n, "S2", {2, 0}, {3, 0}, {4, 0});
  Odcinek(n, "d", {2, 0}, {3, 0}, {3, 5}, {3, 6});
  SprawdzIndeks(n);
  const std::vector<Wpis> oczekiwane{{TRodzajElementu::Odcinek, TStrona::Koniec1, 1},
                                     {TRodzajElementu::Odcinek, TStrona::Koniec1, 4},
                                     {TRodzajElementu::Sygnal, TStrona::Przed, 0},
                                     {TRodzajElementu::Sygnal, TStrona::Przed, 1}};
  EXPECT_EQ(Lista(n.IndeksToru.Wejscia({{2, 0}, {3, 0}})), oczekiwane);
  EXPECT_TRUE(n.IndeksToru.Wejscia({{50, 50}, {51, 50}}).empty());
  std::span<const TWejscie> w;
  EXPECT_FALSE(n.IndeksToru.PoWyjsciu(TRodzajElementu::Odcinek, 2, TStrona::Koniec1, w));
  EXPECT_FALSE(n.IndeksToru.PoWyjsciu(TRodzajElementu::Zwrotnica, 1, TStrona::Plus, w));
  EXPECT_FALSE(n.IndeksToru.PoWyjsciu(TRodzajElementu::Odcinek, 5, TStrona::Koniec1, w));
  EXPECT_FALSE(n.IndeksToru.PoWyjsciu(TRodzajElementu::Odcinek, -1, TStrona::Koniec1, w));
  ASSERT_TRUE(n.IndeksToru.PoWyjsciu(TRodzajElementu::Odcinek, 0, TStrona::Koniec1, w));
  EXPECT_TRUE(w.empty());  // a dead end: nothing enters from beyond end 1 of the first section
}

TEST(IndeksToru, CrowdedRandomGridMatchesThePlainSearch) {
  // Elements thrown at random on a few cells: many ways in share a pair, many pairs are their own
  // reverse, and the table's probe runs are long.
  for (uint32_t ziarno : {1u, 2u, 3u}) {
    std::mt19937 los(ziarno);
    auto k = [&] { return K{int32_t(los() % 4) - 1, int32_t(los() % 3) - 1}; };
    Nastawnia n;
    for (int i = 0; i < 300; ++i) Odcinek(n, i % 7 == 0 ? "" : "o", k(), k(), k(), k());
    for (int i = 0; i < 120; ++i) Zwrotnica(n, "z", i % 5 == 0 ? "" : "z", k(), k(), k(), k());
    for (int i = 0; i < 200; ++i) Sygnal(n, "s", k(), k(), k());
    SprawdzIndeks(n);
  }
}

TEST(IndeksToru, FarCellsAndAnEmptyStation) {
  Nastawnia n;
  n.IndeksToru.Zbuduj(n);
  EXPECT_TRUE(n.IndeksToru.Zbudowany());
  EXPECT_EQ(n.IndeksToru.LiczbaWejsc(), 0u);
  EXPECT_TRUE(n.IndeksToru.Wejscia({{0, 0}, {1, 0}}).empty());
  const int32_t duzo = 2000000000;
  Odcinek(n, "a", {-duzo, duzo}, {duzo, -duzo}, {duzo, duzo}, {-duzo, -duzo});
  Odcinek(n, "b", {duzo, -duzo}, {-duzo, duzo}, {-duzo, -duzo}, {duzo, duzo});
  Sygnal(n, "S", {duzo, -duzo}, {-duzo, duzo}, {duzo, -duzo});
  SprawdzIndeks(n);
}

}  // namespace
