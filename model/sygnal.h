// A signal of the layout (one "sygn" line that is not a repeater) and its route table entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

// One route that ends at the signal owning the table.
struct TPozycjaPrzebiegu {
  uint8_t Rodzaj = 0;              // 1 train route, 0 shunting route
  int32_t SygnalStartowy = -1;     // index in Sygnaly of the start signal
  TVUArrayOfInteger Zwrotnice;  // switches met walking from the end towards the start
  TVUArrayOfInteger Odcinki;    // sections, same order
  int32_t LiczbaZwrotnicBocznych = 0;  // how many minus branches the route uses
};

struct TSygn {
  // Layout fields.
  std::string Nazwa;
  std::string NazwaTarczy;         // name addressed by the disc orders
  int32_t PozycjaX = 0, PozycjaY = 0;
  int32_t PrzedX = 0, PrzedY = 0;  // point before the signal (the side trains come from)
  int32_t ZaX = 0, ZaY = 0;        // point after the signal
  uint8_t StartPoc = 0;            // "poc."
  uint8_t StartMan = 0;            // "man."
  uint8_t Zastepczy = 0;           // "Sz."
  uint8_t KoniecPoc = 0;           // "koniec p."
  uint8_t NaprzeciwKonca = 0;
  uint8_t KoniecMan = 0;           // "koniec m."
  uint8_t RodzajTarczy = 0;
  uint8_t ToSp = 0;                // "To/Sp"
  uint8_t BezZatrzymania = 0;
  uint8_t KolejnoscNastawiania = 0;
  uint8_t Czterostawny = 0;
  uint8_t SzlakTorLewy = 0;
  uint8_t W24 = 0;
  uint8_t KoniecPocBezPowiazania = 0;
  int32_t Typ = 0;                 // 0 "półsamoczynny", 1 "półsam. + Sm", 2 "sbl, kier. wł.", 3 "sbl, kier. wył."
  int32_t PredkoscSDH = 0;
  int32_t RodzajSygnalizatora = 0;
  TVUArrayOfString NazwySp;  // further repeaters not drawn on the panel
  uint8_t NaprzeciwGlownego = 0;
  uint8_t SygnalAPO = 0;
  uint8_t OznaczonyStacyjny = 0;
  int32_t IndeksPBL = -1;
  int32_t IndeksBLin = -1;
  uint8_t GlownyBLin = 0;
  int32_t OdcinekKoncaLancucha = -1;
  uint8_t SDHDo = 0, SDHOd = 0;
  std::vector<TPozycjaPrzebiegu> Przebiegi;  // routes ending here, built after loading

  // Run-time state.
  uint8_t WybranyStartPoc = 0, WybranyStartMan = 0, WybranyKoniec = 0;
  uint8_t NastawianiePoc = 0, NastawianieMan = 0, NastawianieKoniec = 0;
  uint8_t Zastopowany = 0;
  uint8_t WolnaDrogaPoc = 0, WolnaDrogaMan = 0;
  uint8_t ZastepczyWlaczony = 0;
  uint8_t Ostrzegawczy = 0;
  uint8_t OstrzezenieStoj = 0;     // the field last reported the approach aspect "expect stop" (knos)
  uint8_t SamoczynnySBL = 0;       // the loader sets it when Typ is 2
  uint8_t WjazdSBL = 0;            // the loader sets it when Typ > 1 and StartPoc
  uint8_t TrybSm = 0;
  uint8_t W24Wlaczony = 0;
  uint8_t W24Zadany = 0, W24ZZastepczym = 0;
  uint8_t W19Wlaczony = 0, W19Zadany = 0, W20Wlaczony = 0, W20Zadany = 0;
  int32_t CzasZastepczego = 0;
  int32_t CzasPonowienia = 0;
  int32_t OdstepRozkazow = 0;
  int32_t CzasKontroli = 0;
  int32_t OdcinekPrzedKoncem = -1;
  int32_t CzasZwolnienia = 0;
  int32_t OdcinekZaStartem = -1;
  int32_t PredkoscW21 = 0, PredkoscW21Wyslana = 0;
  int32_t OdcinekStartowy = -1;
  uint8_t KierunekOdcinka = 0;
  int32_t GlebokoscLancucha = -1;
  std::string OstatniRozkaz;
  int32_t PredkoscWyslana = 0, PredkoscNastWyslana = 0;
  int32_t PredkoscPrzebiegu = 0, PredkoscNastepnego = 0;
  int32_t PredkoscOstrzegawcza = 0;
  int32_t CzasNastawiania = 0;
  std::string OstatniRozkazSp;
  int32_t NastepnySygnal = -1;
  uint8_t ZnacznikKroku1 = 0, ZnacznikKroku2 = 0;
  uint8_t Wyrozniony = 0;
  uint8_t ZaleznoscZWTO = 0, ZaleznoscZWTOm = 0, Zaleznosc50 = 0, Zaleznosc100 = 0, ZaleznoscDZ = 0,
          ZakazZaleznosci = 0;
  uint8_t KoniecPowyzej60 = 0;
  uint8_t Zatrzymany = 0;          // held at stop
  int32_t CzasOczekiwaniaSSP = 0;
};
