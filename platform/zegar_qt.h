// The clock of the platform: a monotonic millisecond tick count and the local wall-clock time.
#pragma once

#include "common/uslugi.h"

class TZegarQt : public IZegar {
 public:
  // Milliseconds of the monotonic clock (time since boot on Linux), wrapping at 2^32 like the tick
  // count the programs were written for; it never jumps with the wall clock.
  uint32_t GetTickCount() override;
  TCzasLokalny Teraz() override;
};
