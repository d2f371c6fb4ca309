// Small plane vectors in base units for the signal and repeater symbols, and the direction of an
// element from its point before to its point after.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "panel/plotno.h"

struct TWektor {
  float X = 0.0f, Y = 0.0f;
};

inline TWektor operator+(TWektor a, TWektor b) { return {a.X + b.X, a.Y + b.Y}; }
inline TWektor operator-(TWektor a, TWektor b) { return {a.X - b.X, a.Y - b.Y}; }
inline TWektor operator*(float s, TWektor a) { return {s * a.X, s * a.Y}; }

constexpr float PiF = std::numbers::pi_v<float>;

// The unit vector at an angle.
inline TWektor Jednostkowy(float kat) { return {std::cos(kat), std::sin(kat)}; }

// The point taken to the nearest whole unit (halves to even).
inline TPunktCalk Calkowity(TWektor p) {
  return {static_cast<int32_t>(std::nearbyint(p.X)), static_cast<int32_t>(std::nearbyint(p.Y))};
}

// Direction from the point before to the point after, in radians. The layout may hold any 32-bit
// point, so the difference is taken in a wider type.
inline float KierunekElementu(int32_t przedX, int32_t przedY, int32_t zaX, int32_t zaY) {
  return static_cast<float>(std::atan2(static_cast<double>(zaY) - przedY, static_cast<double>(zaX) - przedX));
}

// True for a direction within 0.1 rad of 0 (or of +-pi): the symbol lies horizontal.
inline bool BliskoZera(float kat) { return std::fabs(kat) <= 0.1f; }
inline bool BliskoPi(float kat) { return std::fabs(kat - PiF) <= 0.1f || std::fabs(kat + PiF) <= 0.1f; }
inline bool Poziomy(float kat) { return BliskoZera(kat) || BliskoPi(kat); }

// The reference point of an element at a grid point: just off the cell's centre.
inline TWektor PunktOdniesienia(int32_t x, int32_t y) { return {16.0f * x + 7.5f, 16.0f * y + 7.5f}; }
