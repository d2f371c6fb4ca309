// Incoming reports: each arrives as a code and a text (TD2 lines with code 0, window-message records
// and MaSzyna TCP items with their own code), is recorded, turned from the simulator's words into the
// internal report words and passed to the report handler at once, held back for a while, routed to the
// crossing devices, or dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct Nastawnia;

// One report from the simulator. Any bytes are accepted.
void OdbierzMeldunek(Nastawnia& n, int32_t kod, const std::string& tekst);

// One window-message record (dwData and the data block) arriving for the main window. False when it
// is not for the link (another link mode): the caller passes it on. A record is bounds-checked before
// any field is read; a short one is ignored and counted in an "I" line at most once a second.
bool ObsluzWMCopyData(Nastawnia& n, uint32_t dwData, std::string_view dane);

// The step's held reports: every delay falls by a fixed 50 ms; a due entry with a text goes to
// ObsluzMeldunek, then due entries are removed keeping the order of the rest.
void OdliczOpoznioneMeldunki(Nastawnia& n);

// The last characters of `tekst` equal `koncowka`, both lower-cased (ASCII).
bool SprawdzKoncowke(std::string_view tekst, std::string_view koncowka);
// Removes the last `ile` characters of `tekst` and appends `nowa`.
void ZamienKoncowke(std::string& tekst, size_t ile, std::string_view nowa);
