// Repaint requests: any part of the program sets ZadanieRysowania; once per step the request becomes
// one invalidation of each visible panel, so a burst of changes costs one paint.
#pragma once

struct Nastawnia;

// When a repaint is requested, asks the windows to invalidate their visible panels
// (OnUniewaznijPulpity) and clears the request. The paint itself comes from the window system.
void OdswiezPulpity(Nastawnia& n);
