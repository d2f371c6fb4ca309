// Level crossings: station crossings of category A ("prz") and open-line crossings with automatic
// protection, SSP ("przsz").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

#include "model/punkt.h"

struct TPrzejazd {
  std::string Nazwa;
  std::string Opis;                // label on the panel ("kilometr")
  int32_t Koniec1X = 0, Koniec1Y = 0;
  int32_t Koniec2X = 0, Koniec2Y = 0;
  uint8_t Sterowany = 0;           // close and open orders are sent by the interlocking
  uint8_t Uzalezniony = 0;         // tested by routes over it
  uint8_t ZamykaniePrzebiegowe = 0;  // closed and opened by routes
  std::vector<TPunktD> PunktyPrzeciecia;  // track axes crossing the road line, placed by the painter
  // Run-time state.
  uint8_t Zamkniety = 0;
  uint8_t Otwarty = 1;
  uint8_t ZadanieZamkniecia = 0, ZamknietyRecznie = 0, WylaczonyCzujnik = 0, ZamykanieWToku = 0,
          ZnacznikKroku = 0;
  int32_t CzasKontroli = 0;
  std::string OstatniRozkaz;
  uint8_t Wyrozniony = 0;
};

// A sensor point of an SSP, placed by the first paint.
struct TPunktCzujnika {
  double X = 0.0;
  double Y = 0.0;
  std::string Nazwa;
};

// Switch-on of one warning signal by a route: from one of the start signals to one of the end signals.
struct TWlaczenieSSP {
  TVUArrayOfInteger Od;         // indexes of the start signals
  TVUArrayOfInteger Do;         // indexes of the end signals
  int32_t Opoznienie = 0;          // seconds
};

struct TPrzejazdSz {
  std::string Nazwa;
  std::string Opis;
  int32_t Koniec1X = 0, Koniec1Y = 0;
  int32_t Koniec2X = 0, Koniec2Y = 0;
  std::array<std::string, 8> TOP;  // warning signals TOP1 .. TOP8; empty when none
  std::vector<TPunktCzujnika> PunktyCzujnikow;
  uint8_t WszystkieTOP = 0;
  int32_t LiczbaTorow = 1;         // 1..4
  TVUArrayOfString NumeryTorow;
  std::array<TWlaczenieSSP, 8> WSSP;
  // Run-time state, per track 1..4 (index 0..3).
  std::array<int32_t, 4> LiczbaPociagow1{}, LiczbaPociagow2{};
  std::array<uint8_t, 4> Wjazd1{}, Wjazd2{}, WlaczonyRecznie{}, TorAktywny{}, CzujnikiWylaczone{},
      StanTOP1{}, StanTOP2{};
  uint8_t Zamkniety = 0;
  uint8_t Otwarty = 1;
  uint8_t ZamykanieZlecone = 0, Usterka = 0;
  int32_t CzasKontroli = 0;
  int32_t CzasWygaszenia = 0;
  int32_t CzasZamkniecia = 0;
  std::string OstatniRozkaz;
  uint8_t Wyrozniony = 0;          // a special command of this SSP waits for confirmation
};
