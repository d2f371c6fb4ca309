// The simulation step, run every 50 ms by the main window's timer: the only thing that advances time.
// The first step finishes start-up (window layout, settings file, start dialog, connection); every step
// then drains the link status, counts down the link's timers and held messages, advances the clock and
// the blink phase, runs the interlocking supervision while the link is confirmed, asks the panels to
// repaint and does the work that does not depend on the link.
#pragma once

#include <cstdint>
#include <string>

struct Nastawnia;

// One step. A call made while a step is running (from a dialog's nested event loop inside it) does
// nothing. A fault inside the step ends that step; it is recorded and shown once, not again every 50 ms
// while it recurs, and the next call runs a fresh step, also while the fault's box is open.
void Timer1Timer(Nastawnia& n);

// The clock text the step compares to find a new whole second (HH:MM:SS).
std::string TekstZegara(double czasSymulacji);
// The millisecond part of the simulation clock.
int32_t MilisekundaZegara(double czasSymulacji);
// Whether anything on the panel blinks, so that a blink phase change needs a repaint.
bool CosMiga(const Nastawnia& n);
