// KluczNazwy with the loaded layout's case option.
#pragma once

#include <string>
#include <string_view>

#include "common/klucz_nazwy.h"
#include "model/stan.h"

inline std::string KluczNazwy(const TStanModelu& m, std::string_view nazwa) {
  return KluczNazwy(nazwa, m.RozrWielZn != 0);
}
