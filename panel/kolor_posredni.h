// A colour part of the way from one colour to another, as the owner-drawn popup menu shades its rows.
#pragma once

#include <cstdint>

// Each of red, green and blue is c1 + round((c2 - c1) * t), held to 0..255. A system colour (high byte
// 0x80, the index in the low byte) is first taken as the classic default of that colour.
uint32_t LiczKolorPosredni(uint32_t c1, uint32_t c2, float t);
