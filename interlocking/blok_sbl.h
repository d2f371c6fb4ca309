// The automatic line block's share in the step.
#pragma once

#include <cstdint>

struct Nastawnia;

// The line ends' display countdowns, lowered by dt; on expiry the end's object is told and the panel
// repaints.
void OdliczSygnalizacjeSBL(Nastawnia& n, int32_t dt);
// Staggered: every receiving line end learns whether the line behind it is free for handing the
// direction back.
void UstawKierunkiSBL(Nastawnia& n);
