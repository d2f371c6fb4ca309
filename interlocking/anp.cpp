#include "interlocking/anp.h"

#include "model/nastawnia.h"

// The programme sets no route by itself until its plan is read.
void ObsluzKrokANP(Nastawnia& /*n*/, int32_t /*dt*/) {}
