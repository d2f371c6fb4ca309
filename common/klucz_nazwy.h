// The comparison key of an element name. Names match when their keys are equal byte for byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// With rozrWielZn (the layout's "rozróżniaj wielkość zn. obj." option) the key is the name itself;
// otherwise only the ASCII capitals A-Z are lowered, so Polish letters and every other UTF-8
// sequence keep their case.
std::string KluczNazwy(std::string_view nazwa, bool rozrWielZn);

// The tables of the load number and look up thousands of short names, so the two questions they ask
// of a key are answered without building it.

// Whether two names have the same key.
inline bool TenSamKlucz(std::string_view a, std::string_view b, bool rozrWielZn) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;  // the usual case: the same name again
  if (rozrWielZn) return false;
  auto mala = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (mala(a[i]) != mala(b[i])) return false;
  return true;
}

// Mixes every bit of a 64-bit word into the low bits, which pick a table slot (the finaliser of
// splitmix64).
inline uint64_t MieszajHasz(uint64_t k) {
  k ^= k >> 30;
  k *= 0xBF58476D1CE4E5B9ull;
  k ^= k >> 27;
  k *= 0x94D049BB133111EBull;
  k ^= k >> 31;
  return k;
}

// Eight packed bytes with the ASCII capitals A-Z lowered, all at once; every other byte, those of
// UTF-8 sequences included, stays. A byte is lowered when its top bit is clear and its low seven bits
// lie in A-Z.
inline uint64_t MaleAsciiWSlowie(uint64_t w) {
  constexpr uint64_t Bajty = 0x0101010101010101ull, Gorne = 0x8080808080808080ull;
  const uint64_t b = w & ~Gorne;
  const uint64_t odA = b + (0x80 - 'A') * Bajty;  // top bit set where b >= 'A'
  const uint64_t zaZ = b + (0x7f - 'Z') * Bajty;  // top bit set where b > 'Z'
  return w | ((odA & ~zaZ & ~w & Gorne) >> 2);     // 0x80 >> 2 is the case bit 0x20
}

// Eight bytes of a name as its key has them: with the case option off, the bytes A-Z lowered.
inline uint64_t SlowoKlucza(uint64_t w, bool rozrWielZn) { return rozrWielZn ? w : MaleAsciiWSlowie(w); }

// A hash of a name's key: names of one key hash alike. The name is read eight bytes at a time (a short
// name in one or two loads, the last chunk of a longer one overlapping the one before it), and each
// word is lowered as the key lowers it.
inline uint64_t HaszKluczaNazwy(std::string_view s, bool rozrWielZn) {
  auto slowo = [&](size_t i, size_t bajtow) {
    uint64_t w = 0;
    std::memcpy(&w, s.data() + i, bajtow);
    return w;
  };
  const size_t n = s.size();
  uint64_t w = 0;
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) h = MieszajHasz(h ^ SlowoKlucza(slowo(i, 8), rozrWielZn));
    if (i < n) h = MieszajHasz(h ^ SlowoKlucza(slowo(n - 8, 8), rozrWielZn));
    return MieszajHasz(h);
  }
  if (n >= 4)
    w = slowo(0, 4) | slowo(n - 4, 4) << 32;
  else if (n > 0)
    w = uint64_t(uint8_t(s[0])) | uint64_t(uint8_t(s[n / 2])) << 8 | uint64_t(uint8_t(s[n - 1])) << 16;
  else
    return MieszajHasz(h);
  return MieszajHasz(MieszajHasz(h ^ SlowoKlucza(w, rozrWielZn)));
}
