#include "console/tryb_testowy.h"

#include <string>
#include <unordered_set>

#include "common/klucz_nazwy.h"
#include "common/vu_polskie.h"
#include "console/rejestrator.h"
#include "link/generator_meldunkow.h"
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

  // Circuits are one circuit whatever the case of their names, Polish letters included.
  std::unordered_set<std::string> obwody;
  int32_t numer = 0;
  auto zglos = [&](const std::string& nazwaIT) {
    if (nazwaIT.empty() || !obwody.insert(VUPolishLowerCase(nazwaIT)).second) return;
    DodajMeldunekGeneratora(n, nazwaIT + "_zwl", numer / 10 * 10);
    ++numer;
  };
  // A section named for several circuits ("T1,T1a,T1b") has each of them freed, or its track would
  // stay occupied for good.
  for (const TOdcinek& o : n.Odcinki) {
    zglos(o.NazwaIT);
    for (const std::string& inna : o.InneNazwyIT) zglos(inna);
  }
  for (const TZwWk& z : n.ZwrotniceWk) zglos(z.NazwaIT);
}
