#include "panel/uklad_okien.h"

#include "model/nastawnia.h"

TUkladOkien CzytajUkladOkien(std::string_view /*tekst*/) { return {}; }

std::string TekstUkladuOkien(Nastawnia& /*n*/) { return {}; }

std::string PlikUkladuOkien(const Nastawnia& n) { return n.NazwaStacji.empty() ? std::string() : n.NazwaStacji + ".mon"; }

void WczytajUkladOkien(Nastawnia& /*n*/) {}

bool ZapiszUkladOkien(Nastawnia& /*n*/) { return false; }
