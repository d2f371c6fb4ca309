// What the track-section drawing works out once after the layout is loaded, so that no paint
// scans all sections for every section.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Nastawnia;

struct TDaneRysowaniaOdcinkow {
  // Per section: the section whose state it shows (itself, or for an overview section the real
  // section of the same circuit name and overview id).
  std::vector<int32_t> ZrodloStanu;
  // Per section and per further circuit name: the first section carrying that name; -1 none.
  std::vector<std::vector<int32_t>> OdcinkiInnychNazw;
  size_t Odcinkow = 0;  // the array size these were built for
  bool Gotowe = false;
};

// Builds the tables above. Called after the layout is loaded and linked.
void PrzygotujRysowanieOdcinkow(Nastawnia& n);
// Builds them only when they do not match the array (a model filled without the loader).
void ZapewnijDaneRysowaniaOdcinkow(Nastawnia& n);
