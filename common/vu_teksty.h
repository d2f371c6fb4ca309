// Text routines of the utility unit: natural order of names, case-blind search and comparison,
// cutting, padding and splitting. Lengths and positions count bytes.
#pragma once

#include <cstdint>
#include <string>

#include "common/vu_polskie.h"
#include "common/vu_tablice.h"

// A leading number of one or two digits is padded with zeros to three digits ("7a" -> "007a");
// every other text is left as it is.
void VUPadDigitRuns(std::string& tekst);

// True when a sorts strictly before b in the natural order: both are stripped of Polish letters and
// have their leading number padded, then compared byte by byte (case-sensitive, shorter first).
bool VUNaturalCompare(const std::string& a, const std::string& b);
// Sorts the array in the natural order; equal elements keep their order.
void VUNaturalSort(TVUArrayOfString& tablica);

// 1-based position of the needle in the text, both case-folded; 0 when absent.
int32_t VUPosNoCase(const std::string& igla, const std::string& tekst);
// True when the two texts are equal after case folding.
bool VUSameTextNoCase(const std::string& a, const std::string& b);

// The text without its first / last n bytes (n <= 0: unchanged; n >= length: empty).
std::string VUDeleteFirst(const std::string& tekst, int32_t n);
std::string VUDeleteLast(const std::string& tekst, int32_t n);

// "0" in front of the text until it is at least n bytes long.
std::string VUIntToStrPad(const std::string& tekst, int32_t n);

// left = the first p bytes; right = everything after a separator of k bytes that follows them.
void VUSplitAt(const std::string& tekst, int32_t p, int32_t k, std::string& lewa, std::string& prawa);
// Splits at the first occurrence of the separator; without one, left is the whole text, right empty.
void VUSplitFirst(const std::string& tekst, const std::string& separator, std::string& lewa,
                  std::string& prawa);
// Splits at every separator character. Without skip empty every part is kept, including an empty last
// part after a trailing separator; with it empty parts are dropped. An empty text gives no part.
TVUArrayOfString VUSplit(const std::string& tekst, char separator, bool pominPuste);
