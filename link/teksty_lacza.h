// Text helpers of the link's translations. The simulators' words are ASCII, so case is ignored for
// ASCII letters only; every other byte compares as it is.
#pragma once

#include <string>
#include <string_view>

// A-Z lowered, every other byte kept.
std::string MaleAscii(std::string_view tekst);
// Whether the text ends (begins) with the given part, ASCII case ignored.
bool KonczySieBezWielkosci(std::string_view tekst, std::string_view koncowka);
bool ZaczynaSieBezWielkosci(std::string_view tekst, std::string_view poczatek);
// Every occurrence of `wzor` (ASCII case ignored, or exactly) becomes `nowy`, scanning left to right
// past each replacement.
void ZamienWszystkieBezWielkosci(std::string& tekst, std::string_view wzor, std::string_view nowy);
void ZamienWszystkie(std::string& tekst, std::string_view wzor, std::string_view nowy);

// A derailer's name in a report: it holds "_wk", or begins with "wk" and a digit 1-9 and is at least
// four characters long.
bool NazwaWykolejnicy(std::string_view tekst);
