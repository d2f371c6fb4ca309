// The main thread's side of the TCP link: the lines the receiver thread hands over, and the TCP
// client's connect and disconnect events, which report through the link status queue.
#pragma once

#include <string>

struct Nastawnia;

// One line read from the TCP peer. TD2: Polish letters made UTF-8 (and the peer's UTF-8 noted), the
// own scenery from a "Ready: " line, line-block replies to the TD2 line-block component, the rest to the
// report translation with code 0. MaSzyna: ";"-separated "code,text" items, each to the translation.
// Any bytes are accepted.
void OdbierzLinie(Nastawnia& n, const std::string& linia);

// Handles what the receiver thread has handed over, if anything (the main window calls it when the
// thread wakes it; tests poll it). False when there was nothing.
bool ObsluzOdebraneLinie(Nastawnia& n);

// The TCP client's events: "I/Połączony"; "I/Rozłączony" in the automatic TD2 mode, else "A/Rozłączony".
void TCPClientConnected(Nastawnia& n);
void TCPClientDisconnected(Nastawnia& n);

// Binds the platform connections' events to the core (the client events above, the window-message
// records to the report translation). The main window calls it once, before start-up.
void PodlaczKlientowLacza(Nastawnia& n);

// The "M" record of a line-block reply: its first 50 bytes, never cutting a UTF-8 letter, and "..."
// when it was longer.
std::string SkrotKomunikatuBL(const std::string& linia);
