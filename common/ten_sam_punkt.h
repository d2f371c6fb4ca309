// Grid points compared the one way the whole model compares them.
#pragma once

#include <cstdint>

// True when the two grid points have equal x and equal y.
constexpr bool TenSamPunkt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return x1 == x2 && y1 == y2; }
