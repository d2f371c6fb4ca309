// The evaluation of the extra dependencies: flank protection of switches (defOB), overlaps behind end
// signals and the elements a route from a signal depends on (defDo, defZwTO, defZwTOm), the locks they
// put on elements, the shortened braking distance and setting order (defSDH), and the speeds of the
// crossing branches of double slips. Several definitions for one switch and position, or one signal and
// kind, are alternatives: the first that can be satisfied is the selected one (Wybrana).
#pragma once

#include <cstdint>

struct Nastawnia;
class TDefSygnDZ;

// Flank protection of switch `zwrotnica` passed in plus or minus by a train (poc) or shunting (man) route.
// Satisfiable now (true when no definition applies):
bool SprawdzZaleznosciOB(const Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus);
// Selects the first satisfiable definition, marks the others unselected and queues its switch positions.
void ZastosujZaleznosciOB(Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus);
// The selected definition is fulfilled in place (true when none is selected).
bool SprawdzUtwierdzenieOB(const Nastawnia& n, int32_t zwrotnica, bool poc, bool man, bool plus, bool minus);

// Signal dependencies of `sygnal` in one kind: a train (zwto) or shunting (zwtom) route starting there,
// or a route ending there with a 50 m (d50, 60 km/h or less) or 100 m (d100) overlap.
// A route may start or end there now:
bool SprawdzStartSygnalu(const Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100);
// Selects and applies the definition; preferujSpelnione first looks for one already fulfilled in place.
void ZastosujZaleznosciDZ(Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100,
                          bool preferujSpelnione);
// The selected definition is fulfilled in place (and, for an overlap, its end section is usable).
bool SprawdzUtwierdzenieDZ(const Nastawnia& n, int32_t sygnal, bool zwto, bool zwtom, bool d50, bool d100);
// The definition works for its signal now: a route of its kind is being set there or is locked.
bool DefinicjaDZAktywna(const Nastawnia& n, const TDefSygnDZ& d);

// Whether section `odcinek` may join a route from `sygnalStartowy`: not held by a locked dependency, not
// claimed by another signal's overlap, not listed by a dependency of a route being set.
bool SprawdzOdcinekDlaPrzebiegu(const Nastawnia& n, int32_t odcinek, int32_t sygnalStartowy);
// Whether the switch (and its coupled twin) may be thrown to the position, or already lies there, and no
// route being set or its dependencies want it in the other position.
bool SprawdzPrzestawienieZwrotnicy(const Nastawnia& n, int32_t zwrotnica, bool naPlus, bool naMinus,
                                   bool zajetaDozwolona);

// Rebuilds from scratch every lock and bar the locked routes' dependencies put on elements, clears
// ZmianaStanu and ends with PrzeliczZablokowania.
void PrzeliczUtwierdzenia(Nastawnia& n);

// The shortened braking distance at signal `sygnal` whose next signal `nastepny` announces
// `predkoscNastepnego`: lowers `predkosc` to the allowed speed; returns whether W20 is needed.
bool LiczPredkoscWgSDH(const Nastawnia& n, int32_t sygnal, int32_t nastepny, int32_t& predkosc,
                       int32_t predkoscNastepnego);
// Whether the setting order applies to a train route from `start` to `koniec` (the end must show proceed
// or be set as a start first).
bool SprawdzZakazSDH(const Nastawnia& n, int32_t start, int32_t koniec);

// The crossing-branch speeds of the double slip that switch `zwrotnica` belongs to, after a position
// report: 100 km/h when both its switches lie in their flagged positions, else 40.
void UstawPredkoscRkpd(Nastawnia& n, int32_t zwrotnica);

// A route from the signal is locked (ZaleznoscZWTO or ZaleznoscZWTOm).
bool SygnalMaZaleznoscStartowa(const Nastawnia& n, int32_t sygnal);
// A route into the signal is locked (Zaleznosc50, Zaleznosc100 or ZaleznoscDZ).
bool SygnalMaZaleznoscKoncowa(const Nastawnia& n, int32_t sygnal);
