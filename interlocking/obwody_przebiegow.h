// What the route walks look up by name, numbered once per loaded station: the track circuit of every
// section and switch with the members of each circuit, signals and switches by name key, and the coupled
// twin of every switch. Route setting, locking, release and the dependency locks ask these instead of
// comparing names over the whole station.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct Nastawnia;

struct TObwodyPrzebiegow {
  std::vector<int32_t> ObwodOdcinka, ObwodZwrotnicy;  // circuit number by element, -1 for no name
  std::vector<std::vector<int32_t>> OdcinkiObwodu, ZwrotniceObwodu;  // members by circuit, index order
  std::vector<int32_t> Blizniak;  // by switch: the first other switch named by its Sprzezona, -1 none
  // By section and by switch: the dependency definitions that list it (indexes into DefinicjeZWOB and
  // DefinicjeSygnDZ), so that the admission tests need not read every definition of the station.
  std::vector<std::vector<int32_t>> ZWOBOdcinka, DZOdcinka, ZWOBZwrotnicy, DZZwrotnicy;

  // The circuit number of a name, -1 when no section or switch carries it.
  int32_t Obwod(std::string_view nazwa) const;
  // The first signal / switch with the name's key, -1 none.
  int32_t Sygnal(std::string_view nazwa) const;
  int32_t Zwrotnica(std::string_view nazwa) const;

  struct TNumery;
  std::shared_ptr<const TNumery> Numery;
  // The arrays the numbering was made for: it is made again when the station is another one.
  const void* Odcinki = nullptr;
  const void* Zwrotnice = nullptr;
  const void* Sygnaly = nullptr;
  size_t LiczbaOdcinkow = 0, LiczbaZwrotnic = 0, LiczbaSygnalow = 0, LiczbaZWOB = 0, LiczbaDZ = 0;
};

// The numbering of the station held by the core object, made on first use after a load (a cache:
// asking a constant core object for it may make it).
const TObwodyPrzebiegow& ObwodyPrzebiegow(const Nastawnia& n);
