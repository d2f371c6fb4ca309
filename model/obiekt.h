// A text, a warning plate or a graphic symbol on the panel ("obj" line, or a plate added by the operator).
#pragma once

#include <cstdint>
#include <string>

struct TObiekt {
  std::string Tekst;               // shown text; a graphic symbol keeps the token as written
  std::string KluczStatusu;        // "statusszl_..." key of a TD2 line-block end's neighbour name
  uint8_t Typ = 0;                 // 0 text; other values graphic symbols
  int32_t PozycjaX = 0, PozycjaY = 0;
  int32_t Kolor = -1;              // colour from a colour tag; -1 default
  int32_t Rozmiar = -1;            // font size from a size tag; -1 default
  int32_t Wyrownanie = 0;          // 0 centred, 1 left, -1 right
  uint8_t LaczeObrazu = 0;         // the text links to a named screen
  uint8_t Tabliczka = 0;           // a warning plate added by the operator
  int32_t SzerokoscTekstu = 0;     // width in cells, measured by the painter when 0
};
