// The view of a panel window: which screen it shows, at what zoom and scroll position. The main
// window has one (a base of the core object, so its fields read n.RozmiarKratki, ...), every extra
// panel window another.
#pragma once

#include <cstdint>

#include "model/punkt.h"

// A scroll bar of a panel window as the view handlers leave it (Max 500; the window mirrors it).
struct TPasekPrzewijania {
  uint8_t Widoczny = 0;
  int32_t PageSize = 0;
  int32_t Position = 250;
  friend bool operator==(const TPasekPrzewijania&, const TPasekPrzewijania&) = default;
};

struct TWidokPulpitu {
  TPunkt LiczbaObrazow{1, 1};      // screens across and down
  TPunkt BiezacyObraz{0, 0};       // current screen, column and row from 0
  TPunkt RozmiarWidoku{64, 37};    // size of the shown screen in cells
  TPunkt PoczatekObrazu{0, 0};     // grid cell at the top left of the shown screen
  int32_t RozmiarKratki = 16;      // zoom: cell size in pixels
  TPunktF Przewiniecie{0.5f, 0.5f};  // scroll fractions 0..1
  TPasekPrzewijania ScrollBarH, ScrollBarV;
};

// The core side of an extra panel window; the Qt window mirrors it. Windows are hidden, never
// removed, until the main window goes.
struct TOknoPulpitu : TWidokPulpitu {
  uint8_t Widoczne = 0;
};
