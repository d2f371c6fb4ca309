// The line-block ends on the panel: automatic (SBL) and semi-automatic (PBL) block symbols.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Nastawnia;
struct TBLin;
struct TPBL;
class KontekstRysowania;

// Drawing order 6 and 7. After the PBL ends the layout font is "Small fonts" 6 (the switch names').
void RysujBLinie(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
void RysujPBLe(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);

// The four lamps of a block symbol: the arrow along the end's direction, the middle bar, the arrow
// against it, and the pennant.
using TLampyBlokady = std::array<uint32_t, 4>;

// True for w = 0, for w = 1 with the flag set and for w = -1 with it clear.
bool WarunekTrojstanowy(int32_t w, bool flaga);
// The lamps of an automatic-block end from its object's state; the last matching row wins. Sets
// miganie when a lamp of the row that decided blinks. An end without an object shows no lamp.
TLampyBlokady LampySBL(const Nastawnia& n, const TBLin& b, uint32_t tlo, bool fazaMigania, bool& miganie);
// The lamps of a semi-automatic end in its state StanPBL.
TLampyBlokady LampyPBL(const TPBL& b, uint32_t tlo, bool fazaMigania);
// One block symbol at grid point (x, y) with orientation 0..3.
void RysujSymbolBlokady(KontekstRysowania& k, int32_t x, int32_t y, int32_t orientacja, uint32_t tlo,
                        const TLampyBlokady& lampy, bool wybrany, bool wyrozniony, bool proporzec,
                        const std::string& opis, double kierunekOpisu, bool znak);
