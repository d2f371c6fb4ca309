// The elements of one array by one of their names, for the lookups the loader makes while it reads:
// duplicate names, the SSP switch-on slots and the dependency entries. The index keeps only element
// indexes and reads the names from the array itself, so adding an element costs no copy of its name.
// Lookups answer exactly what a scan of the array would: every element of the name, in array order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TIndeksNazw {
 public:
  // nazwa(i): the name of element i under which it is indexed.
  explicit TIndeksNazw(std::function<std::string_view(int32_t)> nazwa) : nazwa_(std::move(nazwa)) {}

  // The name's hash, with its bucket fetched into the cache ahead of Dodaj: the loader asks for it as
  // soon as it knows the name and adds the element after reading the rest of its line.
  uint32_t Przygotuj(std::string_view nazwa) const;
  // Adds element `indeks` (not yet added) under `nazwaElementu`; returns how many elements had the
  // name before it.
  int32_t Dodaj(int32_t indeks, std::string_view nazwaElementu, uint32_t hasz);
  int32_t Dodaj(int32_t indeks, std::string_view nazwaElementu) { return Dodaj(indeks, nazwaElementu, Hasz(nazwaElementu)); }
  // Adds the elements od..do_-1 under their names, skipping empty names; their buckets are fetched into
  // the cache together first, so that the misses overlap.
  void DodajKolejne(int32_t od, int32_t do_);
  // Room for this many elements before the first is added.
  void Zarezerwuj(size_t elementy);
  // With bezWielkosci names that differ only in the case of ASCII letters are one name: the name key
  // of a layout without its case option, found without a lowered copy of every name. Set while empty.
  void UstawBezWielkosciAscii(bool bezWielkosci) { bezWielkosci_ = bezWielkosci; }
  // Forgets every element.
  void Wyczysc();

  // Calls f(index) for every element of the name, in the order they were added.
  template <typename F>
  void DlaKazdego(std::string_view nazwa, F&& f) const {
    for (int32_t i = Pierwszy(nazwa); i >= 0; i = nastepny_[i]) f(i);
  }
  bool Zawiera(std::string_view nazwa) const { return Pierwszy(nazwa) >= 0; }
  // The first element of the name, -1 none.
  int32_t Pierwszy(std::string_view nazwa) const;

 private:
  uint32_t Hasz(std::string_view s) const;
  bool Rowne(std::string_view a, std::string_view b) const;
  void Powieksz();

  // What is kept per name sits in its bucket, which an add has read already: the count and the last
  // element of a name cost no further miss in arrays of their own.
  struct TKubelek {
    int32_t Element = -1;          // the first element of a name, -1 free
    uint32_t Hasz = 0;
    int32_t Ostatni = -1;          // the last element of that name
    int32_t Liczba = 0;            // how many elements have it
  };

  std::function<std::string_view(int32_t)> nazwa_;
  std::vector<TKubelek> kubelki_;  // open addressing
  std::vector<int32_t> nastepny_;  // per element: the next element of the same name, -1 none
  int32_t nazw_ = 0;               // occupied buckets
  bool bezWielkosci_ = false;
  std::vector<uint32_t> hasze_;    // working space of DodajKolejne
};

struct TStanModelu;

// The indexes the loader keeps while it reads, over the arrays of one model.
struct TNazwyElementow {
  explicit TNazwyElementow(const TStanModelu& m);
  TNazwyElementow(const TNazwyElementow&) = delete;
  TNazwyElementow& operator=(const TNazwyElementow&) = delete;

  TIndeksNazw Zwrotnice;           // TZwWk::Nazwa
  TIndeksNazw Odcinki;             // TOdcinek::NazwaIT
  TIndeksNazw Sygnaly;             // TSygn::Nazwa
  TIndeksNazw SygnalyWgKlucza;     // TSygn::Nazwa by its name key (KluczNazwy)
  TIndeksNazw Przejazdy;           // TPrzejazd::Nazwa
  TIndeksNazw EtykietyPrzejazdow;  // TPrzejazd::Opis
  TIndeksNazw PrzejazdySz;         // TPrzejazdSz::Nazwa
  TIndeksNazw EtykietyPrzejazdowSz;  // TPrzejazdSz::Opis
};
