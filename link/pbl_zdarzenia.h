// The main window's handlers of the TD2 line-block component's events.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// Sends the component's line to the simulator.
void PBLOnTxKom(Nastawnia& n, const std::string& str);
// The state the simulator reports for own line n (a PBL index, or 1000 + a BLinie index).
void PBLOnStan(Nastawnia& n, int32_t linia, int32_t stan);
// Own line n connected to the named remote line, or disconnected ("").
void PBLOnPolaczenie(Nastawnia& n, int32_t linia, const std::string& td2szlak);
// Records the component's log text.
void PBLOnLog(Nastawnia& n, const std::string& str);

// Binds the four events of n.pPBLTD2 to the handlers above.
void PodlaczZdarzeniaPBL(Nastawnia& n);

// The local state of a TD2-served semi-automatic end in state s after the simulator reported `stan`.
int32_t NowyStanPBL(int32_t s, int32_t stan);
