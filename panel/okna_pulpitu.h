// Panel windows as the core sees them: the main window (index -1) and the extra panel windows
// (OknaPulpitu, index 0 and up). The core decides what a window shows; the GUI makes, shows, places
// and re-lays the Qt windows when the core asks through the hooks of TStanPanelu.
#pragma once

#include <cstdint>

struct Nastawnia;
struct TWidokPulpitu;

// A window's place on the desktop: Left, Top of the window, Width, Height of its client area.
struct TGeometriaOkna {
  int32_t Left = 10, Top = 10, Width = 800, Height = 600;
  uint8_t Maksymalne = 0;  // maximized
  friend bool operator==(const TGeometriaOkna&, const TGeometriaOkna&) = default;
};

// A rectangle of the desktop (a monitor's available area).
struct TProstokatEkranu {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

// The view of window indeks: -1 the main window, 0.. an extra window; nullptr for any other index.
TWidokPulpitu* WidokOkna(Nastawnia& n, int32_t indeks);

// Menu "Otwórz nowe okno pulpitu": shows the first hidden extra window again (its view as it was),
// else makes a new one showing what the main window shows. Returns the window's index.
int32_t OtworzOknoPulpitu(Nastawnia& n);
