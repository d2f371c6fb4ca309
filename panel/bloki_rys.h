// The line-block ends on the panel: automatic (SBL) and semi-automatic (PBL) block symbols.
#pragma once

#include <cstdint>

struct Nastawnia;
class KontekstRysowania;

// Drawing order 6 and 7. After the PBL ends the layout font is "Small fonts" 6 (the switch names').
void RysujBLinie(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
void RysujPBLe(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
