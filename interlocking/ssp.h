// The routes' side of the open-line crossings (SSP): which crossings a route from one signal to the next
// switches on.
#pragma once

#include <cstdint>

struct Nastawnia;

// Tests the switch-on slots of every SSP for the route from signal `a` to signal `b`: ZnacznikSSP is set
// when a matching slot belongs to a faulty SSP or to a track whose detectors are off (the route must then
// be refused). With `aktywuj` the matching slots are switched on, with their recorder lines; returns the
// longest closing delay in s of the crossings this call switched on from idle, 0 when none.
int32_t WyswSygnZbl(Nastawnia& n, int32_t a, int32_t b, bool aktywuj);
