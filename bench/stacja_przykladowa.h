// What the benchmarks of the running core start from: the example station copied side by side, and a
// link whose field takes every order.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/generator_stacji.h"
#include "link/transport.h"

// The layout text of `kopie` copies of examples/kolejowo.kvx.
inline std::string KopiePrzykladu(int32_t kopie) {
  std::ifstream plik(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx", std::ios::binary);
  std::stringstream wzorzec;
  wzorzec << plik.rdbuf();
  return GenerujStacje(wzorzec.str(), kopie);
}

// The field takes every order.
class TransportPusty : public ITransportLacza {
 public:
  bool WyslijLinie(const std::string&) override { return true; }
  bool WyslijRekord(uint32_t, const std::string&) override { return true; }
  void Rozlacz() override {}
};
