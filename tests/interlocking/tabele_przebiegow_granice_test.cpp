// Route tables on track that loops back into itself and on track with more routes than a table holds:
// a looping path is no route, and a table or all tables together that reach their bound say so.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "interlocking/sledzenie_toru.h"
#include "interlocking/tabele_przebiegow.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace stacja;

namespace {

// A diamond in a straight line (trains run to the right): the switch P1 at x splits into the main
// section at (x+1, 0) and the loop section at (x+1, 1), which meet again at the switch P2 at x+2. The next
// element starts at x+3. Returns the main and the loop section.
struct TRomb {
  int32_t glowny, petla;
};
TRomb Romb(Nastawnia& n, int32_t x, const std::string& nazwa) {
  Zwrotnica(n, nazwa + "a", nazwa + "za", {x, 0}, {x - 1, 0}, {x + 1, 0}, {x + 1, 1});
  const int32_t g = Odcinek(n, nazwa + "g", {x, 0}, {x + 1, 0}, {x + 1, 0}, {x + 2, 0});
  const int32_t p = Odcinek(n, nazwa + "p", {x, 0}, {x + 1, 1}, {x + 1, 1}, {x + 2, 0});
  Zwrotnica(n, nazwa + "b", nazwa + "zb", {x + 2, 0}, {x + 3, 0}, {x + 1, 0}, {x + 1, 1});
  return {g, p};
}

// The alarm lines of the recorder that contain the text.
std::vector<std::string> Alarmy(const Nastawnia& n, const std::string& tekst) {
  std::vector<std::string> w;
  for (const std::string& l : n.memLogAlarmy)
    if (l.find(tekst) != std::string::npos) w.push_back(l);
  return w;
}

bool BezPowtorzen(std::vector<int32_t> v) {
  std::sort(v.begin(), v.end());
  return std::adjacent_find(v.begin(), v.end()) == v.end();
}

// An oval with two passing loops on it, the end signal E on the oval and the start signal S on a
// branch that joins the oval at the switch J. Walked back from E, the oval leads round to E again
// (it can end routes only, so a walk would pass it) and every lap doubles twice at the loops: the
// table would fill with routes round the oval, and the direct route, found last, would be lost.
//
//   S -- b -- J -- 1 -- [romb 2..4] -- [romb 5..7] -- 8 -- E -- 10 -- 11 --+
//             ^--------------------------------------------------------------+  (round to J's plus side)
TEST(TabelaPrzebiegowNaPetli, AnOvalWithPassingLoopsGivesTheDirectRoutesOnly) {
  Nastawnia n;
  Zwrotnica(n, "J", "jj", {0, 0}, {1, 0}, {11, 0}, {0, 1});
  const int32_t b = Odcinek(n, "b", {0, 2}, {0, 1}, {0, 1}, {0, 0});
  const int32_t s1 = Odcinek(n, "1", {0, 0}, {1, 0}, {1, 0}, {2, 0});
  const TRomb r1 = Romb(n, 2, "r1");
  const TRomb r2 = Romb(n, 5, "r2");
  const int32_t s8 = Odcinek(n, "8", {7, 0}, {8, 0}, {8, 0}, {9, 0});
  Odcinek(n, "10", {9, 0}, {10, 0}, {10, 0}, {11, 0});
  Odcinek(n, "11", {10, 0}, {11, 0}, {11, 0}, {0, 0});
  const int32_t S = Sygnal(n, "S", {0, 3}, {0, 2}, {0, 1}, Rola{true, true, false, false});
  const int32_t E = Sygnal(n, "E", {8, 0}, {9, 0}, {10, 0}, Rola{false, false, true, true});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);

  // plus before minus at every switch met, the switch nearest the end first
  const std::vector<std::vector<int32_t>> odcinki = {
      {s8, r2.glowny, r1.glowny, s1, b},
      {s8, r2.glowny, r1.petla, s1, b},
      {s8, r2.petla, r1.glowny, s1, b},
      {s8, r2.petla, r1.petla, s1, b},
  };
  const auto& t = n.Sygnaly[E].Przebiegi;
  ASSERT_EQ(t.size(), 2 * odcinki.size());
  for (size_t i = 0; i < t.size(); ++i) {
    const uint8_t rodzaj = i < odcinki.size() ? RodzajPociagowy : RodzajManewrowy;
    EXPECT_EQ(t[i].Rodzaj, rodzaj) << i;
    EXPECT_EQ(t[i].SygnalStartowy, S) << i;
    EXPECT_EQ(t[i].Odcinki, odcinki[i % odcinki.size()]) << i;
    EXPECT_TRUE(BezPowtorzen(t[i].Zwrotnice)) << i;
  }
  EXPECT_TRUE(n.memLogAlarmy.empty());
}

// A ring that leads back into the end signal from its departure side, with a start signal on a spur
// beyond: the way round the ring into the end signal is no route either.
TEST(TabelaPrzebiegowNaPetli, AWalkBackIntoTheEndSignalIsNoRoute) {
  Nastawnia n;
  // E at (5,0) facing right; behind it the switch Z whose minus side leads round to E's front.
  const int32_t E = Sygnal(n, "E", {4, 0}, {5, 0}, {6, 0}, Rola{true, true, true, true});
  Odcinek(n, "a", {5, 0}, {4, 0}, {4, 0}, {3, 0});
  Zwrotnica(n, "Z", "zz", {3, 0}, {4, 0}, {2, 0}, {3, 1});
  Odcinek(n, "r1", {3, 0}, {3, 1}, {6, 1}, {6, 0});
  Odcinek(n, "r2", {6, 1}, {6, 0}, {6, 0}, {5, 0});
  const int32_t c = Odcinek(n, "c", {3, 0}, {2, 0}, {2, 0}, {1, 0});
  const int32_t S = Sygnal(n, "S", {0, 0}, {1, 0}, {2, 0}, Rola{true, true, false, false});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  const auto& t = n.Sygnaly[E].Przebiegi;
  ASSERT_EQ(t.size(), 2u);  // a train and a shunting route, both from S over the plus side
  for (const TPozycjaPrzebiegu& p : t) {
    EXPECT_EQ(p.SygnalStartowy, S);
    EXPECT_EQ(p.Odcinki.back(), c);
    EXPECT_EQ(p.LiczbaZwrotnicBocznych, 0);
  }
}

// The start signal S, a ladder of diamonds, then `koncow` end signals standing at one point.
struct TDrabina {
  int32_t S;
  std::vector<int32_t> E;
  TDrabina(Nastawnia& n, int32_t rombow, int32_t koncow) {
    S = Sygnal(n, "S", {-2, 0}, {-1, 0}, {0, 0}, Rola{true, false, false, false});
    for (int32_t i = 0; i < rombow; ++i) Romb(n, 3 * i, "r" + std::to_string(i));
    const int32_t x = 3 * rombow;
    for (int32_t k = 0; k < koncow; ++k)
      E.push_back(Sygnal(n, "E" + std::to_string(k), {x - 1, 0}, {x, 0}, {x + 1, 0}, Rola{false, false, true, false}));
    n.IndeksToru.Zbuduj(n);
  }
};

// 13 diamonds give 8192 routes into one signal, more than its table takes: the table keeps the first
// ones in the walk's order and an alarm names the signal.
TEST(TabelaPrzebiegowGranica, AFullTableIsCutWithAnAlarmNamingTheSignal) {
  Nastawnia n;
  const TDrabina d(n, 13, 1);
  ZbudujWszystkieTabelePrzebiegow(n);
  const auto& t = n.Sygnaly[d.E[0]].Przebiegi;
  ASSERT_EQ(t.size(), 4096u);
  EXPECT_EQ(t.front().LiczbaZwrotnicBocznych, 0);  // all plus first
  EXPECT_EQ(t.back().SygnalStartowy, d.S);
  const auto a = Alarmy(n, "A Tabela przebiegów pociągowych sygn. E0 obcięta do 4096 przebiegów");
  EXPECT_EQ(a.size(), 1u);
}

// Many end signals with full tables: all tables together stop at their bound, with an alarm naming the
// signal at which they stopped; the tables before it are whole, the later ones empty.
TEST(TabelaPrzebiegowGranica, AllTablesTogetherStopAtTheirBoundWithAnAlarm) {
  Nastawnia n;
  const TDrabina d(n, 13, 200);
  ZbudujWszystkieTabelePrzebiegow(n);
  size_t pelne = 0;
  while (pelne < d.E.size() && n.Sygnaly[d.E[pelne]].Przebiegi.size() == 4096u) ++pelne;
  ASSERT_GT(pelne, 0u);
  ASSERT_LT(pelne, d.E.size());
  for (size_t k = pelne + 1; k < d.E.size(); ++k) EXPECT_TRUE(n.Sygnaly[d.E[k]].Przebiegi.empty()) << k;
  const std::string nazwa = n.Sygnaly[d.E[pelne]].Nazwa;
  EXPECT_EQ(Alarmy(n, "A Tabele przebiegów niepełne: przekroczony limit przy sygn.: " + nazwa).size(), 1u);
  EXPECT_EQ(Alarmy(n, "Tabele przebiegów niepełne").size(), 1u);
}

}  // namespace

namespace {

// The walk as the rules state it, with nothing learnt between branches: from the end signal against
// the travel direction, every way in tried in tie-break order, no element entered twice on one path,
// at most 101 levels deep, each table cut after 4096 entries. `krokow` counts the elements entered.
struct TWzorzec {
  const Nastawnia& n;
  TSledzenieToru t{n};
  uint8_t rodzaj = RodzajPociagowy;
  std::vector<TPozycjaPrzebiegu> tabela;
  std::vector<std::vector<bool>> naSciezce;
  std::vector<int32_t> zwrotnice, odcinki;
  int32_t boczne = 0;
  size_t krokow = 0;

  explicit TWzorzec(const Nastawnia& m) : n(m) {}

  void Dalej(const TWejscie& e, TStrona s, int32_t g) {
    if (t.Dopuszcza(e, s, rodzaj, false)) Idz(t.Wyjdz(e, s), g + 1);
  }
  void Idz(const TParaKomorek& p, int32_t g) {
    if (g > 100) return;
    for (const TWejscie& e : t.Wejscia(p)) {
      ++krokow;
      auto&& bylo = naSciezce[size_t(e.Rodzaj)][size_t(e.Indeks)];
      if (bylo) continue;
      bylo = true;
      if (e.Rodzaj == TRodzajElementu::Odcinek) {
        odcinki.push_back(e.Indeks);
        Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1, g);
        odcinki.pop_back();
      } else if (e.Rodzaj == TRodzajElementu::Zwrotnica) {
        zwrotnice.push_back(e.Indeks);
        if (e.Strona == TStrona::Wspolna) {
          Dalej(e, TStrona::Plus, g);
          ++boczne;
          Dalej(e, TStrona::Minus, g);
          --boczne;
        } else {
          const int32_t minus = e.Strona == TStrona::Minus;
          boczne += minus;
          Dalej(e, TStrona::Wspolna, g);
          boczne -= minus;
        }
        zwrotnice.pop_back();
      } else if (e.Strona == TStrona::Przed) {
        Dalej(e, TStrona::Za, g);
      } else if (rodzaj == RodzajPociagowy ? n.Sygnaly[e.Indeks].StartPoc : n.Sygnaly[e.Indeks].StartMan) {
        if (tabela.size() < 4096) tabela.push_back({rodzaj, e.Indeks, zwrotnice, odcinki, boczne});
      } else {
        Dalej(e, TStrona::Przed, g);
      }
      bylo = false;
    }
  }
  std::vector<TPozycjaPrzebiegu> Tabela(int32_t koniec, uint8_t r) {
    rodzaj = r;
    tabela.clear();
    naSciezce = {std::vector<bool>(n.Odcinki.size()), std::vector<bool>(n.ZwrotniceWk.size()),
                 std::vector<bool>(n.Sygnaly.size())};
    naSciezce[size_t(TRodzajElementu::Sygnal)][size_t(koniec)] = true;
    Idz(t.OdSygnalu(koniec, false), 0);
    return tabela;
  }
};

std::string Opis(const TPozycjaPrzebiegu& p) {
  std::string t = std::to_string(p.Rodzaj) + " od " + std::to_string(p.SygnalStartowy) + " zw";
  for (int32_t z : p.Zwrotnice) t += " " + std::to_string(z);
  t += " odc";
  for (int32_t o : p.Odcinki) t += " " + std::to_string(o);
  return t + " boczne " + std::to_string(p.LiczbaZwrotnicBocznych);
}

// Elements thrown at random on a few cells make track full of loops, shared points and dead ends: the
// tables built (which learn which pairs lead nowhere) hold exactly what the plain walk finds.
TEST(TabelaPrzebiegowNaPetli, ARandomCrowdedStationGivesWhatThePlainWalkFinds) {
  for (uint32_t ziarno = 1; ziarno <= 40; ++ziarno) {
    SCOPED_TRACE(ziarno);
    std::mt19937 los(ziarno);
    // Four cells in a row; an element's end cell and the cell beyond it always differ, so that one way
    // out in a few leads into another element.
    auto k = [&] { return K{int32_t(los() % 4), 0}; };
    auto obok = [&](K c) {
      K d = k();
      while (d.x == c.x) d = k();
      return d;
    };
    auto v = [&] { return int32_t(los() % 4) * 20 - 20; };  // -20 to 40: every speed gate
    Nastawnia n;
    for (int i = 0; i < 12; ++i) {
      const K p1 = k(), p2 = k();
      Odcinek(n, "o", obok(p1), p1, p2, obok(p2), v(), v());
    }
    for (int i = 0; i < 4; ++i) {
      const K p = k();
      Zwrotnica(n, "z", "z", p, obok(p), obok(p), obok(p), v(), v());
    }
    for (int i = 0; i < 6; ++i) {
      const K p = k();
      Sygnal(n, "s", obok(p), p, obok(p), Rola{los() % 3 == 0, los() % 3 == 0, los() % 2 == 0, los() % 2 == 0});
    }
    n.IndeksToru.Zbuduj(n);
    TWzorzec wzorzec(n);
    std::vector<std::vector<TPozycjaPrzebiegu>> oczekiwane(n.Sygnaly.size());
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      if (n.Sygnaly[i].KoniecPoc) oczekiwane[i] = wzorzec.Tabela(int32_t(i), RodzajPociagowy);
      if (n.Sygnaly[i].KoniecMan) {
        const auto m = wzorzec.Tabela(int32_t(i), RodzajManewrowy);
        oczekiwane[i].insert(oczekiwane[i].end(), m.begin(), m.end());
      }
    }
    if (wzorzec.krokow > 1000000) continue;  // too much for the plain walk to be a fair yardstick
    ZbudujWszystkieTabelePrzebiegow(n);
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
      const auto& t = n.Sygnaly[i].Przebiegi;
      ASSERT_EQ(t.size(), oczekiwane[i].size()) << "signal " << i;
      for (size_t j = 0; j < t.size(); ++j) ASSERT_EQ(Opis(t[j]), Opis(oczekiwane[i][j])) << "signal " << i;
    }
  }
}

}  // namespace

namespace {

// A crowded tangle of track where almost every path loops back into itself: however many paths there
// are to try, the building ends within its bound of steps, says so, and leaves the tables usable.
TEST(TabelaPrzebiegowGranica, ATangleOfLoopsEndsWithinTheBoundOfSteps) {
  std::mt19937 los(7);
  auto k = [&] { return K{int32_t(los() % 3), 0}; };
  auto obok = [&](K c) {
    K d = k();
    while (d.x == c.x) d = k();
    return d;
  };
  Nastawnia n;
  for (int i = 0; i < 40; ++i) {
    const K p1 = k(), p2 = k();
    Odcinek(n, "o", obok(p1), p1, p2, obok(p2));
  }
  for (int i = 0; i < 12; ++i) {
    const K p = k();
    Zwrotnica(n, "z", "z", p, obok(p), obok(p), obok(p));
  }
  const K p = k();
  const int32_t E = Sygnal(n, "E", obok(p), p, obok(p), Rola{false, false, true, false});
  n.IndeksToru.Zbuduj(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  EXPECT_TRUE(n.Sygnaly[E].Przebiegi.empty());  // no signal can start a route
  EXPECT_EQ(Alarmy(n, "A Tabele przebiegów niepełne: przekroczony limit przy sygn.: E").size(), 1u);
}

}  // namespace
