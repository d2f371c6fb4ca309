/*
 * Looks up array elements by name through a hash table with linear probing. One bucket stands for
 * one distinct name; further elements of that name are chained through nastepny_, so a lookup
 * finds the bucket and then follows the chain. Names are read back through nazwa_ for every
 * comparison, so an indexed element must keep its name and place while the index is in use.
 */
#include "model/indeks_nazw.h"

#include "common/klucz_nazwy.h"
#include "model/stan.h"

// The names' keys under the case rule of the index: exact, or with A-Z lowered.
uint32_t TIndeksNazw::Hasz(std::string_view s) const { return uint32_t(HaszKluczaNazwy(s, !bezWielkosci_)); }

uint32_t TIndeksNazw::Przygotuj(std::string_view nazwa) const {
  const uint32_t h = Hasz(nazwa);
  // The table size is a power of two, so the mask acts as a remainder: hash 200 in 64 buckets
  // starts at 8.
  if (!kubelki_.empty()) __builtin_prefetch(&kubelki_[h & (kubelki_.size() - 1)]);
  return h;
}

bool TIndeksNazw::Rowne(std::string_view a, std::string_view b) const { return TenSamKlucz(a, b, !bezWielkosci_); }

int32_t TIndeksNazw::Pierwszy(std::string_view nazwa) const {
  if (kubelki_.empty()) return -1;
  const uint32_t h = Hasz(nazwa);
  const size_t maska = kubelki_.size() - 1;
  // Only a free bucket or a match ends this loop; Dodaj keeps at least half the buckets free.
  for (size_t k = h & maska;; k = (k + 1) & maska) {
    const TKubelek& b = kubelki_[k];
    if (b.Element < 0) return -1;
    if (b.Hasz == h && Rowne(nazwa_(b.Element), nazwa)) return b.Element;
  }
}

void TIndeksNazw::Powieksz() {
  std::vector<TKubelek> stare(kubelki_.empty() ? 64 : kubelki_.size() * 2);
  stare.swap(kubelki_);
  const size_t maska = kubelki_.size() - 1;
  // The stored hash is enough to place a bucket again, and names here are already distinct, so no
  // name is read.
  for (const TKubelek& b : stare) {
    if (b.Element < 0) continue;
    size_t k = b.Hasz & maska;
    while (kubelki_[k].Element >= 0) k = (k + 1) & maska;
    kubelki_[k] = b;
  }
}

int32_t TIndeksNazw::Dodaj(int32_t indeks, std::string_view nazwaElementu, uint32_t h) {
  // With 64 buckets the 33rd name doubles the table, since 33 * 2 > 64.
  if (static_cast<size_t>(nazw_ + 1) * 2 > kubelki_.size()) Powieksz();
  // Elements come in array order, nearly always the next one.
  const size_t i = static_cast<size_t>(indeks);
  if (i == nastepny_.size()) {
    nastepny_.push_back(-1);
  } else if (i > nastepny_.size()) {
    nastepny_.resize(i + 1, -1);
  } else {
    nastepny_[i] = -1;
  }
  const size_t maska = kubelki_.size() - 1;
  for (size_t k = h & maska;; k = (k + 1) & maska) {
    TKubelek& b = kubelki_[k];
    if (b.Element < 0) {
      b = {indeks, h, indeks, 1};
      ++nazw_;
      return 0;
    }
    if (b.Hasz == h && Rowne(nazwa_(b.Element), nazwaElementu)) {
      // Elements 4, 7 and 9 of one name give links 4 to 7 to 9, and the calls return 0, 1 and 2.
      nastepny_[b.Ostatni] = indeks;
      b.Ostatni = indeks;
      return b.Liczba++;
    }
  }
}

void TIndeksNazw::DodajKolejne(int32_t od, int32_t do_) {
  if (do_ <= od) return;
  // Growing comes first, counting every name as new, so that no Dodaj below moves the prefetched
  // buckets.
  if (static_cast<size_t>(nazw_ + (do_ - od)) * 2 > kubelki_.size()) {
    while (static_cast<size_t>(nazw_ + (do_ - od)) * 2 > kubelki_.size()) Powieksz();
  }
  hasze_.resize(static_cast<size_t>(do_ - od));
  for (int32_t i = od; i < do_; ++i) hasze_[i - od] = Przygotuj(nazwa_(i));
  for (int32_t i = od; i < do_; ++i) {
    const std::string_view nazwa = nazwa_(i);
    if (!nazwa.empty()) Dodaj(i, nazwa, hasze_[i - od]);
  }
}

void TIndeksNazw::Zarezerwuj(size_t elementy) {
  nastepny_.reserve(elementy);
  size_t kubelki = 64;
  while (kubelki < elementy * 2) kubelki *= 2;
  // Assigning wipes the buckets, hence only while no name is held; 100 elements get 256.
  if (kubelki > kubelki_.size() && nazw_ == 0) kubelki_.assign(kubelki, TKubelek{});
}

void TIndeksNazw::Wyczysc() {
  kubelki_.clear();
  nastepny_.clear();
  nazw_ = 0;
}

// The lambdas hold a reference to the model, so it must outlive the indexes; its arrays may still
// reallocate, as each call indexes them afresh.
TNazwyElementow::TNazwyElementow(const TStanModelu& m)
    : Zwrotnice([&m](int32_t i) { return std::string_view(m.ZwrotniceWk[i].Nazwa); }),
      Odcinki([&m](int32_t i) { return std::string_view(m.Odcinki[i].NazwaIT); }),
      Sygnaly([&m](int32_t i) { return std::string_view(m.Sygnaly[i].Nazwa); }),
      SygnalyWgKlucza([&m](int32_t i) { return std::string_view(m.Sygnaly[i].Nazwa); }),
      Przejazdy([&m](int32_t i) { return std::string_view(m.Przejazdy[i].Nazwa); }),
      EtykietyPrzejazdow([&m](int32_t i) { return std::string_view(m.Przejazdy[i].Opis); }),
      PrzejazdySz([&m](int32_t i) { return std::string_view(m.PrzejazdySz[i].Nazwa); }),
      EtykietyPrzejazdowSz([&m](int32_t i) { return std::string_view(m.PrzejazdySz[i].Opis); }) {}
