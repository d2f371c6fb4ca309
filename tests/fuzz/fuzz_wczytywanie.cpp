// Any byte sequence as a layout file: its lines load or give the loader's error, and nothing else
// happens. The linking after the lines is left to fuzz_pulpit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  Nastawnia n;
  try {
    WczytajLiniePulpitu(n, std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
  } catch (const EBladWczytywania&) {
    // The loader's own report of a fatal line; every other exception is a fault and ends the run.
  }
  return 0;
}
