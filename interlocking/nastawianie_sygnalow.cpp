#include "interlocking/nastawianie_sygnalow.h"

#include "model/nastawnia.h"

void KasujZadaniaW19W20(Nastawnia& /*n*/) {}

void ObsluzSygnaly(Nastawnia& n, int32_t dt) {
  NastawSygnalyPrzebiegow(n);
  UstawNumeryPrzebiegow(n);
  NastawSygnalySamoczynne(n);
  NadzorujOstrzegawczeSBL(n);
  NadzorujPrzebiegi(n, dt);
  TransmitujSygnaly(n, dt);
}

void NastawSygnalyPrzebiegow(Nastawnia& /*n*/) {}
void UstawNumeryPrzebiegow(Nastawnia& /*n*/) {}
void NastawSygnalySamoczynne(Nastawnia& /*n*/) {}
void NadzorujOstrzegawczeSBL(Nastawnia& /*n*/) {}
void NadzorujPrzebiegi(Nastawnia& /*n*/, int32_t /*dt*/) {}
void TransmitujSygnaly(Nastawnia& /*n*/, int32_t /*dt*/) {}
