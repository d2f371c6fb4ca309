// The interlocking's own state: the step's start-up flag, clock memory and time factor, and what it
// derives from the station once after loading (the track index and the crossing geometry).
#pragma once

#include <cstdint>

#include "interlocking/skrzyzowania.h"
#include "interlocking/sledzenie_toru.h"

struct TStanZaleznosci {
  uint8_t PierwszyTakt = 0;        // set once creation completed; the first step runs the rest of start-up
  uint32_t OstatniTakt = 0;        // tick count of the previous step
  int32_t MnoznikCzasu = 1;        // time factor; 0 while the simulator reports a pause
  TIndeksToru IndeksToru;          // (cell, neighbour cell) -> elements, for every track walk
  TGeometriaSkrzyzowan Skrzyzowania;  // which section axes and crossing roads cross which
};
