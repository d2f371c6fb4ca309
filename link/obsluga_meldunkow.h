// The report handler: the one place where the state of the field enters the station model. It answers
// the simulator's whole-text requests (digest, server texts, clock), completes the link handshakes and
// the heartbeat, and updates switches, track circuits with their train numbers, signals, level crossings
// and the open-line crossings' sensors, calling the engine's reactions.
#pragma once

#include <string>

struct Nastawnia;

// Handles one internal report text; an unrecognised one is ignored. Any bytes are accepted.
void ObsluzMeldunek(Nastawnia& n, const std::string& meldunek);

// Train-number texts: numbers separated by single blanks, "" free, "????" occupied without a number.
// The first (ostatni false) or last word; the scan stops at the first blank from that side, so a text
// beginning (or ending) with a blank gives "".
std::string PobierzNumerPociagu(const std::string& tekst, bool ostatni);
// Removes the first or last word in the same sense, then one trailing and one leading blank.
void UsunNumerPociagu(std::string& tekst, bool ostatni);
// An empty text or "????" becomes the number; otherwise the number joins at the end (naKoncu) or the
// front unless it is "????" or already there as a whole word.
void DodajNumerPociagu(std::string& tekst, const std::string& numer, bool naKoncu);
