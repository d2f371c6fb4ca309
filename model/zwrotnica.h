// A switch or a derailer of the layout (one "zw" line).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/punkt.h"

struct TZwWk {
  // Layout fields.
  std::string NazwaIT;             // circuit name (Iz)
  std::string Nazwa;               // switch or derailer name
  std::string Sprzezona;           // name of the coupled switch
  std::string NazwaDodatkowa;      // nothing fills it; it stays empty
  int32_t PozycjaX = 0, PozycjaY = 0;  // the junction
  int32_t WspolnyX = 0, WspolnyY = 0;  // end point on the common side
  int32_t PlusX = 0, PlusY = 0;        // end point of the straight branch
  int32_t MinusX = 0, MinusY = 0;      // end point of the diverging branch
  int32_t Vplus = 0, Vminus = 0;       // speed over each branch; 0 means no passage
  uint8_t PlusTylkoPoc = 0, MinusTylkoPoc = 0;  // the branch serves train routes only
  uint8_t OpisPoDrugiejStronie = 0;
  TPunkt PrzesunieciePozycji;      // drawing offsets in sixteenths of a cell
  TPunkt PrzesuniecieWspolnego;
  TPunkt PrzesunieciePlus;
  TPunkt PrzesuniecieMinus;
  uint8_t Skos12 = 0, Skos13 = 0;
  uint8_t PrzyOdcinkuSkosnym = 0;

  // Run-time state.
  uint8_t Zatrzymana = 0;
  uint8_t LezyPlus = 1;            // detected in plus position
  uint8_t LezyMinus = 0;
  uint8_t UtwierdzonaPoc = 0, UtwierdzonaMan = 0;
  uint8_t Zastopowana = 0;         // the operator's stop of the switch
  uint8_t UlozonaDoPrzebiegu = 0;
  uint8_t ZnacznikDrogi = 0, ZnacznikDrogi2 = 0, ZnacznikDrogi3 = 0;
  uint8_t Zablokowana = 0;
  uint8_t UtwierdzonaZaleznoscia = 0;
  uint8_t KierunekUtwierdzenia = 0;
  uint8_t Rozpruta = 0;            // trailed
  // A derailer (the loader sets it when Vminus is 0) whose start-up order to open is still due: the
  // step clears it when it sends that order, and "plus" and "minus" clear it. Whether an element is a
  // derailer at all is Vplus or Vminus being 0, never this flag.
  uint8_t Wykolejnica = 0;
  uint8_t PierwszyMeldunek = 1;
  std::string NumerPociagu = "????";
  std::array<int32_t, 4> PowiazaneElementy{-1, -1, -1, -1};
  uint8_t ZnacznikPlus = 0, ZnacznikMinus = 0, ZnacznikPrzebiegu = 0;
  int32_t CzasZwolnienia = 0;
  int32_t CzasKontroli = 0;        // feedback countdown, ms
  int32_t IndeksSygnalu = -1;
  std::string OstatniRozkaz;       // last order sent
  uint8_t WyroznionaNazwa = 0;
  uint8_t ZablokowanaZaleznoscia = 0, ZablokowanaZaleznoscia2 = 0;
  uint8_t ZablokowanaNazwa = 0;
  uint8_t ZamknietaRuchowo = 0;    // closed for traffic
};
