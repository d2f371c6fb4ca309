// Route tables and the chain search over them, on small stations built in code.
#include "interlocking/tabele_przebiegow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "interlocking/sledzenie_toru.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace stacja;

namespace {

// S1 ->  a  Z1 ==b== Z2  d  M  e  E        (trains run to the right)
//             \-c1 W c2-/
// Z1 and Z2 face each other, so the end E is reached over two variants; W on the lower branch faces
// the other way; M can start and end shunting routes only.
struct TDwaWarianty {
  int32_t a, b, c1, c2, d, e, z1, z2, S1, W, M, E;
  explicit TDwaWarianty(Nastawnia& n) {
    a = Odcinek(n, "1a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    b = Odcinek(n, "2a", {4, 0}, {5, 0}, {8, 0}, {9, 0});
    c1 = Odcinek(n, "3a", {4, 0}, {5, 1}, {6, 1}, {7, 1});
    c2 = Odcinek(n, "3b", {7, 1}, {8, 1}, {8, 1}, {9, 0});
    d = Odcinek(n, "4a", {9, 0}, {10, 0}, {12, 0}, {13, 0});
    e = Odcinek(n, "5a", {13, 0}, {14, 0}, {16, 0}, {17, 0});
    z1 = Zwrotnica(n, "Z1", "1z", {4, 0}, {3, 0}, {5, 0}, {5, 1});
    z2 = Zwrotnica(n, "Z2", "2z", {9, 0}, {10, 0}, {8, 0}, {8, 1});
    S1 = Sygnal(n, "S1", {-1, 0}, {0, 0}, {1, 0}, Rola{true, true, false, false});
    W = Sygnal(n, "W", {8, 1}, {7, 1}, {6, 1}, Wszystko);
    M = Sygnal(n, "M", {12, 0}, {13, 0}, {14, 0}, Rola{false, true, false, true});
    E = Sygnal(n, "E", {16, 0}, {17, 0}, {18, 0}, Rola{false, false, true, true});
  }
};

void Zbuduj(Nastawnia& n) {
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
}

int Ile(const Nastawnia& n, int32_t sygnal, uint8_t rodzaj) {
  int k = 0;
  for (const TPozycjaPrzebiegu& p : n.Sygnaly[sygnal].Przebiegi) k += p.Rodzaj == rodzaj;
  return k;
}

struct ZNastawnia {
  Nastawnia n;
};

// The core object comes first so that the station can be built into it.
struct DwaWarianty : ::testing::Test, ZNastawnia, TDwaWarianty {
  DwaWarianty() : TDwaWarianty(n) {}
  void Zbuduj() { ::Zbuduj(n); }
};

TEST_F(DwaWarianty, TableHoldsBothVariantsPlusFirstAndStopsAtTheFirstStartSignal) {
  Zbuduj();
  const auto& t = n.Sygnaly[E].Przebiegi;
  ASSERT_EQ(t.size(), 3u);
  // train routes pass M (it cannot start one) and W (it faces the other way)
  EXPECT_EQ(t[0].Rodzaj, RodzajPociagowy);
  EXPECT_EQ(t[0].SygnalStartowy, S1);
  EXPECT_EQ(t[0].Zwrotnice, (std::vector<int32_t>{z2, z1}));
  EXPECT_EQ(t[0].Odcinki, (std::vector<int32_t>{e, d, b, a}));
  EXPECT_EQ(t[0].LiczbaZwrotnicBocznych, 0);
  EXPECT_EQ(t[1].Rodzaj, RodzajPociagowy);
  EXPECT_EQ(t[1].SygnalStartowy, S1);
  EXPECT_EQ(t[1].Zwrotnice, (std::vector<int32_t>{z2, z1}));
  EXPECT_EQ(t[1].Odcinki, (std::vector<int32_t>{e, d, c2, c1, a}));
  EXPECT_EQ(t[1].LiczbaZwrotnicBocznych, 2);
  // the shunting walk ends at M, which can start a shunting route
  EXPECT_EQ(t[2].Rodzaj, RodzajManewrowy);
  EXPECT_EQ(t[2].SygnalStartowy, M);
  EXPECT_TRUE(t[2].Zwrotnice.empty());
  EXPECT_EQ(t[2].Odcinki, (std::vector<int32_t>{e}));

  const auto& tm = n.Sygnaly[M].Przebiegi;
  ASSERT_EQ(tm.size(), 2u);
  EXPECT_EQ(tm[0].Odcinki, (std::vector<int32_t>{d, b, a}));
  EXPECT_EQ(tm[1].Odcinki, (std::vector<int32_t>{d, c2, c1, a}));
  EXPECT_TRUE(n.Sygnaly[S1].Przebiegi.empty());  // ends no route
  EXPECT_TRUE(n.Sygnaly[W].Przebiegi.empty());   // only the track behind it, no start signal
}

TEST_F(DwaWarianty, AnIntermediateTrainStartSignalCutsTheTrainRoutes) {
  n.Sygnaly[M].StartPoc = 1;
  Zbuduj();
  ASSERT_EQ(Ile(n, E, RodzajPociagowy), 1);
  EXPECT_EQ(n.Sygnaly[E].Przebiegi[0].SygnalStartowy, M);
  EXPECT_EQ(n.Sygnaly[E].Przebiegi[0].Odcinki, (std::vector<int32_t>{e}));
}

TEST_F(DwaWarianty, RebuildingEmptiesTheTableFirst) {
  Zbuduj();
  ZbudujWszystkieTabelePrzebiegow(n);
  EXPECT_EQ(n.Sygnaly[E].Przebiegi.size(), 3u);
}

TEST(BramkaPredkosci, StoredSpeedAgainstRouteKind) {
  struct Przypadek {
    int32_t v;
    bool tylkoPoc, pociagowy, manewrowy;
  } przypadki[] = {
      {0, false, false, false},  {1, false, false, true},   {20, false, false, true}, {21, false, true, true},
      {160, false, true, true},  {40, true, true, false},   {20, true, false, false},
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(PredkoscDopuszcza(p.v, p.tylkoPoc, RodzajPociagowy), p.pociagowy) << p.v << " " << p.tylkoPoc;
    EXPECT_EQ(PredkoscDopuszcza(p.v, p.tylkoPoc, RodzajManewrowy), p.manewrowy) << p.v << " " << p.tylkoPoc;
  }
  // a section stores the train-only mark as a negative speed
  TOdcinek o;
  o.Vmax12 = -40;
  o.Vmax21 = 20;
  EXPECT_TRUE(OdcinekDopuszcza(o, true, RodzajPociagowy));
  EXPECT_FALSE(OdcinekDopuszcza(o, true, RodzajManewrowy));
  EXPECT_FALSE(OdcinekDopuszcza(o, false, RodzajPociagowy));
  EXPECT_TRUE(OdcinekDopuszcza(o, false, RodzajManewrowy));
}

// The lower variant under the speed gate: how many train routes end at E and shunting routes at M.
TEST(BramkaPredkosci, SpeedsGateTheVariants) {
  struct Przypadek {
    const char* opis;
    std::function<void(Nastawnia&, int32_t, int32_t)> zmiana;  // (n, c1, z1)
    int pociagowe, manewrowe;
  } przypadki[] = {
      {"as built", [](Nastawnia&, int32_t, int32_t) {}, 2, 2},
      {"minus 20", [](Nastawnia& n, int32_t, int32_t z) { n.ZwrotniceWk[z].Vminus = 20; }, 1, 2},
      {"minus train-only 40",
       [](Nastawnia& n, int32_t, int32_t z) { n.ZwrotniceWk[z].MinusTylkoPoc = 1; }, 2, 1},
      {"minus 0", [](Nastawnia& n, int32_t, int32_t z) { n.ZwrotniceWk[z].Vminus = 0; }, 1, 1},
      // routes over c1 travel from its end 1 to its end 2
      {"c1 -40 from 1 to 2", [](Nastawnia& n, int32_t c, int32_t) { n.Odcinki[c].Vmax12 = -40; }, 2, 1},
      {"c1 20 from 1 to 2", [](Nastawnia& n, int32_t c, int32_t) { n.Odcinki[c].Vmax12 = 20; }, 1, 2},
      {"c1 0 the other way", [](Nastawnia& n, int32_t c, int32_t) { n.Odcinki[c].Vmax21 = 0; }, 2, 2},
  };
  for (const Przypadek& p : przypadki) {
    auto m = std::make_unique<Nastawnia>();
    const TDwaWarianty st(*m);
    p.zmiana(*m, st.c1, st.z1);
    ::Zbuduj(*m);
    EXPECT_EQ(Ile(*m, st.E, RodzajPociagowy), p.pociagowe) << p.opis;
    EXPECT_EQ(Ile(*m, st.M, RodzajManewrowy), p.manewrowe) << p.opis;
  }
}

// A ring with one switch that the walk enters from its minus side and leaves through the common side:
// it comes back at the plus side and would go round for ever. No signal on the ring.
TEST(PetlaBezSygnalow, TheWalkEndsAtItsDepthLimitWithNoEntry) {
  Nastawnia n;
  Odcinek(n, "m", {2, 1}, {3, 1}, {4, 1}, {5, 0});
  Zwrotnica(n, "Z", "zz", {5, 0}, {6, 0}, {4, 0}, {4, 1});
  Odcinek(n, "r1", {5, 0}, {6, 0}, {7, 0}, {7, -1});
  Odcinek(n, "r2", {7, 0}, {7, -1}, {3, -1}, {3, 0});
  Odcinek(n, "r3", {3, -1}, {3, 0}, {4, 0}, {5, 0});
  const int32_t E = Sygnal(n, "E", {3, 1}, {2, 1}, {1, 1}, Rola{false, false, true, true});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  EXPECT_TRUE(n.Sygnaly[E].Przebiegi.empty());
}

// S, then k one-cell sections, then E, in a straight line. Each element entered is one level of the
// walk, and the start signal is met one level below the last section: a route of 100 sections is
// the longest one the walk still finds.
TEST(PetlaBezSygnalow, TheDepthLimitAdmitsAHundredSectionsBetweenStartAndEnd) {
  for (const int32_t k : {1, 99, 100, 101, 150}) {
    Nastawnia n;
    const int32_t S = Sygnal(n, "S", {-1, 0}, {0, 0}, {1, 0}, Rola{true, true, false, false});
    for (int32_t x = 1; x <= k; ++x) Odcinek(n, "t" + std::to_string(x), {x - 1, 0}, {x, 0}, {x, 0}, {x + 1, 0});
    const int32_t E = Sygnal(n, "E", {k, 0}, {k + 1, 0}, {k + 2, 0}, Rola{false, false, true, true});
    n.IndeksToru.Zbuduj(n);
    ZbudujWszystkieTabelePrzebiegow(n);
    const auto& t = n.Sygnaly[E].Przebiegi;
    if (k > 100) {
      EXPECT_TRUE(t.empty()) << k;
      continue;
    }
    ASSERT_EQ(t.size(), 2u) << k;  // a train route, then a shunting one
    EXPECT_EQ(t[0].Rodzaj, RodzajPociagowy);
    EXPECT_EQ(t[1].Rodzaj, RodzajManewrowy);
    EXPECT_EQ(t[0].SygnalStartowy, S);
    ASSERT_EQ(t[0].Odcinki.size(), size_t(k));
    EXPECT_EQ(t[0].Odcinki.front(), k - 1);  // walked from the end towards the start
    EXPECT_EQ(t[0].Odcinki.back(), 0);
  }
}

// The same ring with a start signal on it: every lap meets it, but the walk stops at the first.
TEST(PetlaBezSygnalow, AStartSignalOnTheRingGivesOneEntry) {
  Nastawnia n;
  Odcinek(n, "m", {2, 1}, {3, 1}, {4, 1}, {5, 0});
  Zwrotnica(n, "Z", "zz", {5, 0}, {6, 0}, {4, 0}, {4, 1});
  Odcinek(n, "r1", {5, 0}, {6, 0}, {7, 0}, {7, -1});
  Odcinek(n, "r2", {7, 0}, {7, -1}, {4, -1}, {3, -1});
  const int32_t S = Sygnal(n, "S", {2, -1}, {3, -1}, {4, -1}, Rola{true, true, false, false});
  Odcinek(n, "r3", {3, -1}, {2, -1}, {3, 0}, {4, 0});
  Odcinek(n, "r4", {3, 0}, {4, 0}, {4, 0}, {5, 0});
  const int32_t E = Sygnal(n, "E", {3, 1}, {2, 1}, {1, 1}, Rola{false, false, true, false});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  ASSERT_EQ(n.Sygnaly[E].Przebiegi.size(), 1u);
  EXPECT_EQ(n.Sygnaly[E].Przebiegi[0].SygnalStartowy, S);
}

// ---- the chain search ----

std::string Szukaj(Nastawnia& n, std::string t, uint8_t rodzaj) {
  ZnajdzPrzebiegPrzezPunkty(n, t, rodzaj);
  return t;
}

struct Lancuchy : DwaWarianty {
  void SetUp() override { Zbuduj(); }
  std::string Szukaj(std::string t, uint8_t rodzaj) { return ::Szukaj(n, std::move(t), rodzaj); }
};

TEST_F(Lancuchy, ResolvesViaPointsInAnyOrder) {
  struct Przypadek {
    const char* tekst;
    uint8_t rodzaj;
    const char* wynik;
  } przypadki[] = {
      {"S1 E", RodzajPociagowy, "s1 e"},
      {"S1  Z1 E", RodzajPociagowy, "s1 z1 e"},
      {"S1 E", RodzajManewrowy, "s1 m e"},
      {"S1 M E", RodzajManewrowy, "s1 m e"},
      {"S1 Z2 E", RodzajManewrowy, "s1 z2 m e"},
      {"S1 M Z1 E", RodzajManewrowy, "s1 z1 m e"},  // via points named out of travel order
      {"S1 Z1 M E", RodzajManewrowy, "s1 z1 m e"},
      // left unchanged: a middle word that names nothing, an end or start that is no signal, no route
      {"S1 XX E", RodzajManewrowy, "S1 XX E"},
      {"Z1 M E", RodzajManewrowy, "Z1 M E"},
      {"S1 M Z2", RodzajManewrowy, "S1 M Z2"},
      {"S1 M E", RodzajPociagowy, "S1 M E"},  // no train route ends at M
      {"E", RodzajPociagowy, "E"},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(Szukaj(p.tekst, p.rodzaj), p.wynik) << p.tekst;
}

TEST_F(Lancuchy, AShuntingChainMayEndOnAnOccupiedTrackOnly) {
  n.Odcinki[e].NumerPociagu = "????";
  EXPECT_EQ(Szukaj("S1 E", RodzajManewrowy), "s1 m e");
  EXPECT_EQ(Szukaj("S1 E", RodzajPociagowy), "S1 E");
  n.Odcinki[e].NumerPociagu.clear();
  n.Odcinki[d].NumerPociagu = "1234";
  EXPECT_EQ(Szukaj("S1 E", RodzajManewrowy), "S1 E");
}

TEST_F(Lancuchy, LockedClosedAndHeldElementsRejectARoute) {
  struct Przypadek {
    const char* opis;
    std::function<void(Nastawnia&)> zmiana;
  } przypadki[] = {
      {"section train-locked", [](Nastawnia& n) { n.Odcinki[0].UtwierdzonyPoc = 1; }},
      {"section closed", [](Nastawnia& n) { n.Odcinki[0].Zamkniety = 1; }},
      {"section claimed", [](Nastawnia& n) { n.Odcinki[0].IndeksZaleznosci = 2; }},
      {"switch occupied", [](Nastawnia& n) { n.ZwrotniceWk[0].NumerPociagu = "????"; }},
      {"switch shunting-locked", [](Nastawnia& n) { n.ZwrotniceWk[0].UtwierdzonaMan = 1; }},
      {"switch closed", [](Nastawnia& n) { n.ZwrotniceWk[0].ZamknietaRuchowo = 1; }},
      {"switch held", [](Nastawnia& n) { n.ZwrotniceWk[0].ZablokowanaZaleznoscia = 1; }},
  };
  for (const Przypadek& p : przypadki) {
    auto m = std::make_unique<Nastawnia>();
    TDwaWarianty st(*m);
    ::Zbuduj(*m);
    p.zmiana(*m);
    EXPECT_EQ(::Szukaj(*m, "S1 E", RodzajPociagowy), "S1 E") << p.opis;
  }
  // the upper variant blocked: the lower one still makes the chain
  n.Odcinki[b].Zamkniety = 1;
  EXPECT_EQ(Szukaj("S1 E", RodzajPociagowy), "s1 e");
}

TEST_F(Lancuchy, LineBlockStartSignalsTakeNoPart) {
  n.Sygnaly[S1].Typ = 2;
  EXPECT_EQ(Szukaj("S1 E", RodzajPociagowy), "S1 E");
  n.Sygnaly[S1].Typ = 1;
  EXPECT_EQ(Szukaj("S1 E", RodzajPociagowy), "s1 e");
}

// A cycle of routes through a via signal: X -> V -> X -> ... and the start S is never reached. Every
// lap through V raises the count; the search must still end, leaving the text as it was.
TEST(LancuchNaCyklu, EndsAndLeavesTheText) {
  Nastawnia n;
  const int32_t S = Sygnal(n, "S", {0, 0}, {1, 0}, {2, 0});
  const int32_t X = Sygnal(n, "X", {0, 5}, {1, 5}, {2, 5});
  const int32_t V = Sygnal(n, "V", {0, 9}, {1, 9}, {2, 9});
  const int32_t K = Sygnal(n, "K", {0, 7}, {1, 7}, {2, 7});
  auto trasa = [&](int32_t koniec, int32_t start) {
    TPozycjaPrzebiegu p;
    p.Rodzaj = RodzajPociagowy;
    p.SygnalStartowy = start;
    n.Sygnaly[koniec].Przebiegi.push_back(p);
  };
  trasa(K, X);
  trasa(X, V);
  trasa(V, X);
  std::string t = "S V K";
  ZnajdzPrzebiegPrzezPunkty(n, t, RodzajPociagowy);
  EXPECT_EQ(t, "S V K");
  // once the cycle has a way out to the start, the chain through the via signal is found
  trasa(V, S);
  ZnajdzPrzebiegPrzezPunkty(n, t, RodzajPociagowy);
  EXPECT_EQ(t, "s v x k");
  (void)S;
}

// Routes K <- A <- C <- D <- S and K <- B <- D, the only via point the switch Z. The routes into K from
// A and into D from B pass Z; when the route into A from C passes it too, the branch over C has counted
// Z twice and can never complete, yet searched it would have claimed D with its count, so the chain
// over B may not use D either: the search finds nothing, as it would had it searched that branch.
TEST(LancuchNaCyklu, ABranchOverTheCountStillClaimsTheSignalsItReaches) {
  struct Przypadek {
    const char* opis;
    bool cPrzezZ;
    const char* wynik;
  } przypadki[] = {
      {"Z passed once on the way over C", false, "s d c a z k"},
      {"Z passed twice on the way over C", true, "S Z K"},
  };
  for (const Przypadek& pr : przypadki) {
    Nastawnia n;
    const int32_t S = Sygnal(n, "S", {0, 0}, {1, 0}, {2, 0});
    const int32_t A = Sygnal(n, "A", {0, 1}, {1, 1}, {2, 1});
    const int32_t B = Sygnal(n, "B", {0, 2}, {1, 2}, {2, 2});
    const int32_t C = Sygnal(n, "C", {0, 3}, {1, 3}, {2, 3});
    const int32_t D = Sygnal(n, "D", {0, 4}, {1, 4}, {2, 4});
    const int32_t K = Sygnal(n, "K", {0, 5}, {1, 5}, {2, 5});
    const int32_t Z = Zwrotnica(n, "Z", "zz", {9, 0}, {8, 0}, {10, 0}, {10, 1});
    auto trasa = [&](int32_t koniec, int32_t start, bool przezZ) {
      TPozycjaPrzebiegu p;
      p.Rodzaj = RodzajPociagowy;
      p.SygnalStartowy = start;
      if (przezZ) p.Zwrotnice.push_back(Z);
      n.Sygnaly[koniec].Przebiegi.push_back(p);
    };
    trasa(K, A, true);
    trasa(K, B, false);
    trasa(A, C, pr.cPrzezZ);
    trasa(C, D, false);
    trasa(B, D, true);
    trasa(D, S, false);
    EXPECT_EQ(Szukaj(n, "S Z K", RodzajPociagowy), pr.wynik) << pr.opis;
  }
}

}  // namespace

namespace {

// A line of a hundred thousand signals, each the start of the one route to the next: the chain search
// walks the whole line without running out of stack.
TEST(LancuchNaCyklu, AVeryLongLineOfRoutes) {
  Nastawnia n;
  constexpr int32_t kSygnalow = 100000;
  for (int32_t i = 0; i < kSygnalow; ++i) {
    Sygnal(n, "s" + std::to_string(i), {0, i}, {1, i}, {2, i});
    if (i == 0) continue;
    TPozycjaPrzebiegu p;
    p.Rodzaj = RodzajPociagowy;
    p.SygnalStartowy = i - 1;
    n.Sygnaly[i].Przebiegi.push_back(p);
  }
  std::string t = "s0 s" + std::to_string(kSygnalow - 1);
  ZnajdzPrzebiegPrzezPunkty(n, t, RodzajPociagowy);
  EXPECT_EQ(t.substr(0, 9), "s0 s1 s2 ");
  EXPECT_EQ(std::count(t.begin(), t.end(), ' '), kSygnalow - 1);
}

}  // namespace

namespace {

// A malformed signal whose three cells coincide is entered from both sides at every step: the walk
// would branch a hundred times over. It ends at once and finds nothing.
TEST(PetlaBezSygnalow, ASignalWithCoincidingCellsEndsTheWalk) {
  Nastawnia n;
  const int32_t e = Sygnal(n, "E", {3, 5}, {3, 5}, {3, 5}, Rola{false, false, true, true});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  EXPECT_TRUE(n.Sygnaly[e].Przebiegi.empty());
}

}  // namespace
