/*
 * Finds a window's view by index and opens extra windows. A hidden window is reused before the
 * array grows, and new ones go at the end, so opening never shifts an index.
 */
#include "panel/okna_pulpitu.h"

#include <memory>

#include "model/nastawnia.h"

TWidokPulpitu* WidokOkna(Nastawnia& n, int32_t indeks) {
  // The main window's view is the base part of the Nastawnia object itself.
  if (indeks == -1) return &n;
  if (indeks < 0 || static_cast<size_t>(indeks) >= n.OknaPulpitu.size()) return nullptr;
  return n.OknaPulpitu[static_cast<size_t>(indeks)].get();
}

int32_t OtworzOknoPulpitu(Nastawnia& n) {
  for (size_t i = 0; i < n.OknaPulpitu.size(); ++i) {
    if (n.OknaPulpitu[i]->Widoczne) continue;
    n.OknaPulpitu[i]->Widoczne = 1;
    if (n.OnPokazOkno) n.OnPokazOkno(static_cast<int32_t>(i));
    n.ZadanieRysowania = 1;
    return static_cast<int32_t>(i);
  }
  auto okno = std::make_unique<TOknoPulpitu>();
  okno->LiczbaObrazow = n.LiczbaObrazow;
  okno->BiezacyObraz = n.BiezacyObraz;
  okno->RozmiarWidoku = n.RozmiarWidoku;
  okno->PoczatekObrazu = n.PoczatekObrazu;
  okno->RozmiarKratki = n.RozmiarKratki;
  okno->Widoczne = 1;
  // Added before the hook runs, because the hook gets only the index.
  n.OknaPulpitu.push_back(std::move(okno));
  const auto indeks = static_cast<int32_t>(n.OknaPulpitu.size() - 1);
  if (n.OnPokazOkno) n.OnPokazOkno(indeks);
  n.ZadanieRysowania = 1;
  return indeks;
}
