#include "console/tryb_testowy.h"

#include <string>
#include <unordered_set>

#include "common/klucz_nazwy.h"
#include "console/rejestrator.h"
#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"

namespace {

// A link chosen in the start dialog, even one that has since been lost.
bool WybranoLacze(const TTrybLacza& t) { return t.MaszynaTCP || t.TD2TCP || t.MaszynaWM; }

}  // namespace

void WlaczTrybTestowy(Nastawnia& n) {
  n.KontrolkiTestowe = 1;
  Loguj(n, 'I', "Tryb testowy");
  // After a real link was chosen, faking its answers would show every circuit free while the orders
  // go nowhere.
  if (!n.BrakTransmisji || WybranoLacze(n.TrybLacza)) return;
  Loguj(n, 'I', "Włączono generator meldunków");
  n.GeneratorMeldunkow = 1;
  // The station's own ready report confirms the link, as a simulator's handshake would.
  ObsluzMeldunek(n, "gotow_" + KluczNazwy(n.NazwaStacji, false));

  std::unordered_set<std::string> obwody;
  int32_t numer = 0;
  auto zglos = [&](const std::string& nazwaIT) {
    if (nazwaIT.empty() || !obwody.insert(nazwaIT).second) return;
    n.MeldunkiGeneratora.push_back({nazwaIT + "_zwl", numer / 10 * 10});
    ++numer;
  };
  for (const TOdcinek& o : n.Odcinki) zglos(o.NazwaIT);
  for (const TZwWk& z : n.ZwrotniceWk) zglos(z.NazwaIT);
}
