// Any bytes as an ANP plan: read into rules, then two cycles of those rules on the example station with
// a confirmed link, so that the names, numbers, windows and patterns of the plan reach the lookups and
// the commands the rules issue.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "interlocking/anp_plan.h"
#include "interlocking/anp_program.h"
#include "tests/fuzz/fuzz_meldunki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  TPlanANP plan = RozbierzPlanANP(tekst);
  if (DlugaLiniaPlanuANP(tekst) != 0 || rozmiar > 4096) return 0;  // the program refuses such a plan whole
  fuzz_lacza::Rdzen r{2};
  if (!r.wczytana) return 0;
  for (TOdcinek& o : r.n.Odcinki) o.NumerPociagu = o.NazwaIT.size() % 3 == 0 ? "????" : o.NazwaIT.size() % 3 == 1 ? "" : "12346";
  r.n.ANPStarty = std::move(plan.Starty);
  r.n.ANPPrzebiegi = std::move(plan.Przebiegi);
  r.n.ANPZmiany = std::move(plan.Zmiany);
  for (int i = 0; i < 2; ++i) {
    ObsluzANP(r.n);
    r.Kroki();
  }
  return 0;
}
