// Distinct keys (names, points) numbered 0, 1, 2... in the order they first come, through one flat
// table: the steps that group elements by a name or a point then compare and count numbers instead of
// keeping a map of keys.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The hash of a whole-number key (a point packed in 64 bits); a key of another type brings its own
// HaszKlucza, found through its type.
inline uint64_t HaszKlucza(uint64_t k) {
  k ^= k >> 30;
  k *= 0xBF58476D1CE4E5B9ull;
  k ^= k >> 27;
  k *= 0x94D049BB133111EBull;
  k ^= k >> 31;
  return k;
}

// The hash of a name's bytes, taken 8 at a time (the bytes of a short name in one or two loads; the
// last chunk of a longer one overlaps the one before it).
inline uint64_t HaszNazwy(std::string_view s) {
  auto slowo = [&](size_t i, size_t bajtow) {
    uint64_t w = 0;
    std::memcpy(&w, s.data() + i, bajtow);
    return w;
  };
  const size_t n = s.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  if (n >= 8) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) h = HaszKlucza(h ^ slowo(i, 8));
    if (i < n) h = HaszKlucza(h ^ slowo(n - 8, 8));
  } else if (n >= 4) {
    h = HaszKlucza(h ^ (slowo(0, 4) | slowo(n - 4, 4) << 32));
  } else if (n > 0) {
    h = HaszKlucza(h ^ (uint64_t(uint8_t(s[0])) | uint64_t(uint8_t(s[n / 2])) << 8 | uint64_t(uint8_t(s[n - 1])) << 16));
  }
  return HaszKlucza(h);
}

// A view of a name with its hash, taken once; the bytes of two names are compared only when their
// hashes are equal.
struct TNazwaZHaszem {
  uint64_t Hasz = 0;
  std::string_view Nazwa;
  TNazwaZHaszem() = default;
  TNazwaZHaszem(std::string_view nazwa) : Hasz(HaszNazwy(nazwa)), Nazwa(nazwa) {}
  TNazwaZHaszem(const std::string& nazwa) : TNazwaZHaszem(std::string_view(nazwa)) {}
  friend bool operator==(const TNazwaZHaszem& a, const TNazwaZHaszem& b) {
    return a.Hasz == b.Hasz && a.Nazwa == b.Nazwa;
  }
  friend uint64_t HaszKlucza(const TNazwaZHaszem& k) { return k.Hasz; }
};

// The table's places hold only a number and a part of the key's hash, and the keys lie in one array
// by number: a place is 8 bytes, so the table of a large station stays small, and a key is compared
// only where the parts of the hashes agree.
template <class K>
class TNumeracja {
 public:
  // Room for this many distinct keys before the table grows.
  explicit TNumeracja(size_t kluczy) {
    Przydziel(kluczy);
    klucze_.reserve(kluczy);
  }

  // Numbers every key of `klucze` into `numery`, in order, as Numer would one by one; the place of each
  // key is fetched into the cache some keys ahead, so that the cache misses at the random places of a
  // large table overlap instead of coming one after another.
  void Numeruj(std::span<const K> klucze, int32_t* numery) {
    constexpr size_t Naprzod = 8;
    uint64_t hasze[Naprzod];  // of the keys j .. j + Naprzod - 1, by j % Naprzod
    const size_t n = klucze.size();
    for (size_t j = 0; j < n && j < Naprzod; ++j) hasze[j] = HaszKlucza(klucze[j]);
    for (size_t j = 0; j < n; ++j) {
      const uint64_t h = hasze[j % Naprzod];
      if (j + Naprzod < n) {
        const uint64_t dalej = HaszKlucza(klucze[j + Naprzod]);
        hasze[j % Naprzod] = dalej;
        __builtin_prefetch(&tablica_[dalej & (tablica_.size() - 1)]);
      }
      numery[j] = Numer(klucze[j], h);
    }
  }
  // The number of the key; a key not met before gets the next number.
  int32_t Numer(const K& k) { return Numer(k, HaszKlucza(k)); }
  // The number of a key met before, -1 for one never met.
  int32_t Znajdz(const K& k) const {
    const uint64_t h = HaszKlucza(k);
    const uint32_t znak = uint32_t(h >> 32);
    const size_t maska = tablica_.size() - 1;
    for (size_t i = h & maska;; i = (i + 1) & maska) {
      const TMiejsce& m = tablica_[i];
      if (m.Numer1 == 0) return -1;
      if (m.Znak == znak && klucze_[m.Numer1 - 1] == k) return int32_t(m.Numer1 - 1);
    }
  }
  // How many distinct keys have been numbered.
  int32_t Liczba() const { return int32_t(klucze_.size()); }
  // The key of a number.
  const K& Klucz(int32_t numer) const { return klucze_[size_t(numer)]; }

 private:
  // h: HaszKlucza(k)
  int32_t Numer(const K& k, uint64_t h) {
    if (2 * (klucze_.size() + 1) > tablica_.size()) Powieksz();
    const uint32_t znak = uint32_t(h >> 32);
    const size_t maska = tablica_.size() - 1;
    for (size_t i = h & maska;; i = (i + 1) & maska) {
      TMiejsce& m = tablica_[i];
      if (m.Numer1 == 0) {
        m = {znak, uint32_t(klucze_.size()) + 1};
        klucze_.push_back(k);
        return int32_t(m.Numer1 - 1);
      }
      if (m.Znak == znak && klucze_[m.Numer1 - 1] == k) return int32_t(m.Numer1 - 1);
    }
  }
  struct TMiejsce {
    uint32_t Znak = 0;    // the high half of the key's hash
    uint32_t Numer1 = 0;  // the key's number plus 1; 0: free (a new table is all zeros)
  };
  void Przydziel(size_t kluczy) {
    size_t rozmiar = 16;
    while (rozmiar < 2 * kluczy) rozmiar *= 2;
    tablica_.assign(rozmiar, TMiejsce{});
  }
  void Powieksz() {
    Przydziel(tablica_.size());
    const size_t maska = tablica_.size() - 1;
    for (size_t j = 0; j < klucze_.size(); ++j) {
      const uint64_t h = HaszKlucza(klucze_[j]);
      size_t i = h & maska;
      while (tablica_[i].Numer1 != 0) i = (i + 1) & maska;
      tablica_[i] = {uint32_t(h >> 32), uint32_t(j) + 1};
    }
  }

  std::vector<TMiejsce> tablica_;
  std::vector<K> klucze_;  // by number
};

// Names numbered. Only a view of each name is kept: it must stay in place as long as this numbering
// is used.
class TNumeracjaNazw : public TNumeracja<TNazwaZHaszem> {
 public:
  using TNumeracja::TNumeracja;
  int32_t Numer(std::string_view nazwa) { return TNumeracja::Numer(TNazwaZHaszem(nazwa)); }
  int32_t Znajdz(std::string_view nazwa) const { return TNumeracja::Znajdz(TNazwaZHaszem(nazwa)); }
  std::string_view Nazwa(int32_t numer) const { return Klucz(numer).Nazwa; }
};
