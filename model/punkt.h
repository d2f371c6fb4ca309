// Small value types shared by the station model: grid points and pairs of whole numbers.
#pragma once

#include <cstdint>

// A grid cell, an offset in sixteenths of a cell, or any pair of whole numbers (x, y).
struct TPunkt {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// A point with fractional coordinates, in pixels of the layout bitmap.
struct TPunktD {
  double X = 0.0;
  double Y = 0.0;
  friend bool operator==(const TPunktD&, const TPunktD&) = default;
};

// Fractions of a whole, such as the scroll position of a view.
struct TPunktF {
  float X = 0.0f;
  float Y = 0.0f;
  friend bool operator==(const TPunktF&, const TPunktF&) = default;
};
