// Switches and derailers on the panel: the junction piece showing the detected position (or the
// derailer's bars), in the colour of the switch's state, blinking while trailed or without feedback;
// the name, the outline of a route being set through it and the selection square.
#pragma once

#include <cstdint>

#include "model/punkt.h"
#include "panel/odcinki_rys.h"

struct Nastawnia;
struct TZwWk;
class KontekstRysowania;

// The colour of a switch with a circuit name, for the blink phase and background of this paint.
uint32_t KolorZwrotnicy(const TZwWk& z, bool fazaMigania, uint32_t tlo);

// Where the section of one leg ends: the midpoint between the junction and that leg's end point,
// with the drawing offsets.
TPunktJ SrodekNogi(const TZwWk& z, int32_t x, int32_t y, TPunkt przesuniecie);

// The switch pass of a paint (drawing order 8).
void RysujZwrotnice(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
