// Semi-automatic line block (PBL) commands on a block end: each one is taken only in the states of the
// end where the block allows it, then handed to the block as its command number.
#include <string>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "console/rejestrator.h"
#include "interlocking/blokada_pbl.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

// One row per keyword: the states it is taken in (up to three), what must be clear, the command number
// and whether it is an emergency command that needs the special confirmation.
struct TWierszPBL {
  const char* Slowo;
  int32_t Stany[3];            // -1 fills unused places
  bool WolnyTor;               // ZajetyTor must be clear
  bool BezNastawiania;         // NastawianieDoBlokady must be clear
  int32_t Polecenie;
  bool Specjalne;
};
constexpr TWierszPBL WierszePBL[] = {
    {"wbl", {0, -1, -1}, true, false, PolecenieBlokady::WBL, false},
    {"owbl", {1, 2, 14}, false, true, PolecenieBlokady::oWBL, false},
    {"poz", {7, -1, -1}, true, false, PolecenieBlokady::POZ, false},
    {"ko", {12, -1, -1}, true, false, PolecenieBlokady::KO, false},
    {"dpo", {2, -1, -1}, false, true, PolecenieBlokady::DPO, true},
    {"dko", {10, -1, -1}, false, false, PolecenieBlokady::DKO, true},
};

const TWierszPBL* WierszPBL(const std::string& slowo) {
  for (const TWierszPBL& w : WierszePBL)
    if (slowo == w.Slowo) return &w;
  return nullptr;
}

bool StanPozwala(const TWierszPBL& w, const TPBL& b) {
  const bool stan = b.StanPBL == w.Stany[0] || b.StanPBL == w.Stany[1] || b.StanPBL == w.Stany[2];
  return stan && !(w.WolnyTor && b.ZajetyTor) && !(w.BezNastawiania && b.NastawianieDoBlokady);
}

// The check: for every end of the name, a connected end answers by its state; an end worked through
// TD2 and not connected offers only the connection.
void SprawdzPBL(const Nastawnia& n, const TPolecenie& p, int32_t& kod) {
  const TWierszPBL* w = WierszPBL(p.Slowo);
  bool wynik = false;
  for (const TPBL& b : n.PBLe) {
    if (!MaKlucz(n, b.Nazwa, p.KluczObiektu)) continue;
    if (b.Niepolaczony)
      wynik = wynik || p.Slowo == "td2pol";
    else
      wynik = wynik || p.Slowo == "td2rozl" || (w && StanPozwala(*w, b));
  }
  kod = wynik ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
}

}  // namespace

void PoleceniePBL(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  if (p.LiniaKierunku >= 0) return;  // an indication resolved an automatic block end
  if (p.Sprawdzanie) {
    SprawdzPBL(n, p, kod);
    return;
  }
  const TWierszPBL* w = WierszPBL(p.Slowo);
  if (!w) return;
  const int32_t i = Pierwszy(n.PBLe, [&](const TPBL& b) { return MaKlucz(n, b.Nazwa, p.KluczObiektu); });
  if (i < 0) {
    kod = KodWyniku::BrakObiektu;
    return;
  }
  if (!StanPozwala(*w, n.PBLe[i])) {
    // The frame goes on and reports "not executable" as well.
    Loguj(n, 'I', "Błąd: nieprawidłowy stan blokady liniowej");
    return;
  }
  if (w->Specjalne && !PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::PBL, i})) {
    kod = KodWyniku::BrakPotwierdzenia;
    return;
  }
  ObsluzPoleceniePBL(n, i, w->Polecenie);
  kod = KodWyniku::Wykonane;
}
