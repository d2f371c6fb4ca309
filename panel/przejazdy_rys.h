// Level crossings and SSP crossings on the panel, and the points where tracks cross their roads,
// found once on the first paint.
#pragma once

#include <cstdint>

struct Nastawnia;
class KontekstRysowania;

// The station level crossings and the SSP crossings (drawing order 2 and 3).
void RysujPrzejazdy(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
void RysujPrzejazdySz(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);

// One drawn track segment (base units) against every crossing's road line: where they cross, the
// point is added to the crossing's PunktyPrzeciecia, or to the SSP's PunktyCzujnikow without a name.
void ZnajdzPrzecieciaPrzejazdow(Nastawnia& n, float x1, float y1, float x2, float y2);

// Places and names the SSP sensor points once the first paint has found the crossing tracks.
void UmiescCzujnikiSSP(Nastawnia& n);
