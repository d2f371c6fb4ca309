// Any bytes as report lines from the simulator on a loaded example station: each line goes through the
// translation (with a code taken from its first byte) and straight to the report handler, and the held
// reports and orders are run down between lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "link/obsluga_meldunkow.h"
#include "tests/fuzz/fuzz_meldunki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  std::string_view wejscie(reinterpret_cast<const char*>(dane), rozmiar);
  if (wejscie.empty()) return 0;
  fuzz_lacza::Rdzen r{uint8_t(wejscie[0])};
  if (!r.wczytana) return 0;
  wejscie.remove_prefix(1);
  static constexpr int32_t Kody[] = {0, 2, 2, 5, 10, 11, 7, -1};
  int linii = 0;
  while (!wejscie.empty() && linii++ < 200) {
    const size_t koniec = wejscie.find('\n');
    std::string_view linia = wejscie.substr(0, koniec);
    wejscie = koniec == std::string_view::npos ? std::string_view{} : wejscie.substr(koniec + 1);
    if (linia.empty()) continue;
    const int32_t kod = Kody[uint8_t(linia[0]) % 8];
    const std::string tekst(linia.substr(1));
    OdbierzMeldunek(r.n, kod, tekst);
    if (uint8_t(linia[0]) & 0x80) ObsluzMeldunek(r.n, tekst);
    r.Kroki();
  }
  return 0;
}
