/*
 * Keeps the zoom, the shown screen and the scroll state of a panel window, and computes where its
 * controls go. Handlers that take a window index look the window up first and do nothing when
 * WidokOkna finds none. A zoom step changes the cell size, remembers it for the screen and calls
 * OnUlozPaski; imgPulpitResize turns view size, cell size and paint box into bar pages and scroll
 * fractions. Button10Click and Button11Click set the flag imgPulpitResize reads to hide the main
 * window's bars. The two layout functions are plain arithmetic on the client size and touch no
 * window state.
 */
#include "panel/widoki.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/nastawnia.h"
#include "panel/obrazy.h"
#include "panel/okna_pulpitu.h"

namespace {

// Clamps to the int32 range instead of wrapping: 3000000000 becomes 2147483647.
int32_t Nasycone(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The bar arithmetic rounds half to even, as everything else in the program.
int32_t Zaokraglij(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// Never negative, so the clamp in UstawPozycje gets its bounds in order; std::clamp is undefined
// when the upper one is below the lower.
int32_t ZakresPaska(const TPasekPrzewijania& p) { return std::max(0, MaksPaska - p.PageSize); }

void UstawPozycje(TPasekPrzewijania& p, int32_t pozycja) { p.Position = std::clamp(pozycja, 0, ZakresPaska(p)); }

// One bar of imgPulpitResize. dlugosc: the screen's side in pixels; okno: the paint box's side.
// Returns the new scroll fraction, or the old one when the bar's position did not move.
float UlozPasek(TPasekPrzewijania& p, float ulamek, int64_t dlugosc, int32_t cellPx, int32_t okno, bool dozwolony,
                bool zachowajPozycje) {
  // A 1280 px screen at 16 px per cell needs no bar in a 1264 px box, but gets one at 1263.
  if (dlugosc - cellPx > okno && dozwolony) {
    // The page is the visible share of the range: a 1000 px box on a 1280 px screen gives 390.625,
    // so 391, and leaves 109 positions to scroll.
    const int32_t strona = Zaokraglij(static_cast<double>(okno) / static_cast<double>(dlugosc) * MaksPaska);
    // Only a changed page moves the bar, to the place nearest the old fraction, so about the same
    // part of the screen stays in view. With 109 positions a fraction of 0.5 gives 54.5, rounded
    // to the even 54.
    if (p.PageSize != strona) {
      p.PageSize = strona;
      UstawPozycje(p, Zaokraglij(ZakresPaska(p) * static_cast<double>(ulamek)));
    }
    p.Widoczny = 1;
    // Read back from the whole-number position, so the fraction and the bar agree: 54 of 109 is
    // 0.495, not the 0.5 that came in.
    return UlamekPaska(p);
  }
  // A bar that is already hidden keeps its position and fraction; the centring below happens only
  // at the moment of hiding.
  if (!p.Widoczny) return ulamek;
  p.Widoczny = 0;
  // With the recorder over the panel the bars keep their places for the panel's return.
  if (zachowajPozycje) return ulamek;
  // The screen now fits, so the bar goes to the middle of its range. The fraction is recomputed
  // only if that moved it, which avoids a needless rounding change.
  const int32_t przed = p.Position;
  UstawPozycje(p, ZakresPaska(p) / 2);
  return p.Position != przed ? UlamekPaska(p) : ulamek;
}

// Shared by both zoom buttons; krok is the ladder step to take. The new cell size must be stored
// before OnUlozPaski runs, because the bar layout works from RozmiarKratki.
void Powieksz(Nastawnia& n, int32_t indeks, int32_t (*krok)(int32_t)) {
  TWidokPulpitu* w = WidokOkna(n, indeks);
  if (w == nullptr) return;
  w->RozmiarKratki = krok(w->RozmiarKratki);
  ZapiszPowiekszenie(n, w->BiezacyObraz.X, w->BiezacyObraz.Y, w->RozmiarKratki);
  if (n.OnUlozPaski) n.OnUlozPaski(indeks);
  // Shown at once, not only when a bar happens to move.
  n.ZadanieRysowania = 1;
}

// The position is clamped to the range the current page leaves, and the fraction is taken from the
// clamped value, so a request beyond the end gives 1.
void ZmienPasek(Nastawnia& n, int32_t indeks, bool poziomy, int32_t pozycja) {
  TWidokPulpitu* w = WidokOkna(n, indeks);
  if (w == nullptr) return;
  TPasekPrzewijania& p = poziomy ? w->ScrollBarH : w->ScrollBarV;
  UstawPozycje(p, pozycja);
  (poziomy ? w->Przewiniecie.X : w->Przewiniecie.Y) = UlamekPaska(p);
}

// A negative width or height becomes 0, while the left and top edges are kept as they are, even
// below 0.
TProstokat Prostokat(int32_t l, int32_t t, int32_t w, int32_t h) { return {l, t, std::max(0, w), std::max(0, h)}; }

// The arrow and zoom buttons of both window kinds, and the labels, from the left end of their group.
constexpr int32_t SzerokoscPrzycisku = 23, WysokoscPrzycisku = 25, GoraPrzyciskow = 7;
constexpr int32_t PrzesuniecieStrzalek[4] = {24, 48, 72, 96};  // Button1, Button7, Button8, Button9
constexpr int32_t PrzesuniecieZoomu[2] = {128, 152};           // btnZoomP, btnZoomM
constexpr int32_t SzerokoscPanel3 = 176;
constexpr int32_t GoraLabel8 = 5, GoraLabel9 = 20, SzerokoscEtykiety = 24, WysokoscEtykiety = 15;

}  // namespace

// Steps of 2 below 16 and of 4 from there: 10, 12, 14, 16, 20, up to 32. An odd size stays odd: 15
// goes to 17, then 21.
int32_t KratkaPoPlus(int32_t c) {
  if (c < 16) return c + 2;
  if (c < 32) return c + 4;
  return c;
}

// The step is 4 only above 16, so the even sizes retrace the way up. The odd ones do not quite: 15
// goes up to 17, but 17 comes down to 13.
int32_t KratkaPoMinus(int32_t c) {
  if (c > 16) return c - 4;
  if (c > 10) return c - 2;
  return c;
}

void ZapiszPowiekszenie(Nastawnia& n, int32_t x, int32_t y, int32_t cellPx) {
  // The painter divides by the cell size: such a zoom is never brought back to a screen.
  if (cellPx < 1) return;
  // Searched from the end, so with several entries for one screen the newest is changed. A screen
  // not yet listed is appended.
  for (auto it = n.PowiekszeniaObrazow.rbegin(); it != n.PowiekszeniaObrazow.rend(); ++it) {
    if (it->X == x && it->Y == y) {
      it->Skala = cellPx;
      return;
    }
  }
  n.PowiekszeniaObrazow.push_back({x, y, cellPx});
}

void btnZoomPClick(Nastawnia& n, int32_t indeks) { Powieksz(n, indeks, KratkaPoPlus); }
void btnZoomMClick(Nastawnia& n, int32_t indeks) { Powieksz(n, indeks, KratkaPoMinus); }

// The product is formed in 64 bits and then clamped, so a huge screen index cannot overflow: 3
// times a base of 80 is 240.
TPunkt PoczatekObrazuDla(const Nastawnia& n, TPunkt obraz) {
  return {Nasycone(int64_t{obraz.X} * n.RozmiarBazowy.X), Nasycone(int64_t{obraz.Y} * n.RozmiarBazowy.Y)};
}

void PrzesunObraz(Nastawnia& n, int32_t indeks, int32_t dx, int32_t dy) {
  TWidokPulpitu* w = WidokOkna(n, indeks);
  if (w == nullptr) return;
  // The lower bound is applied last, so a layout with no screens gives 0 and not -1. The sum is
  // 64-bit, so a large step cannot wrap. With 3 screens, one step on from index 2 stays at 2.
  const auto nowy = [](int32_t biezacy, int32_t krok, int32_t liczba) {
    return Nasycone(std::max<int64_t>(0, std::min<int64_t>(int64_t{liczba} - 1, int64_t{biezacy} + krok)));
  };
  // Only the axis that moves gets a new index and origin; the other keeps its values, even if they
  // are not a multiple of the base size.
  if (dx != 0) {
    w->BiezacyObraz.X = nowy(w->BiezacyObraz.X, dx, w->LiczbaObrazow.X);
    w->PoczatekObrazu.X = PoczatekObrazuDla(n, w->BiezacyObraz).X;
  }
  if (dy != 0) {
    w->BiezacyObraz.Y = nowy(w->BiezacyObraz.Y, dy, w->LiczbaObrazow.Y);
    w->PoczatekObrazu.Y = PoczatekObrazuDla(n, w->BiezacyObraz).Y;
  }
  // Called even when the index was held at an edge. The view size goes in with Y before X.
  UstawObraz(n, w->BiezacyObraz.X, w->BiezacyObraz.Y, indeks, w->RozmiarKratki, w->RozmiarWidoku.Y,
             w->RozmiarWidoku.X);
  n.ZadanieRysowania = 1;
}

// Widened before adding 1, so that the largest int32 index does not overflow.
std::string PodpisObrazu(int32_t biezacy, int32_t liczba) {
  return std::to_string(int64_t{biezacy} + 1) + "/" + std::to_string(liczba);
}
std::string PodpisKolumny(const TWidokPulpitu& w) { return PodpisObrazu(w.BiezacyObraz.X, w.LiczbaObrazow.X); }
std::string PodpisWiersza(const TWidokPulpitu& w) { return PodpisObrazu(w.BiezacyObraz.Y, w.LiczbaObrazow.Y); }

// The result lies in 0 to 1 even if Position was set past the range by something other than
// UstawPozycje.
float UlamekPaska(const TPasekPrzewijania& p) {
  const int32_t zakres = MaksPaska - p.PageSize;
  // A page as long as the whole range leaves nothing to scroll: the middle.
  if (zakres <= 0) return 0.5f;
  return std::clamp(static_cast<float>(p.Position) / static_cast<float>(zakres), 0.0f, 1.0f);
}

TMiejscaPaskow imgPulpitResize(Nastawnia& n, int32_t indeks, int32_t left, int32_t top, int32_t W, int32_t H,
                               int32_t gruboscH, int32_t gruboscV) {
  TWidokPulpitu* w = WidokOkna(n, indeks);
  if (w == nullptr) return {};
  const bool glowne = indeks == -1;
  // Only the main window can have the recorder over it. The same flag, negated, tells UlozPasek to
  // keep the bar positions while they are hidden.
  const bool dozwolone = !(glowne && n.RejestratorWidoczny);
  const int32_t cellPx = w->RozmiarKratki;
  w->Przewiniecie.X = UlozPasek(w->ScrollBarH, w->Przewiniecie.X, int64_t{w->RozmiarWidoku.X} * cellPx, cellPx, W,
                                dozwolone, !dozwolone);
  w->Przewiniecie.Y = UlozPasek(w->ScrollBarV, w->Przewiniecie.Y, int64_t{w->RozmiarWidoku.Y} * cellPx, cellPx, H,
                                dozwolone, !dozwolone);
  // Both places are returned whether or not the bars show. Each stops short of the other, leaving
  // a free corner of gruboscV by gruboscH.
  return {Prostokat(left, top + H - gruboscH, W - gruboscV, gruboscH),
          Prostokat(left + W - gruboscV, top, gruboscV, H - gruboscH)};
}

void ScrollBarHChange(Nastawnia& n, int32_t indeks, int32_t position) { ZmienPasek(n, indeks, true, position); }
void ScrollBarVChange(Nastawnia& n, int32_t indeks, int32_t position) { ZmienPasek(n, indeks, false, position); }

void Button10Click(Nastawnia& n) {
  // Set before the callbacks, since imgPulpitResize decides from this flag whether the bars may
  // show.
  n.RejestratorWidoczny = 0;
  if (n.OnWidokRejestratora) n.OnWidokRejestratora();
  if (n.OnUlozPaski) n.OnUlozPaski(-1);
  n.ZadanieRysowania = 1;
}

void Button11Click(Nastawnia& n) {
  n.RejestratorWidoczny = 1;
  if (n.OnWidokRejestratora) n.OnWidokRejestratora();
  if (n.OnUlozPaski) n.OnUlozPaski(-1);
}

// For 1200 x 800 the panel is 759 high and the buttons start at 766. Panel2 is 400 - 75 - 5 = 320
// wide, Button12 stands at 333, the labels at 704 and Button1 at 728. Edit1 is placed relative to
// Panel2.
TUkladOknaGlownego UkladOknaGlownego(int32_t CW, int32_t CH) {
  TUkladOknaGlownego u;
  const int32_t H = std::max(0, CH - WysokoscPaskaPolecen);
  u.imgPulpit = Prostokat(0, 0, CW, H);
  u.pnlRejestrator = Prostokat(0, 0, CW, H);
  const int32_t W = u.imgPulpit.Width, gora = H + GoraPrzyciskow;
  const int32_t szerPanel2 = CW / 3 - SzerokoscButton12 - 5;
  u.Panel2 = Prostokat(8, gora, szerPanel2, WysokoscPrzycisku);
  u.Edit1 = Prostokat(1, 1, szerPanel2 - 2, WysokoscPrzycisku - 2);
  u.Button12 = Prostokat(szerPanel2 + 13, gora, SzerokoscButton12, WysokoscPrzycisku);
  const int32_t grupa = W - 496;  // where the labels start; the buttons follow them
  TProstokat* strzalki[4] = {&u.Button1, &u.Button7, &u.Button8, &u.Button9};
  for (int i = 0; i < 4; ++i) *strzalki[i] = Prostokat(grupa + PrzesuniecieStrzalek[i], gora, SzerokoscPrzycisku, WysokoscPrzycisku);
  u.btnZoomP = Prostokat(grupa + PrzesuniecieZoomu[0], gora, SzerokoscPrzycisku, WysokoscPrzycisku);
  u.btnZoomM = Prostokat(grupa + PrzesuniecieZoomu[1], gora, SzerokoscPrzycisku, WysokoscPrzycisku);
  u.Button10 = Prostokat(W - 312, gora, 97, WysokoscPrzycisku);
  u.Button11 = Prostokat(W - 208, gora, 97, WysokoscPrzycisku);
  u.Button13 = Prostokat(W - 104, gora, 97, WysokoscPrzycisku);
  u.Label8 = Prostokat(CW - 496, CH - 36, SzerokoscEtykiety, WysokoscEtykiety);
  u.Label9 = Prostokat(CW - 496, CH - 21, SzerokoscEtykiety, WysokoscEtykiety);
  return u;
}

// The command line is sized as in the main window. The view controls use offsets within Panel3, so
// only Panel3 moves with CW: at 1200 it starts at 1016. The last zoom button ends at 175, just
// inside its width of 176.
TUkladPaskaOkna UkladPaskaOkna(int32_t CW) {
  TUkladPaskaOkna u;
  const int32_t szerPanel2 = CW / 3 - SzerokoscButton12 - 5;
  u.Panel2 = Prostokat(8, GoraPrzyciskow, szerPanel2, WysokoscPrzycisku);
  u.Edit1 = Prostokat(1, 1, szerPanel2 - 2, WysokoscPrzycisku - 2);
  u.Button12 = Prostokat(szerPanel2 + 13, GoraPrzyciskow, SzerokoscButton12, WysokoscPrzycisku);
  u.Panel3 = Prostokat(CW - SzerokoscPanel3 - 8, 0, SzerokoscPanel3, WysokoscPaskaPolecen);
  u.Label8 = Prostokat(0, GoraLabel8, SzerokoscEtykiety, WysokoscEtykiety);
  u.Label9 = Prostokat(0, GoraLabel9, SzerokoscEtykiety, WysokoscEtykiety);
  TProstokat* strzalki[4] = {&u.Button1, &u.Button7, &u.Button8, &u.Button9};
  for (int i = 0; i < 4; ++i) *strzalki[i] = Prostokat(PrzesuniecieStrzalek[i], GoraPrzyciskow, SzerokoscPrzycisku, WysokoscPrzycisku);
  u.btnZoomP = Prostokat(PrzesuniecieZoomu[0], GoraPrzyciskow, SzerokoscPrzycisku, WysokoscPrzycisku);
  u.btnZoomM = Prostokat(PrzesuniecieZoomu[1], GoraPrzyciskow, SzerokoscPrzycisku, WysokoscPrzycisku);
  return u;
}
