// The per-zoom pixel corrections of the drawing primitives.
#pragma once

struct Nastawnia;

// Writes the fixed non-zero cells of PoprawkiPikseli (the table starts all zeros).
void WypelnijPoprawkiPikseli(Nastawnia& n);
