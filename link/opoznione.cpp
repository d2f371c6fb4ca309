// The held reports and orders, counted down by the step by a fixed 50 ms whatever the step's real
// length: they stand in for the time a field element takes to move.
#include <string>
#include <vector>

#include "console/rejestrator.h"
#include "link/meldunki.h"
#include "link/obsluga_meldunkow.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t KrokOpoznienia = 50;
constexpr int32_t Wyslany = -1;  // the mark of a due entry, removed after the pass

// One pass over a queue: every entry not yet due falls by 50; a due one is marked and acted on. The
// action may add entries (a report can send an order that is held again), so nothing is held by
// reference across it; the marked entries go at the end, the rest keeping their order.
template <typename Akcja>
void Odlicz(std::vector<TKomunikatOp>& kolejka, Akcja akcja) {
  const size_t ile = kolejka.size();  // entries added meanwhile wait for the next step
  for (size_t i = 0; i < ile && i < kolejka.size(); ++i) {
    if (kolejka[i].Opoznienie == Wyslany) continue;
    kolejka[i].Opoznienie -= KrokOpoznienia;
    if (kolejka[i].Opoznienie > 0) continue;
    kolejka[i].Opoznienie = Wyslany;
    const std::string tekst = kolejka[i].Tekst;
    akcja(tekst);
  }
  std::erase_if(kolejka, [](const TKomunikatOp& k) { return k.Opoznienie == Wyslany; });
}

}  // namespace

void OdliczOpoznioneMeldunki(Nastawnia& n) {
  Odlicz(n.OpoznioneMeldunki, [&n](const std::string& tekst) {
    if (!tekst.empty()) ObsluzMeldunek(n, tekst);
  });
}

void OdliczOpoznioneRozkazy(Nastawnia& n) {
  Odlicz(n.OpoznioneRozkazy, [&n](const std::string& tekst) {
    if (WyslijDoSymulatora(n, tekst, false)) Loguj(n, 'R', tekst + " (op)");
  });
}
