// The semi-automatic line block's share in the step.
#pragma once

#include <cstdint>

struct Nastawnia;

// Every signal whose train proceed changed since the last step: the block end its route leads to, or
// whose entry signal it is, follows the change; the open-line crossings of the route are switched on
// in the same pass (WlaczSSPPoZmianieSygnalu).
void ObsluzZmianySygnalowPBL(Nastawnia& n);
// The block ends' countdowns, lowered by dt; an end whose countdown runs out returns to its rest state
// with its partner.
void OdliczPBL(Nastawnia& n, int32_t dt);
