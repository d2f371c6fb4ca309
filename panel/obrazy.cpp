/*
 * Takes the size and any stated zoom from the screen's records, then lets the operator's zoom
 * override, and last asks the window to lay its bars; neither loop stops at a match, so later
 * entries win.
 */
#include "panel/obrazy.h"

#include "model/nastawnia.h"

void UstawObraz(Nastawnia& n, int32_t x, int32_t y, int32_t indeks, int32_t& rozmiarKratki,
                int32_t& wiersze, int32_t& kolumny) {
  for (const TObraz& o : n.Obrazy) {
    if (o.X != x || o.Y != y) continue;
    kolumny = o.Szerokosc;
    wiersze = o.Wysokosc;
    if (o.Jawny) rozmiarKratki = o.Skala;
  }
  for (const TPowiekszenieObrazu& p : n.PowiekszeniaObrazow) {
    if (p.X == x && p.Y == y) rozmiarKratki = p.Skala;
  }
  const bool okno = indeks == -1 || (indeks >= 0 && static_cast<size_t>(indeks) < n.OknaPulpitu.size());
  if (okno && n.OnUlozPaski) n.OnUlozPaski(indeks);
}
