// The core object of nastawnia: one GUI-free object that holds the whole state of the program.
// Each layer owns one state struct; the core object inherits them all so that every value keeps
// its own name (n.Odcinki, n.EtapWczytywania, ...). A test makes a fresh Nastawnia per case.
#pragma once

#include <string>
#include <vector>

#include "common/uslugi.h"
#include "console/rejestrator.h"
#include "model/stan.h"

struct Nastawnia : TStanModelu, TStanRejestratora {
  TUslugi Uslugi;  // platform services (not owned)
  std::string FolderProgramu;  // the executable's folder, with no trailing separator ("the program's folder")
  std::vector<std::string> ParametryWywolania;  // command-line arguments after the program name
};
