#include "link/obsluga_meldunkow.h"

#include "model/nastawnia.h"

// The handler's branches come next; until then a report changes nothing.
void ObsluzMeldunek(Nastawnia& /*n*/, const std::string& /*meldunek*/) {}
