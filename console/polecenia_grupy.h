// The handler groups of the command language: what each keyword does to the element it names. The
// executor's frame (console/polecenia.cpp) parses the text, writes the "P" line, decides which group
// sees a keyword (the keyword tables there) and turns the final code into its message; each group below
// only finds its element and acts, or in the feasibility check (p.Sprawdzanie) only decides.
//
// A group is called only for a keyword of its own and only while the code is still 3 (not taken). It
// leaves the code at 3 when it finds no element of its kind, so that the next group is tried, and sets
// 0, 1, 2, 4 or -1 when it has decided. A group may run further commands through WykonajPolecenie
// (origin TZrodloPolecenia::Wykonawca) and ask confirmations (console/potwierdzenie.h); it must hold no
// reference into an element array or a queue across either, since the step runs inside a question.
#pragma once

#include <cstdint>

#include "console/polecenia.h"

struct Nastawnia;

// How a line-block hook ended the command.
enum class TKoniecPolecenia : uint8_t {
  Dalej,   // not taken: the command goes on to the next steps
  Prawda,  // the command ends at once with success (no message from the frame)
  Falsz,   // the command ends at once with failure (no message from the frame)
};

// Automatic line block line-end commands ("wbl", "owbl", "pzk", "poz", "zwbl", "zkb", "ozkb", "stop",
// "ostop", "azk", "poza", "awbl", "azwbl"), before the "P" line. A line end that takes the command writes
// the "P" line itself (LogujPolecenie) and asks for a redraw.
TKoniecPolecenia PolecenieLiniiSBL(Nastawnia& n, TPolecenie& p);

// Direction indications ("dwbl", "dzwbl", "nwbl", "nzwbl") on a line end, before the "P" line. Either
// ends the command, or resolves the end (p.LiniaKierunku, p.WskazanieBezKontroli, the object key becomes
// the end's signal, the keyword its "n" form) and lets it go on to the signal group. The frame has
// already written the "P" line of an indication the operator gave; the producers' own get none.
TKoniecPolecenia WskazanieKierunkuSBL(Nastawnia& n, TPolecenie& p);

// The bare keywords "nn", "onn", "anp", "oanp", "potwierdz", "stoj", "ozcz", "anuluj" (p.L is one of
// them). Sets the code the keyword ends with.
void PolecenieBezObiektu(Nastawnia& n, TPolecenie& p, int32_t& kod);

// The groups, tried in this order.
void PolecenieCzas(Nastawnia& n, TPolecenie& p, int32_t& kod);        // object "czas", any keyword
void PolecenieOdcinka(Nastawnia& n, TPolecenie& p, int32_t& kod);     // track sections
void PolecenieZwrotnicy(Nastawnia& n, TPolecenie& p, int32_t& kod);   // switches and derailers
void PoleceniePBL(Nastawnia& n, TPolecenie& p, int32_t& kod);         // semi-automatic block ends
void PolecenieSygnalu(Nastawnia& n, TPolecenie& p, int32_t& kod);     // signals and block signals
void PoleceniePrzebiegu(Nastawnia& n, TPolecenie& p, int32_t& kod);   // routes given as chains of names
void PoleceniePrzejazdu(Nastawnia& n, TPolecenie& p, int32_t& kod);   // level crossings
void PolecenieSSP(Nastawnia& n, TPolecenie& p, int32_t& kod);         // open-line crossing systems
