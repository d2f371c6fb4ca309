// Screens of the layout: the size and zoom a panel window takes for the screen it shows.
#pragma once

#include <cstdint>

struct Nastawnia;

// Applies the size in cells and the zoom of screen (x, y) to a view: the last "obraz" record of that
// screen gives the size (and the zoom when it states one), a zoom the operator chose for the screen
// overrides it, and without either the values stay as they were. indeks -1 is the main window,
// otherwise an index into OknaPulpitu; the window re-lays its scroll bars when it is shown.
void UstawObraz(Nastawnia& n, int32_t x, int32_t y, int32_t indeks, int32_t& rozmiarKratki,
                int32_t& wiersze, int32_t& kolumny);
