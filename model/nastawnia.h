// The core object of nastawnia: one GUI-free object that holds the whole state of the program.
// Each layer owns one state struct; the core object inherits them all so that every value keeps
// its own name (n.Odcinki, n.EtapWczytywania, ...). A test makes a fresh Nastawnia per case.
#pragma once

#include "common/uslugi.h"
#include "model/stan.h"

struct Nastawnia : TStanModelu {
  TUslugi Uslugi;  // platform services (not owned)
};
