// The exact pixels of a filled polygon with a 1-px outline, as the original canvas covers them: the
// inside by the alternate (even-odd) rule, a pixel taken when its corner point lies inside or on a left
// or top edge, and every edge drawn as a line with both ends. Qt's aliased polygon fill steps its edges
// differently and drops corner pixels, so the Qt canvas paints these spans itself.
#pragma once

#include <cstdint>
#include <vector>

#include "panel/plotno.h"

struct TPikseleWielokata {
  struct TPas {
    int32_t Y = 0, X1 = 0, X2 = 0;  // pixels X1 .. X2 - 1 of row Y
    bool operator==(const TPas&) const = default;
  };
  std::vector<TPas> Wnetrze;       // the inside, row by row, left to right
  std::vector<TPunktCalk> Obrys;   // the outline's pixels, edge by edge (a corner appears twice)
};

TPikseleWielokata PikseleWielokata(const std::vector<TPunktCalk>& punkty);

// The pixels of a line from (x1, y1) to (x2, y2), both ends included, appended to piksele.
void PikseleLinii(int32_t x1, int32_t y1, int32_t x2, int32_t y2, std::vector<TPunktCalk>& piksele);
