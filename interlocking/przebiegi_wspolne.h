// Small questions route setting, the re-check and the locking walk ask of elements, answered alike.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "interlocking/skrzyzowania.h"
#include "model/nastawnia.h"

namespace przebiegi {

inline bool Zajety(const TOdcinek& o) { return !o.NumerPociagu.empty(); }
inline bool Zajeta(const TZwWk& z) { return !z.NumerPociagu.empty(); }
inline bool Utwierdzony(const TOdcinek& o) { return o.UtwierdzonyPoc || o.UtwierdzonyMan; }
inline bool Utwierdzona(const TZwWk& z) { return z.UtwierdzonaPoc || z.UtwierdzonaMan; }

// The track index and the crossing geometry of the station, made now if the station came without them
// (a station built in code).
inline void PrzygotujTor(Nastawnia& n) {
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);
  if (n.Skrzyzowania.KrzyzujaceOdcinki.size() != n.Odcinki.size() ||
      n.Skrzyzowania.OdcinkiPrzejazdow.size() != n.Przejazdy.size())
    ZbudujGeometrieSkrzyzowan(n);
}

// Whether the road of a level crossing in the state `blokuje` crosses the section's axis.
template <class F>
bool PrzejazdKrzyzuje(const Nastawnia& n, int32_t odcinek, F blokuje) {
  for (size_t p = 0; p < n.Przejazdy.size(); ++p) {
    if (!blokuje(n.Przejazdy[p])) continue;
    const auto& l = n.Skrzyzowania.OdcinkiPrzejazdow[p];
    if (std::binary_search(l.begin(), l.end(), odcinek)) return true;
  }
  return false;
}

// Element-count bound of one walk: no walk that can be locked passes an element side twice, so a walk
// longer than every side of the station is circling a loop.
inline size_t LimitKrokow(const Nastawnia& n) {
  return 4 * (2 * n.Odcinki.size() + 3 * n.ZwrotniceWk.size() + 2 * n.Sygnaly.size()) + 64;
}

}  // namespace przebiegi
