/*
 * Passes lines and records on to the platform's clients; a missing client, or an unconnected TCP
 * one, means false.
 */
#include "link/transport_lacza.h"

bool TTransportLacza::WyslijLinie(const std::string& linia) {
  return KlientTCP && KlientTCP->Polaczony() && KlientTCP->WyslijLinie(linia);
}

bool TTransportLacza::WyslijRekord(uint32_t dwData, const std::string& dane) {
  return KlientWM && KlientWM->Wyslij(OknoSymulatora, dwData, dane);
}

void TTransportLacza::Rozlacz() {
  if (KlientTCP) KlientTCP->Rozlacz();
}
