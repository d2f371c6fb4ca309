#include "panel/poprawki_pikseli.h"

#include "model/nastawnia.h"

namespace {

struct TKomorkaPoprawki {
  int32_t Wiersz, Kolumna, Wartosc;
};

// The fixed cells: row = cell size in px (row + 1 holds the same zoom for symbols turned by pi),
// column = the coordinate of a symbol part, value = a correction or two packed ones
// (long-symbol correction in the thousands, normal one below, each stored as 100 + correction).
constexpr TKomorkaPoprawki KomorkiPoprawek[] = {
    {16, 74, -1}, {16, 75, -1},
    {17, 91, 1},
    {32, 74, -1}, {32, 75, -1},
    {10, 26, -1}, {10, 28, -1}, {10, 46, -1}, {10, 48, -1}, {10, 51, 99}, {10, 52, 99000}, {10, 53, 99000},
    {10, 54, 99}, {10, 57, 99000}, {10, 58, 99000}, {10, 61, 1}, {10, 62, 1}, {10, 63, 1}, {10, 64, -1},
    {28, 21, 101}, {28, 24, 101}, {28, 25, 101}, {28, 28, 99}, {28, 32, -1}, {28, 41, 101}, {28, 44, 101},
    {28, 45, 101}, {28, 48, 99}, {28, 53, 99}, {28, 54, 101}, {28, 57, 99}, {28, 58, 99}, {28, 74, -1},
    {28, 75, -1},
};

}  // namespace

void WypelnijPoprawkiPikseli(Nastawnia& n) {
  for (auto& wiersz : n.PoprawkiPikseli) wiersz.fill(0);
  for (const TKomorkaPoprawki& k : KomorkiPoprawek)
    n.PoprawkiPikseli[static_cast<size_t>(k.Wiersz - PoprawkiPikseliPierwszyWiersz)][static_cast<size_t>(k.Kolumna)] =
        k.Wartosc;
}
