// What the signal and repeater drawing works out once after the layout is loaded, so that no paint
// scans all elements for every signal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Nastawnia;

struct TDaneRysowaniaSygnalow {
  // Per repeater: the signal it shows, the last one of exactly the same name; -1 none.
  std::vector<int32_t> SygnalPowtarzacza;
  // Per signal: the element whose end lies at the signal's point before, for the track under a
  // K5b mark: the first named section with p.1 or p.2 there, else the first named switch there.
  struct TElement {
    int8_t Rodzaj = -1;  // -1 none, 0 section, 1 switch
    int32_t Indeks = -1;
  };
  std::vector<TElement> ElementPrzed;
  // The array sizes these were built for; a mismatch means they must be built again.
  size_t Sygnalow = 0, Powtarzaczy = 0, Odcinkow = 0, Zwrotnic = 0;
  bool Gotowe = false;
};

// Builds the tables above. Called after the layout is loaded and linked.
void PrzygotujRysowanieSygnalow(Nastawnia& n);
// Builds them only when they do not match the arrays (a model filled without the loader).
void ZapewnijDaneRysowaniaSygnalow(Nastawnia& n);
