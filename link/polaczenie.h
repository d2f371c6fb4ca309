// Connection set-up duties the report handler needs.
#pragma once

struct Nastawnia;

// Chooses the next TD2 port (7424..7434 in a ring after edtPort, skipping rejected ones; with
// `odrzuc` the current port is rejected first) and starts the retry countdown of 2000 ms.
void ZnajdzNastepnyPort(Nastawnia& n, bool odrzuc);
