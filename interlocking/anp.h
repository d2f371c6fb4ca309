// The automatic route-setting programme's share in the step.
#pragma once

#include <cstdint>

struct Nastawnia;

// The hold-off while a substitution signal is lit or a special command waits, the 10 s cycle of the
// programme (plan read again, its rules run) and the countdown of its indicator's blinking.
void ObsluzKrokANP(Nastawnia& n, int32_t dt);
