#include "panel/symbole_rys.h"

#include <array>
#include <vector>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"

namespace {

// One stroke of a symbol, in base units from the cell's top left corner.
enum class TRodzajKreski : uint8_t {
  Obrys,     // rectangle outline, no fill
  Wypelnij,  // rectangle filled grey
  Linia,     // 1 px line
  Trzon,     // 2 px line that widens with the zoom (the stem of a controlled buffer stop)
  Czerwona,  // red line (the bar across the lightning)
};

struct TKreska {
  TRodzajKreski Rodzaj;
  int8_t X1, Y1, X2, Y2;
};

using K = TRodzajKreski;
using TKsztalt = std::vector<TKreska>;

template <TRodzajKreski R>
constexpr TKreska Kreska(int8_t x1, int8_t y1, int8_t x2, int8_t y2) {
  return {R, x1, y1, x2, y2};
}
constexpr auto O = Kreska<K::Obrys>;
constexpr auto W = Kreska<K::Wypelnij>;
constexpr auto L = Kreska<K::Linia>;
constexpr auto T = Kreska<K::Trzon>;
constexpr auto C = Kreska<K::Czerwona>;

struct TSymbol {
  int32_t Typ;
  TKsztalt Kreski;
};

// Every kind with a shape; the outlines come before the fills and the stems after the brackets.
const TSymbol Symbole[] = {
    {1, {O(0, 1, 16, 15), O(2, 3, 14, 13), W(4, 5, 12, 7), W(7, 8, 9, 10)}},   // signal box, desk at the top
    {2, {O(0, 1, 16, 15), O(2, 3, 14, 13), W(4, 9, 12, 11), W(7, 6, 9, 8)}},   // desk at the bottom
    {3, {O(1, 0, 15, 16), O(3, 2, 13, 14), W(9, 4, 11, 12), W(6, 7, 8, 9)}},   // desk on the right
    {4, {O(1, 0, 15, 16), O(3, 2, 13, 14), W(5, 4, 7, 12), W(8, 7, 10, 9)}},   // desk on the left
    {5, {O(2, 2, 14, 14), W(7, 7, 9, 9)}},                                     // other post
    {6, {O(0, 1, 16, 15)}},                                                    // building, horizontal
    {7, {O(1, 0, 15, 16)}},                                                    // building, vertical
    // Platforms along the track, island (10-12), below (13-15) and above it (16-18).
    {10, {L(0, 1, 16, 1), L(0, 3, 16, 3), L(0, 12, 16, 12), L(0, 14, 16, 14), L(0, 1, 0, 14)}},
    {11, {L(0, 1, 16, 1), L(0, 3, 16, 3), L(0, 12, 16, 12), L(0, 14, 16, 14)}},
    {12, {L(0, 1, 16, 1), L(0, 3, 16, 3), L(0, 12, 16, 12), L(0, 14, 16, 14), L(16, 1, 16, 14)}},
    {13, {L(0, 1, 16, 1), L(0, 3, 16, 3), L(0, 1, 0, 16)}},
    {14, {L(0, 1, 16, 1), L(0, 3, 16, 3)}},
    {15, {L(0, 1, 16, 1), L(0, 3, 16, 3), L(16, 1, 16, 16)}},
    {16, {L(0, 12, 16, 12), L(0, 14, 16, 14), L(0, 0, 0, 14)}},
    {17, {L(0, 12, 16, 12), L(0, 14, 16, 14)}},
    {18, {L(0, 12, 16, 12), L(0, 14, 16, 14), L(16, 0, 16, 14)}},
    // Platforms beside a vertical track, island (20-22), left (23-25) and right of it (26-28).
    {20, {L(1, 0, 1, 16), L(3, 0, 3, 16), L(12, 0, 12, 16), L(14, 0, 14, 16), L(1, 0, 14, 0)}},
    {21, {L(1, 0, 1, 16), L(3, 0, 3, 16), L(12, 0, 12, 16), L(14, 0, 14, 16)}},
    {22, {L(1, 0, 1, 16), L(3, 0, 3, 16), L(12, 0, 12, 16), L(14, 0, 14, 16), L(1, 16, 14, 16)}},
    {23, {L(12, 0, 12, 16), L(14, 0, 14, 16), L(0, 0, 14, 0)}},
    {24, {L(12, 0, 12, 16), L(14, 0, 14, 16)}},
    {25, {L(12, 0, 12, 16), L(14, 0, 14, 16), L(0, 16, 14, 16)}},
    {26, {L(1, 0, 1, 16), L(3, 0, 3, 16), L(1, 0, 16, 0)}},
    {27, {L(1, 0, 1, 16), L(3, 0, 3, 16)}},
    {28, {L(1, 0, 1, 16), L(3, 0, 3, 16), L(1, 16, 16, 16)}},
    // Buffer stops, controlled (30-33, the stem widens with the zoom) and not controlled (34-37).
    {30, {L(12, 3, 7, 3), L(7, 3, 7, 12), L(7, 12, 12, 12), T(8, 8, 16, 8)}},
    {31, {L(3, 3, 8, 3), L(8, 3, 8, 12), L(8, 12, 3, 12), T(0, 8, 8, 8)}},
    {32, {L(3, 12, 3, 7), L(3, 7, 12, 7), L(12, 7, 12, 12), T(8, 8, 8, 16)}},
    {33, {L(3, 3, 3, 8), L(3, 8, 12, 8), L(12, 8, 12, 3), T(8, 0, 8, 8)}},
    {34, {L(8, 8, 16, 8), L(12, 4, 7, 4), L(7, 4, 7, 12), L(7, 12, 12, 12)}},
    {35, {L(0, 8, 8, 8), L(3, 4, 8, 4), L(8, 4, 8, 12), L(8, 12, 3, 12)}},
    {36, {L(8, 8, 8, 16), L(4, 12, 4, 7), L(4, 7, 12, 7), L(12, 7, 12, 12)}},
    {37, {L(8, 0, 8, 8), L(4, 3, 4, 8), L(4, 8, 12, 8), L(12, 8, 12, 3)}},
    // No electrification: a lightning arrow struck through in red.
    {38, {L(9, 5, 4, 10), L(4, 10, 10, 10), L(10, 10, 5, 15), L(5, 12, 5, 15), L(5, 15, 9, 15), C(3, 6, 12, 15)}},
};

// Kind number to its entry; null for the kinds that draw nothing.
const std::array<const TSymbol*, 39> IndeksSymboli = [] {
  std::array<const TSymbol*, 39> t{};
  for (const TSymbol& s : Symbole) t[s.Typ] = &s;
  return t;
}();

const TSymbol* ZnajdzSymbol(int32_t typ) {
  return typ >= 0 && typ < static_cast<int32_t>(IndeksSymboli.size()) ? IndeksSymboli[typ] : nullptr;
}

void RysujKreske(KontekstRysowania& k, float x, float y, const TKreska& r) {
  IPlotno& c = k.Plotno;
  const float x1 = x + r.X1, y1 = y + r.Y1, x2 = x + r.X2, y2 = y + r.Y2;
  switch (r.Rodzaj) {
    case K::Obrys:
      c.Pedzel.Przezroczysty = true;
      k.RysujProstokat(0, x1, y1, x2, y2);
      break;
    case K::Wypelnij:
      c.Pedzel = {KolorSzary, false};
      k.RysujProstokat(0, x1, y1, x2, y2);
      break;
    case K::Linia:
      k.RysujLinie(0, 0, 0, 0, 0, x1, y1, x2, y2, 0.0f);
      break;
    case K::Trzon:
      k.StalaGrubosc = false;
      c.Pioro.Grubosc = 2;
      k.RysujLinie(0, 0, 0, 0, 0, x1, y1, x2, y2, 0.0f);
      break;
    case K::Czerwona:
      c.Pioro.Kolor = KolorCzerwony;
      k.RysujLinie(0, 0, 0, 0, 0, x1, y1, x2, y2, 0.0f);
      c.Pioro.Kolor = KolorSzary;
      break;
  }
}

}  // namespace

bool SymbolMaKsztalt(int32_t typ) { return ZnajdzSymbol(typ) != nullptr; }

void RysujSymbole(Nastawnia& n, KontekstRysowania& k) {
  IPlotno& c = k.Plotno;
  for (const TObiekt& o : n.Obiekty) {
    if (!k.WidocznyPunkt(o.PozycjaX, o.PozycjaY)) continue;
    const TSymbol* s = ZnajdzSymbol(o.Typ);
    if (s == nullptr) continue;
    c.Pioro = {KolorSzary, 1};
    c.Pedzel = {KolorSzary, true};
    k.StalaGrubosc = true;
    const float x = 16.0f * o.PozycjaX, y = 16.0f * o.PozycjaY;
    for (const TKreska& r : s->Kreski) RysujKreske(k, x, y, r);
    k.StalaGrubosc = false;
    c.Pioro.Grubosc = 1;
    c.Pedzel.Przezroczysty = false;
  }
}
