#include "interlocking/droga_szlakowa.h"

#include "model/nastawnia.h"

// Until the walk is made no line counts as free, so no block is switched.
bool PrzejdzDrogePrzebiegu(Nastawnia& /*n*/, int32_t /*sygnal*/, int32_t /*kierunek*/, bool /*wlaczenie*/,
                           bool /*zwolnienie*/, bool /*test*/, bool /*zajeteDozwolone*/) {
  return false;
}
