// Graphic symbols of the panel (signal boxes, buildings, platforms, buffer stops, the
// no-electrification sign): drawn first in a paint, under every other element.
#pragma once

#include <cstdint>

struct Nastawnia;
class KontekstRysowania;

// True for the kinds that have a shape (1-7, 10-18, 20-28, 30-38); the others draw nothing.
bool SymbolMaKsztalt(int32_t typ);

void RysujSymbole(Nastawnia& n, KontekstRysowania& k);
