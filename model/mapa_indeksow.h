// Element indexes under keys (points, names): filled in index order, then looked up many times.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "model/numeracja_nazw.h"  // HaszKlucza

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
      if (m.Klucz == k) return std::span<const int32_t>(indeksy_.data() + m.Od, m.Ile);
    }
  }

 private:
  static constexpr uint32_t BezMiejsca = UINT32_MAX;
  struct TMiejsce {
    K Klucz{};
    uint32_t Od = BezMiejsca, Ile = 0;  // the key's run in indeksy_; Ile 0: the place is free
  };
  void Zbuduj() const {
    size_t rozmiar = 16;
    while (rozmiar < 2 * wpisy_.size()) rozmiar *= 2;
    tablica_.assign(rozmiar, TMiejsce{});
    const size_t maska = rozmiar - 1;
    std::vector<uint32_t> miejsce(wpisy_.size());
    for (size_t w = 0; w < wpisy_.size(); ++w) {
      const K& k = wpisy_[w].first;
      size_t i = HaszKlucza(k) & maska;
      while (tablica_[i].Ile != 0 && !(tablica_[i].Klucz == k)) i = (i + 1) & maska;
      if (tablica_[i].Ile == 0) tablica_[i].Klucz = k;
      ++tablica_[i].Ile;
      miejsce[w] = uint32_t(i);
    }
    // The runs follow one another in the order their keys first come, so that the runs of elements
    // drawn side by side lie side by side too. Entries come in index order, so each run is ascending
    // as it is filled; an element under one key twice is listed once.
    indeksy_.resize(wpisy_.size());
    std::vector<uint32_t> wypelnione(wpisy_.size(), 0);  // by the run's first place
    uint32_t od = 0;
    bool rosnace = true;
    for (size_t w = 0; w < wpisy_.size(); ++w) {
      TMiejsce& m = tablica_[miejsce[w]];
      if (m.Od == BezMiejsca) {
        m.Od = od;
        od += m.Ile;
      }
      uint32_t& ile = wypelnione[m.Od];
      const int32_t indeks = wpisy_[w].second;
      if (ile > 0 && indeksy_[m.Od + ile - 1] >= indeks) {
        if (indeksy_[m.Od + ile - 1] == indeks) continue;
        rosnace = false;
      }
      indeksy_[m.Od + ile++] = indeks;
    }
    for (TMiejsce& m : tablica_) {
      if (m.Ile == 0) continue;
      const auto od = indeksy_.begin() + m.Od;
      auto doo = od + wypelnione[m.Od];
      if (!rosnace) {  // not filled in index order after all: put each run in order
        std::sort(od, doo);
        doo = std::unique(od, doo);
      }
      m.Ile = uint32_t(doo - od);
    }
    zbudowana_ = true;
  }

  std::vector<std::pair<K, int32_t>> wpisy_;
  mutable std::vector<TMiejsce> tablica_;
  mutable std::vector<int32_t> indeksy_;
  mutable bool zbudowana_ = false;
};
