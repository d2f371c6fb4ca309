// Random numbers from Qt's system-seeded generator.
#pragma once

#include "common/uslugi.h"

class TLosoweQt : public ILosowe {
 public:
  int32_t Random(int32_t zakres) override;
};
