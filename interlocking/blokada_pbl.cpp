#include "interlocking/blokada_pbl.h"

#include "model/nastawnia.h"

void ObsluzPoleceniePBL(Nastawnia&, int32_t, int32_t) {
  // The pair of state machines of a block line is not in place yet: a command moves neither end.
}
