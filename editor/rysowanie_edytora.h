// Drawing the shown view of the editor's layout at 16 px per cell in the edit-time palette, through the
// panel's canvas interface (a recording canvas draws it in tests, QPainter in the window).
#pragma once

#include <cstdint>

#include "editor/model_edytora.h"

class IPlotno;

namespace edytor {

// The edit-time palette, 0x00BBGGRR.
namespace Paleta {
constexpr uint32_t Tlo = 0x000000, Siatka = 0x202020, Obrys = 0x00FFFF, Szary = 0x808080, CiemnySzary = 0x404040,
                   JasnaZielen = 0xC0FF80, Czerwony = 0x0000FF, Pomaranczowy = 0x0080FF, Purpura = 0xFF00FF,
                   Zolty = 0x00FFFF, CiemnyZolty = 0x006060, Blekit = 0xFFFF00, Zielony = 0x00FF00,
                   Bialy = 0xFFFFFF, Granat = 0x802000;
}  // namespace Paleta

// A grid point inside the base area of the shown view (right and bottom bounds excluded).
bool PunktWidoczny(const TEdytor& e, int32_t x, int32_t y);
bool OdcinekWidoczny(const TEdytor& e, int32_t ax, int32_t ay, int32_t bx, int32_t by);

// What the drawing derives in the model first: the switches' drawing offsets (a derailer loses its skew
// when skews are drawn) and the signals' NaprzeciwKonca.
void PrzygotujRysowanie(TEdytor& e);

// The pen colour of a section and of a switch's plus leg.
uint32_t KolorOdcinka(const TEdytor& e, const TOdcinek& o);
uint32_t KolorZwrotnicy(const TEdytor& e, const TZwWk& z);

// The whole picture: the pre-pass, then everything on a black canvas.
void Przerysuj(TEdytor& e, IPlotno& plotno);

}  // namespace edytor
