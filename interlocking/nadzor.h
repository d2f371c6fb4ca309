// The step's supervision of time-driven element state while the link is confirmed: release countdowns
// and the clean-up of a signal's route marks, field feedback with its alarm and one resend, the long
// route-setting alarm, the substitution signal, the queue of switch positions and the queue of route
// commands, the simulator initialisation orders, the TD2 train-number requests and the age of train
// numbers. Each is one pass over one element array; dt is the step's elapsed time in ms.
#pragma once

#include <cstdint>

struct Nastawnia;
struct TSygn;

// Feedback countdown values an order starts.
constexpr int32_t CzasKontroliZwrotnicy = 20000;
constexpr int32_t CzasKontroliSygnalu = 15000;
constexpr int32_t CzasKontroliPrzejazdu = 40000;
// The longest route setting before its alarm, and the substitution signal's lighting time.
constexpr int32_t NajdluzszeNastawianie = 120000;

// The countdown rule of the step: a countdown above 0 falls by dt and stops at 0; true on the step on
// which it reaches 0 from above (its expiry).
bool Odlicz(int32_t& licznik, int32_t dt);
// An order to the signal starts its feedback countdown unless one is running already.
void UzbrojKontrole(TSygn& s);

// Release countdowns of sections, then switches, then the signals with their route-mark clean-up.
void OdliczZwolnienia(Nastawnia& n, int32_t dt);
// TD2 mode, after the initialisation orders were due: asks for the number of every occupied section
// that shows train numbers and has none.
void ZadajNumerowTD2(Nastawnia& n);
// Feedback countdowns of switches, signals, station crossings and SSP crossings (floor 1 = no control);
// on expiry the alarm, the information line and the last order once more.
void OdliczKontrole(Nastawnia& n, int32_t dt);
// How long each route has been setting; the alarm once at NajdluzszeNastawianie.
void OdliczNastawianie(Nastawnia& n, int32_t dt);
// The substitution signal goes out when its time runs out.
void OdliczZastepczy(Nastawnia& n, int32_t dt);
// The queued switch positions: those in place are done, the others ordered (at most 4 other switches
// of the same name prefix moving), a refused one dropped with its message; then the queue compacted.
void ObsluzKolejkeZwrotnic(Nastawnia& n);
// Runs the first queued route command while no route selection is in progress.
void ObsluzKolejkePrzebiegow(Nastawnia& n);
// The simulator's initialisation orders, 5000 ms of confirmed link after start-up, once.
void WyslijRozkazyStartowe(Nastawnia& n, int32_t dt);
// The age of every section's train number.
void PostarzNumery(Nastawnia& n, int32_t dt);
