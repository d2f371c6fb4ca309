// The mouse on a panel's paint box, shared by the main window (index -1) and every extra window: the
// hit tests of the element kinds, the press (plates, screen links, route clicks, test-mode occupancy),
// the release (plate drags and the popup of the element under the cursor) and the double click (the
// element's default action).
#pragma once

#include <cstdint>
#include <string>

#include "console/menu_popup.h"
#include "model/punkt.h"

struct Nastawnia;
struct TObiekt;

// A point of a paint box in the layout's terms.
struct TPunktMyszy {
  int32_t Okno = -1;         // -1 the main window, else the index in OknaPulpitu
  int32_t X = 0, Y = 0;      // absolute pixel of the layout bitmap
  TPunkt KomorkaWidoku;      // cell within the shown screen
  TPunkt Komorka;            // grid cell of the layout
  int32_t c = 16;            // cell size in pixels
  int32_t W = 0, H = 0;      // the paint box's size
};

// The paint-box pixel (x, y) of window okno, whose paint box is W x H.
TPunktMyszy PrzeliczMysz(const Nastawnia& n, int32_t okno, int32_t x, int32_t y, int32_t W, int32_t H);

// Hit tests: the index of the first element of the kind at the point, -1 none.
enum class TRegulaSygnalu : uint8_t { Popup, Nacisniecie, Dwuklik, DwuklikSBL };
int32_t TrafionyOdcinek(const Nastawnia& n, const TPunktMyszy& p);   // by its label point
int32_t TrafionaZwrotnica(const Nastawnia& n, TPunkt komorka);
int32_t TrafionySygnal(const Nastawnia& n, TPunkt komorka, TRegulaSygnalu regula);
int32_t TrafionyPrzejazd(const Nastawnia& n, TPunkt komorka);
int32_t TrafionyPrzejazdSz(const Nastawnia& n, TPunkt komorka);
int32_t TrafionaBLinia(const Nastawnia& n, TPunkt komorka);
int32_t TrafionyPBL(const Nastawnia& n, TPunkt komorka);
// The column range of a text object (plate or screen link) holds the cell.
bool TrafionyObiekt(const TObiekt& o, TPunkt komorka);

// Mouse buttons as the routines take them.
enum class TPrzycisk : uint8_t { Lewy, Prawy, Srodkowy };

// What a release opens: the popup (items and where, in the paint box's pixels), or nothing.
struct TOtwarcieMenu {
  bool Otworz = false;
  TMenuPopup Pozycje;
  int32_t X = 0, Y = 0;
};

void ObsluzNacisniecieMyszy(Nastawnia& n, TPrzycisk przycisk, const TPunktMyszy& p);
TOtwarcieMenu ObsluzZwolnienieMyszy(Nastawnia& n, TPrzycisk przycisk, const TPunktMyszy& p);
void ObsluzDwuklik(Nastawnia& n, const TPunktMyszy& p);

// Whether all seven popup selections are empty.
bool WyborPustyMenu(const Nastawnia& n);

// Shows screen r (an index into Obrazy) in window okno (-1 the main window).
void PrzejdzDoObrazu(Nastawnia& n, int32_t okno, int32_t r);

// The "Tabliczki" menu: plate add and remove modes.
void mmiTablDodajClick(Nastawnia& n);
void mmiTablUsunClick(Nastawnia& n);
