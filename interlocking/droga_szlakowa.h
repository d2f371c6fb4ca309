// The walk along an automatic block line: from a station's exit signal over the open line, through the
// block signals, up to the next station's entry signal. It tests the line free, switches the block
// signals to automatic working, or returns them to manual and releases what the block held.
#pragma once

#include <cstdint>

struct Nastawnia;

// Walks from `sygnal` towards its departure side (kierunek 0) or its approach side (1). With neither
// `wlaczenie` nor `zwolnienie` it only tests; `wlaczenie` switches the block signals met on, `zwolnienie`
// releases them (callers never set both; `test` adds nothing of its own). True when every section and
// switch met is free (or `zajeteDozwolone`) and no switch on the way blocked the walk. The walk passes
// each element at most once, so a line that closes into a loop ends too.
bool PrzejdzDrogePrzebiegu(Nastawnia& n, int32_t sygnal, int32_t kierunek, bool wlaczenie, bool zwolnienie,
                           bool test, bool zajeteDozwolone);
