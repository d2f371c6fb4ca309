// A signal repeater (a "sygn" line marked as repeater). It keeps no reference to its signal:
// users find the signals of the same name through KluczNazwy.
#pragma once

#include <cstdint>
#include <string>

struct TPowt {
  std::string Nazwa;               // the name of the signal it repeats
  int32_t PozycjaX = 0, PozycjaY = 0;
  int32_t PrzedX = 0, PrzedY = 0;
  int32_t ZaX = 0, ZaY = 0;
  uint8_t Pogladowy = 0;           // drawn as a plain signal symbol on an overview picture
};
