// Dynamic arrays of the utility unit and their small helpers (insert, find, overwrite, delete).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using TVUArrayOfInteger = std::vector<int32_t>;
using TVUArrayOfString = std::vector<std::string>;

// Inserts value at index; an index below 0 or not below the length appends it.
void VUIntArrayInsert(TVUArrayOfInteger& tablica, int32_t wartosc, int32_t indeks);

// Index of the first element equal to value, -1 when none. With unique set the whole array is scanned
// and -2 is returned when the value occurs more than once.
int32_t VUIntArrayIndexOf(const TVUArrayOfInteger& tablica, int32_t wartosc, bool unikalny);

// Writes dane over the array from index on (index below 0: from the old length, i.e. append), lengthening
// the array with zeros to index + dane.size() when it is shorter; it never shrinks.
void VUIntArrayInsertArray(TVUArrayOfInteger& tablica, int32_t indeks, const TVUArrayOfInteger& dane);

// As VUIntArrayInsert, for texts.
void VUStrArrayInsert(TVUArrayOfString& tablica, const std::string& tekst, int32_t indeks);

// Removes the element at index; an index outside the array is ignored.
void VUStrArrayDelete(TVUArrayOfString& tablica, int32_t indeks);

// As VUIntArrayIndexOf; with ignore case set, elements match by VUSameTextNoCase.
int32_t VUStrArrayIndexOf(const TVUArrayOfString& tablica, const std::string& tekst, bool unikalny,
                          bool bezWielkosciLiter);
