// Large synthetic stations for measurements: the example station repeated side by side, every copy with
// its own names (a prefix) and shifted to the right, so that every line kind scales with the station.
#pragma once

#include <cstdint>
#include <string>

// The layout text of `kopie` copies of the station `wzorzec` (a layout text) next to one another. The
// settings lines ("czas", "ekrany") and the named screens come once.
std::string GenerujStacje(const std::string& wzorzec, int32_t kopie);

// How many copies of the station give at least `odcinki` sections.
int32_t KopieDlaOdcinkow(const std::string& wzorzec, int32_t odcinki);
