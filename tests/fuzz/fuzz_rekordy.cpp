// Any bytes as window-message records from the simulator on a loaded example station. The input is a
// series of records, each a control byte and a length byte before its data; the control byte can put
// the right dwData and magic and a known code in front, so that the fuzzer reaches past the header.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_meldunki.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  std::string_view wejscie(reinterpret_cast<const char*>(dane), rozmiar);
  if (wejscie.empty()) return 0;
  fuzz_lacza::Rdzen r{uint8_t((uint8_t(wejscie[0]) & ~3u) | 1u)};  // the window-message mode, mostly
  if (!r.wczytana) return 0;
  if (uint8_t(wejscie[0]) & 0x80) r.n.TrybLacza = {0, 1, 0};  // and another mode now and then
  wejscie.remove_prefix(1);
  static constexpr uint32_t Kody[] = {2, 5, 10, 11};
  int rekordow = 0;
  while (wejscie.size() >= 2 && rekordow++ < 200) {
    const uint8_t sterowanie = uint8_t(wejscie[0]);
    const size_t dl = std::min<size_t>(uint8_t(wejscie[1]), wejscie.size() - 2);
    std::string rekord(wejscie.substr(2, dl));
    wejscie.remove_prefix(2 + dl);
    const uint32_t dwData = (sterowanie & 1) ? 0x37305545u : 0x37305545u ^ sterowanie;
    if (sterowanie & 2) {
      std::string naglowek;
      for (uint32_t v : {0x37305545u, Kody[(sterowanie >> 2) & 3]})
        for (int i = 0; i < 4; ++i) naglowek.push_back(char(v >> (8 * i)));
      rekord = naglowek + rekord;
    }
    ObsluzWMCopyData(r.n, dwData, rekord);
    r.Kroki();
  }
  return 0;
}
