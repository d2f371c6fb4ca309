// The core object of nastawnia: one GUI-free object that holds the whole state of the program.
// Each layer owns one state struct; the core object inherits them all so that every value keeps
// its own name (n.Odcinki, n.EtapWczytywania, ...). A test makes a fresh Nastawnia per case.
#pragma once

#include <string>
#include <vector>

#include "common/uslugi.h"
#include "console/stan.h"
#include "interlocking/stan.h"
#include "link/stan.h"
#include "model/stan.h"
#include "model/widok.h"
#include "panel/stan.h"

// The link's state comes last so that it goes first: the receiver thread is stopped before
// anything it could reach is destroyed.
struct Nastawnia : TStanModelu, TWidokPulpitu, TStanZaleznosci, TStanKonsoli, TStanPanelu, TStanLacza {
  TUslugi Uslugi;  // platform services (not owned)
  std::string FolderProgramu;  // the executable's folder, with no trailing separator ("the program's folder")
  std::vector<std::string> ParametryWywolania;  // command-line arguments after the program name
};
