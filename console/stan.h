// The console's state: the recorder, the popup selections, the route selection by clicks and the
// mouse memory.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/uslugi.h"
#include "common/vu_tablice.h"

#include "console/rejestrator.h"
#include "model/punkt.h"

struct TStanKonsoli : TStanRejestratora {
  // Popup selections: the name under which the element under the last popup is addressed.
  std::string WybranyOdcinek, WybranaZwrotnica, WybranySygnal, WybranyPrzejazd, WybranyPrzejazdSz,
      WybranyBLin, WybranyPBL;
  uint8_t MenuZamkniete = 0;       // the popup closed: the next step empties the selections
  uint8_t CzyscWyborPrzebiegu = 0; // the next step also cancels the route selection by clicks
  std::string NumerPoczatkowy;     // train number offered by the train-number dialog
  TPunkt OstatniKlik{-1000, -1000};  // grid cell of the last left press that reached the signal test
  int32_t CzasOstatniegoKliku = 0; // double-click memory countdown, ms
  int32_t PrzesuwanaTabliczka = 0;  // index in Obiekty of the plate being dragged
  TPunkt PoczatekPrzesuwania;      // grid cell where the drag began

  // Route selection by clicks.
  std::string WyborPrzebieguPoc;   // train (or undecided) route being selected
  std::string WyborPrzebieguMan;   // shunting route being selected
  TVUArrayOfString WybraneSygnaly;
  TVUArrayOfString WybraneZwrotnice;
  uint8_t StartDwaRodzaje = 0;
  uint8_t WymuszonyPociag = 0, WymuszonyManewr = 0;

  // Text of the export-name edit, mirrored both ways by the window; the start-up replaces the
  // edit's own default with the first free name of the day.
  std::string edtLogZapis = "log.txt";

  uint8_t PropagacjaStopu = 0;     // set only while a stop is being passed along a TD2 line

  // The command language: the question of a special command (the dialog TfrmSPEC mirrors it) and the
  // hidden test controls of the recorder ("Wyślij", "Wygeneruj"), enabled by "debug".
  TStanPotwierdzenia frmSPEC;
  uint8_t KontrolkiTestowe = 0;

  // The mouse console: set by the main window, the kind popup of a route that may end as either kind
  // (its first line the end's name), opened at the mouse cursor.
  std::function<void(const std::string&)> OnPytajORodzaj;
};
