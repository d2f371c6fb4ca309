// Track circuits and their neighbours, found by walking the drawn legs.
#include "model/obwody_torowe.h"

#include <gtest/gtest.h>

#include "tests/interlocking/stacja_testowa.h"

using namespace stacja;

namespace {

struct Sasiad {
  int32_t indeks, koniec;
  bool kierunek;
  friend bool operator==(const Sasiad&, const Sasiad&) = default;
};

std::vector<Sasiad> Sasiedzi(const TOdcIT& o) {
  std::vector<Sasiad> w;
  for (const TITS& s : o.Sasiedzi) w.push_back({s.Indeks, s.Koniec, s.Kierunek != 0});
  return w;
}

void Zbuduj(Nastawnia& n) {
  n.IndeksToru.Zbuduj(n);
  ZbudujOdcinkiIT(n);
}

//   A ==== B          two circuits joined by a shared leg
TEST(ObwodyTorowe, TwoCircuitsListEachOtherWithTheLegMet) {
  Nastawnia n;
  const int32_t a = Odcinek(n, "A", {-1, 0}, {0, 0}, {2, 0}, {3, 0});
  const int32_t b = Odcinek(n, "B", {2, 0}, {3, 0}, {5, 0}, {6, 0});
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 2u);
  EXPECT_EQ(n.OdcinkiIT[0].Indeks, a);
  EXPECT_EQ(n.OdcinkiIT[0].Rodzaj, 0);
  EXPECT_EQ(n.OdcinkiIT[0].NazwaIT, "A");
  // from A (side 1 left of side 2): its end 2 is walked with the direction flag cleared
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[0]), (std::vector<Sasiad>{{b, 1, false}}));
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[1]), (std::vector<Sasiad>{{a, 2, true}}));
}

//        /-- P
//   A == Z           Z belongs to A's circuit; its branches lead to the neighbours
//        \-- Q
TEST(ObwodyTorowe, ASwitchInASectionsCircuitLeadsOnToItsBranches) {
  Nastawnia n;
  const int32_t a = Odcinek(n, "A", {-1, 0}, {0, 0}, {2, 0}, {3, 0});
  const int32_t p = Odcinek(n, "P", {3, 0}, {4, 0}, {6, 0}, {7, 0});
  const int32_t q = Odcinek(n, "Q", {3, 0}, {4, 1}, {6, 1}, {7, 1});
  const int32_t z = Zwrotnica(n, "1", "a", {3, 0}, {2, 0}, {4, 0}, {4, 1});  // "a" is A by key
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 3u);  // A, P, Q; the switch adds no circuit of its own
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[0]), (std::vector<Sasiad>{{p, 1, false}, {q, 1, false}}));
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[1]), (std::vector<Sasiad>{{z, 4, true}}));
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[2]), (std::vector<Sasiad>{{z, 5, true}}));
  (void)a;
}

//   W ==== Z ---- A    Z belongs to A's circuit and is entered from its plus branch: the walk goes on
//           \--- M    through the common side and through the minus branch alike
TEST(ObwodyTorowe, ASwitchEnteredFromItsPlusBranchLeadsOnToItsCommonAndMinusSides) {
  Nastawnia n;
  const int32_t w = Odcinek(n, "W", {-1, 0}, {0, 0}, {2, 0}, {3, 0});
  const int32_t a = Odcinek(n, "A", {3, 0}, {4, 0}, {6, 0}, {7, 0});
  const int32_t m = Odcinek(n, "M", {3, 0}, {4, 1}, {6, 1}, {7, 1});
  Zwrotnica(n, "1", "a", {3, 0}, {2, 0}, {4, 0}, {4, 1});  // "a" is A by key
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 3u);
  EXPECT_EQ(n.OdcinkiIT[1].Indeks, a);
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[1]), (std::vector<Sasiad>{{w, 2, true}, {m, 1, false}}));
}

// A switch circuit of its own: its common leg is walked with "common left of the middle of the plus
// and minus points", its branch legs with the opposite flag.
TEST(ObwodyTorowe, SwitchCircuitAndTheMiddleOfItsBranches) {
  struct Przypadek {
    int32_t plusX, minusX;
    bool wspolnyNaLewo;
  } przypadki[] = {
      {4, 4, true},
      {3, 2, true},  // 2 * 2 < 3 + 2: left of the middle, though the halved sum rounds down to 2
      {2, 2, false},
      {1, 1, false},
  };
  for (const Przypadek& c : przypadki) {
    auto n = std::make_unique<Nastawnia>();
    const int32_t w = Odcinek(*n, "W", {0, 0}, {1, 0}, {2, 0}, {3, 0});
    const int32_t p = Odcinek(*n, "P", {3, 0}, {c.plusX, 5}, {c.plusX, 6}, {c.plusX, 7});
    const int32_t m = Odcinek(*n, "M", {3, 0}, {c.minusX, -5}, {c.minusX, -6}, {c.minusX, -7});
    n->ZwrotniceWk.clear();
    const int32_t z = Zwrotnica(*n, "1", "Z", {3, 0}, {2, 0}, {c.plusX, 5}, {c.minusX, -5});
    Zbuduj(*n);
    ASSERT_EQ(n->OdcinkiIT.size(), 4u);
    const TOdcIT& oz = n->OdcinkiIT[3];
    EXPECT_EQ(oz.Indeks, z);
    EXPECT_EQ(oz.Rodzaj, 1);
    const bool d = c.wspolnyNaLewo;
    EXPECT_EQ(Sasiedzi(oz), (std::vector<Sasiad>{{w, 2, d}, {p, 1, !d}, {m, 1, !d}})) << c.plusX << " " << c.minusX;
    // and W meets the switch at its common leg, walking its end 2 with the flag cleared (side 1 is left)
    EXPECT_EQ(Sasiedzi(n->OdcinkiIT[0]), (std::vector<Sasiad>{{z, 3, false}}));
  }
}

TEST(ObwodyTorowe, ADerailerHasNoMinusLeg) {
  Nastawnia n;
  const int32_t a = Odcinek(n, "A", {-1, 0}, {0, 0}, {2, 0}, {3, 0});
  const int32_t p = Odcinek(n, "P", {3, 0}, {4, 0}, {6, 0}, {7, 0});
  Odcinek(n, "Q", {3, 0}, {4, 1}, {6, 1}, {7, 1});
  Zwrotnica(n, "Wk1", "A", {3, 0}, {2, 0}, {4, 0}, {4, 1}, 40, 0);
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 3u);
  EXPECT_EQ(Sasiedzi(n.OdcinkiIT[0]), (std::vector<Sasiad>{{p, 1, false}}));
  EXPECT_TRUE(n.OdcinkiIT[2].Sasiedzi.empty());  // Q is not reached through the derailer
  (void)a;
}

// A circuit of three sections drawn in a closed ring, found from the one that shows train numbers;
// the walk ends although the ring has no end.
TEST(ObwodyTorowe, ARingCircuitIsFoundFromItsTrainNumberSection) {
  Nastawnia n;
  Odcinek(n, "R", {0, 1}, {0, 0}, {2, 0}, {3, 0});
  Odcinek(n, "R", {2, 0}, {3, 0}, {3, 2}, {3, 3});
  const int32_t z = Odcinek(n, "R", {3, 2}, {3, 3}, {0, 2}, {0, 0});
  n.Odcinki[z].PokazNumerPociagu = 1;
  const int32_t inny = Odcinek(n, "X", {9, 9}, {10, 9}, {11, 9}, {12, 9});
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 2u);
  EXPECT_EQ(n.OdcinkiIT[0].Indeks, z);
  EXPECT_EQ(n.OdcinkiIT[1].Indeks, inny);
  EXPECT_TRUE(n.OdcinkiIT[0].Sasiedzi.empty());
}

// The section in front of a start signal: the first met, or a later one of the same circuit that
// shows train numbers; the walk stays in the first circuit met and passes signals.
TEST(ObwodyTorowe, StartSignalsFindTheSectionInFrontOfThem) {
  Nastawnia n;
  //  D(dalej) | N(numer) | C(bliski) | S
  const int32_t dalej = Odcinek(n, "T", {-1, 0}, {0, 0}, {1, 0}, {2, 0});
  const int32_t numer = Odcinek(n, "T", {1, 0}, {2, 0}, {3, 0}, {4, 0});
  n.Odcinki[numer].PokazNumerPociagu = 1;
  const int32_t bliski = Odcinek(n, "T", {3, 0}, {4, 0}, {5, 0}, {6, 0});
  const int32_t s = Sygnal(n, "S", {5, 0}, {6, 0}, {7, 0}, Rola{true, false, false, false});
  // a shunting signal at the end of another circuit
  const int32_t inny = Odcinek(n, "U", {7, 0}, {8, 0}, {9, 0}, {10, 0});
  const int32_t r = Sygnal(n, "R", {9, 0}, {10, 0}, {11, 0}, Rola{false, true, false, false});
  // a block signal may start routes only with the APO variant
  const int32_t blok = Sygnal(n, "B", {3, 5}, {4, 5}, {5, 5}, Rola{true, false, false, false});
  n.Sygnaly[blok].Typ = 2;
  Odcinek(n, "V", {1, 5}, {2, 5}, {3, 5}, {4, 5});
  Zbuduj(n);
  EXPECT_EQ(n.Sygnaly[s].OdcinekStartowy, numer);
  EXPECT_EQ(n.Sygnaly[s].KierunekOdcinka, 1);  // met at its end 2
  EXPECT_EQ(n.Sygnaly[r].OdcinekStartowy, inny);
  EXPECT_EQ(n.Sygnaly[r].KierunekOdcinka, 1);
  EXPECT_EQ(n.Sygnaly[blok].OdcinekStartowy, -1);
  (void)dalej, (void)bliski;
}

}  // namespace

namespace {

// A circuit drawn with a hundred thousand one-cell sections in a row, and a start signal at its end:
// both walks go through all of it without running out of stack.
TEST(ObwodyTorowe, AVeryLongCircuitIsWalkedToTheEnd) {
  Nastawnia n;
  constexpr int32_t kOdcinkow = 100000;
  for (int32_t i = 0; i < kOdcinkow; ++i) Odcinek(n, "X", {i - 1, 0}, {i, 0}, {i, 0}, {i + 1, 0});
  n.Odcinki[0].PokazNumerPociagu = 1;
  const int32_t s = Sygnal(n, "S", {kOdcinkow - 1, 0}, {kOdcinkow, 0}, {kOdcinkow + 1, 0}, Rola{true, false, false, false});
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 1u);
  EXPECT_TRUE(n.OdcinkiIT[0].Sasiedzi.empty());
  EXPECT_EQ(n.Sygnaly[s].OdcinekStartowy, 0);  // the far end shows the train number
}

}  // namespace

namespace {

TEST(ObwodyTorowe, ASignalWithCoincidingCellsEndsTheWalk) {
  Nastawnia n;
  Odcinek(n, "A", {2, 5}, {3, 5}, {3, 5}, {4, 5});
  const int32_t s = Sygnal(n, "S", {3, 5}, {3, 5}, {3, 5}, Rola{true, true, false, false});
  Zbuduj(n);
  ASSERT_EQ(n.OdcinkiIT.size(), 1u);
  EXPECT_EQ(n.Sygnaly[s].OdcinekStartowy, -1);
}

}  // namespace

// Two joined sections form one circuit exactly when their names have the same key: with the case
// option off only A-Z are lowered (never the bytes of other letters), with it on the name is the key.
// Names of every length class the key's hash reads differently (under 4, under 8, 8, longer).
TEST(ObwodyTorowe, SectionsShareACircuitExactlyWhenTheirNamesHaveOneKey) {
  struct Przypadek {
    const char *a, *b;
    bool rozrWielZn, jeden;
  } przypadki[] = {
      {"ab", "AB", false, true},
      {"ab", "AB", true, false},
      {"zw13", "ZW13", false, true},
      {"k0_zw13", "K0_Zw13", false, true},
      {"k0_zw13", "k0_zw14", false, false},
      {"torglow1", "TORGLOW1", false, true},
      {"torglowny_12a", "TorGlowny_12A", false, true},
      {"torglowny_12a", "torglowny_12b", false, false},
      {"\xc5\x81\xc3\xb3" "dz", "\xc5\x82\xc3\xb3" "dz", false, false},  // Łódz and łódz: Ł is no A-Z
      // a byte with its top bit set is never lowered, though its low seven bits spell a capital
      {"\xc5\x81" "ab", "\xe5\x81" "ab", false, false},
      {"torglowny_\xc5\x81", "torglowny_\xe5\x81", false, false},
      {"[a]", "{a}", false, false},  // bytes next to the capitals in ASCII keep their own
      {"@x^", "`X~", false, false},
  };
  for (const Przypadek& c : przypadki) {
    auto n = std::make_unique<Nastawnia>();
    n->RozrWielZn = c.rozrWielZn;
    Odcinek(*n, c.a, {-1, 0}, {0, 0}, {2, 0}, {3, 0});
    Odcinek(*n, c.b, {2, 0}, {3, 0}, {5, 0}, {6, 0});
    Zbuduj(*n);
    EXPECT_EQ(n->OdcinkiIT.size(), c.jeden ? 1u : 2u) << c.a << " / " << c.b << " case option " << c.rozrWielZn;
  }
}
