#include "link/rozkazy.h"

#include "model/nastawnia.h"

// The translation into the simulators' words comes next; until then no order leaves the program.
void WyslijRozkaz(Nastawnia& /*n*/, const std::string& /*rozkaz*/) {}

bool WyslijDoSymulatora(Nastawnia& /*n*/, const std::string& /*tekst*/, bool /*zamieniony*/) { return false; }

bool ZamienRozkaz(const Nastawnia& /*n*/, const std::string& /*tekst*/, TVUArrayOfString& wyjscia) {
  wyjscia.clear();
  return false;
}

void WyslijPauze(Nastawnia& /*n*/, bool /*pauza*/) {}

std::string RekordRozkazu(const std::string& /*tekst*/) { return {}; }
std::string RekordPauzy(bool /*pauza*/) { return {}; }

bool TCPTxString(Nastawnia& /*n*/, const std::string& /*tekst*/) { return false; }

