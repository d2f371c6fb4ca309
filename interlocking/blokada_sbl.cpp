#include "interlocking/blokada_sbl.h"

#include "model/nastawnia.h"

bool SprawdzZmianeKierunku(Nastawnia& n, int32_t linia) {
  if (linia < 0 || linia >= int32_t(n.BLinie.size())) return false;
  const int32_t s = n.BLinie[linia].SygnalWyjazdowy;
  if (s >= 0 && s < int32_t(n.Sygnaly.size())) {
    const TSygn& sygnal = n.Sygnaly[s];
    if (sygnal.Zaleznosc50 || sygnal.Zaleznosc100 || sygnal.NastawianieKoniec) return false;
  }
  return true;
}
