// The automatic line block's side of the interlocking: whether a line end may change its direction.
#pragma once

#include <cstdint>

struct Nastawnia;

// Whether the direction of the line end BLinie[linia] may change now: false outside the array, and
// false while a route into its exit signal holds it (an overlap or a route being set to it). A line
// end at a main signal also needs the line up to the next main signal free.
bool SprawdzZmianeKierunku(Nastawnia& n, int32_t linia);

// The step's share: the line ends' display countdowns, lowered by dt (on expiry the end's object is
// told and the panel repaints), and, staggered, whether each receiving end's line is free for handing
// the direction back.
void OdliczSygnalizacjeSBL(Nastawnia& n, int32_t dt);
void UstawKierunkiSBL(Nastawnia& n);
