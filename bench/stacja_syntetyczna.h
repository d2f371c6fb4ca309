// What every benchmark of loading needs: the synthetic station of a given size (made once per size) and
// plain tokenising of a layout text, the yardstick the loading targets are measured against.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The median of the measured passes: a single pass disturbed by other work on the machine moves nothing.
inline double Mediana(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

inline double Milisekundy(std::chrono::steady_clock::time_point od, std::chrono::steady_clock::time_point doo) {
  return std::chrono::duration<double, std::milli>(doo - od).count();
}

// One pass of plain tokenising of the text, in milliseconds.
inline double CzasTokenizacji(const std::string& tekst, std::vector<std::string_view>& linie,
                              std::vector<std::string_view>& tokeny) {
  const auto od = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(Tokenizuj(tekst, linie, tokeny));
  return Milisekundy(od, std::chrono::steady_clock::now());
}
