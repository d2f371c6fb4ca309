// The order path: every field action leaves the program as one internal order text handed to
// WyslijRozkaz, which records it, puts it in the chosen simulator's words (or hands it to the test-mode
// generator) and sends it through the transport of the current link mode.
#pragma once

#include <cstdint>
#include <string>

#include "common/vu_tablice.h"

struct Nastawnia;

// The magic both sides put in dwData and at the head of every window-message record.
constexpr uint32_t MagiaMaszynaWM = 0x37305545;
// The longest text a window-message order record carries; a longer order is cut to it.
constexpr size_t MaksTekstuRekordu = 247;

// The single order entry of the link: records the order ("R", in the simulator's words, only once a
// transport took it) and sends it. Any byte string is accepted.
void WyslijRozkaz(Nastawnia& n, const std::string& rozkaz);

// Sends one text over the current link mode; with `zamieniony` the layout's replacement rules are
// skipped. True when the text (the first output of a replacement) went out; a refusal for an
// unconfirmed link records its alarm here, a transport that takes nothing queues the link status line.
bool WyslijDoSymulatora(Nastawnia& n, const std::string& tekst, bool zamieniony);

// The layout's "zamien" rules: fills `wyjscia` (emptied first) from the first entry with a matching
// pattern; true when it produced at least one output.
bool ZamienRozkaz(const Nastawnia& n, const std::string& tekst, TVUArrayOfString& wyjscia);

// The simulator's pause (true) or resume (false) record; only in the window-message link mode.
void WyslijPauze(Nastawnia& n, bool pauza);

// The window-message order record's data block for a text: code 9 for exactly "odswit" (in any case),
// else code 2; the text cut to MaksTekstuRekordu bytes, then a zero byte.
std::string RekordRozkazu(const std::string& tekst);
// The 20-byte pause (true) or resume (false) record.
std::string RekordPauzy(bool pauza);

// Writes one line to the TCP transport: Polish letters go in code page 1250 until the peer has shown it
// speaks UTF-8 (NadawcaUTF8). A line that no transport takes queues "A/Brak transmisji - nie wysłano
// rozkazu!" on the link status queue and returns false.
bool TCPTxString(Nastawnia& n, const std::string& tekst);

// The step's held orders: every delay falls by a fixed 50 ms; a due entry is sent (replacement rules
// applied) and recorded as "R" with " (op)" once sent, then removed.
void OdliczOpoznioneRozkazy(Nastawnia& n);
