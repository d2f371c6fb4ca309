// A track section of the layout (one "odc" line).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

struct TOdcinek {
  // Layout fields, filled by the loader or by the linking after it.
  int32_t P1X = 0, P1Y = 0;        // start point "pocz." of the drawn track
  int32_t P2X = 0, P2Y = 0;        // end point "koniec" of the drawn track
  int32_t S1X = 0, S1Y = 0;        // outer point "s. 1" beyond the start
  int32_t S2X = 0, S2Y = 0;        // outer point "s. 2" beyond the end
  float NumerX = -1000.0f;         // label point of the track name, sixteenths of a cell; set by the painter
  float NumerY = -1000.0f;
  std::string NazwaIT;             // isolated track circuit name (first item of a comma list)
  std::string NazwaToru;           // track name shown on the panel
  TVUArrayOfString InneNazwyIT;  // further circuit names of a comma list
  uint8_t MaWspolnyTor = 0;        // multi-name section whose same-named section carries a track name
  uint8_t CzescWielonazwowego = 0; // single-name section sharing its circuit name with a multi-name one
  uint8_t PokazNumerPociagu = 0;   // shows a train-number field
  uint8_t NumerDoWpisania = 0;     // a train number may be typed here (copy of PokazNumerPociagu)
  uint8_t SkrzyzowanieDwupoziomowe = 0;  // tracks cross without conflict between routes
  uint8_t OdcinekSzlakowy = 0;     // belongs to the open line
  uint8_t SygnalNaKoncu1 = 0, SygnalNaKoncu2 = 0;
  uint8_t SygnalNaKoncu1Pojedynczy = 0, SygnalNaKoncu2Pojedynczy = 0;
  uint8_t PogladNaKoncu1 = 0, PogladNaKoncu2 = 0;
  int32_t Vmax12 = 0, Vmax21 = 0;  // speed limit 1 -> 2 and 2 -> 1 (negative: train routes only)
  uint8_t Pogladowy = 0;           // overview section repeating the section with the same IdPogladu
  uint8_t NumerNaOsi = 0;          // track name drawn on the track's axis
  int32_t IdPogladu = 0;
  uint8_t Skos12 = 0, Skos13 = 0;  // drawn with a 1:2 or 1:3 skew
  uint8_t PrzyZwrotnicySkosnej = 0;

  // Run-time state.
  uint8_t UtwierdzonyPoc = 0, UtwierdzonyMan = 0;  // locked in a train / shunting route
  uint8_t Zamkniety = 0;           // closed by command
  uint8_t Zarezerwowany = 0;       // reserved by a route being set
  uint8_t Zablokowany = 0;
  uint8_t UtwierdzonyZaleznoscia = 0;
  uint8_t KierunekUtwierdzenia = 1;
  uint8_t ZadanieNumeru = 0;       // TD2 train-number request pending
  std::array<int32_t, 4> PowiazaneElementy{-1, -1, -1, -1};
  uint8_t ZnacznikDrogi = 0, ZnacznikDrogi2 = 0;
  std::string NumerPociagu = "????";  // empty = free, "????" = occupied without a train number
  std::string NumerPrzebiegu;
  std::vector<uint8_t> StanyInnychNazw;  // one flag per InneNazwyIT item, 1 when loaded
  int32_t SygnalUtwierdzenia = -1;
  int32_t SygnalPrzebiegu = -1;
  int32_t CzasZwolnienia = 0;      // release countdown, ms
  int32_t WiekNumeru = 0;
  int32_t IndeksSygnalu = -1;
  std::string NumerZapamietany;
  uint8_t StykSygnalu = 0;
  int32_t IndeksZaleznosci = -1;   // extra-dependency definition holding the section
  uint8_t ZablokowanyZaleznoscia = 0;
  uint8_t ZablokowanyNazwa = 0;
  // The start signal whose route lock the section holds, for the interlocking's own decisions (whose
  // route a re-check or a timed release meets). SygnalUtwierdzenia says the same but the route numbers
  // give it up once the signal is at stop; this one is written by the locking walk only and read only
  // while the section is locked.
  int32_t StartUtwierdzenia = -1;
};
