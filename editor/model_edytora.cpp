/*
 * Tells whether a layout holds anything that could be lost, resets it to a new one, and derives
 * the signal flag that depends on the block symbols.
 */
#include "editor/model_edytora.h"

#include "common/klucz_nazwy.h"

namespace edytor {

bool MaElementy(const TEdytor& e) {
  return !e.Czujniki.empty() || !e.Odcinki.empty() || !e.ZwrotniceWk.empty() || !e.Sygnaly.empty() ||
         !e.Powtarzacze.empty() || !e.Przejazdy.empty() || !e.PrzejazdySz.empty() || !e.BLinie.empty() ||
         !e.Obiekty.empty();
}

bool MaCosDoUtracenia(const TEdytor& e) {
  return MaElementy(e) || e.Ustawienia.InneWpisy != e.InneWpisyZapisane;
}

void WyczyscPulpit(TEdytor& e) {
  e.Czujniki.clear();
  e.Odcinki.clear();
  e.ZwrotniceWk.clear();
  e.Sygnaly.clear();
  e.Powtarzacze.clear();
  e.Przejazdy.clear();
  e.PrzejazdySz.clear();
  e.BLinie.clear();
  e.Obiekty.clear();
  e.CzasPoczatkowy = 0;
  e.LiczbaObrazow = {1, 1};
  e.BiezacyObraz = {0, 0};
  e.DomyslnyObraz = {0, 0};
  e.PoczatekObrazu = {0, 0};
  e.RozmiarBazowy = {80, 34};
  e.Ustawienia.InneWpisy.clear();
  // Emptied along with the entries themselves; otherwise a new, empty layout would count as
  // changed in MaCosDoUtracenia.
  e.InneWpisyZapisane.clear();
}

std::string KluczNazwyEdytora(const TEdytor& e, const std::string& nazwa) {
  return KluczNazwy(nazwa, e.Ustawienia.RozrWielZn);
}

void OznaczSygnAPO(TEdytor& e) {
  for (TSygn& s : e.Sygnaly) {
    // Cleared first, so a signal that no block names any longer loses the flag.
    s.SygnalAPO = false;
    if (s.Typ < 2) continue;
    for (const TBLin& b : e.BLinie) {
      if (b.TypSBL == 3 && (b.SygnalPierwszy == s.Nazwa || b.SygnalOstatni == s.Nazwa)) {
        s.SygnalAPO = true;
        break;
      }
    }
  }
}

}  // namespace edytor
