// Distinct names numbered 0, 1, 2... in the order they first come, through one flat table: the steps
// that group elements by a name then compare and count numbers instead of keeping a map of strings.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class TNumeracjaNazw {
 public:
  // Room for this many distinct names before the table grows.
  explicit TNumeracjaNazw(size_t nazw) { Przydziel(nazw); }

  // The number of the name; a name not met before gets the next number. Only a view of the name is
  // kept: it must stay in place as long as this numbering is used.
  int32_t Numer(std::string_view nazwa) {
    if (2 * (size_t(liczba_) + 1) > tablica_.size()) Powieksz();
    const size_t h = std::hash<std::string_view>{}(nazwa);
    const size_t maska = tablica_.size() - 1;
    for (size_t i = h & maska;; i = (i + 1) & maska) {
      TMiejsce& m = tablica_[i];
      if (m.Numer < 0) {
        m = {h, nazwa, liczba_};
        return liczba_++;
      }
      if (m.Hasz == h && m.Nazwa == nazwa) return m.Numer;
    }
  }
  // How many distinct names have been numbered.
  int32_t Liczba() const { return liczba_; }

 private:
  struct TMiejsce {
    size_t Hasz = 0;
    std::string_view Nazwa;
    int32_t Numer = -1;  // -1: free
  };
  void Przydziel(size_t nazw) {
    size_t rozmiar = 16;
    while (rozmiar < 2 * nazw) rozmiar *= 2;
    tablica_.assign(rozmiar, TMiejsce{});
  }
  void Powieksz() {
    std::vector<TMiejsce> stare;
    stare.swap(tablica_);
    Przydziel(stare.size());
    const size_t maska = tablica_.size() - 1;
    for (const TMiejsce& m : stare) {
      if (m.Numer < 0) continue;
      size_t i = m.Hasz & maska;
      while (tablica_[i].Numer >= 0) i = (i + 1) & maska;
      tablica_[i] = m;
    }
  }

  std::vector<TMiejsce> tablica_;
  int32_t liczba_ = 0;
};
