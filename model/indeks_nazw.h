// Names of the elements read so far, for the lookups the loader makes while it reads: duplicate names,
// the SSP switch-on slots and the dependency entries. Each list holds indexes in array order, so a
// lookup answers exactly what a scan of the array would, without the scan.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TIndeksNazw {
  using TLista = std::vector<int32_t>;

  struct THash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using TMapa = std::unordered_map<std::string, TLista, THash, std::equal_to<>>;

  TMapa ZwrotniceWgNazwy;     // TZwWk::Nazwa, exact
  TMapa OdcinkiWgNazwyIT;     // TOdcinek::NazwaIT, exact
  TMapa SygnalyWgNazwy;       // TSygn::Nazwa, exact
  TMapa SygnalyWgKlucza;      // KluczNazwy of TSygn::Nazwa
  TMapa PrzejazdyWgNazwy;     // TPrzejazd::Nazwa, exact
  TMapa PrzejazdyWgEtykiety;  // TPrzejazd::Opis, exact
  TMapa PrzejazdySzWgNazwy;   // TPrzejazdSz::Nazwa, exact
  TMapa PrzejazdySzWgEtykiety;  // TPrzejazdSz::Opis, exact

  // The indexes under the name, empty when there are none.
  static const TLista& Znajdz(const TMapa& mapa, std::string_view nazwa) {
    static const TLista pusta;
    auto it = mapa.find(nazwa);
    return it == mapa.end() ? pusta : it->second;
  }
  // Adds an index under the name; returns how many elements had the name before.
  static size_t Dodaj(TMapa& mapa, std::string_view nazwa, int32_t indeks) {
    auto it = mapa.find(nazwa);
    if (it == mapa.end()) it = mapa.emplace(std::string(nazwa), TLista{}).first;
    it->second.push_back(indeks);
    return it->second.size() - 1;
  }
};
