// The simulation step, run every 50 ms by the main window's timer.
#pragma once

struct Nastawnia;

// One step: the first one finishes start-up; every one drains the link status, counts down, runs the
// interlocking while the link is confirmed and asks the panels to repaint.
void Timer1Timer(Nastawnia& n);
