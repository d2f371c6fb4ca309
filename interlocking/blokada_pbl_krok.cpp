#include "interlocking/blokada_pbl.h"

#include "model/nastawnia.h"

// No block end changes state by itself until the semi-automatic block is worked.
void ObsluzZmianySygnalowPBL(Nastawnia& /*n*/) {}
void OdliczPBL(Nastawnia& /*n*/, int32_t /*dt*/) {}
