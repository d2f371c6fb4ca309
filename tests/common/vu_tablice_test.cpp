/*
 * Checks search, insertion and deletion in integer and string arrays against small literal arrays.
 * Positions count from 0, and an index outside the array has a defined result in each helper.
 */
#include "common/vu_tablice.h"

#include <gtest/gtest.h>

namespace {

// The last argument demands a single match: 5 stands at 0 and 2, so it gives -2, while -1 means
// absent.
TEST(Tablice, IntIndexOf) {
  const TVUArrayOfInteger t = {5, 7, 5};
  EXPECT_EQ(VUIntArrayIndexOf(t, 5, false), 0);
  EXPECT_EQ(VUIntArrayIndexOf(t, 5, true), -2);
  EXPECT_EQ(VUIntArrayIndexOf(t, 7, true), 1);
  EXPECT_EQ(VUIntArrayIndexOf(t, 9, false), -1);
  EXPECT_EQ(VUIntArrayIndexOf(t, 9, true), -1);
  EXPECT_EQ(VUIntArrayIndexOf({}, 9, true), -1);
}

// An index below 0 or past the end appends.
TEST(Tablice, Insert) {
  struct Przypadek { int32_t indeks; TVUArrayOfString wynik; TVUArrayOfInteger wynikInt; };
  const Przypadek przypadki[] = {
      {0, {"x", "a", "b"}, {9, 1, 2}}, {1, {"a", "x", "b"}, {1, 9, 2}}, {2, {"a", "b", "x"}, {1, 2, 9}},
      {5, {"a", "b", "x"}, {1, 2, 9}}, {-1, {"a", "b", "x"}, {1, 2, 9}},
  };
  for (const auto& p : przypadki) {
    TVUArrayOfString t = {"a", "b"};
    VUStrArrayInsert(t, "x", p.indeks);
    EXPECT_EQ(t, p.wynik) << p.indeks;
    TVUArrayOfInteger ti = {1, 2};
    VUIntArrayInsert(ti, 9, p.indeks);
    EXPECT_EQ(ti, p.wynikInt) << p.indeks;
  }
  TVUArrayOfInteger pusta;
  VUIntArrayInsert(pusta, 4, 0);
  EXPECT_EQ(pusta, TVUArrayOfInteger{4});
}

// Data overwrites from the index on and does not shift elements: two nines at 0 turn {1, 2, 3}
// into {9, 9, 3}. The array grows when needed, with zeros in the gap, and -1 appends.
TEST(Tablice, InsertArray) {
  struct Przypadek { int32_t indeks; TVUArrayOfInteger dane, wynik; };
  const Przypadek przypadki[] = {
      {0, {9, 9}, {9, 9, 3}},
      {2, {9, 9}, {1, 2, 9, 9}},
      {-1, {9, 9}, {1, 2, 3, 9, 9}},
      {5, {9}, {1, 2, 3, 0, 0, 9}},
      {5, {}, {1, 2, 3, 0, 0}},  // empty data still lengthens
      {1, {}, {1, 2, 3}},
  };
  for (const auto& p : przypadki) {
    TVUArrayOfInteger t = {1, 2, 3};
    VUIntArrayInsertArray(t, p.indeks, p.dane);
    EXPECT_EQ(t, p.wynik) << p.indeks;
  }
}

// An index outside the array deletes nothing.
TEST(Tablice, StrDelete) {
  struct Przypadek { int32_t indeks; TVUArrayOfString wynik; };
  const Przypadek przypadki[] = {
      {2, {"a", "b"}}, {0, {"b", "c"}}, {3, {"a", "b", "c"}}, {-1, {"a", "b", "c"}},
  };
  for (const auto& p : przypadki) {
    TVUArrayOfString t = {"a", "b", "c"};
    VUStrArrayDelete(t, p.indeks);
    EXPECT_EQ(t, p.wynik) << p.indeks;
  }
}

// The third argument demands a single match and the fourth ignores case, Polish letters included.
// "łódź" then matches positions 0 and 2, hence -2, but "Lodz" still differs.
TEST(Tablice, StrIndexOf) {
  const TVUArrayOfString t = {"Łódź", "Kraków", "ŁÓDŹ"};
  EXPECT_EQ(VUStrArrayIndexOf(t, "ŁÓDŹ", false, false), 2);
  EXPECT_EQ(VUStrArrayIndexOf(t, "ŁÓDŹ", true, false), 2);
  EXPECT_EQ(VUStrArrayIndexOf(t, "łódź", false, true), 0);
  EXPECT_EQ(VUStrArrayIndexOf(t, "łódź", true, true), -2);
  EXPECT_EQ(VUStrArrayIndexOf(t, "KRAKÓW", true, true), 1);
  EXPECT_EQ(VUStrArrayIndexOf(t, "Lodz", false, true), -1);
}

}  // namespace
