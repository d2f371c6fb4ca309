// Tables filled from the layout's extra entries, the tables derived after loading, and the
// delayed-message record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/vu_tablice.h"

// "wariant" (the default variant of a route) and "zakaz" (a forbidden route).
struct TPrzebieg {
  std::string SygnalPoczatkowy;
  std::string SygnalKoncowy;
  std::string Zwrotnica;
};

// A default through route given as a chain of element names.
struct TPrzebiegBZ {
  uint8_t Rodzaj = 0;              // 0 train ("przebBZ"), 1 shunting ("przebBZm")
  TVUArrayOfString Lancuch;
};

// An order replacement rule.
struct TZamienRozkaz {
  TVUArrayOfString Wzorce;
  TVUArrayOfString Zamiany;
};

// A named screen.
struct TObraz {
  int32_t X = 0, Y = 0;            // screen column and row
  std::string Nazwa;
  int32_t Szerokosc = 0, Wysokosc = 0;  // size in cells
  int32_t Skala = 0;               // cell size in px, 10..32
  uint8_t Jawny = 0;               // size and scale were given in the line
};

// The zoom the operator chose for one screen.
struct TPowiekszenieObrazu {
  int32_t X = 0, Y = 0;
  int32_t Skala = 0;
};

// The two switches of a double slip.
struct TRkpdOdg {
  int32_t ZwrotnicaAB = -1, ZwrotnicaCD = -1;
  uint8_t Plus40AB = 0, Plus40CD = 0;
};

// A neighbour of a track circuit element.
struct TITS {
  int32_t Indeks = -1;             // neighbouring element
  int32_t Koniec = 0;              // end code 1..4
  uint8_t Kierunek = 0;
};

// One element of a track circuit.
struct TOdcIT {
  int32_t Indeks = -1;             // defining element
  int32_t Rodzaj = 0;              // 0 section, 1 switch
  std::string NazwaIT;
  std::vector<TITS> Sasiedzi;
};

// A delayed report or order, and a report of the test-mode generator.
struct TKomunikatOp {
  std::string Tekst;
  int32_t Opoznienie = 0;          // remaining delay, ms
  uint32_t Pokolenie = 0;          // generator queue: the queue run it was created before
};
