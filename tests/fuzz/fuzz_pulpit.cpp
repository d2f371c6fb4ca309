// Any byte sequence as a layout file, loaded the whole way: the lines, the post-load linking, the route
// tables, the track circuits and what the painter prepares.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  Nastawnia n;
  try {
    WczytajPulpitZTekstu(n, std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  } catch (const EBladWczytywania&) {
  }
  return 0;
}
