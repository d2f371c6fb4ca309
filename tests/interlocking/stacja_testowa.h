// Small stations built in code for the track-walk tests. Cells are grid cells; a section runs from
// point 1 to point 2 with side 1 and side 2 the cells just beyond its ends, a switch joins its common,
// plus and minus cells at its position, a signal stands between its approach and departure cells.
#pragma once

#include <string>

#include "model/nastawnia.h"

namespace stacja {

struct K {
  int32_t x, y;
};

inline int32_t Odcinek(Nastawnia& n, const std::string& it, K s1, K p1, K p2, K s2, int32_t v12 = 160,
                       int32_t v21 = 160) {
  TOdcinek o;
  o.NazwaIT = it;
  o.S1X = s1.x, o.S1Y = s1.y, o.P1X = p1.x, o.P1Y = p1.y;
  o.P2X = p2.x, o.P2Y = p2.y, o.S2X = s2.x, o.S2Y = s2.y;
  o.Vmax12 = v12, o.Vmax21 = v21;
  o.NumerPociagu.clear();  // free
  n.Odcinki.push_back(o);
  return int32_t(n.Odcinki.size()) - 1;
}

inline int32_t Zwrotnica(Nastawnia& n, const std::string& nazwa, const std::string& it, K poz, K wsp, K plus, K minus,
                         int32_t vplus = 100, int32_t vminus = 40) {
  TZwWk z;
  z.Nazwa = nazwa;
  z.NazwaIT = it;
  z.PozycjaX = poz.x, z.PozycjaY = poz.y;
  z.WspolnyX = wsp.x, z.WspolnyY = wsp.y;
  z.PlusX = plus.x, z.PlusY = plus.y;
  z.MinusX = minus.x, z.MinusY = minus.y;
  z.Vplus = vplus < 0 ? -vplus : vplus;
  z.PlusTylkoPoc = vplus < 0;
  z.Vminus = vminus < 0 ? -vminus : vminus;
  z.MinusTylkoPoc = vminus < 0;
  z.NumerPociagu.clear();
  n.ZwrotniceWk.push_back(z);
  return int32_t(n.ZwrotniceWk.size()) - 1;
}

// Flags as the layout writes them: "poc." "man." "koniec p." "koniec m."
struct Rola {
  bool startPoc = false, startMan = false, koniecPoc = false, koniecMan = false;
};
constexpr Rola Wszystko{true, true, true, true};
constexpr Rola Zaden{};

inline int32_t Sygnal(Nastawnia& n, const std::string& nazwa, K przed, K poz, K za, Rola r = Wszystko) {
  TSygn s;
  s.Nazwa = nazwa;
  s.PrzedX = przed.x, s.PrzedY = przed.y, s.PozycjaX = poz.x, s.PozycjaY = poz.y, s.ZaX = za.x, s.ZaY = za.y;
  s.StartPoc = r.startPoc, s.StartMan = r.startMan, s.KoniecPoc = r.koniecPoc, s.KoniecMan = r.koniecMan;
  n.Sygnaly.push_back(s);
  return int32_t(n.Sygnaly.size()) - 1;
}

}  // namespace stacja
