// Signals and repeaters on the panel: the head of every signal kind in the colour of the signal's
// state, long symbols, the automatic-mode arrow, names, the blinking state frame and the selection
// frame; repeaters showing the state of the signal of the same name. Also the arrow head that the
// level crossings use for their road ends.
#pragma once

#include <cstdint>
#include <string>

#include "panel/ksztalty_glowic.h"
#include "panel/sygnaly_dane.h"

struct Nastawnia;
struct TSygn;
class KontekstRysowania;

TRodzajGlowicy RodzajGlowicy(const Nastawnia& n, const TSygn& s);

// The head colour of a signal for the current blink phase and background.
uint32_t KolorGlowicy(const TSygn& s, bool fazaMigania, uint32_t tlo);

// The head of Sygnaly[indeks] with its reference point P (base units) and direction a, the signal's own
// or a repeater's.
void RysujGlowiceSygnalu(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, int32_t indeks, float px,
                         float py, float kat);

// Pen for the track under a K5b mark: 2 px in the colour of the element that ends at the signal's
// point before (found once after loading, see PrzygotujRysowanieSygnalow); false when there is none.
bool KolorElementuWPunkcie(Nastawnia& n, KontekstRysowania& k, int32_t indeks);

// The signal pass and the repeater pass of a paint; tlo is the panel background of this paint.
void RysujSygnaly(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);
void RysujPowtarzacze(Nastawnia& n, KontekstRysowania& k, uint32_t tlo);

// Shared by the signal and the repeater pass.

// The long-symbol mode of a cell's square (plate and frames): doubled about the centre for a
// horizontal K1 head with long symbols on.
int32_t TrybKwadratu(const Nastawnia& n, const TSygn& s, float kat);
// The orange plate of a signal waiting for a special command's confirmation, or the background
// under a long K1 head.
void RysujTabliczke(KontekstRysowania& k, int32_t x, int32_t y, int32_t tryb, bool wyrozniony, uint32_t tlo);
// A 2 px frame on the cell's square, no fill.
void RysujRamke(KontekstRysowania& k, int32_t x, int32_t y, int32_t tryb, uint32_t kolor);
// The colour of the frame of a route being set (blinking cyan, cyan and red after the setting
// alarm); tlo when there is none.
uint32_t KolorRamkiNastawiania(const TSygn& s, bool faza, uint32_t tlo);
// Train signals (yellow names, always shown) against shunting signals (cyan, shown on request).
bool SygnalPociagowy(const TSygn& s);
bool PokazNazweSygnalu(const Nastawnia& n, const TSygn& s);
// The name is selected by the popup or by a route selection by clicks (exact comparison).
bool SygnalWybrany(const Nastawnia& n, const std::string& nazwa);
// The name as shown: after its last "_", without a leading "Tm".
std::string NazwaSygnaluNaPulpicie(const std::string& nazwa);
