// The test-mode report generator: without a simulator the program answers its own orders.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// Turns an order into the report the field would send back and queues it in MeldunkiGeneratora.
// For now orders get no answer.
void GenerujMeldunek(Nastawnia& n, const std::string& rozkaz);

// The step's generator queue: from the last entry to the first each delay falls by dt (not below 0);
// an entry at 0 goes to ObsluzMeldunek when its text is not empty and is removed, the last entry taking
// its place.
void OdliczMeldunkiGeneratora(Nastawnia& n, int32_t dt);
