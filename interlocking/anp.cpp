#include "interlocking/anp.h"

#include <algorithm>

#include "interlocking/anp_program.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t OkresANP = 10000;
constexpr int32_t CykleWstrzymania = 6;

}  // namespace

void ObsluzKrokANP(Nastawnia& n, int32_t dt) {
  // The programme keeps still while a substitution signal is lit or a special command waits, and for
  // six cycles after.
  const bool zastepczy = std::any_of(n.Sygnaly.begin(), n.Sygnaly.end(), [](const TSygn& s) { return s.ZastepczyWlaczony; });
  if (zastepczy || n.PotwierdzanieSpecjalne) n.WstrzymanieANP = CykleWstrzymania;

  if (n.OdliczanieANP > 0) {
    n.OdliczanieANP = std::max(0, n.OdliczanieANP - std::max(0, dt));
    if (n.OdliczanieANP == 0) {
      // The next cycle is due before this one acts: an "oANP" given under a dialog that one of its
      // commands opens stays given.
      n.OdliczanieANP = OkresANP;
      CzytajPlanANP(n);
      if (!n.BrakTransmisji) ObsluzANP(n);
    }
  }
  if (n.MiganieANP > 0) {
    n.MiganieANP = std::max(0, n.MiganieANP - std::max(0, dt));
    if (n.MiganieANP == 0) n.ZadanieRysowania = 1;  // the box stops blinking in whichever phase it was
  }
}
