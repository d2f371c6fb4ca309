// The block symbols come with the line-block drawing; until then only the font they leave is set,
// which the switch names are drawn in.
#include "panel/bloki_rys.h"

#include "panel/kontekst_rysowania.h"

void RysujBLinie(Nastawnia& /*n*/, KontekstRysowania& /*k*/, uint32_t /*tlo*/) {}

void RysujPBLe(Nastawnia& /*n*/, KontekstRysowania& k, uint32_t /*tlo*/) {
  k.Plotno.Czcionka.Nazwa = "Small fonts";
  k.Plotno.Czcionka.Rozmiar = 6;
}
