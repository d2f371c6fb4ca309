// The automatic route-setting programme (ANP): the choice and reading of its plan, its 10 s cycle (start
// entries, renumbering, the route rules of anp_przebiegi.h, the line-block confirmations it owes), and
// the helpers its rules share. Every action is an operator command passed through SprawdzPolecenie and
// WykonajPolecenie, so the programme is bound by exactly the operator's rules, and each leaves an "I"
// recorder line beginning "ANP: ".
#pragma once

#include <string>

#include "interlocking/anp_plan.h"

struct Nastawnia;

// "Ustaw plan ANP...": the menu always asks for a file (filter "*.anp"); a name not beginning with the
// station's asks whether to go on. Then the chosen plan is read. True when a plan was chosen (the items
// "Włącz" and "Wyłącz" become usable then).
bool mmiProgramClick(Nastawnia& n);

// The cycle's reading of the plan chosen, without any dialog: the rules are rebuilt from the file when
// it can be read and lies within the bounds; otherwise the rules held stay in force and the recorder
// says why (once, until the fault changes). True when the plan was read.
bool CzytajPlanANP(Nastawnia& n);

// One ANP cycle, called by the step every 10 s while the programme is on.
void ObsluzANP(Nastawnia& n);
// One renumbering rule within a cycle.
void ObsluzANPZmiana(Nastawnia& n, const TANPZmiana& rule);

// The train number on the sections of a circuit (NazwaIT by key; when none matches, of a track by its
// NazwaToru): side "L" the first word, "P" the last, else the whole text. With zeStanem an unnumbered
// section gives its state instead: "zmk" closed, "utw:" + route number, or "utw" held. Sets
// DopasowanaNazwa (the circuit found) and DopasowanyWiek (the number's age). An empty name matches nothing.
std::string ZnajdzNumerNaOdcinku(Nastawnia& n, const std::string& nazwa, const std::string& strona, bool zeStanem);

// Whether a rule's time window ("-" or a time of day at each end; a window may run past midnight) is
// open at the simulation time. A start of "-" is always open; an end of "-" keeps it open half a day.
bool OknoCzasoweANP(const std::string& czasOd, const std::string& czasDo, double czasSymulacji);

// A command of the programme: when the validator accepts it, the recorder gets the line, the status box
// blinks and the command runs (its result is not looked at). False when refused: nothing happened, and
// the next cycle tries again.
bool WykonajPolecenieANP(Nastawnia& n, const std::string& polecenie, const std::string& wpis);

// Train-number parity: only a text that reads as a whole number of at least 0 is even or odd.
bool NumerParzysty(const std::string& numer);
bool NumerNieparzysty(const std::string& numer);
