#include "interlocking/anp_program.h"

#include "model/nastawnia.h"

// No plan reader yet: no plan is read, so the programme's items stay unusable.
bool mmiProgramClick(Nastawnia& /*n*/) { return false; }
