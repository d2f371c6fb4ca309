/*
 * Paints the whole editor picture onto a canvas, straight from the model, at 16 pixels per cell.
 * Przerysuj first has PrzygotujRysowanie refresh the values kept in the model just for drawing,
 * then walks the object lists from back to front and hands what is in view to one drawing function
 * per kind. Those functions share a TRysunek, and through it the canvas's current pen, brush and
 * font, so a setting lasts until the next one changes it. Shapes are worked out in base units, 16
 * to a cell and counted from the grid's origin. The colour and visibility functions at the end
 * hold rules that the drawing functions rely on.
 */
#include "editor/rysowanie_edytora.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/klucz_nazwy.h"
#include "panel/kontekst_rysowania.h"
#include "panel/ksztalty_glowic.h"
#include "panel/ksztalty_przejazdow.h"
#include "panel/odcinki_rys.h"
#include "panel/plotno.h"
#include "panel/sygnaly_geometria.h"
#include "panel/teksty_rys.h"

namespace edytor {

namespace {

using namespace Paleta;

constexpr float Pi = std::numbers::pi_v<float>;

float F(int32_t v) { return static_cast<float>(v); }

// One paint: the canvas, the drawing context at 16 px per cell, and the view's origin in pixels.
struct TRysunek {
  TEdytor& e;
  // The pen, brush and font are the canvas's own state, and k draws on this same canvas with them.
  // Setting Pioro or Pedzel here therefore also decides how the next call through k looks.
  IPlotno& c;
  KontekstRysowania k;

  // The top left pixel of a grid cell of the view.
  int32_t PX(int32_t x) const { return ZaokraglijPiksel(16.0 * (static_cast<double>(x) - e.PoczatekObrazu.x)); }
  // The subtraction is done in double, so cells far from the origin cannot overflow an int32_t
  // before rounding. With the view starting at cell 10, cell 12 begins at pixel 32.
  int32_t PY(int32_t y) const { return ZaokraglijPiksel(16.0 * (static_cast<double>(y) - e.PoczatekObrazu.y)); }

  void Pioro(uint32_t kolor, int32_t grubosc, TStylPiora styl = TStylPiora::Ciagly) {
    c.Pioro.Kolor = kolor;
    c.Pioro.Grubosc = grubosc;
    c.Pioro.Styl = styl;
  }
  void Pedzel(uint32_t kolor) { c.Pedzel = {kolor, false}; }
  // Sets the transparency flag alone and keeps the colour. The next Pedzel call makes the brush
  // opaque again, which is why callers end with Pedzel(Tlo) after drawing an outline.
  void BezWypelnienia() { c.Pedzel.Przezroczysty = true; }
  void Czcionka(const char* nazwa, int32_t rozmiar, uint32_t kolor) { c.Czcionka = {nazwa, rozmiar, false, kolor}; }

  // A line in base units (one pixel each here), both end pixels drawn.
  void Linia(TWektor a, TWektor b) { k.RysujLinie(0, 0, 0, 0, 0, a.X, a.Y, b.X, b.Y, 0.0f); }
  // A plain line in pixels of a cell, its end pixel left out.
  void LiniaBezKonca(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // A line without length has no pixel left once its end is dropped. Without this return both
    // steps below would be 0 and a single dot would be drawn.
    if (x1 == x2 && y1 == y2) return;
    // The end is pulled back by the sign of the direction on each axis. From (0, 1) to (16, 1) the
    // step is (1, 0) and the line stops at 15, inside its cell; from (9, 5) to (4, 10) it stops at
    // (5, 9).
    const int32_t dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
    c.Linia(x0 + x1, y0 + y1, x0 + x2 - dx, y0 + y2 - dy);
  }
  // A polygon of base-unit points, filled with the brush.
  void Wielokat(const std::vector<TWektor>& punkty) {
    std::vector<TPunktCalk> p;
    // Corners are rounded to whole pixels before filling, so the fractional offsets of small
    // symbols decide which pixel a corner falls on.
    for (TWektor w : punkty) p.push_back(Calkowity(w));
    k.RysujWielokat(p, 0, true, 0.0f, 0);
  }
  // A text centred on a base-unit point; vertically by the given height, or by the text's own.
  void TekstWSrodku(const std::string& t, TWektor p, int32_t wysokosc = -1) {
    const TRozmiarTekstu r = c.RozmiarTekstu(t);
    if (wysokosc < 0) wysokosc = r.Wysokosc;
    // The point is in base units of the whole grid, so the view's origin is taken off here; PX and
    // PY are not involved. The size is measured with the current font, so Czcionka has to be
    // called first.
    c.Tekst(ZaokraglijPiksel(p.X - 16.0 * e.PoczatekObrazu.x) - r.Szerokosc / 2,
            ZaokraglijPiksel(p.Y - 16.0 * e.PoczatekObrazu.y) - wysokosc / 2, t);
  }
  // The cyan 2 px frame on a grid cell.
  void RamkaZaznaczenia(int32_t x, int32_t y) {
    // Leaves the pen cyan and 2 px wide and the brush on the background colour. Callers draw the
    // frame last, or set their own pen before drawing more.
    Pioro(Blekit, 2);
    BezWypelnienia();
    c.Prostokat(PX(x) + 1, PY(y) + 1, PX(x) + 16, PY(y) + 16);
    Pedzel(Tlo);
  }
  // A 1 px rectangle over a whole cell.
  void KwadratKomorki(int32_t x, int32_t y, TStylPiora styl) {
    Pioro(Blekit, 1, styl);
    BezWypelnienia();
    c.Prostokat(PX(x), PY(y), PX(x) + 16, PY(y) + 16);
    // Puts a solid pen back, so that a dotted style does not leak into what is drawn next.
    Pioro(Blekit, 1);
    Pedzel(Tlo);
  }
};

bool Widoczny(const TEdytor& e, int32_t x, int32_t y) { return PunktWidoczny(e, x, y); }

// Two centres half a pixel apart. Cell 2 covers pixels 32 to 47: Srodek gives 40, where track
// lines run, and Odniesienie gives 39.5, the exact middle of those sixteen pixels, around which
// symbols are built.
TWektor Srodek(int32_t x, int32_t y) { return {16.0f * F(x) + 8, 16.0f * F(y) + 8}; }
TWektor Odniesienie(int32_t x, int32_t y) { return {16.0f * F(x) + 7.5f, 16.0f * F(y) + 7.5f}; }

bool KluczZajetego(const TEdytor& e, const std::string& nazwaIT) {
  // With no section marked as occupied the answer is no before names are compared. Otherwise the
  // two names are matched under the project's own RozrWielZn setting.
  return !e.ZajetyOdcinek.empty() && TenSamKlucz(e.ZajetyOdcinek, nazwaIT, e.Ustawienia.RozrWielZn);
}

// The key is made with a fixed false, so unlike KluczZajetego the result does not depend on the
// project's settings.
bool ToCt(const std::string& nazwa) { return KluczNazwy(nazwa, false) == "ct"; }

// ---- Graphic symbols ---------------------------------------------------------------------------

struct TKsztalt {
  // The drawing code tells just 'r' and 'R' apart from the rest: 'l', 'p' and 'q' go through the
  // same line call. A path stays unbroken because the end pixel one piece leaves out is the first
  // pixel of the next: in code 30 the piece from 11 to 7 stops at 8, and the next one starts at 7.
  char Rodzaj;  // 'r' rectangle, 'l' line, 'p' path start, 'q' path continued, 'R' red line
  int8_t X1, Y1, X2, Y2;
};

// Coordinates may reach 16, one past the last pixel of the cell; for lines that end is left out
// again when drawn.
struct TGrafika {
  uint8_t Typ;
  std::vector<TKsztalt> Ksztalty;
};

// The shapes of each graphic code, in pixels from the cell's top left corner.
const std::vector<TGrafika>& Grafiki() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<TGrafika> g = {
      {1, {{'r', 0, 1, 16, 15}, {'r', 2, 3, 14, 13}, {'r', 4, 5, 12, 7}, {'r', 7, 8, 9, 10}}},
      {2, {{'r', 0, 1, 16, 15}, {'r', 2, 3, 14, 13}, {'r', 4, 9, 12, 11}, {'r', 7, 6, 9, 8}}},
      {3, {{'r', 1, 0, 15, 16}, {'r', 3, 2, 13, 14}, {'r', 9, 4, 11, 12}, {'r', 6, 7, 8, 9}}},
      {4, {{'r', 1, 0, 15, 16}, {'r', 3, 2, 13, 14}, {'r', 5, 4, 7, 12}, {'r', 8, 7, 10, 9}}},
      {5, {{'r', 2, 2, 14, 14}, {'r', 7, 7, 9, 9}}},
      {6, {{'r', 0, 1, 16, 15}}},
      {7, {{'r', 1, 0, 15, 16}}},
      {10, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}, {'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}, {'l', 0, 1, 0, 15}}},
      {11, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}, {'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}}},
      {12, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}, {'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}, {'l', 15, 1, 15, 15}}},
      {13, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}, {'l', 0, 1, 0, 16}}},
      {14, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}}},
      {15, {{'l', 0, 1, 16, 1}, {'l', 0, 3, 16, 3}, {'l', 15, 1, 15, 16}}},
      {16, {{'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}, {'l', 0, 0, 0, 15}}},
      {17, {{'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}}},
      {18, {{'l', 0, 12, 16, 12}, {'l', 0, 14, 16, 14}, {'l', 15, 0, 15, 15}}},
      {20, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}, {'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}, {'l', 1, 0, 15, 0}}},
      {21, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}, {'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}}},
      {22, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}, {'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}, {'l', 1, 15, 15, 15}}},
      {23, {{'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}, {'l', 0, 0, 15, 0}}},
      {24, {{'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}}},
      {25, {{'l', 12, 0, 12, 16}, {'l', 14, 0, 14, 16}, {'l', 0, 15, 15, 15}}},
      {26, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}, {'l', 1, 0, 16, 0}}},
      {27, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}}},
      {28, {{'l', 1, 0, 1, 16}, {'l', 3, 0, 3, 16}, {'l', 1, 15, 16, 15}}},
      {30, {{'l', 8, 7, 16, 7}, {'l', 8, 8, 16, 8}, {'p', 11, 3, 7, 3}, {'q', 7, 3, 7, 12}, {'q', 7, 12, 12, 12}}},
      {31, {{'l', 0, 7, 8, 7}, {'l', 0, 8, 8, 8}, {'p', 4, 3, 8, 3}, {'q', 8, 3, 8, 12}, {'q', 8, 12, 3, 12}}},
      {32, {{'l', 7, 8, 7, 16}, {'l', 8, 8, 8, 16}, {'p', 3, 11, 3, 7}, {'q', 3, 7, 12, 7}, {'q', 12, 7, 12, 12}}},
      {33, {{'l', 7, 0, 7, 8}, {'l', 8, 0, 8, 8}, {'p', 3, 4, 3, 8}, {'q', 3, 8, 12, 8}, {'q', 12, 8, 12, 3}}},
      {34, {{'l', 8, 8, 16, 8}, {'p', 11, 4, 7, 4}, {'q', 7, 4, 7, 12}, {'q', 7, 12, 12, 12}}},
      {35, {{'l', 0, 8, 8, 8}, {'p', 4, 4, 8, 4}, {'q', 8, 4, 8, 12}, {'q', 8, 12, 3, 12}}},
      {36, {{'l', 8, 8, 8, 16}, {'p', 4, 11, 4, 7}, {'q', 4, 7, 12, 7}, {'q', 12, 7, 12, 12}}},
      {37, {{'l', 8, 0, 8, 8}, {'p', 4, 4, 4, 8}, {'q', 4, 8, 12, 8}, {'q', 12, 8, 12, 3}}},
      {38, {{'p', 9, 5, 4, 10}, {'q', 4, 10, 10, 10}, {'q', 10, 10, 5, 15}, {'p', 5, 12, 5, 15}, {'q', 5, 15, 9, 15},
            {'R', 3, 6, 12, 15}}},
  };
  return g;
}

// A type without an entry in the table draws nothing. That covers texts, whose type is 0: they
// pass through here harmlessly and get their picture from RysujTekst.
void RysujGrafike(TRysunek& r, const TObiekt& o) {
  for (const TGrafika& g : Grafiki()) {
    if (g.Typ != o.Typ) continue;
    const int32_t x0 = r.PX(o.PozycjaX), y0 = r.PY(o.PozycjaY);
    for (const TKsztalt& s : g.Ksztalty) {
      r.Pioro(s.Rodzaj == 'R' ? Czerwony : Szary, 1);
      if (s.Rodzaj == 'r') {
        r.BezWypelnienia();
        r.c.Prostokat(x0 + s.X1, y0 + s.Y1, x0 + s.X2, y0 + s.Y2);
      } else {
        r.LiniaBezKonca(x0, y0, s.X1, s.Y1, s.X2, s.Y2);
      }
    }
  }
  r.Pedzel(Tlo);
}

// ---- Crossings -------------------------------------------------------------------------------

void RysujZnacznikiKonca(TRysunek& r, TWektor E, float a) {
  // t runs along a and v across it. The two ticks are 7 px long at 135 degrees to either side of
  // a, so they lean backwards: with a pointing from this end into the road, they open away from
  // the crossing. Each starts half a pixel beyond E on the opposite side, so that the two cross at
  // the end point.
  const TWektor t = Jednostkowy(a), v = Jednostkowy(a + Pi / 2);
  r.Linia(E + 0.5f * t - 0.5f * v, E - 0.5f * t + 0.5f * v + 7.0f * Jednostkowy(a + 3 * Pi / 4));
  r.Linia(E + 0.5f * t + 0.5f * v, E - 0.5f * t - 0.5f * v + 7.0f * Jednostkowy(a - 3 * Pi / 4));
}

void RysujPrzejazd(TRysunek& r, const TPrzejazd& p) {
  r.Pioro(Purpura, 2);
  r.Pedzel(Tlo);
  const TWektor s1 = Srodek(p.Koniec1X, p.Koniec1Y), s2 = Srodek(p.Koniec2X, p.Koniec2Y);
  r.Linia(s1, s2);
  // The angle runs from end 1 to end 2. End 1 takes it as it is and end 2 takes it turned by half
  // a circle, so at both ends the ticks are given the direction towards the other end.
  const float a = std::atan2(s2.Y - s1.Y, s2.X - s1.X);
  const bool etykietaPrzy1 = !OpisPrzejazduPrzyKoncu2(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y);
  const TWektor e1 = Odniesienie(p.Koniec1X, p.Koniec1Y), e2 = Odniesienie(p.Koniec2X, p.Koniec2Y);
  const TWektor etykieta = etykietaPrzy1 ? e1 : e2;
  RysujZnacznikiKonca(r, etykietaPrzy1 ? e1 : e2, etykietaPrzy1 ? a : a + Pi);
  r.Czcionka("Small fonts", 6, Szary);  // the drawing's common font from the start of the picture
  // The label stands 16 px, one cell, above the end chosen by OpisPrzejazduPrzyKoncu2.
  r.TekstWSrodku(NazwaBezPrefiksu(p.Opis), {etykieta.X, etykieta.Y - 16});
  RysujZnacznikiKonca(r, etykietaPrzy1 ? e2 : e1, etykietaPrzy1 ? a + Pi : a);
  if (p.Zaznaczony) {
    r.RamkaZaznaczenia(p.Koniec1X, p.Koniec1Y);
    r.RamkaZaznaczenia(p.Koniec2X, p.Koniec2Y);
  }
}

TWektor W(TPunktD p) { return {static_cast<float>(p.X), static_cast<float>(p.Y)}; }

// An open SSP as the panel draws it without its sensor points, all grey: road, bars, dots and label.
void RysujPrzejazdSz(TRysunek& r, const TPrzejazdSz& p) {
  const TKsztaltSSP s = KsztaltSSP(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y);
  r.Pioro(Szary, 2);
  r.Pedzel(Tlo);
  r.Czcionka("Small fonts", 6, Szary);
  r.Linia(W(s.Droga.A), W(s.Droga.B));
  // The three callables draw the bars, the label and the dots, in that order. The last two both
  // take a bare point, so swapping them would not show in their signatures.
  RysujCzesciSSP(s, {[&](const TOdcinekD& b) { r.Linia(W(b.A), W(b.B)); },
                     [&](TPunktD q) { r.TekstWSrodku(NazwaBezPrefiksu(p.Opis), W(q)); },
                     [&](TPunktD q) {
                       // The dot's centre is rounded before the 1 px margin is added, so dots keep
                       // the same size wherever they fall.
                       const TPunktCalk d = Calkowity(W(q));
                       r.k.RysujProstokat(0, F(d.X - 1), F(d.Y - 1), F(d.X + 1), F(d.Y + 1));
                     }});
  if (p.Zaznaczony) {
    r.RamkaZaznaczenia(p.Koniec1X, p.Koniec1Y);
    r.RamkaZaznaczenia(p.Koniec2X, p.Koniec2Y);
  }
}

// ---- Sections --------------------------------------------------------------------------------

bool Blisko(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  // True for the same cell and for cells sharing a side. (5, 5) and (6, 5) are 1 apart and count
  // as near; (5, 5) and (6, 6) are 2 apart and do not. Working in double keeps distant coordinates
  // from overflowing.
  return std::fabs(static_cast<double>(ax) - bx) + std::fabs(static_cast<double>(ay) - by) < 2;
}

// The ends moved to the junction of a switch drawn with offsets, then the skew's bend (shared with the
// panel's sections).
TKawalkiOdcinka KawalkiOdcinka(const TEdytor& e, const TOdcinek& o, TWektor A, TWektor B) {
  // A and B arrive as the unshifted ends. They move only for a switch whose Rys fields are not all
  // zero, so PrzygotujRysowanie must have filled those fields for the current settings.
  TPunktJ a{A.X, A.Y}, b{B.X, B.Y};
  bool przesuniety1 = false, przesuniety2 = false;
  for (const TZwWk& z : e.ZwrotniceWk) {
    const TPunkt zero{};
    if (z.RysPozycja == zero && z.RysWspolny == zero && z.RysPlus == zero && z.RysMinus == zero) continue;
    auto doZwrotnicy = [&](int32_t sx, int32_t sy, int32_t px, int32_t py, TPunktJ& koniec) {
      // Both cells have to agree: the section's neighbour must be the switch itself, and the
      // section's own end cell must be one of its three legs. A section that merely passes close
      // by is left alone.
      if (sx != z.PozycjaX || sy != z.PozycjaY) return false;
      const std::pair<TPunkt, TPunkt> konce[] = {{{z.WspolnyX, z.WspolnyY}, z.RysWspolny},
                                                 {{z.PlusX, z.PlusY}, z.RysPlus},
                                                 {{z.MinusX, z.MinusY}, z.RysMinus}};
      for (const auto& [punkt, przes] : konce) {
        if (punkt.x != px || punkt.y != py) continue;
        // The same formula as SrodekNogi, so that the section meets the drawn leg exactly. For a
        // switch in column 10 with a leg in column 11 the plain junction is 8 * 21 + 8 = 176; a
        // leg offset of -8 halves to -4 and gives 172.
        koniec = {8 * (F(z.PozycjaX) + F(punkt.x)) + 8 + (F(z.RysPozycja.x) + F(przes.x)) / 2,
                  8 * (F(z.PozycjaY) + F(punkt.y)) + 8 + (F(z.RysPozycja.y) + F(przes.y)) / 2};
        return true;
      }
      return false;
    };
    // The call stands left of the || so that it runs even when an earlier switch has already moved
    // this end; the flag stays set, and the last matching switch decides the position.
    przesuniety1 = doZwrotnicy(o.S1X, o.S1Y, o.P1X, o.P1Y, a) || przesuniety1;
    przesuniety2 = doZwrotnicy(o.S2X, o.S2Y, o.P2X, o.P2Y, b) || przesuniety2;
  }
  return PodzielSkosem(a, b, o.Skos12, o.Skos13, o.S1Y == o.P1Y, o.S2Y == o.P2Y, przesuniety1, przesuniety2);
}

void RysujOdcinek(TRysunek& r, const TOdcinek& o) {
  r.Pioro(KolorOdcinka(r.e, o), o.NazwaIT.empty() ? 1 : 2);
  // The end lies on the border between the section's cell and its neighbour. With P1 in column 5
  // and S1 in column 4, x is 8 * 9 + 8 = 80, the left edge of cell 5. When the neighbour is not
  // adjacent, end 1 falls back to the left edge of its cell and end 2 to the right edge.
  TWektor A = Blisko(o.P1X, o.P1Y, o.S1X, o.S1Y)
                        ? TWektor{8.0f * (F(o.P1X) + F(o.S1X)) + 8, 8.0f * (F(o.P1Y) + F(o.S1Y)) + 8}
                        : TWektor{16.0f * F(o.P1X), 16.0f * F(o.P1Y) + 8};
  TWektor B = Blisko(o.P2X, o.P2Y, o.S2X, o.S2Y)
                        ? TWektor{8.0f * (F(o.P2X) + F(o.S2X)) + 8, 8.0f * (F(o.P2Y) + F(o.S2Y)) + 8}
                        : TWektor{16.0f * F(o.P2X) + 16, 16.0f * F(o.P2Y) + 8};
  // The name and the train-number field sit at the middle of the cell-border ends, as on the panel,
  // not of the ends moved to a shifted switch's junction.
  const TWektor m{std::nearbyint((A.X + B.X) / 2), std::nearbyint((A.Y + B.Y) / 2)};
  // The direction across the track, used to push the track name aside. A section drawn left to
  // right gives a quarter turn, and since the offset is subtracted below, the name lands 12 px
  // above it; one drawn right to left gets its name below.
  const float c = std::atan2(B.Y - A.Y, B.X - A.X) + Pi / 2;
  int32_t kawalki = 1;
  if (r.e.RysujSkosy) {
    const TKawalkiOdcinka k = KawalkiOdcinka(r.e, o, A, B);
    kawalki = k.Liczba;
    // A and B are overwritten with the outer ends actually drawn, so the bridge lines below follow
    // the moved ends. The middle m was taken before and is not affected.
    A = {k.A1.X, k.A1.Y};
    r.Linia(A, {k.B1.X, k.B1.Y});
    if (k.Liczba == 2) r.Linia({k.A2.X, k.A2.Y}, {k.B2.X, k.B2.Y});
    B = k.Liczba == 2 ? TWektor{k.B2.X, k.B2.Y} : TWektor{k.B1.X, k.B1.Y};
  } else {
    r.Linia(A, B);
  }
  // A bent section gets no bridge marks: they are laid along one straight line from A to B, which
  // would not follow two pieces.
  if (o.SkrzyzowanieDwupoziomowe && kawalki == 1) {
    // Two thin side lines with ticks turned away from the track, as the panel draws a bridge.
    const uint32_t kolor = r.c.Pioro.Kolor;
    r.Pioro(Szary, 1);
    TWektor a = A, b = B;
    if (b.Y < a.Y) a.X += 1, b.X += 1;
    a = a - TWektor{0.5f, 0.5f}, b = b - TWektor{0.5f, 0.5f};
    const TWektor u = Jednostkowy(std::atan2(b.Y - a.Y, b.X - a.X) - Pi / 2);
    for (TWektor n : {u, -1.0f * u}) {
      r.Linia(a + 5.5f * n, b + 5.5f * n);
      r.Linia(a + 5.5f * n, a + 10.5f * n);
      r.Linia(b + 5.5f * n, b + 10.5f * n);
    }
    r.Pioro(kolor, 2);
  }
  r.Pioro(r.c.Pioro.Kolor, 2);
  if (r.e.PokazNumeryTorow && !o.NazwaToru.empty()) {
    const TWektor os = o.NumerNaOsi ? TWektor{} : TWektor{std::nearbyint(12 * std::cos(c)), std::nearbyint(12 * std::sin(c))};
    r.Pedzel(Tlo);
    r.Czcionka("Verdana", 7, Szary);
    r.TekstWSrodku(NazwaBezPrefiksu(o.NazwaToru), {m.X - os.X, m.Y - os.Y - 1});
  }
  // Three conditions must hold: the section has a NazwaIT, it asks for the field itself, and the
  // view shows train numbers. The zeros merely show where the field sits and how much room it
  // takes.
  if (!o.NazwaIT.empty() && o.PokazNumerPociagu && r.e.PokazNumeryPociagow) {
    r.Pedzel(Czerwony);
    r.Czcionka("Verdana", 7, Bialy);
    r.TekstWSrodku("000000", {m.X, m.Y - 1});
    r.Pedzel(Tlo);
  }
  if (o.Zaznaczony) {
    r.Pioro(Blekit, 2);
    r.BezWypelnienia();
    // The ends may lie in either order, so the frame is built from the smaller and larger pixel on
    // each axis and encloses both end cells.
    const int32_t l = std::min(r.PX(o.P1X), r.PX(o.P2X)), t = std::min(r.PY(o.P1Y), r.PY(o.P2Y));
    const int32_t p = std::max(r.PX(o.P1X), r.PX(o.P2X)), d = std::max(r.PY(o.P1Y), r.PY(o.P2Y));
    r.c.Prostokat(l + 1, t + 1, p + 16, d + 16);
    r.Pioro(Blekit, 1);
    // The small circle sits on P1 alone, which tells the first end from the second.
    r.c.Elipsa(r.PX(o.P1X) + 8 - 3, r.PY(o.P1Y) + 8 - 3, r.PX(o.P1X) + 8 + 3, r.PY(o.P1Y) + 8 + 3);
    r.KwadratKomorki(o.S1X, o.S1Y, TStylPiora::Kropki);
    r.KwadratKomorki(o.S2X, o.S2Y, TStylPiora::Kropki);
  }
  // The side points have their own selection flags and are marked even when the section itself is
  // not selected. Being drawn later, the solid square covers the dotted one.
  if (o.ZaznaczonyS1) r.KwadratKomorki(o.S1X, o.S1Y, TStylPiora::Ciagly);
  if (o.ZaznaczonyS2) r.KwadratKomorki(o.S2X, o.S2Y, TStylPiora::Ciagly);
}

// ---- Line-block symbols -------------------------------------------------------------------------

bool ZParaTD2(const TEdytor& e, const TBLin& b) {
  // Looks for a symbol whose name ends in "/1" or "/2" and which b names as its partner, with or
  // without that ending. A NazwaDrugiego of "X" is met by "X/1" and by "X/2", and one of "X/1" by
  // "X/1" itself.
  for (const TBLin& j : e.BLinie) {
    if ((j.Nazwa.ends_with("/1") || j.Nazwa.ends_with("/2")) &&
        (j.Nazwa == b.NazwaDrugiego || j.Nazwa == b.NazwaDrugiego + "/1" || j.Nazwa == b.NazwaDrugiego + "/2")) {
      return true;
    }
  }
  return false;
}

void RysujBlokade(TRysunek& r, const TBLin& b) {
  const TWektor C{16.0f * F(b.PozycjaX) + 7, 16.0f * F(b.PozycjaY) + 7};
  // Orientacja counts quarter turns. The y axis points down, so the minus sign makes them run
  // counter-clockwise on screen: 0 points right and 1 points up.
  float a = -F(b.Orientacja % 4) * Pi / 2;
  TWektor t = Jednostkowy(a), n = Jednostkowy(a - Pi / 2);
  const TWektor j{1, 1};
  // A background plate of 26 by 8 units along the symbol covers the track beneath, which Przerysuj
  // has already drawn by now.
  r.Pioro(Tlo, 1);
  r.Pedzel(Tlo);
  r.k.RysujProstokat(0, (C + j - 13.0f * t - 4.0f * n).X, (C + j - 13.0f * t - 4.0f * n).Y,
                     (C + j + 13.0f * t + 4.0f * n).X, (C + j + 13.0f * t + 4.0f * n).Y);
  const bool para = ZParaTD2(r.e, b);
  if (b.StanPoczatkowy != 0) {
    const uint32_t kolor = para ? CiemnyZolty : Zolty;
    r.Pioro(kolor, 1);
    r.Pedzel(kolor);
    // State 2 is the same single arrow turned by half a circle. A state of 0 takes the other
    // branch and gets an arrow with a head at both ends.
    if (b.StanPoczatkowy == 2) a += Pi;
    t = Jednostkowy(a), n = Jednostkowy(a - Pi / 2);
    r.Wielokat({C + 5.0f * t + 2.0f * n, C + 5.0f * t + 5.0f * n, C + 10.0f * t, C + 5.0f * t - 5.0f * n,
                C + 5.0f * t - 2.0f * n, C - 8.0f * t - 2.0f * n, C - 8.0f * t + 2.0f * n});
  } else {
    const uint32_t kolor = para ? CiemnySzary : Szary;
    r.Pioro(kolor, 1);
    r.Pedzel(kolor);
    r.Wielokat({C + 5.0f * t + 2.0f * n, C + 5.0f * t + 5.0f * n, C + 10.0f * t, C + 5.0f * t - 5.0f * n,
                C + 5.0f * t - 2.0f * n, C - 5.0f * t - 2.0f * n, C - 5.0f * t - 5.0f * n, C - 10.0f * t,
                C - 5.0f * t + 5.0f * n, C - 5.0f * t + 2.0f * n});
  }
  if (b.Zaznaczony) {
    // The angle may have been turned for state 2, so it is worked out afresh; the frame depends on
    // the orientation alone.
    a = -F(b.Orientacja % 4) * Pi / 2;
    t = Jednostkowy(a), n = Jednostkowy(a - Pi / 2);
    r.Pioro(Blekit, 2);
    r.BezWypelnienia();
    const TWektor p1 = C + j - 14.0f * t - 8.0f * n, p2 = C + j + 14.0f * t + 8.0f * n;
    r.k.RysujProstokat(0, std::min(p1.X, p2.X), std::min(p1.Y, p2.Y), std::max(p1.X, p2.X), std::max(p1.Y, p2.Y));
  }
  float kb = -F(b.Orientacja % 4) * Pi / 2;
  // Chooses the side for the name. With orientation 0 and state 0 nothing is added and the name
  // falls 16 px below the symbol; state 2 adds half a turn and puts it above. OpisPoDrugiejStronie
  // then swaps whichever side came out.
  if ((b.Orientacja % 2 == 0) == (b.StanPoczatkowy == 2)) kb += Pi;
  if (b.OpisPoDrugiejStronie) kb += Pi;
  r.Pedzel(Tlo);
  r.Czcionka("Verdana", 7, Szary);
  // Every block name sits at the same height whatever letters it holds: centred on the height of "A".
  r.TekstWSrodku(NazwaBezPrefiksu(b.Nazwa), C - 16.0f * Jednostkowy(kb - Pi / 2), r.c.RozmiarTekstu("A").Wysokosc);
}

// ---- Switches --------------------------------------------------------------------------------

TWektor SrodekNogi(const TZwWk& z, int32_t x, int32_t y, TPunkt rys) {
  // The midpoint between the switch's cell and a leg's cell, plus the mean of their two drawing
  // offsets. A shift of 6 given to both moves the junction by the full 6, while an offset on the
  // leg alone moves it by half.
  return {8 * (F(z.PozycjaX) + F(x)) + 8 + (F(z.RysPozycja.x) + F(rys.x)) / 2,
          8 * (F(z.PozycjaY) + F(y)) + 8 + (F(z.RysPozycja.y) + F(rys.y)) / 2};
}

void RysujZwrotnice(TRysunek& r, const TZwWk& z) {
  const TEdytor& e = r.e;
  // True when the switch has a skew or shift that the present view leaves out; the light green
  // colour then hints at it.
  const bool szeroki = !e.RysujSkosy && (z.Skos12 || z.Skos13 || !(z.PrzesunieciePozycji == TPunkt{}));
  r.Pioro(KolorZwrotnicy(e, z), z.NazwaIT.empty() ? 1 : 2);
  const TWektor mW = SrodekNogi(z, z.WspolnyX, z.WspolnyY, z.RysWspolny);
  const TWektor mP = SrodekNogi(z, z.PlusX, z.PlusY, z.RysPlus);
  const TWektor mM = SrodekNogi(z, z.MinusX, z.MinusY, z.RysMinus);
  if (z.Vplus != 0 && z.Vminus != 0) {
    r.Linia(mW, mP);
    if (z.NazwaIT.empty()) {
      r.Linia(mW, mM);
    } else {
      r.Pioro(szeroki ? JasnaZielen : Szary, 2);
      // With a NazwaIT the minus leg is reduced to its last quarter, next to the junction. From x
      // 160 to 176 that is 172 to 176, so the drawn way runs unbroken through the plus leg.
      r.Linia({(mW.X + 3 * mM.X) / 4, (mW.Y + 3 * mM.Y) / 4}, mM);
    }
  } else {
    // A derailer: the track leg T (the one with a speed) and the other leg O, as the panel draws it.
    const bool naMinusie = z.Vplus == 0;
    const TPunkt T = naMinusie ? TPunkt{z.MinusX, z.MinusY} : TPunkt{z.PlusX, z.PlusY};
    const TPunkt O = naMinusie ? TPunkt{z.PlusX, z.PlusY} : TPunkt{z.MinusX, z.MinusY};
    r.Linia({8 * (F(z.PozycjaX) + F(z.WspolnyX)) + 8, 8 * (F(z.PozycjaY) + F(z.WspolnyY)) + 8},
            {8 * (F(z.PozycjaX) + F(T.x)) + 8, 8 * (F(z.PozycjaY) + F(T.y)) + 8});
    // The middle of the drawn track, shifted by half a pixel like Odniesienie. For a straight run
    // through columns 9, 10 and 11 it is 4 * 40 + 7.5 = 167.5, the centre of cell 10.
    const TWektor C{4 * (2 * F(z.PozycjaX) + F(z.WspolnyX) + F(T.x)) + 7.5f,
                    4 * (2 * F(z.PozycjaY) + F(z.WspolnyY) + F(T.y)) + 7.5f};
    float a = std::atan2(F(z.WspolnyY) - F(T.y), F(z.WspolnyX) - F(T.x));
    const TWektor o = Srodek(O.x, O.y);
    auto odl = [](TWektor p, TWektor q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    // Compares a step to either side of the track with the centre of the other leg and turns the
    // angle if needed, so that n points towards that leg. The bar beside the track and the name
    // both depend on this.
    if (odl(C + Jednostkowy(a - Pi / 2), o) > odl(C - Jednostkowy(a - Pi / 2), o)) a += Pi;
    const TWektor t = Jednostkowy(a), n = Jednostkowy(a - Pi / 2);
    r.Pioro(r.c.Pioro.Kolor, 1);
    r.Pedzel(r.c.Pioro.Kolor);
    // With the track on the minus leg the mark is a thin bar across the rail; otherwise it is a
    // bar along the rail, about 4 px away on the side of the other leg.
    if (naMinusie) {
      r.Wielokat({C + 4.5f * n + 0.5f * t, C + 4.5f * n - 0.5f * t, C - 4.5f * n - 0.5f * t, C - 4.5f * n + 0.5f * t});
    } else {
      r.Wielokat({C + 4.7f * n + 4.5f * t, C + 4.7f * n - 4.5f * t, C + 3.3f * n - 4.5f * t, C + 3.3f * n + 4.5f * t});
    }
    if (e.PokazNumeryZw) {
      const float b = z.OpisPoDrugiejStronie ? a + Pi : a;
      r.Pedzel(Tlo);
      r.Czcionka("Small fonts", 6, Szary);
      const TPunktCalk q = Calkowity(C + 12.0f * Jednostkowy(b - Pi / 2));
      r.TekstWSrodku(NazwaBezPrefiksu(z.Nazwa), {F(q.X), F(q.Y)});
      r.Pedzel(Tlo);
    }
    if (z.Zaznaczony) r.RamkaZaznaczenia(z.PozycjaX, z.PozycjaY);
    return;
  }
  if (e.PokazNumeryZw) {
    TPunkt blizszy{z.PlusX, z.PlusY}, dalszy{z.MinusX, z.MinusY};
    // Swapping the legs moves the name to the other branch, because both its anchor and the side
    // it avoids are derived from this pair.
    if (z.OpisPoDrugiejStronie) std::swap(blizszy, dalszy);
    const TWektor C{4 * (2 * F(z.PozycjaX) + F(z.WspolnyX) + F(blizszy.x)) + 8,
                    4 * (2 * F(z.PozycjaY) + F(z.WspolnyY) + F(blizszy.y)) + 8};
    const float a = std::atan2(F(z.WspolnyY) - F(blizszy.y), F(z.WspolnyX) - F(blizszy.x));
    const TWektor daleko = Srodek(dalszy.x, dalszy.y);
    const TWektor u1 = Jednostkowy(a + Pi / 2), u2 = Jednostkowy(a - Pi / 2);
    auto odl = [](TWektor p, TWektor q) { return std::hypot(p.X - q.X, p.Y - q.Y); };
    // Of the two directions across the nearer leg, takes the one leading away from the farther
    // leg, so the name does not land between the branches.
    const TWektor u = odl(C + u2, daleko) > odl(C + u1, daleko) ? u2 : u1;
    // The name follows the symbol: shifted only while the shift is drawn.
    const TWektor o{F(z.RysPozycja.x), F(z.RysPozycja.y)};
    r.Pedzel(Tlo);
    r.Czcionka("Small fonts", 6, Szary);
    r.TekstWSrodku(NazwaBezPrefiksu(z.Nazwa), C + o + 8.0f * u);
  }
  if (z.Zaznaczony) r.RamkaZaznaczenia(z.PozycjaX, z.PozycjaY);
}

// ---- Sensors ---------------------------------------------------------------------------------

void RysujCzujnik(TRysunek& r, const TCzujnik& c) {
  r.Pioro(Szary, 2);
  r.Pedzel(Szary);
  r.Linia({8 * (F(c.PozycjaX) + F(c.S1X)) + 8, 8 * (F(c.PozycjaY) + F(c.S1Y)) + 8},
          {8 * (F(c.PozycjaX) + F(c.S2X)) + 8, 8 * (F(c.PozycjaY) + F(c.S2Y)) + 8});
  r.Pioro(Szary, 1);
  const TWektor P = Odniesienie(c.PozycjaX, c.PozycjaY);
  const float a = std::atan2(F(c.S2Y) - F(c.S1Y), F(c.S2X) - F(c.S1X));
  // The side of the mark follows from the order of S1 and S2: with S1 on the left it hangs below
  // the track, and exchanging the two puts the mark and the name above.
  const TWektor m = Jednostkowy(a + Pi / 2);
  r.Wielokat({P + 2.0f * m + 0.8f * Jednostkowy(a + Pi / 4), P + 2.0f * m + 0.8f * Jednostkowy(a + 3 * Pi / 4),
              P + 2.0f * m + 5.0f * Jednostkowy(a + 3 * Pi / 4), P + 2.0f * m + 5.0f * Jednostkowy(a + Pi / 4)});
  if (r.e.PokazNumeryCzujnikow) {
    r.Pedzel(Tlo);
    r.Czcionka("Small fonts", 6, Szary);
    r.TekstWSrodku(NazwaBezPrefiksu(c.Nazwa), P + 13.0f * m);
  }
  if (c.Zaznaczony) r.RamkaZaznaczenia(c.PozycjaX, c.PozycjaY);
}

// ---- Signals and repeaters -------------------------------------------------------------------------

TCechyGlowicy Cechy(const TSygn& s) {
  // The values are positional. NaprzeciwKonca is worked out by PrzygotujRysowanie, so it has to
  // run before heads are chosen.
  return {s.StartPoc, s.StartMan, s.Zastepczy, s.KoniecPoc, s.KoniecMan, s.NaprzeciwKonca};
}

// StartMan and KoniecMan do not count here. A signal with nothing but those is drawn with a blue
// name, and its name can be hidden through PokazNumeryTm.
bool PociagowyEdytora(const TSygn& s) { return s.StartPoc || s.KoniecPoc || s.Zastepczy || s.ToSp; }

std::string NazwaSygnalu(const std::string& nazwa) {
  std::string n = NazwaBezPrefiksu(nazwa);
  // Tested after the prefix is gone, so a name left as "Tm5" is shown as "5". RysujSygnal still
  // looks for "Tm" in the longer form to choose the font.
  if (n.starts_with("Tm")) n.erase(0, 2);
  return n;
}

void RysujGlowice(TRysunek& r, const TSygn& s, TWektor P, float kat, bool pogladowy) {
  const TUstawienia& u = r.e.Ustawienia;
  const bool sbl = s.Typ == 2 || s.Typ == 3;
  TRodzajGlowicy rodzaj = RodzajGlowicy(Cechy(s), u.SymbSygnKPIe104, u.SymbSygnKMIe104);
  if (rodzaj == TRodzajGlowicy::K5a && sbl) rodzaj = TRodzajGlowicy::K5c;
  // A block signal's end mark is dark whether or not an APO symbol names it; only its start wedge
  // (K2) tells the APO signals apart.
  const uint32_t kolor = sbl && !pogladowy ? CiemnySzary : Szary;
  r.Pioro(Szary, 1);
  r.Pedzel(Szary);
  // Types 2 and 3 without SygnalAPO get a small wedge of their own in place of the shared K2
  // shape, and nothing further is drawn for them.
  if (rodzaj == TRodzajGlowicy::K2 && sbl && !s.SygnalAPO) {
    r.Pioro(pogladowy ? Szary : CiemnySzary, 1);
    r.Pedzel(pogladowy ? Szary : CiemnySzary);
    const TWektor t = Jednostkowy(kat), n = Jednostkowy(kat - Pi / 2);
    r.Wielokat({P - 1.5f * t + 4.5f * n, P - 1.5f * t - 4.5f * n, P + 2.5f * t - 0.5f * n, P + 2.5f * t + 0.5f * n});
    return;
  }
  if (rodzaj == TRodzajGlowicy::K1 && u.SymbSygnX2 && Poziomy(kat)) {
    // A stretched K1 reaches into the next cells: a plate of its own size clears what lies under it.
    r.Pioro(Tlo, 1);
    r.Pedzel(Tlo);
    r.k.RysujProstokat(0, P.X - 14, P.Y - 7, P.X + 14, P.Y + 7);
    r.Pioro(Szary, 1);
    r.Pedzel(Szary);
  }
  // The head otherwise keeps the plain grey set above; K5c is the one shared shape that takes the
  // darker colour.
  if (rodzaj == TRodzajGlowicy::K5c) {
    r.Pioro(kolor, 1);
    r.Pedzel(kolor);
  }
  RysujKsztaltGlowicy(r.k, rodzaj, u.SymbSygnX2, P.X, P.Y, kat, [&] {
    r.Pioro(Szary, 2);
    r.Linia({8 * (F(s.PozycjaX) + F(s.PrzedX)) + 8, 8 * (F(s.PozycjaY) + F(s.PrzedY)) + 8},
            {8 * (F(s.PozycjaX) + F(s.ZaX)) + 8, 8 * (F(s.PozycjaY) + F(s.ZaY)) + 8});
  });
}

void RysujSygnal(TRysunek& r, const TSygn& s) {
  const TWektor P = Odniesienie(s.PozycjaX, s.PozycjaY);
  const float kat = KierunekElementu(s.PrzedX, s.PrzedY, s.ZaX, s.ZaY);
  RysujGlowice(r, s, P, kat, false);
  if (s.Typ == 1) {
    r.Pioro(Szary, 1);
    r.Pedzel(Szary);
    RysujKsztaltStrzalkiSamoczynnej(r.k, P.X, P.Y, kat);
  }
  const std::string nazwa = NazwaBezPrefiksu(s.Nazwa);
  const bool duza = s.StartPoc || s.Zastepczy || (s.StartMan && s.KoniecPoc) || nazwa.starts_with("Tm");
  const uint32_t kolor = (s.Typ == 2 || s.Typ == 3) ? CiemnySzary : PociagowyEdytora(s) ? Zolty : Blekit;
  if (PociagowyEdytora(s) || r.e.PokazNumeryTm) {
    r.Czcionka(duza ? "Verdana" : "Small fonts", duza ? 7 : 6, kolor);
    r.BezWypelnienia();
    // Rounded to a whole pixel before the text is centred. At an angle of 0 the name stands 13 px
    // below the head.
    const TPunktCalk q = Calkowity(P - 13.0f * Jednostkowy(kat - Pi / 2));
    r.TekstWSrodku(NazwaSygnalu(s.Nazwa), {F(q.X), F(q.Y)});
    r.Pedzel(Tlo);
  }
  if (s.Zaznaczony) r.RamkaZaznaczenia(s.PozycjaX, s.PozycjaY);
}

void RysujPowtarzacz(TRysunek& r, const TPowt& p) {
  const TSygn* sygnal = nullptr;
  for (const TSygn& s : r.e.Sygnaly) {
    // There is no break, so if several signals share the name the last one is used. The comparison
    // is exact, letter case included.
    if (s.Nazwa == p.Nazwa) sygnal = &s;
  }
  const TWektor P = Odniesienie(p.PozycjaX, p.PozycjaY);
  const float kat = KierunekElementu(p.PrzedX, p.PrzedY, p.ZaX, p.ZaY);
  // Without a matching signal there is no head to copy, so even a repeater with Pogladowy set
  // falls through to the plain marker, which then turns white instead of grey.
  if (p.Pogladowy && sygnal != nullptr) {
    RysujGlowice(r, *sygnal, P, kat, true);
    if (PociagowyEdytora(*sygnal) || r.e.PokazNumeryTm) {
      const std::string t = NazwaSygnalu(sygnal->Nazwa);
      // Longer names are moved further back along the signal's direction, 3 px per character
      // beyond two. Three characters give k = 1 and a shift of 3 px; a signal with StartMan and
      // one of the other listed features adds 3 px more.
      float k = F(static_cast<int32_t>(t.size())) - 2;
      if (sygnal->StartMan && (sygnal->StartPoc || sygnal->Zastepczy || sygnal->KoniecPoc)) k += 1;
      r.Czcionka("Small fonts", 6, PociagowyEdytora(*sygnal) ? Zolty : Blekit);
      r.Pedzel(Tlo);
      r.TekstWSrodku(t, P + 14.0f * Jednostkowy(kat + 0.83f * Pi) - 3.0f * k * Jednostkowy(kat));
    }
  } else {
    r.Pioro(sygnal != nullptr ? Szary : Bialy, 2);
    const TRozciagniecie w = WybierzRozciagniecie(r.e.Ustawienia.SymbSygnX2, kat, {3, +2}, {1, -2});
    RysujZnacznik(r.k, w.Tryb, true, 0, 3.0f, kat, P.X + w.Przesuniecie, P.Y);
    r.Czcionka("Small fonts", 6, Zolty);
    r.Pedzel(Tlo);
    const TPunktCalk q = Calkowity(P - 13.0f * Jednostkowy(kat - Pi / 2));
    r.TekstWSrodku(NazwaBezPrefiksu(p.Nazwa), {F(q.X), F(q.Y)});
  }
  if (p.Zaznaczony) r.RamkaZaznaczenia(p.PozycjaX, p.PozycjaY);
}

// ---- Texts -----------------------------------------------------------------------------------------

void RysujTekst(TRysunek& r, const TObiekt& o) {
  r.Pedzel(Tlo);
  r.Czcionka("Verdana", 7, o.Kolor != -1 ? static_cast<uint32_t>(o.Kolor) : Szary);
  // A size tag is held to the range the panel takes, so the editor shows what the panel will.
  if (o.Rozmiar != -1) r.c.Czcionka.Rozmiar = RozmiarCzcionkiTekstu(o.Rozmiar);
  std::string s = o.TekstWyswietlany;
  // Cuts the tag off the front, adds the arrow text and switches to link colours, overriding the
  // object's own colour. The length passed in must match the tag tested: "obraz>:" has 7
  // characters, so "obraz>:Test" becomes "Test >".
  auto lacze = [&](size_t usun, const std::string& przed, const std::string& po) {
    s = przed + s.substr(usun) + po;
    r.c.Czcionka.Kolor = Bialy;
    r.Pedzel(Granat);
  };
  if (s.starts_with("statuspost ")) {
    s.erase(0, 11);
    r.c.Czcionka.Kolor = Zolty;
  } else if (s.starts_with("obraz:")) {
    lacze(6, "", "");
  } else if (s.starts_with("obraz>:")) {
    lacze(7, "", " >");
  } else if (s.starts_with("<obraz:")) {
    lacze(7, "< ", "");
  }
  // Measured once the tag is removed and the size set, since both change the width that the
  // alignment below depends on.
  const TRozmiarTekstu w = r.c.RozmiarTekstu(s);
  const int32_t x = r.PX(o.PozycjaX) + 8 +
                    static_cast<int32_t>(std::nearbyint(w.Szerokosc * (o.Wyrownanie * 0.5 - 0.5)));
  r.c.Tekst(x, r.PY(o.PozycjaY) + 7 - w.Wysokosc / 2, s);
  r.Pedzel(Tlo);
  if (o.Zaznaczony) r.RamkaZaznaczenia(o.PozycjaX, o.PozycjaY);
}

}  // namespace

bool PunktWidoczny(const TEdytor& e, int32_t x, int32_t y) {
  // Widened to 64 bits so that far-off coordinates cannot wrap round into the view. The range is
  // half open: with 40 columns, offsets 0 to 39 are visible.
  const int64_t dx = static_cast<int64_t>(x) - e.PoczatekObrazu.x, dy = static_cast<int64_t>(y) - e.PoczatekObrazu.y;
  return dx >= 0 && dx < e.RozmiarBazowy.x && dy >= 0 && dy < e.RozmiarBazowy.y;
}

bool OdcinekWidoczny(const TEdytor& e, int32_t ax, int32_t ay, int32_t bx, int32_t by) {
  return PunktWidoczny(e, ax, ay) || PunktWidoczny(e, bx, by);
}

// Every offset is set afresh, so repeated paints do not add up. With skews switched off they all
// become zero, which also makes KawalkiOdcinka pass over these switches.
void PrzygotujRysowanie(TEdytor& e) {
  for (TZwWk& z : e.ZwrotniceWk) {
    if (!e.RysujSkosy) {
      z.RysPozycja = z.RysWspolny = z.RysPlus = z.RysMinus = {};
      continue;
    }
    z.RysPozycja = z.RysWspolny = z.RysPlus = z.RysMinus = z.PrzesunieciePozycji;
    if (!z.Skos12 && !z.Skos13) continue;
    if (z.Vplus == 0 || z.Vminus == 0) {
      // A derailer has no skewed drawing: the flags go, and are saved so.
      z.Skos12 = z.Skos13 = false;
      continue;
    }
    // Skos12 wins when both flags are set. The leg moves by d and the junction by half of it, so 8
    // shifts the drawn joint by 4 px.
    const int32_t d = z.Skos12 ? 8 : 10;
    TPunkt* noga = nullptr;
    // The straight way has to be horizontal through the common leg; the remaining leg is then the
    // branching one and takes the offset, towards the common side. If neither way is straight, the
    // switch keeps only its plain shift.
    if (z.WspolnyY == z.PozycjaY && z.PlusY == z.PozycjaY) {
      noga = &z.RysMinus;
    } else if (z.WspolnyY == z.PozycjaY && z.MinusY == z.PozycjaY) {
      noga = &z.RysPlus;
    }
    if (noga == nullptr) continue;
    if (z.WspolnyX < z.PozycjaX) noga->x -= d;
    if (z.WspolnyX > z.PozycjaX) noga->x += d;
  }
  // Cleared before the setting is tested, so turning the setting off also removes marks left by an
  // earlier paint.
  for (TSygn& s : e.Sygnaly) s.NaprzeciwKonca = false;
  if (!e.Ustawienia.SymbSygnKPIe104) return;
  for (TSygn& i : e.Sygnaly) {
    if (!i.KoniecPoc || i.StartPoc || i.Zastepczy || i.StartMan) continue;
    for (const TSygn& j : e.Sygnaly) {
      // The two signals must face each other from neighbouring positions: one at (10, 5) with its
      // Za cell at (11, 5), the other at (11, 5) with its Za cell at (10, 5).
      if (j.StartPoc && !j.StartMan && i.ZaX == j.PozycjaX && i.ZaY == j.PozycjaY && j.ZaX == i.PozycjaX &&
          j.ZaY == i.PozycjaY) {
        i.NaprzeciwKonca = true;
        break;
      }
    }
  }
}

uint32_t KolorOdcinka(const TEdytor& e, const TOdcinek& o) {
  // Light green marks a section whose skew exists in the model but is not being drawn.
  const bool skos = !e.RysujSkosy && (o.Skos12 || o.Skos13);
  if (o.NazwaIT.empty()) return skos ? JasnaZielen : Szary;
  // The order sets the priority: "ct" stays orange even when it is also the occupied section, and
  // occupied red hides the hint about a skew.
  if (ToCt(o.NazwaIT)) return Pomaranczowy;
  if (KluczZajetego(e, o.NazwaIT)) return Czerwony;
  return skos ? JasnaZielen : Szary;
}

uint32_t KolorZwrotnicy(const TEdytor& e, const TZwWk& z) {
  const bool szeroki = !e.RysujSkosy && (z.Skos12 || z.Skos13 || !(z.PrzesunieciePozycji == TPunkt{}));
  // With a NazwaIT only the skew flags turn the main line green. A position shift alone shows on
  // the end of the minus leg, which RysujZwrotnice colours by its own wider test.
  const bool waski = !e.RysujSkosy && (z.Skos12 || z.Skos13);
  if (z.NazwaIT.empty()) return szeroki ? JasnaZielen : Szary;
  if (ToCt(z.NazwaIT)) return Pomaranczowy;
  if (KluczZajetego(e, z.NazwaIT)) return Czerwony;
  return waski ? JasnaZielen : Szary;
}

void Przerysuj(TEdytor& e, IPlotno& plotno) {
  // Has to come first: the colours, switch junctions and signal heads below read the fields it
  // fills in.
  PrzygotujRysowanie(e);
  TWidokRysowania widok;
  widok.OriginX = e.PoczatekObrazu.x;
  widok.OriginY = e.PoczatekObrazu.y;
  widok.Cols = e.RozmiarBazowy.x;
  widok.Rows = e.RozmiarBazowy.y;
  widok.CellPx = 16;
  // One context serves the whole paint. The origin is given both to it, through the view, and to
  // PX and PY through e, so the two ways of placing things agree.
  TRysunek r{e, plotno, KontekstRysowania(plotno, widok, nullptr, e.Ustawienia.SymbSygnX2)};
  r.k.StalaGrubosc = true;
  IPlotno& c = plotno;
  r.Pedzel(Tlo);
  c.WypelnijProstokat(0, 0, c.Szerokosc(), c.Wysokosc());
  // The base area in pixels, held to what a canvas can take.
  const int32_t szer = BokWarstwy(std::max(0, e.RozmiarBazowy.x), 16), wys = BokWarstwy(std::max(0, e.RozmiarBazowy.y), 16);
  if (e.PokazSiatke) {
    r.Pioro(Siatka, 2);
    for (int32_t i = 0; 16 * i < szer; ++i) r.LiniaBezKonca(0, 0, 16 * i, 0, 16 * i, wys);
    for (int32_t i = 0; 16 * i < wys; ++i) r.LiniaBezKonca(0, 0, 0, 16 * i, szer, 16 * i);
  }
  r.Pioro(Obrys, 1);
  r.BezWypelnienia();
  c.Prostokat(0, 0, szer, wys);
  r.Pedzel(Tlo);

  // The order is back to front. Sections come before block symbols and signals, whose background
  // plates must cover the track. The object list is walked twice: graphics here at the bottom,
  // texts near the end above the symbols.
  for (const TObiekt& o : e.Obiekty) {
    if (!Widoczny(e, o.PozycjaX, o.PozycjaY)) continue;
    RysujGrafike(r, o);
    if (o.Zaznaczony) r.RamkaZaznaczenia(o.PozycjaX, o.PozycjaY);
  }
  for (const TPrzejazd& p : e.Przejazdy) {
    if (OdcinekWidoczny(e, p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y)) RysujPrzejazd(r, p);
  }
  for (const TPrzejazdSz& p : e.PrzejazdySz) {
    if (OdcinekWidoczny(e, p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y)) RysujPrzejazdSz(r, p);
  }
  for (const TOdcinek& o : e.Odcinki) {
    // Either pair of points is enough: a section whose own ends are outside the view is still
    // drawn when one of its side points is inside.
    if (OdcinekWidoczny(e, o.P1X, o.P1Y, o.P2X, o.P2Y) || OdcinekWidoczny(e, o.S1X, o.S1Y, o.S2X, o.S2Y)) {
      RysujOdcinek(r, o);
    }
  }
  for (const TBLin& b : e.BLinie) {
    if (Widoczny(e, b.PozycjaX, b.PozycjaY)) RysujBlokade(r, b);
  }
  for (const TZwWk& z : e.ZwrotniceWk) {
    if (Widoczny(e, z.PozycjaX, z.PozycjaY)) RysujZwrotnice(r, z);
  }
  for (const TCzujnik& s : e.Czujniki) {
    if (Widoczny(e, s.PozycjaX, s.PozycjaY)) RysujCzujnik(r, s);
  }
  for (const TSygn& s : e.Sygnaly) {
    if (Widoczny(e, s.PozycjaX, s.PozycjaY)) RysujSygnal(r, s);
  }
  for (const TPowt& p : e.Powtarzacze) {
    if (Widoczny(e, p.PozycjaX, p.PozycjaY)) RysujPowtarzacz(r, p);
  }
  for (const TObiekt& o : e.Obiekty) {
    if (o.Typ == 0 && Widoczny(e, o.PozycjaX, o.PozycjaY)) RysujTekst(r, o);
  }
  for (const TPunkt& p : e.PunktyKlikniec) {
    // Clicks not made yet hold BrakPunktu and are skipped, judged by their x alone.
    if (p.x != BrakPunktu.x) r.KwadratKomorki(p.x, p.y, TStylPiora::Kropki);
  }
  if (!(e.RamkaOd == BrakPunktu)) {
    r.Pioro(Zielony, 2);
    r.BezWypelnienia();
    // The frame may be dragged in any direction, so the corners are sorted first. From (5, 7) to
    // (2, 3) it encloses columns 2 to 5 and rows 3 to 7, both end cells included.
    c.Prostokat(r.PX(std::min(e.RamkaOd.x, e.RamkaDo.x)) + 1, r.PY(std::min(e.RamkaOd.y, e.RamkaDo.y)) + 1,
                r.PX(std::max(e.RamkaOd.x, e.RamkaDo.x)) + 16, r.PY(std::max(e.RamkaOd.y, e.RamkaDo.y)) + 16);
    r.Pedzel(Tlo);
  }
}

}  // namespace edytor
