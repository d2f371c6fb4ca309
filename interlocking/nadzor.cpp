#include "interlocking/nadzor.h"

#include "model/nastawnia.h"

void OdliczZwolnienia(Nastawnia& /*n*/, int32_t /*dt*/) {}
void ZadajNumerowTD2(Nastawnia& /*n*/) {}
void OdliczKontrole(Nastawnia& /*n*/, int32_t /*dt*/) {}
void OdliczNastawianie(Nastawnia& /*n*/, int32_t /*dt*/) {}
void OdliczZastepczy(Nastawnia& /*n*/, int32_t /*dt*/) {}
void ObsluzKolejkeZwrotnic(Nastawnia& /*n*/) {}
void ObsluzKolejkePrzebiegow(Nastawnia& /*n*/) {}
void WyslijRozkazyStartowe(Nastawnia& /*n*/, int32_t /*dt*/) {}
void PostarzNumery(Nastawnia& /*n*/, int32_t /*dt*/) {}
