// Line-block ends: automatic line block, SBL ("blin") and semi-automatic line block, PBL ("pbl").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

class TObjSBL;

struct TBLin {
  std::string Nazwa;               // end name without a trailing "/1" or "/2"
  std::string NazwaDrugiego;       // partner end's name without the suffix
  int32_t Partner = -1;            // index of the partner end
  std::string SygnalPierwszy;      // first signal after the station, the exit signal
  std::string SygnalOstatni;       // last signal before the station
  int32_t Orientacja = 0;          // 0 "prawo", 1 "góra", 2 "lewo", 3 "dół"
  int32_t StanPoczatkowy = 0;      // 0 "wył.", 1 "odjazd", 2 "przyjazd"
  int32_t PozycjaX = 0, PozycjaY = 0;
  int32_t SygnalWyjazdowy = -1;    // index of SygnalPierwszy in Sygnaly
  uint8_t OpisPoDrugiejStronie = 0;
  int32_t Odcinek1 = -1, Odcinek2 = -1, Odcinek3 = -1;
  int32_t NumerKonca = 1;          // 2 when the name ended with "/2"
  TObjSBL* ObiektSBL = nullptr;    // the block-end object, owned by ObiektySBL
  uint8_t SygnalGlowny = 0;
  uint8_t LiniaTD2 = 0;            // worked together with TD2
  uint8_t PartnerTD2 = 0;
  // Run-time state.
  int32_t KierunekSBL = 0;         // 0 none, 1 departure, 2 arrival; the loader starts it at StanPoczatkowy
  int32_t CzasSygnalizacji = 0;
  uint8_t Wyrozniony = 0;
  uint8_t MoznaZmienicKierunek = 0;
  std::string NazwaPolaczenia;     // neighbour reported by TD2
  uint8_t Niepolaczony = 0;        // the loader starts it at LiniaTD2
  std::string RezerwacjaANP;
  int32_t CzasRezerwacjiANP = 0;
  uint8_t ZarezerwowanyANP = 0;
};

struct TPBL {
  std::string Nazwa;               // end name without a trailing "/1" or "/2"
  std::string NazwaDrugiego;       // partner end's name; "none" gives empty
  int32_t Orientacja = 0;
  int32_t PozycjaX = 0, PozycjaY = 0;
  uint8_t OpisPoDrugiejStronie = 0;
  std::string SygnalKonca;         // end point of exit routes
  std::string SygnalWjazdowy;      // entry signal
  std::string NazwaIT1, NazwaIT2;  // isolated sections behind the entry signal
  TVUArrayOfString OdcinkiSzlaku;  // line sections tested by the block commands
  int32_t NumerKonca = 1;
  uint8_t Zewnetrzna = 0;          // worked with a neighbouring station through TD2
  // Run-time state.
  int32_t StanPBL = 0;             // 0..14
  uint8_t PrzebiegWyjazdowy = 0, PrzebiegWjazdowy = 0, NastawianieDoBlokady = 0;
  int32_t Odliczanie = 0;
  uint8_t ZajetyTor = 0, Przejechany = 0;
  std::string NazwaPolaczenia;
  uint8_t Niepolaczony = 0;        // the loader starts it at Zewnetrzna
  uint8_t Wyrozniony = 0;
  uint8_t ZarezerwowanyANP = 0;
};
