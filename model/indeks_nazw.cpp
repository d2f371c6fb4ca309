#include "model/indeks_nazw.h"

#include "model/stan.h"

uint32_t TIndeksNazw::Hasz(std::string_view s) {
  uint32_t h = 2166136261u;  // FNV-1a: names are short, a simple byte hash is the fastest
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  // The buckets are chosen by the low bits, which FNV alone mixes poorly.
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h;
}

int32_t TIndeksNazw::Pierwszy(std::string_view nazwa) const {
  if (kubelki_.empty()) return -1;
  const uint32_t h = Hasz(nazwa);
  const size_t maska = kubelki_.size() - 1;
  for (size_t k = h & maska;; k = (k + 1) & maska) {
    const int32_t e = kubelki_[k];
    if (e < 0) return -1;
    if (hasze_[e] == h && nazwa_(e) == nazwa) return e;
  }
}

void TIndeksNazw::Powieksz() {
  std::vector<int32_t> stare(kubelki_.empty() ? 64 : kubelki_.size() * 2, -1);
  stare.swap(kubelki_);
  const size_t maska = kubelki_.size() - 1;
  for (int32_t e : stare) {
    if (e < 0) continue;
    size_t k = hasze_[e] & maska;
    while (kubelki_[k] >= 0) k = (k + 1) & maska;
    kubelki_[k] = e;
  }
}

int32_t TIndeksNazw::Dodaj(int32_t indeks, std::string_view nazwaElementu) {
  if (static_cast<size_t>(nazw_ + 1) * 2 > kubelki_.size()) Powieksz();
  if (static_cast<size_t>(indeks) >= hasze_.size()) {
    const size_t n = static_cast<size_t>(indeks) + 1;
    hasze_.resize(n, 0);
    nastepny_.resize(n, -1);
    ostatni_.resize(n, -1);
    liczba_.resize(n, 0);
  }
  const uint32_t h = Hasz(nazwaElementu);
  hasze_[indeks] = h;
  nastepny_[indeks] = -1;
  const size_t maska = kubelki_.size() - 1;
  for (size_t k = h & maska;; k = (k + 1) & maska) {
    const int32_t e = kubelki_[k];
    if (e < 0) {
      kubelki_[k] = indeks;
      ostatni_[indeks] = indeks;
      liczba_[indeks] = 1;
      ++nazw_;
      return 0;
    }
    if (hasze_[e] == h && nazwa_(e) == nazwaElementu) {
      nastepny_[ostatni_[e]] = indeks;
      ostatni_[e] = indeks;
      return liczba_[e]++;
    }
  }
}

void TIndeksNazw::Zarezerwuj(size_t elementy) {
  hasze_.reserve(elementy);
  nastepny_.reserve(elementy);
  ostatni_.reserve(elementy);
  liczba_.reserve(elementy);
  size_t kubelki = 64;
  while (kubelki < elementy * 2) kubelki *= 2;
  if (kubelki > kubelki_.size() && nazw_ == 0) kubelki_.assign(kubelki, -1);
}

void TIndeksNazw::Wyczysc() {
  kubelki_.clear();
  hasze_.clear();
  nastepny_.clear();
  ostatni_.clear();
  liczba_.clear();
  nazw_ = 0;
}

TNazwyElementow::TNazwyElementow(const TStanModelu& m)
    : Zwrotnice([&m](int32_t i) { return std::string_view(m.ZwrotniceWk[i].Nazwa); }),
      Odcinki([&m](int32_t i) { return std::string_view(m.Odcinki[i].NazwaIT); }),
      Sygnaly([&m](int32_t i) { return std::string_view(m.Sygnaly[i].Nazwa); }),
      SygnalyWgKlucza([this](int32_t i) { return std::string_view(KluczeSygnalow[i]); }),
      Przejazdy([&m](int32_t i) { return std::string_view(m.Przejazdy[i].Nazwa); }),
      EtykietyPrzejazdow([&m](int32_t i) { return std::string_view(m.Przejazdy[i].Opis); }),
      PrzejazdySz([&m](int32_t i) { return std::string_view(m.PrzejazdySz[i].Nazwa); }),
      EtykietyPrzejazdowSz([&m](int32_t i) { return std::string_view(m.PrzejazdySz[i].Opis); }) {}
