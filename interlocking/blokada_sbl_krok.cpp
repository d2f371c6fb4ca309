/*
 * Keeps the line ends up to date in the step: one pass runs their display countdowns, the other
 * tells the receiving ends whether the direction may be handed back.
 */
#include "interlocking/blokada_sbl.h"

#include <algorithm>

#include "console/polecenia.h"
#include "interlocking/obj_sbl.h"
#include "model/nastawnia.h"

void OdliczSygnalizacjeSBL(Nastawnia& n, int32_t dt) {
  for (size_t i = 0; i < n.BLinie.size(); ++i) {
    if (n.BLinie[i].CzasSygnalizacji <= 0) continue;
    n.BLinie[i].CzasSygnalizacji = std::max(0, n.BLinie[i].CzasSygnalizacji - dt);
    if (n.BLinie[i].CzasSygnalizacji != 0) continue;
    n.ZadanieRysowania = 1;
    if (n.BLinie[i].ObiektSBL) n.BLinie[i].ObiektSBL->CzasMinal();
  }
}

void UstawKierunkiSBL(Nastawnia& n) {
  for (size_t i = 0; i < n.BLinie.size(); ++i) {
    // Each end is looked at in one step of ten: index 13 waits until LicznikTaktow is 3, which
    // spreads the command checks.
    if (n.BLinie[i].KierunekSBL != 2 || int32_t(i % 10) != n.LicznikTaktow) continue;
    const bool mozna = SprawdzPolecenie(n, n.BLinie[i].Nazwa + " nzwbl");
    TBLin& b = n.BLinie[i];
    b.MoznaZmienicKierunek = mozna;
    // |KierunekSBL| is 2 here: the end receives, and the line behind it is free when it may hand back.
    if (b.ObiektSBL) b.ObiektSBL->UstawKierunek(true, false, mozna);
  }
}
