// Route selection by clicks: the operator presses the start signal, the signals and switches the route
// must pass, and finishes on the end; the names collected become one route command for the executor.
// Nothing reaches the interlocking before the finish, so cancelling a selection is purely local. The
// names used as input are the popup selections (WybranySygnal, WybranaZwrotnica, WybranyBLin,
// WybranyPBL), set by the caller just before.
#pragma once

#include <string>

struct Nastawnia;

// A selection is in progress while either selection text is not empty.
bool WyborWToku(const Nastawnia& n);

void ZacznijPrzebiegPoc(Nastawnia& n);
void ZacznijPrzebiegMan(Nastawnia& n);
// WybranySygnal as the next point of the selection in use.
void DodajPunktPrzebiegu(Nastawnia& n);
// WybranaZwrotnica as a via point of the selection in use.
void DodajZwrotnicePrzebiegu(Nastawnia& n);

// Finishes the selection at the end named by WybranyBLin, WybranyPBL or WybranySygnal (the first not
// empty): the route command runs as a click, or, when both kinds are possible and none is forced, the
// kind popup is asked for through OnPytajORodzaj and the selection stays in progress.
void ZakonczPrzebieg(Nastawnia& n);
// Cancels the selection; the interlocking's own selection is cancelled too ("Anuluj") when it holds one.
void AnulujWyborPrzebiegu(Nastawnia& n);

// The kind popup's items: the route runs as a train or a shunting route, when still selected.
void pmiRPPociagClick(Nastawnia& n);
void pmiRPManewrClick(Nastawnia& n);
// The kind popup closed (chosen or not).
void pmRodzajPrzebClose(Nastawnia& n);

// Whether nazwa occurs as a whole word in tekst (blank-separated).
bool ZawieraSlowo(const std::string& tekst, const std::string& nazwa);
// Whether any signal takes part in a route selection or setting of the interlocking.
bool SygnalWybranyLubNastawiany(const Nastawnia& n);
// The end kinds a finish at signal koniec allows: its own end flags, cleared by every other signal of
// the selection texts that cannot start that kind.
void MozliweKonce(const Nastawnia& n, int32_t koniec, bool& pociag, bool& manewr);
