// The route rules of the ANP plan: a train found on a detection section, served by the rule's filter
// and standing long enough, gets its route when the route could be set now; a route onto a line first
// has the line block prepared, one command per cycle.
#pragma once

#include <string>

#include "interlocking/anp_plan.h"

struct Nastawnia;

// One route rule within a cycle.
void ObsluzANPPrzebieg(Nastawnia& n, const TANPPrzebieg& rule);

// Whether a number matches one of the comma-separated patterns of its length: "*" any character, "p" an
// even digit, "n" an odd digit, anything else itself. A list without any "p", "n" or "*" is no pattern.
bool SprawdzWzorzecNumeru(const Nastawnia& n, const std::string& wzorce, const std::string& numer);

// Whether the rule's filter serves the number: the number itself, "-", "P" even or "N" odd numbers, an
// item of the list, or a pattern.
bool FiltrObslugujeNumer(const Nastawnia& n, const std::string& filtr, const std::string& numer);

// Whether the route from signal `od` to `doPunktu` (a signal or a line-block end) of kind "poc", "man"
// or "manw" could be set now, by the route setting's own test; false while the operator is selecting a
// route or a queued route part names either end.
bool SprawdzMozliwoscPrzebiegu(Nastawnia& n, const std::string& od, const std::string& doPunktu,
                               const std::string& rodzaj, bool ostatniaCzesc);
