// The example station Kolejowo loaded with the start-up services of the tests, its 50 ms steps taken by
// hand on a fake clock, and the operator's commands.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "tests/model/uslugi_testowe.h"

struct StacjaPrzykladowa {
  Nastawnia n;
  ZegarStartu zegar;
  DialogiStartu dialogi;

  void Wczytaj() {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Dialogi = &dialogi;
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    n.PierwszyTakt = 0;
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Takty += 50;
      Timer1Timer(n);
    }
  }
  bool Polecenie(const std::string& t) { return WykonajPolecenie(n, t, false, TZrodloPolecenia::Operator); }
};
