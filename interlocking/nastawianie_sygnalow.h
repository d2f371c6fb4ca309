// Signal clearing and aspect transmission: the step finishes what route setting began. On a staggered
// scan it checks each route from its start to its end signal, locks it, computes its speeds and
// indicators and marks the signal at proceed; it shows the approaching train's number on the locked
// sections, clears automatic signals and supervises block distant signals, keeps re-checking every
// cleared route and puts its signal to stop when the route fails; last it sends the aspects, at most one
// order per signal every 2000 ms and only once the route's open-line crossings have had time to close.
#pragma once

#include <cstdint>

struct Nastawnia;

// The spacing of aspect orders of one signal and the rest after a signal was put to stop by a failed
// re-check (or after a block signal's stop order), in ms.
constexpr int32_t OdstepRozkazowSygnalu = 2000;
constexpr int32_t CzasPonowieniaSygnalu = 10000;

// W19/W20 requests of a signal that no longer shows (or announces) a speed are withdrawn.
void KasujZadaniaW19W20(Nastawnia& n);

// The six passes below in their order.
void ObsluzSygnaly(Nastawnia& n, int32_t dt);
// 1. Staggered: routes being set whose check succeeds are locked and their start signal cleared.
void NastawSygnalyPrzebiegow(Nastawnia& n);
// 2. The train number of the train approaching a cleared signal, on its locked sections.
void UstawNumeryPrzebiegow(Nastawnia& n);
// 3. Staggered: automatic signals clear when their route to the next signal holds.
void NastawSygnalySamoczynne(Nastawnia& n);
// 4. Staggered: block signals that also work as distant signals follow their line.
void NadzorujOstrzegawczeSBL(Nastawnia& n);
// 5. Staggered: every cleared route is re-checked; a failed one puts its signal to stop.
void NadzorujPrzebiegi(Nastawnia& n, int32_t dt);
// 6. From the last signal to the first: W24, W19, W20 and the train aspect, spaced and after the SSP wait.
void TransmitujSygnaly(Nastawnia& n, int32_t dt);
