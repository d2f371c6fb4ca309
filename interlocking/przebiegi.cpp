#include "interlocking/przebiegi.h"

#include "model/nastawnia.h"

bool NastawPrzebieg(Nastawnia& n, const std::string& /*zwrotnicaWariantu*/, bool /*tylkoTest*/,
                    bool /*ostatniaCzesc*/, bool /*wymaganyWolnyTor*/) {
  for (TSygn& s : n.Sygnaly) s.WybranyStartPoc = s.WybranyStartMan = s.WybranyKoniec = 0;
  n.ZadanieRysowania = 1;
  return false;
}
