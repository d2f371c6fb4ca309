// What every benchmark of loading needs: the synthetic station of a given size (made once per size) and
// plain tokenising of a layout text, the yardstick the loading targets are measured against.
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/generator_stacji.h"
#include "common/tokenizer_pulpitu.h"

// The example station repeated until it has at least `odcinki` sections.
inline const std::string& Stacja(int32_t odcinki) {
  static std::map<int32_t, std::string> stacje;
  auto it = stacje.find(odcinki);
  if (it != stacje.end()) return it->second;
  std::ifstream plik(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx", std::ios::binary);
  std::stringstream wzorzec;
  wzorzec << plik.rdbuf();
  const std::string w = wzorzec.str();
  return stacje.emplace(odcinki, GenerujStacje(w, KopieDlaOdcinkow(w, odcinki))).first->second;
}

// Plain tokenising: the lines of the text and the tokens of every line, nothing kept.
inline size_t Tokenizuj(const std::string& tekst, std::vector<std::string_view>& linie,
                        std::vector<std::string_view>& tokeny) {
  size_t liczba = 0;
  PodzielNaLiniePulpitu(tekst, linie);
  for (auto l : linie) {
    PodzielLiniePulpitu(l, tokeny);
    liczba += tokeny.size();
  }
  return liczba;
}
