#include "interlocking/krok.h"

#include "model/nastawnia.h"

// The step's work comes with the interlocking engine; until then a step changes nothing.
void Timer1Timer(Nastawnia& /*n*/) {}
