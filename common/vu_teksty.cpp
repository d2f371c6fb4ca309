/*
 * Byte-level text helpers whose case-blind and natural-order results rest on the folding and
 * stripping of Polish letters. Natural order turns each text into a key (letters stripped, leading
 * number padded) and compares keys, so the single comparison and the sort agree. Search and
 * equality fold both sides first and rely on folding keeping the byte length. The cutting routines
 * clamp or test their counts before calling substr, which throws on a start past the end.
 */
#include "common/vu_teksty.h"

#include <algorithm>
#include <utility>

namespace {

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// The text as the natural order compares it.
std::string KluczNaturalny(const std::string& tekst) {
  std::string klucz = VUStripPolish(tekst);
  // Gives "2a" the key "002a" and "10a" the key "010a", so 2 sorts before 10. Digits further in
  // are compared as characters: "a10" comes before "a2".
  VUPadDigitRuns(klucz);
  return klucz;
}

// Byte-wise comparison as unsigned values, shorter first on a common prefix.
bool PrzedBajtowo(const std::string& a, const std::string& b) {
  // Where plain char is signed, bytes from 0x80 up would otherwise sort before ASCII.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace

void VUPadDigitRuns(std::string& tekst) {
  if (tekst.empty() || !Cyfra(tekst[0])) return;
  // The size test guards the read of the second byte, as the next branch does for the third. "7"
  // becomes "007", "42" becomes "042", and "123" stays.
  if (tekst.size() == 1 || !Cyfra(tekst[1])) {
    tekst.insert(0, "00");
  } else if (tekst.size() == 2 || !Cyfra(tekst[2])) {
    tekst.insert(0, "0");
  }
}

bool VUNaturalCompare(const std::string& a, const std::string& b) {
  return PrzedBajtowo(KluczNaturalny(a), KluczNaturalny(b));
}

void VUNaturalSort(TVUArrayOfString& tablica) {
  // A stable sort by precomputed keys orders exactly as repeated adjacent swaps would, without
  // recomputing the keys for every comparison.
  std::vector<std::pair<std::string, std::string>> pary;
  pary.reserve(tablica.size());
  // The key is built from the intact text: std::move is only a cast, and the text is moved when
  // the pair is constructed, after both arguments are evaluated. The array then holds moved-from
  // strings until the last loop refills it.
  for (auto& t : tablica) pary.emplace_back(KluczNaturalny(t), std::move(t));
  std::stable_sort(pary.begin(), pary.end(),
                   [](const auto& x, const auto& y) { return PrzedBajtowo(x.first, y.first); });
  for (size_t i = 0; i < pary.size(); ++i) tablica[i] = std::move(pary[i].second);
}

int32_t VUPosNoCase(const std::string& igla, const std::string& tekst) {
  if (igla.empty()) return 0;
  // Folding keeps the byte length, so a position in the folded text is valid in the original: "bc"
  // in "ABcd" is found at 1 and returned as 2.
  const size_t p = VUPolishLowerCase(tekst).find(VUPolishLowerCase(igla));
  return p == std::string::npos ? 0 : static_cast<int32_t>(p + 1);
}

bool VUSameTextNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && VUPolishLowerCase(a) == VUPolishLowerCase(b);
}

std::string VUDeleteFirst(const std::string& tekst, int32_t n) {
  if (n <= 0) return tekst;
  if (static_cast<size_t>(n) >= tekst.size()) return {};
  return tekst.substr(static_cast<size_t>(n));
}

std::string VUDeleteLast(const std::string& tekst, int32_t n) {
  if (n <= 0) return tekst;
  if (static_cast<size_t>(n) >= tekst.size()) return {};
  return tekst.substr(0, tekst.size() - static_cast<size_t>(n));
}

std::string VUIntToStrPad(const std::string& tekst, int32_t n) {
  if (n <= 0 || tekst.size() >= static_cast<size_t>(n)) return tekst;
  return std::string(static_cast<size_t>(n) - tekst.size(), '0') + tekst;
}

void VUSplitAt(const std::string& tekst, int32_t p, int32_t k, std::string& lewa, std::string& prawa) {
  const int64_t dl = static_cast<int64_t>(tekst.size());
  const int64_t ileLewa = std::clamp<int64_t>(p, 0, dl);
  // The sum is made in 64 bits, so a large p plus k cannot overflow. For "ab=cd" with p 2 and k 1,
  // the right part starts at 3.
  const int64_t odPrawa = std::clamp<int64_t>(static_cast<int64_t>(p) + k, 0, dl);
  // lewa is assigned before prawa is cut, so the caller must not pass the same string as tekst and
  // lewa.
  lewa = tekst.substr(0, static_cast<size_t>(ileLewa));
  prawa = tekst.substr(static_cast<size_t>(odPrawa));
}

void VUSplitFirst(const std::string& tekst, const std::string& separator, std::string& lewa,
                  std::string& prawa) {
  // find would report an empty separator at position 0; here it counts as absent, so the whole
  // text goes left.
  const size_t p = separator.empty() ? std::string::npos : tekst.find(separator);
  if (p == std::string::npos) {
    lewa = tekst;
    prawa.clear();
    return;
  }
  VUSplitAt(tekst, static_cast<int32_t>(p), static_cast<int32_t>(separator.size()), lewa, prawa);
}

TVUArrayOfString VUSplit(const std::string& tekst, char separator, bool pominPuste) {
  TVUArrayOfString wynik;
  std::string czesc;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (c != separator) czesc += c;
    // A part is closed by a separator or by the last byte, so "a;b" yields "b" without a trailing
    // separator.
    if (c == separator || i + 1 == tekst.size()) {
      if (!pominPuste || !czesc.empty()) wynik.push_back(czesc);
      czesc.clear();
    }
  }
  // In "a;" the separator is also the last byte and closes only "a"; the empty part after it is
  // added here.
  if (!pominPuste && !tekst.empty() && tekst.back() == separator) wynik.emplace_back();
  return wynik;
}
