// The per-zoom pixel corrections that make small symbols meet the tracks cleanly at every zoom.
#pragma once

struct Nastawnia;

// Clears the correction table and writes its fixed cells; called once when the main window is created.
void WypelnijPoprawkiPikseli(Nastawnia& n);
