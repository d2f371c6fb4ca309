#include "model/stan.h"

#include "interlocking/obj_przej.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/zaleznosci_dodatkowe.h"

// Out of line: the owning lists hold classes of the layers above, complete only here.
TStanModelu::TStanModelu() = default;
TStanModelu::~TStanModelu() = default;
