// What the two fuzz targets of the simulator link share: the example station loaded afresh, a
// transport that takes everything, a fixed random source and the step's held queues run down.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "common/uslugi.h"
#include "link/generator_meldunkow.h"
#include "link/meldunki.h"
#include "link/rozkazy.h"
#include "link/transport.h"
#include "model/kolejka_statusu.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace fuzz_lacza {

struct Transport : ITransportLacza {
  bool WyslijLinie(const std::string&) override { return true; }
  bool WyslijRekord(uint32_t, const std::string&) override { return true; }
  void Rozlacz() override {}
};

struct Losowe : ILosowe {
  int32_t licznik = 0;
  int32_t Random(int32_t zakres) override { return zakres > 0 ? (licznik += 37) % zakres : 0; }
};

struct Zegar : IZegar {
  uint32_t tick = 0;
  uint32_t GetTickCount() override { return tick += 7; }
  TCzasLokalny Teraz() override { return {}; }
};

inline const std::string& Stacja() {
  static const std::string tekst = [] {
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(plik), {});
  }();
  return tekst;
}

// A loaded station whose link mode and state come from one control byte.
struct Rdzen {
  Nastawnia n;
  Transport transport;
  Losowe losowe;
  Zegar zegar;
  bool wczytana = false;

  explicit Rdzen(uint8_t sterowanie) {
    try {
      WczytajPulpitZTekstu(n, Stacja());
      wczytana = true;
    } catch (const EBladWczytywania&) {
      return;
    }
    n.Transport = &transport;
    n.Uslugi.Losowe = &losowe;
    n.Uslugi.Zegar = &zegar;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    const uint8_t tryb = sterowanie & 3;
    n.TrybLacza.TD2TCP = tryb == 0;
    n.TrybLacza.MaszynaWM = tryb == 1;
    n.TrybLacza.MaszynaTCP = tryb == 2;
    n.BrakTransmisji = (sterowanie & 4) ? 1 : 0;
    n.OczekiwanieNaTD2 = (sterowanie & 8) ? 1 : 0;
    n.GeneratorMeldunkow = (sterowanie & 16) ? 1 : 0;
  }

  // Ten steps' worth of the held reports, orders and generator answers.
  void Kroki() {
    for (int i = 0; i < 10; ++i) {
      OdliczOpoznioneMeldunki(n);
      OdliczOpoznioneRozkazy(n);
      OdliczMeldunkiGeneratora(n, 50);
    }
  }
};

}  // namespace fuzz_lacza
