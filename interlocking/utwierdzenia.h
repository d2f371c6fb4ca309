// Route locking and release: the walk that locks a route whose switches lie in place, releases it by
// time or at once, cancels a running timed release, and locks a switch's circuit for an extra
// dependency; the re-check of a route along the real switch positions; the element pairs by which a
// route falls behind the train circuit by circuit; and the blocked flags the panel shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Nastawnia;

// Where the walk of ObsluzUtwierdzenie starts: the element index names a signal, a section or a switch.
constexpr int32_t StartOdSygnalu = 0;          // a signal; the direction says which way
constexpr int32_t StartOdcinkaKoniec1 = 1;     // a section, leaving through end 1
constexpr int32_t StartOdcinkaKoniec2 = 2;     // a section, leaving through end 2
constexpr int32_t StartZwrotnicyWspolna = 3;   // a switch, leaving towards its common side
constexpr int32_t StartZwrotnicyPlus = 4;      // a switch, leaving towards its plus side
constexpr int32_t StartZwrotnicyMinus = 5;     // a switch, leaving towards its minus side

// Walk directions from a signal.
constexpr int32_t KierunekZa = 0;    // towards its departure side (the travel direction)
constexpr int32_t KierunekPrzed = 1; // towards its approach side

// The locking and release walk along the real switch positions, from `element` of `rodzajStartu`.
// The flags choose what it does to every section and switch it passes:
//   utwierdzeniePoc / utwierdzenieMan: lock a train / shunting route from a start signal;
//   zwolnienieCzasowe: start the timed release ("zcz"); with natychmiastowe it runs 1 ms ("zdp");
//   anulowanieZwolnienia: stop a running timed release (a train occupied the route, or "ozcz");
//   utwierdzenieZaleznoscia: hold the circuit of a switch that an extra dependency keeps in place;
//   oznaczenieSm: with the train lock, mark the route as kept by the signal's automatic mode.
// After a lock or an immediate release the dependency locks are recomputed.
void ObsluzUtwierdzenie(Nastawnia& n, int32_t element, int32_t kierunek, bool utwierdzeniePoc,
                        bool utwierdzenieMan, bool zwolnienieCzasowe, bool anulowanieZwolnienia,
                        bool utwierdzenieZaleznoscia, bool natychmiastowe, int32_t rodzajStartu,
                        bool oznaczenieSm);

// The re-check: whether the route from the signal named `start` along the actual switch positions may be
// locked now (or, already locked, stay cleared). `koniec` names the end signal, or is empty to take the
// first signal that ends the route (the automatic block signals). `automatyczny` is the re-check of an
// automatically worked signal (no minus branch, no route marks needed); `utwierdzony` says the route is
// already locked.
// Outputs: predkoscPrzebiegu, the lowest speed on the route (from 160); predkoscNastepnego, the speed
// announced at the end signal (from 0); torLewy, the route ends at a signal on the left line track;
// wolnoPoSzybkim, the end shows 160 while its own next speed is below 100; nastepnySygnal, the end
// signal found (-1 none).
bool SprawdzWarunkiPrzebiegu(Nastawnia& n, const std::string& start, const std::string& koniec, bool pociagowy,
                             bool manewrowy, bool automatyczny, bool utwierdzony, int32_t& predkoscPrzebiegu,
                             int32_t& predkoscNastepnego, bool& torLewy, bool& wolnoPoSzybkim,
                             int32_t& nastepnySygnal);
// The same without the next-signal output.
bool SprawdzPrzebiegOdSygnalu(Nastawnia& n, const std::string& start, const std::string& koniec, bool pociagowy,
                              bool manewrowy, bool automatyczny, bool utwierdzony, int32_t& predkoscPrzebiegu,
                              int32_t& predkoscNastepnego, bool& torLewy, bool& wolnoPoSzybkim);

// Element pairs: PowiazaneElementy of a section or switch holds two pairs {section, switch} of the
// circuit that precedes its own on the locked route (-1 empty).
using TParaElementow = std::array<int32_t, 4>;
// Links every element of the circuit `biezacy` to the first switch (else the first section) of the
// circuit `poprzedni`, and removes every other reference to those elements. An empty `poprzedni`
// (the first circuit of a route) links nothing.
void PowiazElementy(Nastawnia& n, const std::string& biezacy, const std::string& poprzedni);
// True when no section of the pair is occupied or locked and no switch of the pair is locked.
bool SprawdzPareElementow(const Nastawnia& n, const TParaElementow& para);
void WyczyscPareElementow(TParaElementow& para);

// The start value of a release countdown in ms: 1 for an immediate release or with no train present,
// else 90000 for a train route and 15000 for a shunting route.
int32_t LiczCzasZwolnienia(bool natychmiastowe, bool pociagowy, bool pociagObecny);

// Recomputes the blocked flags of switches and sections (ZablokowanaNazwa/ZablokowanyNazwa for the
// element itself, Zablokowana/Zablokowany for the rest of its circuit).
void PrzeliczZablokowania(Nastawnia& n);
