// The shape of an SSP crossing's symbol (road line, end bars, end dots and the place of its label) in
// base units, without colours or state: the panel and the layout editor draw the same symbol, each in
// its own colours and with its own primitives.
#pragma once

#include <cstdint>
#include <functional>

#include "model/punkt.h"

// The label of a crossing stands over end 2 when end 1 lies lower, or else when end 1 lies left of it.
bool OpisPrzejazduPrzyKoncu2(int32_t k1x, int32_t k1y, int32_t k2x, int32_t k2y);

struct TOdcinekD {
  TPunktD A, B;
  friend bool operator==(const TOdcinekD&, const TOdcinekD&) = default;
};

struct TKsztaltSSP {
  double Kat = 0;            // direction from end 1 to end 2
  TOdcinekD Droga;           // the road line between the end-cell centres
  TOdcinekD Belka1, Belka2;  // 11 units across the road, half a unit outside each end's reference point
  TPunktD Kropka1, Kropka2;  // the end dots, the one at the label end nearer the road
  TPunktD Opis;              // the label's centre, in whole units, one cell above the label end
  bool OpisPrzyKoncu2 = false;
};

// The symbol of an SSP whose road runs from grid cell (k1x, k1y) to (k2x, k2y).
TKsztaltSSP KsztaltSSP(int32_t k1x, int32_t k1y, int32_t k2x, int32_t k2y);

// What draws each part of the symbol after its road line.
struct TCzesciSSP {
  std::function<void(const TOdcinekD&)> Belka;
  std::function<void(TPunktD)> Opis, Kropka;
};

// The parts after the road line in the order they are drawn: the label end's bar, the label, that
// end's dot, then the other end's bar and dot.
void RysujCzesciSSP(const TKsztaltSSP& s, const TCzesciSSP& rysuj);
