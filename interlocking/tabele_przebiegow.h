// Route tables and the chain search over them.
//
// Every route end signal keeps, in Przebiegi, the routes that end at it: found once after loading by a
// walk from the end against the travel direction up to the first signal that can start the route kind.
// A route command with via points is turned into the chain of single routes that passes them all.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// Appends to the signal's table the routes of the kind (RodzajPociagowy or RodzajManewrowy) that end
// at it, in the walk's order: sections before switches before signals at every step, plus before minus.
void ZbudujTabelePrzebiegow(Nastawnia& n, int32_t sygnal, uint8_t rodzaj);

// Empties every signal's table and rebuilds it: train routes for signals that can end one, then
// shunting routes for signals that can end one.
void ZbudujWszystkieTabelePrzebiegow(Nastawnia& n);

// Resolves a route text "start [via ...] end" whose via words name signals or switches. When a chain
// of single routes of the kind passes every via point, the text becomes that chain (name keys
// separated by single blanks, each via switch right after the start of the route that passes it);
// otherwise the text is left as it was.
void ZnajdzPrzebiegPrzezPunkty(Nastawnia& n, std::string& tekst, uint8_t rodzaj);
