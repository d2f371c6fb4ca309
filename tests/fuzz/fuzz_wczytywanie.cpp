// Any byte sequence as a layout file: it loads or gives the loader's error, and nothing else happens.
// Built twice: fuzz_wczytywanie reads the lines only (the most inputs a second for the line readers),
// fuzz_pulpit (KVX_FUZZ_CALY_PULPIT) loads the whole way: the lines, the post-load linking, the route
// tables, the track circuits and what the painter prepares.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"

#ifndef KVX_FUZZ_CALY_PULPIT
#define KVX_FUZZ_CALY_PULPIT 0
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  Nastawnia n;
  const std::string_view tekst(reinterpret_cast<const char*>(dane), rozmiar);
  try {
    if constexpr (KVX_FUZZ_CALY_PULPIT) {
      WczytajPulpitZTekstu(n, tekst);
    } else {
      WczytajLiniePulpitu(n, tekst);
    }
  } catch (const EBladWczytywania&) {
    // The loader's own report of a fatal line; every other exception is a fault and ends the run.
  }
  return 0;
}
