#include "link/generator_meldunkow.h"

#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"

// The generator's answers come with the test mode; until then an order gets none.
void GenerujMeldunek(Nastawnia& /*n*/, const std::string& /*rozkaz*/) {}

void OdliczMeldunkiGeneratora(Nastawnia& n, int32_t dt) {
  for (size_t i = n.MeldunkiGeneratora.size(); i-- > 0;) {
    if (i >= n.MeldunkiGeneratora.size()) continue;  // the handler may have emptied the queue meanwhile
    TKomunikatOp& m = n.MeldunkiGeneratora[i];
    if (m.Opoznienie > 0) m.Opoznienie = dt >= m.Opoznienie ? 0 : m.Opoznienie - dt;
    if (m.Opoznienie > 0) continue;
    const std::string tekst = m.Tekst;
    // Removed before it is handled: the handler may queue new reports.
    n.MeldunkiGeneratora[i] = std::move(n.MeldunkiGeneratora.back());
    n.MeldunkiGeneratora.pop_back();
    if (!tekst.empty()) ObsluzMeldunek(n, tekst);
  }
}
