// Writes a synthetic station of at least the given number of sections to standard output:
//   generuj_stacje SECTIONS [PATTERN.kvx]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/generator_stacji.h"
#include "common/vu_liczby.h"

int main(int argc, char** argv) {
  int32_t odcinki = 0;
  if (argc < 2 || !VUStrToInt32(argv[1], odcinki) || odcinki <= 0) {
    std::cerr << "użycie: generuj_stacje LICZBA_ODCINKÓW [WZORZEC.kvx]\n";
    return 2;
  }
  const std::string sciezka = argc > 2 ? argv[2] : std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx";
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) {
    std::cerr << "nie można otworzyć " << sciezka << "\n";
    return 1;
  }
  std::stringstream wzorzec;
  wzorzec << plik.rdbuf();
  const std::string w = wzorzec.str();
  std::cout << GenerujStacje(w, KopieDlaOdcinkow(w, odcinki));
  return std::cout ? 0 : 1;
}
