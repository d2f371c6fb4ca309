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

#include "common/klucz_nazwy.h"

// The hash of a whole-number key (a point packed in 64 bits); a key of another type brings its own
// HaszKlucza, found through its type.
inline uint64_t HaszKlucza(uint64_t k) { return MieszajHasz(k); }

// A view of a name with the hash of its key, taken once; the bytes of two names are compared only
// when their hashes are equal. Names are compared exactly, or (rozrWielZn false) as the keys of
// KluczNazwy, without building them.
struct TNazwaZHaszem {
  uint64_t Hasz = 0;
  std::string_view Nazwa;
  bool RozrWielZn = true;
  TNazwaZHaszem() = default;
  TNazwaZHaszem(std::string_view nazwa, bool rozrWielZn = true)
      : Hasz(HaszKluczaNazwy(nazwa, rozrWielZn)), Nazwa(nazwa), RozrWielZn(rozrWielZn) {}
  TNazwaZHaszem(const std::string& nazwa) : TNazwaZHaszem(std::string_view(nazwa)) {}
  friend bool operator==(const TNazwaZHaszem& a, const TNazwaZHaszem& b) {
    return a.Hasz == b.Hasz && TenSamKlucz(a.Nazwa, b.Nazwa, a.RozrWielZn);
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

// Names numbered by their keys under the layout's case option. Only views are kept, as above.
class TNumeracjaKluczy : public TNumeracja<TNazwaZHaszem> {
 public:
  TNumeracjaKluczy(size_t kluczy, bool rozrWielZn) : TNumeracja(kluczy), rozr_(rozrWielZn) {}
  int32_t Numer(std::string_view nazwa) { return TNumeracja::Numer(TNazwaZHaszem(nazwa, rozr_)); }

 private:
  bool rozr_;
};
