#include "interlocking/zajetosc_blokow.h"

#include "model/nastawnia.h"

// The line blocks come with their own engine; until then occupancy does not move a block end.
void ObsluzZajetoscDlaSBL(Nastawnia& /*n*/, int32_t /*odcinek*/, bool /*zajety*/) {}
void ObsluzZajetoscDlaPBL(Nastawnia& /*n*/, const std::string& /*nazwa*/, bool /*zajety*/) {}
