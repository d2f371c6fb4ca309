/*
 * Moves the two ends of a PBL line together when a signal's train proceed changes or an end's
 * countdown expires. Both paths write the states through one helper, which also asks for a
 * repaint.
 */
#include "interlocking/blokada_pbl.h"

#include <algorithm>

#include "interlocking/przejazdy_krok.h"
#include "model/nastawnia.h"

namespace {

void UstawPare(Nastawnia& n, int32_t e, int32_t stan, int32_t stanPartnera) {
  n.PBLe[e].StanPBL = stan;
  const int32_t p = PartnerPBL(n, e);
  if (p >= 0) n.PBLe[p].StanPBL = stanPartnera;
  n.ZadanieRysowania = 1;
}

}  // namespace

void ObsluzZmianySygnalowPBL(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    // ZnacznikKroku1 keeps the proceed handled last, so a change acts in one step only.
    if (n.Sygnaly[i].WolnaDrogaPoc == n.Sygnaly[i].ZnacznikKroku1) continue;
    n.Sygnaly[i].ZnacznikKroku1 = n.Sygnaly[i].WolnaDrogaPoc;
    const bool wolna = n.Sygnaly[i].WolnaDrogaPoc != 0;
    // A train route that ends at a block end: its signal's proceed and return to stop move the block.
    const int32_t nastepny = n.Sygnaly[i].NastepnySygnal;
    if (nastepny >= 0 && nastepny < int32_t(n.Sygnaly.size())) {
      const int32_t e = n.Sygnaly[nastepny].IndeksPBL;
      if (e >= 0 && e < int32_t(n.PBLe.size())) {
        TPBL& b = n.PBLe[e];
        b.PrzebiegWyjazdowy = wolna;
        // Proceed takes state 2 to 3 and the partner to 9; a return to stop takes 2 or 3 to 4 and
        // the partner to 10. In other states only PrzebiegWyjazdowy follows.
        if (wolna && b.StanPBL == 2)
          UstawPare(n, e, 3, 9);
        else if (!wolna && (b.StanPBL == 2 || b.StanPBL == 3))
          UstawPare(n, e, 4, 10);
      }
    }
    for (TPBL& b : n.PBLe)
      if (b.SygnalWjazdowy == n.Sygnaly[i].Nazwa && wolna && !b.PrzebiegWjazdowy) b.PrzebiegWjazdowy = 1;
    WlaczSSPPoZmianieSygnalu(n, int32_t(i));
  }
}

void OdliczPBL(Nastawnia& n, int32_t dt) {
  for (size_t e = 0; e < n.PBLe.size(); ++e) {
    if (n.PBLe[e].Odliczanie <= 0) continue;
    n.PBLe[e].Odliczanie = std::max(0, n.PBLe[e].Odliczanie - dt);
    if (n.PBLe[e].Odliczanie == 0) UstawPare(n, int32_t(e), 0, 0);
  }
}
