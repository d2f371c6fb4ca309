#include "interlocking/blokada_sbl.h"

#include "model/nastawnia.h"

// The line ends keep their direction as loaded until the automatic block is worked.
void OdliczSygnalizacjeSBL(Nastawnia& /*n*/, int32_t /*dt*/) {}
void UstawKierunkiSBL(Nastawnia& /*n*/) {}
