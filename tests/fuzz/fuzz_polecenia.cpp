// Any bytes as a series of commands on a loaded example station: each line is run by the executor and
// asked of the feasibility check, with the origin, the queue flag and the link state taken from its
// first byte (seeds in korpus_polecenia/). Special commands are confirmed or refused in turn, and a
// question may run a command of its own, as the step does under an open dialog.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>

#include "console/polecenia.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

std::string Stacja() {
  std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(plik), {});
}

class Pytanie : public IPotwierdzenie {
 public:
  Nastawnia* N = nullptr;
  std::string Wtracone;  // run inside the question
  int Licznik = 0;
  void PokazModalnie(TStanPotwierdzenia& s) override {
    if (!Wtracone.empty()) {
      const std::string t = std::move(Wtracone);
      Wtracone.clear();
      WykonajPolecenie(*N, t, false, TZrodloPolecenia::Krok);
    }
    s.Potwierdzone = (++Licznik % 2) == 0;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
  static const std::string stacja = Stacja();
  Nastawnia n;
  try {
    WczytajPulpitZTekstu(n, stacja);
  } catch (const EBladWczytywania&) {
    return 0;
  }
  Pytanie pytanie;
  pytanie.N = &n;
  n.Uslugi.Potwierdzenie = &pytanie;
  n.BrakTransmisji = 0;

  std::string_view wejscie(reinterpret_cast<const char*>(dane), rozmiar);
  int polecen = 0;
  while (!wejscie.empty() && polecen++ < 200) {
    const size_t koniec = wejscie.find('\n');
    std::string_view linia = wejscie.substr(0, koniec);
    wejscie = koniec == std::string_view::npos ? std::string_view{} : wejscie.substr(koniec + 1);
    if (linia.empty()) continue;
    const uint8_t sterowanie = uint8_t(linia[0]);
    const std::string tekst(linia.substr(1));
    const auto zrodlo = TZrodloPolecenia((sterowanie & 0x0f) % 9);
    n.BrakTransmisji = (sterowanie & 0x80) ? 1 : 0;
    if (sterowanie & 0x40) pytanie.Wtracone = tekst;
    // The check has no effect: nothing recorded, shown, queued or asked.
    const auto slad = [&] {
      return std::make_tuple(n.memLogInfo.size(), n.memLogRoz.size(), n.TekstStatusu,
                             n.PrzebiegiOczekujace.size(), pytanie.Licznik);
    };
    const auto przed = slad();
    SprawdzPolecenie(n, tekst);
    if (slad() != przed) __builtin_trap();
    WykonajPolecenie(n, tekst, zrodlo == TZrodloPolecenia::KolejkaPrzebiegow, zrodlo);
  }
  return 0;
}
