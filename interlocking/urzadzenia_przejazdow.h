// The crossing devices' side of the link in the TD2 mode: the device reports and the close and open
// demands that the order path turns crossing orders into.
#pragma once

#include <string>

struct Nastawnia;

// A device report of the simulator (a text ending in ":zamkniete", ":otwarte", ":posredni",
// ":otwieraj" or ":zamykaj").
void ObsluzMeldunekPrzejazdu(Nastawnia& n, const std::string& meldunek);
// Every crossing device whose Nazwa equals `nazwa` exactly gets its close demand set (true) or cleared.
void UstawZadanieZamkniecia(Nastawnia& n, const std::string& nazwa, bool zamknij);
