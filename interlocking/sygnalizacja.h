// Signal aspects as orders: the interlocking does not draw lamps, it orders aspects. A signal's state
// (route speed, shunting, stop) and the speed at the next signal become one order text, the object
// name and a suffix, sent through WyslijRozkaz; the new speed then travels back to the signal's
// repeaters and to the approach signals in front of it.
#pragma once

#include <cstdint>
#include <string_view>

struct Nastawnia;
struct TSygn;

// Orders the aspect of `sygnal`: train proceed at `predkosc` km/h with `predkoscNastepnego` at the next
// signal, shunting proceed (manewrowy), or stop (predkosc 0, not manewrowy). Sets OstatniRozkaz, starts
// the feedback countdown at 15000 ms when it is idle, switches the W21 indicator when its speed changed
// and clears WjazdSBL. An index outside Sygnaly does nothing.
void UstawSygnal(Nastawnia& n, int32_t sygnal, int32_t predkosc, int32_t predkoscNastepnego, bool manewrowy);

// After the aspect or speed of `sygnal` changed: its repeaters (NazwySp) and the approach signals met
// walking back from it against the travel direction learn the speed it now shows.
void UstawSygnalyOstrzegawcze(Nastawnia& n, int32_t sygnal);

// Puts `sygnal` to stop and clears its speeds; an automatically worked station signal gives up its
// automatic mode; a lit substitution signal goes out.
void UstawStoj(Nastawnia& n, int32_t sygnal);

// The suffix of a main-family train aspect for a route speed class (160, 100, 60 or 40) and the speed
// at the next signal; nullptr for a speed that is not a class.
const char* SufiksSygnaluGlownego(int32_t klasa, int32_t predkoscNastepnego);
