/*
 * Turns shapes given in base units into pen, brush and text calls on the layout bitmap, and moves
 * points between that bitmap and the paint box. A coordinate is scaled to the cell size, loses the
 * origin and is rounded to a pixel; near diagonals are then snapped, table corrections added and
 * long symbols stretched, in that order. The primitives borrow the canvas's pen and font and put
 * back the width, size and face they change. A line also leaves its end pixel and drawn width
 * behind for whoever continues from it.
 */
#include "panel/kontekst_rysowania.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The moves tried, in this order, to take a point off a near diagonal.
constexpr TPunktCalk RuchyWyrownania[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

int32_t Zaokraglij(double v) { return ZaokraglijPiksel(v); }

}  // namespace

int32_t ZaokraglijPiksel(double v) {
  constexpr double Granica = 1 << 28;
  // Both limits are tested before the cast, because converting a double outside int32's range is
  // undefined behaviour.
  if (!(v > -Granica)) return -(1 << 28);  // also a value that is not a number
  if (v > Granica) return 1 << 28;
  return static_cast<int32_t>(std::nearbyint(v));
}

int32_t BokWarstwy(int32_t komorki, int32_t cellPx) {
  // The product is formed in 64 bits before the cap: 64 cells of 16 px give 1024, while 40 cells
  // of 256 px give 10240 and are held to 8192.
  const int64_t bok = static_cast<int64_t>(std::max(0, komorki)) * BezpiecznyRozmiarKratki(cellPx);
  return static_cast<int32_t>(std::min<int64_t>(bok, NajwiekszyBokBitmapy));
}

int32_t DekodujPoprawke(int32_t v, bool symbSygnX2) {
  // Values up to 50, negative ones included, serve both symbol lengths alike. A packed 98103
  // splits into 98 and 103, so long symbols get -2 and normal ones +3.
  if (v <= 50) return v;
  int32_t a = v / 1000, b = v % 1000;
  // A zero half means no correction and must stay 0 instead of becoming -100: 103 alone gives +3
  // for normal symbols and 0 for long ones.
  if (a > 0) a -= 100;
  if (b > 0) b -= 100;
  return symbSygnX2 ? a : b;
}

// The canvas is held by reference and the correction table by pointer, so both must outlive the
// context. The view is copied field by field, with its cell size clamped.
KontekstRysowania::KontekstRysowania(IPlotno& plotno, const TWidokRysowania& widok, const int32_t* poprawki,
                                     bool symbSygnX2)
    : Plotno(plotno),
      OriginX(widok.OriginX),
      OriginY(widok.OriginY),
      Cols(widok.Cols),
      Rows(widok.Rows),
      CellPx(BezpiecznyRozmiarKratki(widok.CellPx)),
      Poprawki(poprawki),
      SymbSygnX2(symbSygnX2) {}

void KontekstRysowania::Skaluj(float& x, float& y) const {
  if (CellPx == 16) return;
  const float c = static_cast<float>(CellPx);
  x = c * (x / 16.0f);
  y = c * (y / 16.0f);
}

int32_t KontekstRysowania::PikselX(float x) const {
  // Taking the origin off in double avoids an int32 overflow for a far origin. With origin 10 and
  // 24 px cells, scaled x 252 becomes pixel 12.
  return Zaokraglij(static_cast<double>(x) - static_cast<double>(OriginX) * CellPx);
}

int32_t KontekstRysowania::PikselY(float y) const {
  return Zaokraglij(static_cast<double>(y) - static_cast<double>(OriginY) * CellPx);
}

TPunktCalk KontekstRysowania::Piksel(float x, float y) const {
  Skaluj(x, y);
  return {PikselX(x), PikselY(y)};
}

bool KontekstRysowania::WidocznyPunkt(int32_t x, int32_t y) const {
  // The difference is widened first, since two distant int32 coordinates could overflow it.
  const int64_t dx = static_cast<int64_t>(x) - OriginX, dy = static_cast<int64_t>(y) - OriginY;
  return dx >= 0 && dx <= Cols && dy >= 0 && dy <= Rows;
}

bool KontekstRysowania::WidocznyOdcinek(int32_t ax, int32_t ay, int32_t bx, int32_t by) const {
  return WidocznyPunkt(ax, ay) || WidocznyPunkt(bx, by);
}

void KontekstRysowania::RysujTekst(const std::string& tekst, bool wykrzyknik, float X, float Y, int32_t wyrownanie) {
  Skaluj(X, Y);
  const TCzcionka zapamietana = Plotno.Czcionka;
  if (CellPx != 16) {
    Plotno.Czcionka.Rozmiar = Zaokraglij(static_cast<double>(zapamietana.Rozmiar) * CellPx / 16.0);
    Plotno.Czcionka.Nazwa = "Arial";
  }
  // Measuring has to follow the font change, or the alignment would use the unscaled size. The "!"
  // is left out of the measured text, so adding it does not move the rest.
  const TRozmiarTekstu r = Plotno.RozmiarTekstu(tekst);
  OstatniaSzerokoscTekstu = r.Szerokosc;
  const int32_t y = PikselY(Y) - r.Wysokosc / 2;
  // The factor is -0.5, 0 or -1 for alignment 0, 1 or -1: a text 40 px wide starts 20 px left of
  // X, at X, or 40 px left of it.
  const int32_t x = PikselX(X) + Zaokraglij(r.Szerokosc * (0.5 * wyrownanie - 0.5));
  Plotno.Tekst(x, y, wykrzyknik ? tekst + "!" : tekst);
  Plotno.Czcionka.Rozmiar = zapamietana.Rozmiar;
  Plotno.Czcionka.Nazwa = zapamietana.Nazwa;
}

bool PrawieUkosny(TPunktCalk p, TPunktCalk q, int32_t dx, int32_t dy) {
  q.X += dx;
  q.Y += dy;
  if (p.X == q.X || p.Y == q.Y) return false;
  // Spans of 10 by 9 or 10 by 8 count as nearly diagonal; 10 by 10 and 10 by 7 do not. Pixels held
  // to 2^28 either way by ZaokraglijPiksel keep these differences within int32.
  const int32_t roznica = std::abs(std::abs(q.X - p.X) - std::abs(q.Y - p.Y));
  return roznica == 1 || roznica == 2;
}

void KontekstRysowania::RysujWielokat(const std::vector<TPunktCalk>& punkty, int32_t tryb, bool bezWyrownania,
                                      float kat, int32_t baza) {
  std::vector<TPunktCalk> px;
  px.reserve(punkty.size());
  for (const TPunktCalk& p : punkty) px.push_back(Piksel(static_cast<float>(p.X), static_cast<float>(p.Y)));
  const size_t n = px.size();
  // Snapping is skipped at the base zoom of 16 px, and for fewer than three points, which have no
  // separate neighbours on both sides.
  if (CellPx != 16 && n >= 3 && !bezWyrownania) {
    for (size_t i = 0; i < n; ++i) {
      // The indexes wrap, so the closing edge is checked too. Points are changed in place: each
      // later point is tested against neighbours that may already have moved.
      const TPunktCalk poprzedni = px[(i + n - 1) % n], nastepny = px[(i + 1) % n];
      TPunktCalk& v = px[i];
      if (!PrawieUkosny(poprzedni, v, 0, 0) && !PrawieUkosny(nastepny, v, 0, 0)) continue;
      for (const TPunktCalk& r : RuchyWyrownania) {
        // A move is taken only if it clears both edges at this corner; when none of the four does,
        // the point stays. The corner goes in as the second end, the one PrawieUkosny shifts.
        if (!PrawieUkosny(poprzedni, v, r.X, r.Y) && !PrawieUkosny(nastepny, v, r.X, r.Y)) {
          v.X += r.X;
          v.Y += r.Y;
          break;
        }
      }
    }
  }
  if (baza != 0) {
    for (size_t i = 0; i < n; ++i) {
      // With base 11, point 2 reads index 15 for x and 16 for y. Base 0 skips the table
      // altogether.
      const int32_t k = baza + 2 * static_cast<int32_t>(i);
      px[i].X += LiczPoprawkePiksela(k, kat);
      px[i].Y += LiczPoprawkePiksela(k + 1, kat);
    }
  }
  if (tryb > 0 && n > 0) {
    // The extent is measured after snapping and corrections and fixed before any point is
    // stretched, so the whole outline shares one pair of bounds.
    int32_t a = px[0].X, b = px[0].X;
    for (const TPunktCalk& p : px) {
      a = std::min(a, p.X);
      b = std::max(b, p.X);
    }
    for (TPunktCalk& p : px) RozciagnijX(p.X, a, b, tryb);
  }
  Plotno.Wielokat(px);
}

void KontekstRysowania::RysujKropke(float X, float Y) {
  const TPunktCalk p = Piksel(X, Y);
  const int32_t grubosc = Plotno.Pioro.Grubosc;
  Plotno.Pioro.Grubosc = 1;
  const int32_t r = std::max(1, static_cast<int32_t>(std::floor(CellPx * 0.1)));
  // At 16 px, 1.6 gives r = 1 and s = 2, drawn as a small square; at 24 px both are 2 and an
  // ellipse is drawn.
  const int32_t s = std::max(2, Zaokraglij(CellPx * 0.1));
  if (r == 1 && s == 2)
    Plotno.Prostokat(p.X - 1, p.Y - 1, p.X + 1, p.Y + 1);
  else
    Plotno.Elipsa(p.X - r, p.Y - r, p.X + s, p.Y + s);
  Plotno.Pioro.Grubosc = grubosc;
}

void KontekstRysowania::RysujProstokat(int32_t tryb, float X1, float Y1, float X2, float Y2) {
  TPunktCalk a = Piksel(X1, Y1), b = Piksel(X2, Y2);
  if (tryb > 0) {
    // The bounds are copied first, because stretching the first corner overwrites a value the
    // second one needs.
    const int32_t lewy = std::min(a.X, b.X), prawy = std::max(a.X, b.X);
    RozciagnijX(a.X, lewy, prawy, tryb);
    RozciagnijX(b.X, lewy, prawy, tryb);
  }
  Plotno.Prostokat(a.X, a.Y, b.X, b.Y);
}

void KontekstRysowania::RysujLinie(int32_t tryb, int32_t c1, int32_t c2, int32_t c3, int32_t c4, float X1, float Y1,
                                   float X2, float Y2, float kat) {
  // The test for a horizontal line runs on base units, before scaling. Its tolerance grows with
  // the coordinate to absorb float rounding: at Y = 800 it is 0.08.
  const float tolerancja = std::max(0.0001f, 0.0001f * std::min(std::fabs(Y1), std::fabs(Y2)));
  Plotno.Pioro.Konce = std::fabs(Y1 - Y2) <= tolerancja ? TKoncePiora::Plaskie : TKoncePiora::Okragle;
  const int32_t grubosc = Plotno.Pioro.Grubosc;
  Skaluj(X1, Y1);
  Skaluj(X2, Y2);
  // A 2 px pen becomes 3 px at 24 px per cell; at 16 px or less the width is kept.
  if (CellPx > 16 && !StalaGrubosc) Plotno.Pioro.Grubosc = Zaokraglij(CellPx / 16.0 * grubosc);
  TPunktCalk p1{PikselX(X1), PikselY(Y1)}, p2{PikselX(X2), PikselY(Y2)};
  // Only the second end moves, so a start shared with another stroke stays put. Unlike the
  // polygon, a line is snapped at 16 px too.
  if (PrawieUkosny(p1, p2, 0, 0)) {
    for (const TPunktCalk& r : RuchyWyrownania) {
      if (!PrawieUkosny(p1, p2, r.X, r.Y)) {
        p2.X += r.X;
        p2.Y += r.Y;
        break;
      }
    }
  }
  if (c1 != 0) p1.X += LiczPoprawkePiksela(c1, kat);
  if (c2 != 0) p1.Y += LiczPoprawkePiksela(c2, kat);
  if (c3 != 0) p2.X += LiczPoprawkePiksela(c3, kat);
  if (c4 != 0) p2.Y += LiczPoprawkePiksela(c4, kat);
  if (tryb > 0) {
    const int32_t a = std::min(p1.X, p2.X), b = std::max(p1.X, p2.X);
    RozciagnijX(p1.X, a, b, tryb);
    RozciagnijX(p2.X, a, b, tryb);
  }
  Plotno.Linia(p1.X, p1.Y, p2.X, p2.Y);
  // The end and the width are recorded before the pen is restored; RysujZnacznik closes its arrow
  // head from them.
  OstatniKoniecLinii = p2;
  OstatniaGruboscLinii = Plotno.Pioro.Grubosc;
  Plotno.Pioro.Grubosc = grubosc;
  Plotno.Pioro.Konce = TKoncePiora::Okragle;
}

// With a = 10 and b = 20, mode 1 maps the ends to 10 and 30, mode 2 to 5 and 25, mode 3 to 0 and
// 20.
void KontekstRysowania::RozciagnijX(int32_t& x, int32_t a, int32_t b, int32_t tryb) {
  if (tryb == 0) return;
  if (tryb == 1) {
    x = 2 * x - a;
    return;
  }
  x = 2 * x - b;
  if (tryb == 2) x += (b - a) / 2;
}

int32_t KontekstRysowania::LiczPoprawkePiksela(int32_t indeks, float kat) const {
  // Only columns 1..100 of rows 10..33 exist; anything else (odd zooms, negative bases) is no correction.
  if (indeks < 1 || indeks >= KolumnyPoprawek || Poprawki == nullptr) return 0;
  int32_t wiersz;
  // Each zoom uses two neighbouring rows: at 16 px a symbol near angle 0 reads row 16, one near
  // +-pi row 17.
  if (std::fabs(kat) <= 0.1f)
    wiersz = CellPx;
  else if (std::fabs(kat - Pi) <= 0.1f || std::fabs(kat + Pi) <= 0.1f)
    wiersz = CellPx + 1;
  else
    return 0;
  if (wiersz < PierwszyWierszPoprawek || wiersz > OstatniWierszPoprawek) return 0;
  // Row 16 with index 21 lies at (16 - 10) * 101 + 21 = 627.
  const int32_t v = Poprawki[(wiersz - PierwszyWierszPoprawek) * KolumnyPoprawek + indeks];
  return DekodujPoprawke(v, SymbSygnX2);
}

std::string NazwaBezPrefiksu(const std::string& tekst) {
  const size_t i = tekst.rfind('_');
  return i == std::string::npos ? tekst : tekst.substr(i + 1);
}

namespace {

// The offset of the layout bitmap inside the paint box.
TPunktCalk PrzesuniecieWarstwy(int32_t S, int32_t W, int32_t H, const TWidokRysowania& widok) {
  // The cell size is clamped as in the drawing context, so mouse positions match what was drawn.
  const int32_t c = BezpiecznyRozmiarKratki(widok.CellPx);
  const int32_t Lw = BokWarstwy(widok.Cols, c), Lh = BokWarstwy(widok.Rows, c);
  int32_t ovX = std::max(0, Lw - W), ovY = std::max(0, Lh - (H - S));
  // The extra cell leaves half a cell of margin at each scroll end. For a 1024 px layer in an 800
  // px box with 16 px cells, fraction 0 gives offset 8 and fraction 1 gives -232, which puts the
  // right edge at 792. Without overflow the fraction has no effect.
  if (ovX > 0) ovX += c;
  if (ovY > 0) ovY += c;
  const int32_t dx = W / 2 - Lw / 2 + Zaokraglij((0.5f - widok.HFrac) * static_cast<float>(ovX));
  const int32_t dy = (H - S) / 2 - Lh / 2 + S + Zaokraglij((0.5f - widok.VFrac) * static_cast<float>(ovY));
  return {dx, dy};
}

}  // namespace

void PrzeliczNaEkran(int32_t wysokoscPaska, int32_t W, int32_t H, const TWidokRysowania& widok, int32_t& x,
                     int32_t& y) {
  const TPunktCalk d = PrzesuniecieWarstwy(wysokoscPaska, W, H, widok);
  x += d.X;
  y += d.Y;
}

// Subtracts the very offset PrzeliczNaEkran adds, so a round trip with the same view and box is
// exact. A point outside the layer gives coordinates outside the bitmap.
void PrzeliczZEkranu(int32_t wysokoscPaska, int32_t W, int32_t H, const TWidokRysowania& widok, int32_t& x,
                     int32_t& y) {
  const TPunktCalk d = PrzesuniecieWarstwy(wysokoscPaska, W, H, widok);
  x -= d.X;
  y -= d.Y;
}
