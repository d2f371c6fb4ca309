// The main window's menu bar and command line as the core sees them: what each item and the command
// line run. The window owns the widgets (the check marks among them) and forwards here.
#pragma once

#include <string>

struct Nastawnia;

// "Wykonaj" (or Enter) on the main command line: "reconnect" in any letter case connects the TCP
// client again; any other non-empty text runs as the operator's command. True when the line is to
// be emptied (a failed reconnect keeps it, so the operator can try again).
bool Button12Click(Nastawnia& n, const std::string& tekst);

// "Potwierdź alarm": the operator's command "Potwierdz", so it is recorded and, like the typed word,
// does nothing while the link is down.
void Button13Click(Nastawnia& n);

// "Ustaw czas...": the time typed into the dialog is set only when the dialog closed with "OK".
void USTAW1Click(Nastawnia& n, bool ok, const std::string& tekst);
// "Odśwież stany": asks the simulator for every state (nothing in the test mode).
void MenuItem4Click(Nastawnia& n);
// "Nap. nast.": "Włącz*" and "Odłącz".
void WN1Click(Nastawnia& n);
void z1Click(Nastawnia& n);
// "ANP": "Włącz" and "Wyłącz".
void mmiwANPClick(Nastawnia& n);
void mmioANPClick(Nastawnia& n);

// A display toggle of the menu "Widok" whose check mark is now zaznaczony: runs wlacz or wylacz.
void PrzelaczWidok(Nastawnia& n, bool zaznaczony, const char* wlacz, const char* wylacz);
inline void numeryzwr1Click(Nastawnia& n, bool z) { PrzelaczWidok(n, z, "WNUMERYZW", "ONUMERYZW"); }
inline void Numerytorw1Click(Nastawnia& n, bool z) { PrzelaczWidok(n, z, "WNUMERYTOR", "ONUMERYTOR"); }
inline void NumeryTm1Click(Nastawnia& n, bool z) { PrzelaczWidok(n, z, "WNUMERYTM", "ONUMERYTM"); }
