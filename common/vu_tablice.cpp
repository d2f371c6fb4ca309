/*
 * Insert, overwrite, delete and search helpers over std::vector that turn signed 32-bit indexes
 * into checked positions. The two single-element inserts share one position rule, and both
 * searches share one scan that takes the match as a predicate. The searches answer -1 and -2 as
 * well as indexes, so test the sign before using a result as a position: an insert would append at
 * it and a delete would do nothing.
 */
#include "common/vu_tablice.h"

#include <algorithm>

#include "common/vu_teksty.h"

namespace {

// Position at which an insert puts its element: out-of-range indexes append.
template <typename T>
size_t MiejsceWstawienia(const std::vector<T>& tablica, int32_t indeks) {
  // With three elements, 2 inserts before the last one, while 3 and -1 both give 3, the end
  // position.
  if (indeks < 0 || static_cast<size_t>(indeks) >= tablica.size()) return tablica.size();
  return static_cast<size_t>(indeks);
}

// First index for which pasuje holds; with unikalny -2 when a second one exists.
template <typename T, typename P>
int32_t ZnajdzIndeks(const std::vector<T>& tablica, bool unikalny, P pasuje) {
  int32_t znaleziony = -1;
  for (size_t i = 0; i < tablica.size(); ++i) {
    if (!pasuje(tablica[i])) continue;
    // Reached only with unikalny set, because otherwise the loop stops at the first match.
    // Searching {5, 7, 5} for 5 gives 0 without it and -2 with it.
    if (znaleziony >= 0) return -2;
    znaleziony = static_cast<int32_t>(i);
    if (!unikalny) break;
  }
  return znaleziony;
}

}  // namespace

void VUIntArrayInsert(TVUArrayOfInteger& tablica, int32_t wartosc, int32_t indeks) {
  tablica.insert(tablica.begin() + static_cast<std::ptrdiff_t>(MiejsceWstawienia(tablica, indeks)), wartosc);
}

int32_t VUIntArrayIndexOf(const TVUArrayOfInteger& tablica, int32_t wartosc, bool unikalny) {
  return ZnajdzIndeks(tablica, unikalny, [wartosc](int32_t e) { return e == wartosc; });
}

void VUIntArrayInsertArray(TVUArrayOfInteger& tablica, int32_t indeks, const TVUArrayOfInteger& dane) {
  // An index past the end is kept, not turned into an append: {1, 2} with index 4 and dane {9}
  // becomes {1, 2, 0, 0, 9}.
  const size_t od = indeks < 0 ? tablica.size() : static_cast<size_t>(indeks);
  const size_t koniec = od + dane.size();
  if (tablica.size() < koniec) tablica.resize(koniec, 0);
  // begin() must be taken after the resize, which may move the storage.
  std::copy(dane.begin(), dane.end(), tablica.begin() + static_cast<std::ptrdiff_t>(od));
}

void VUStrArrayInsert(TVUArrayOfString& tablica, const std::string& tekst, int32_t indeks) {
  tablica.insert(tablica.begin() + static_cast<std::ptrdiff_t>(MiejsceWstawienia(tablica, indeks)), tekst);
}

void VUStrArrayDelete(TVUArrayOfString& tablica, int32_t indeks) {
  if (indeks < 0 || static_cast<size_t>(indeks) >= tablica.size()) return;
  tablica.erase(tablica.begin() + indeks);
}

int32_t VUStrArrayIndexOf(const TVUArrayOfString& tablica, const std::string& tekst, bool unikalny,
                          bool bezWielkosciLiter) {
  if (!bezWielkosciLiter) {
    return ZnajdzIndeks(tablica, unikalny, [&tekst](const std::string& e) { return e == tekst; });
  }
  // Fold the needle once instead of once per element.
  const std::string szukany = VUPolishLowerCase(tekst);
  return ZnajdzIndeks(tablica, unikalny,
                      [&szukany](const std::string& e) { return VUPolishLowerCase(e) == szukany; });
}
