// Route setting: finding the path of one train or shunting route from the selected start signal to the
// selected end signal, checking what the interlocking demands at the moment of setting, and reserving
// the path (section marks, queued switch positions, extra dependencies, the start and end marked as
// having a route being set). Locking and release follow in utwierdzenia.h once the switches lie.
#pragma once

#include <string>

struct Nastawnia;

// Sets the route from the signal carrying WybranyStartPoc (train) or WybranyStartMan (shunting) to the
// signal carrying WybranyKoniec; the caller selects exactly one start and one end before the call, and
// the call clears all three selections on every signal before it returns, whatever the result.
//   zwrotnicaWariantu: empty, or the name of a switch the route must pass (a via switch the operator
//     named); with it empty, a "wariant" entry of the pair only makes its switch the preferred path.
//   tylkoTest: only answers whether the route could be set now; no effect but the path marks, no
//     recorder line, no message.
//   ostatniaCzesc: true for an ordinary route and the last pair of a chain; false for the earlier pairs,
//     which relaxes the setting-order check at the end signal.
//   wymaganyWolnyTor: the shunting route may not run onto occupied sections (the automatic programme's
//     "manw"); false for operator commands.
// Returns true when the route is set (in test mode: could be set). A refusal outside test mode records
// "Nie można nastawić przebiegu".
bool NastawPrzebieg(Nastawnia& n, const std::string& zwrotnicaWariantu, bool tylkoTest, bool ostatniaCzesc,
                    bool wymaganyWolnyTor);
