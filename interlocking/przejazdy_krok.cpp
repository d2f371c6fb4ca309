#include "interlocking/przejazdy_krok.h"

#include "model/nastawnia.h"

// The crossings stay as the field reports them until routes work them.
void WlaczSSPPoZmianieSygnalu(Nastawnia& /*n*/, int32_t /*sygnal*/) {}
void WlaczSSPPrzedSygnalami(Nastawnia& /*n*/) {}
void NadzorujZamkniecieSSP(Nastawnia& /*n*/, int32_t /*dt*/) {}
void ZamknijPrzejazdyPrzebiegowe(Nastawnia& /*n*/) {}
void ObsluzZamykanieSSP(Nastawnia& /*n*/, int32_t /*dt*/) {}
