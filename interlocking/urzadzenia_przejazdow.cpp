#include "interlocking/urzadzenia_przejazdow.h"

#include "interlocking/obj_przej.h"
#include "model/nastawnia.h"

// The devices' reports are folded into the crossings' states by the devices' own step, which comes
// with them; until then a device report changes nothing.
void ObsluzMeldunekPrzejazdu(Nastawnia& /*n*/, const std::string& /*meldunek*/) {}

void UstawZadanieZamkniecia(Nastawnia& n, const std::string& nazwa, bool zamknij) {
  for (const auto& p : n.ObiektyPrzej)
    if (p && p->Nazwa == nazwa) p->ZadanieZamkniecia = zamknij;
}
