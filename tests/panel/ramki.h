// The frames a paint drew around one element: the state and selection frames of signals and repeaters.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "panel/plotno_zapis.h"

// The pen colours of the unfilled rectangles drawn, in order. Every rectangle drawn must stand on the
// element's cell square `kwadrat` (its two corners).
inline std::vector<uint32_t> Ramki(const std::vector<TOperacjaPlotna>& ops, const std::vector<TPunktCalk>& kwadrat) {
  std::vector<uint32_t> r;
  for (const TOperacjaPlotna& op : ops) {
    if (op.Rodzaj != TRodzajOperacji::Prostokat) continue;
    EXPECT_EQ(op.Punkty, kwadrat);
    if (op.Pedzel.Przezroczysty) r.push_back(op.Pioro.Kolor);
  }
  return r;
}
