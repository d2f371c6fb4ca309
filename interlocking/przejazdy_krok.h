// The level crossings' and open-line crossings' (SSP) share in the step.
#pragma once

#include <cstdint>

struct Nastawnia;

// Signal `sygnal` changed its train proceed: the SSP crossings between it and its next signal are
// switched on (with the train in front of it, or with no section to watch).
void WlaczSSPPoZmianieSygnalu(Nastawnia& n, int32_t sygnal);
// A train occupying the section in front of a cleared signal switches its route's SSP crossings on.
void WlaczSSPPrzedSygnalami(Nastawnia& n);
// How long each SSP has stood closed; the alarm of a crossing closed too long.
void NadzorujZamkniecieSSP(Nastawnia& n, int32_t dt);
// Station crossings closed and opened by the routes over them (only on a step that repaints).
void ZamknijPrzejazdyPrzebiegowe(Nastawnia& n);
// SSP closing and opening orders and their warning signals.
void ObsluzZamykanieSSP(Nastawnia& n, int32_t dt);
