// Element indexes under keys (points, names): filled in index order, then looked up many times.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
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

// A multimap: filled in index order, then on the first lookup laid out as one array of indexes, with
// the indexes of one key side by side in ascending order, and a flat hash table from each key to its
// run. A lookup is one probe of the table instead of a search over the whole array.
template <class K>
class TMapaIndeksow {
 public:
  void Dodaj(K k, int32_t i) {
    wpisy_.push_back({std::move(k), i});
    zbudowana_ = false;
  }
  std::span<const int32_t> Pod(const K& k) const {
    if (!zbudowana_) Zbuduj();
    const size_t maska = tablica_.size() - 1;
    for (size_t i = HaszKlucza(k) & maska;; i = (i + 1) & maska) {
      const TMiejsce& m = tablica_[i];
      if (m.Ile == 0) return {};
      if (wpisy_[m.Pierwszy].first == k) return std::span<const int32_t>(indeksy_.data() + m.Od, m.Ile);
    }
  }

 private:
  struct TMiejsce {
    uint32_t Pierwszy = 0;   // the first entry of the key in wpisy_
    uint32_t Od = 0, Ile = 0;  // its run in indeksy_; Ile 0: the place is free
  };
  void Zbuduj() const {
    size_t rozmiar = 16;
    while (rozmiar < 2 * wpisy_.size()) rozmiar *= 2;
    tablica_.assign(rozmiar, TMiejsce{});
    const size_t maska = rozmiar - 1;
    std::vector<uint32_t> miejsce(wpisy_.size());
    for (size_t w = 0; w < wpisy_.size(); ++w) {
      size_t i = HaszKlucza(wpisy_[w].first) & maska;
      while (tablica_[i].Ile != 0 && !(wpisy_[tablica_[i].Pierwszy].first == wpisy_[w].first)) i = (i + 1) & maska;
      if (tablica_[i].Ile == 0) tablica_[i].Pierwszy = uint32_t(w);
      ++tablica_[i].Ile;
      miejsce[w] = uint32_t(i);
    }
    uint32_t od = 0;
    for (TMiejsce& m : tablica_) {
      m.Od = od;
      od += m.Ile;
      m.Ile = 0;  // counted again while the indexes are placed
    }
    indeksy_.resize(wpisy_.size());
    for (size_t w = 0; w < wpisy_.size(); ++w) {
      TMiejsce& m = tablica_[miejsce[w]];
      indeksy_[m.Od + m.Ile++] = wpisy_[w].second;
    }
    for (TMiejsce& m : tablica_) {
      if (m.Ile == 0) continue;
      // ascending, and an element that is under one point twice is listed once
      const auto od = indeksy_.begin() + m.Od, doo = od + m.Ile;
      if (!std::is_sorted(od, doo)) std::sort(od, doo);
      m.Ile = uint32_t(std::unique(od, doo) - od);
    }
    zbudowana_ = true;
  }

  std::vector<std::pair<K, int32_t>> wpisy_;
  mutable std::vector<TMiejsce> tablica_;
  mutable std::vector<int32_t> indeksy_;
  mutable bool zbudowana_ = false;
};
