#include "panel/poprawki_pikseli.h"

#include "model/nastawnia.h"

// The drawing primitives bring their corrections with them; until then every cell stays 0.
void WypelnijPoprawkiPikseli(Nastawnia& /*n*/) {}
