// Drawing of the crossings themselves comes with the crossing symbols; until then the panel shows
// their tracks only. The crossing points and sensor points are found all the same
// (przejazdy_punkty.cpp), so the mouse and the later drawing find them in place.
#include "panel/przejazdy_rys.h"

void RysujPrzejazdy(Nastawnia& /*n*/, KontekstRysowania& /*k*/, uint32_t /*tlo*/) {}

void RysujPrzejazdySz(Nastawnia& /*n*/, KontekstRysowania& /*k*/, uint32_t /*tlo*/) {}
