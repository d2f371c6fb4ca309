#include "interlocking/blokada_sbl.h"

#include "interlocking/droga_szlakowa.h"
#include "model/nastawnia.h"

bool SprawdzZmianeKierunku(Nastawnia& n, int32_t linia) {
  if (linia < 0 || linia >= int32_t(n.BLinie.size())) return false;
  const int32_t s = n.BLinie[linia].SygnalWyjazdowy;
  if (s < 0 || s >= int32_t(n.Sygnaly.size())) return true;
  const TSygn& sygnal = n.Sygnaly[s];
  if (sygnal.Zaleznosc50 || sygnal.Zaleznosc100 || sygnal.NastawianieKoniec) return false;
  // At a main signal the line out to the next main signal must be free, as a test of the walk only.
  if (!n.BLinie[linia].SygnalGlowny) return true;
  return PrzejdzDrogePrzebiegu(n, s, 0, false, false, true, false);
}
