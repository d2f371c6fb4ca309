// The choice of the automatic route-setting programme's plan from the menu "ANP".
#pragma once

struct Nastawnia;

// "Ustaw plan ANP...": chooses the plan file when needed and reads it; true when a plan was read (the
// items "Włącz" and "Wyłącz" become usable then).
bool mmiProgramClick(Nastawnia& n);
