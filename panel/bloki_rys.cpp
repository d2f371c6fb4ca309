/*
 * Turns the state of line-block ends into four lamp colours and paints each visible end as a
 * turned symbol with its label. The two list painters walk the ends in n, get the colours for the
 * current blink phase and hand them to one shared symbol painter, which works in a local frame so
 * that one set of shapes serves all orientations. The automatic lamps come from matching table
 * rows against the object's flags, the semi-automatic ones from a table indexed by state. Pen,
 * brush and font stay changed on the shared canvas afterwards.
 */
#include "panel/bloki_rys.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "interlocking/obj_sbl.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "model/nastawnia.h"

namespace {

constexpr double Pi = std::numbers::pi;

// A lamp colour of the tables: Tl is the background, a negative value blinks in the absolute colour.
constexpr int32_t Tl = 0;
// The colours are made signed so that the minus sign can carry the blinking. A lamp colour of 0
// cannot be expressed, because 0 already means background.
constexpr int32_t Sz = int32_t(KolorSzary), Zo = int32_t(KolorZolty), Pu = int32_t(KolorPurpurowy),
                  Ze = int32_t(KolorZielony), Cz = int32_t(KolorCzerwony);

// One row of the automatic-block lamps: the kinds it serves, the tri-state conditions on Przyjazd,
// Wyjazd, SzlakWolny (of either end), ZadanieWyslane, ZadanieOdebrane, Stop, ZgodaOtrzymana,
// ZgodaWydana, ZwolnienieOtrzymane, ZwolnienieWydane and Awaryjne, and the four lamps.
struct TWierszSBL {
  // Indexed by the object's Rodzaj, which LampySBL limits to 0..2 before the lookup.
  bool Rodzaje[3];
  // 1 needs the flag set, -1 needs it clear and 0 accepts both, as WarunekTrojstanowy evaluates
  // them.
  int8_t P, W, SW, ZW, ZO, S, GO, GW, RO, RW, A;
  int32_t Lampy[4];
};

// clang-format off
constexpr TWierszSBL WierszeSBL[] = {
    {{1, 1, 1}, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, {Sz, Sz, Sz, Tl}},
    {{0, 0, 1}, -1, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, {Pu, Pu, Pu, Tl}},
    {{1, 1, 1}, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, {Zo, Zo, Tl, Tl}},
    {{1, 1, 1}, -1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, {Zo, Zo, Tl, Ze}},
    {{1, 1, 1}, -1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, {Pu, Pu, Tl, Tl}},
    {{1, 1, 1}, -1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, {-Zo, Zo, Tl, Tl}},
    {{1, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, {Zo, -Zo, Tl, Tl}},
    {{0, 0, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, {Zo, -Cz, Tl, Tl}},
    {{1, 1, 1}, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, {Tl, Zo, Zo, Tl}},
    {{1, 1, 1}, 1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, {Tl, Zo, Zo, Ze}},
    {{0, 1, 0}, 1, -1, 0, 0, 0, 1, 0, 0, 0, 0, 0, {Tl, Pu, Pu, Tl}},
    {{1, 0, 0}, 1, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, {Tl, Zo, -Zo, Zo}},
    {{0, 1, 1}, 1, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, {Tl, Zo, -Zo, Tl}},
    {{1, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, {Tl, -Zo, Zo, Tl}},
    {{0, 0, 1}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, {Tl, -Cz, Zo, Tl}},
    {{1, 1, 0}, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, {-Cz, -Cz, Tl, Tl}},
    {{1, 1, 0}, 1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, {Tl, -Cz, -Cz, Tl}},
    {{1, 1, 1}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, {Tl, Zo, -Zo, Tl}},
    {{0, 0, 1}, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, {Tl, Cz, -Cz, Tl}},
    {{1, 1, 1}, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, {-Zo, Zo, Tl, Tl}},
    {{0, 0, 1}, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, {-Cz, Cz, Tl, Tl}},
};

// The semi-automatic lamps by StanPBL 0..14; here a negative colour is lit in the blink's on phase.
constexpr int32_t WierszePBL[15][4] = {
    {Sz, Sz, Sz, Tl},    {-Zo, Zo, Tl, Tl},  {Zo, Zo, Tl, Tl},   {Zo, Cz, Tl, Tl},   {Cz, Cz, Tl, Tl},
    {Zo, -Zo, Tl, Tl},   {Zo, -Zo, Tl, Tl},  {Tl, Zo, -Zo, Tl},  {Tl, Zo, Zo, Tl},   {Tl, Cz, Zo, Tl},
    {Tl, Cz, Cz, Tl},    {Tl, Cz, Cz, -Zo},  {Tl, Cz, Cz, Ze},   {Tl, -Zo, Zo, Tl},  {Tl, -Zo, -Zo, Tl},
};
// clang-format on

struct TWektor {
  double X, Y;
};
TWektor operator+(TWektor a, TWektor b) { return {a.X + b.X, a.Y + b.Y}; }
TWektor operator*(double s, TWektor a) { return {s * a.X, s * a.Y}; }

// Rounding waits until the turned corner is complete; halves go away from zero, so 2.5 becomes 3.
TPunktCalk Calkowity(TWektor w) { return {int32_t(std::lround(w.X)), int32_t(std::lround(w.Y))}; }

// The wide tolerance absorbs rounding in the angles and cannot confuse two orientations, which lie
// about 1.57 apart.
bool Blisko(double a, double b) { return std::fabs(a - b) < 0.1; }

// A lamp in the background colour is not drawn at all, so on a highlighted symbol the orange plate
// shows through where the lamp is dark.
void Lampa(KontekstRysowania& k, uint32_t kolor, uint32_t tlo, std::initializer_list<TWektor> ksztalt) {
  if (kolor == tlo) return;
  k.Plotno.Pedzel = {kolor, false};
  k.Plotno.Pioro = {kolor, 1};
  std::vector<TPunktCalk> p;
  for (TWektor w : ksztalt) p.push_back(Calkowity(w));
  k.RysujWielokat(p, 0, false, 0.0f, 0);
}

// A rectangle between two corners given in any order: a turned symbol swaps them.
void Prostokat(KontekstRysowania& k, TWektor a, TWektor b) {
  k.RysujProstokat(0, float(std::min(a.X, b.X)), float(std::min(a.Y, b.Y)), float(std::max(a.X, b.X)),
                   float(std::max(a.Y, b.Y)));
}

// Orientations 0..3 give 0, -Pi/2, -Pi and -3Pi/2, so orientation 1 points towards smaller y.
double Kat(int32_t orientacja) { return -orientacja * Pi / 2; }

std::string Opis(const std::string& nazwa, const std::string& polaczenie) {
  std::string opis = NazwaBezPrefiksu(nazwa);
  if (!polaczenie.empty()) opis += " (" + polaczenie + ")";
  return opis;
}

}  // namespace

bool WarunekTrojstanowy(int32_t w, bool flaga) { return w == 0 || (w == 1 && flaga) || (w == -1 && !flaga); }

// Rows are tested to the end and a later match overwrites all four lamps, so the table order is
// part of the logic. For kind 2 with only ZwolnienieOtrzymane and Awaryjne set, the grey row
// matches first, then the yellow one with a blinking yellow bar, and last the one with a blinking
// red bar, which stays.
TLampyBlokady LampySBL(const Nastawnia& n, const TBLin& b, uint32_t tlo, bool faza, bool& miganie) {
  TLampyBlokady lampy{tlo, tlo, tlo, tlo};
  const TObjSBL* o = b.ObiektSBL;
  // This test also guards the index into Rodzaje; such an end keeps four background lamps.
  if (!o || o->Rodzaj < 0 || o->Rodzaj > 2) return lampy;
  // The partner may be missing (a line to a station not in the layout): then only this end counts.
  const bool wolny = o->SzlakWolny || (o->Partner && o->Partner->SzlakWolny);
  (void)n;
  for (const TWierszSBL& w : WierszeSBL) {
    if (!w.Rodzaje[o->Rodzaj]) continue;
    const bool pasuje = WarunekTrojstanowy(w.P, o->Przyjazd) && WarunekTrojstanowy(w.W, o->Wyjazd) &&
                        WarunekTrojstanowy(w.SW, wolny) && WarunekTrojstanowy(w.ZW, o->ZadanieWyslane) &&
                        WarunekTrojstanowy(w.ZO, o->ZadanieOdebrane) && WarunekTrojstanowy(w.S, o->Stop) &&
                        WarunekTrojstanowy(w.GO, o->ZgodaOtrzymana) && WarunekTrojstanowy(w.GW, o->ZgodaWydana) &&
                        WarunekTrojstanowy(w.RO, o->ZwolnienieOtrzymane) &&
                        WarunekTrojstanowy(w.RW, o->ZwolnienieWydane) && WarunekTrojstanowy(w.A, o->Awaryjne);
    if (!pasuje) continue;
    for (int i = 0; i < 4; ++i) {
      const int32_t c = w.Lampy[i];
      if (c < 0) miganie = true;
      // Automatic-block lamps go dark in the blink's on phase.
      lampy[i] = c == Tl ? tlo : c > 0 ? uint32_t(c) : faza ? tlo : uint32_t(-c);
    }
  }
  return lampy;
}

// The blink runs opposite to LampySBL: in state 1 the first lamp is yellow while faza is set and
// background otherwise, and the second stays yellow throughout.
TLampyBlokady LampyPBL(const TPBL& b, uint32_t tlo, bool faza) {
  TLampyBlokady lampy{tlo, tlo, tlo, tlo};
  // The state indexes the table directly, so one outside 0..14 returns with all lamps in the
  // background colour.
  if (b.StanPBL < 0 || b.StanPBL > 14) return lampy;
  for (int i = 0; i < 4; ++i) {
    const int32_t c = WierszePBL[b.StanPBL][i];
    lampy[i] = c == Tl ? tlo : c > 0 ? uint32_t(c) : faza ? uint32_t(-c) : tlo;
  }
  return lampy;
}

void RysujSymbolBlokady(KontekstRysowania& k, int32_t x, int32_t y, int32_t orientacja, uint32_t tlo,
                        const TLampyBlokady& lampy, bool wybrany, bool wyrozniony, bool proporzec,
                        const std::string& opis, double kierunekOpisu, bool znak) {
  const double a = Kat(orientacja);
  const TWektor X{16.0 * x + 8, 16.0 * y + 8};
  // t runs along the end's direction and nn is t turned by -Pi/2: orientation 0 gives t = (1, 0)
  // and nn = (0, -1). The shapes below are written in these two, so they turn with the symbol.
  const TWektor t{std::cos(a), std::sin(a)}, nn{std::cos(a - Pi / 2), std::sin(a - Pi / 2)};
  const TWektor X1 = X + TWektor{1, 1};
  IPlotno& p = k.Plotno;

  // Half the plate's width across the direction: 26 by 8 normally, 26 by 16 when highlighted. The
  // plate goes first because it would cover the lamps.
  const double w = wyrozniony ? 8 : 4;
  const uint32_t plytka = wyrozniony ? KolorPomaranczowy : tlo;
  p.Pedzel = {plytka, false};
  p.Pioro = {plytka, 1};
  Prostokat(k, X1 + 13 * t + w * nn, X1 + -13 * t + -w * nn);

  Lampa(k, lampy[1], tlo, {X + 5 * t + 2 * nn, X + 5 * t + -2 * nn, X + -5 * t + -2 * nn, X + -5 * t + 2 * nn});
  // The arrow's tip lies 10 from the centre and its head is 10 across; the lamp after it is the
  // same shape mirrored along t.
  Lampa(k, lampy[0], tlo,
        {X + 4 * t + 2 * nn, X + 5 * t + 2 * nn, X + 5 * t + 5 * nn, X + 10 * t, X + 5 * t + -5 * nn,
         X + 5 * t + -2 * nn, X + 4 * t + -2 * nn});
  Lampa(k, lampy[2], tlo,
        {X + -4 * t + 2 * nn, X + -5 * t + 2 * nn, X + -5 * t + 5 * nn, X + -10 * t, X + -5 * t + -5 * nn,
         X + -5 * t + -2 * nn, X + -4 * t + -2 * nn});
  // In orientation 2 nn points to larger y, and s = -1 turns the pennant back to the side it has
  // in orientation 0.
  const double s = Blisko(a, -Pi) || Blisko(a, Pi) || Blisko(a, Pi / 2) ? -1 : 1;
  // With proporzec set the pennant moves from the rear end of the symbol to the front one.
  const double r = proporzec ? -1 : 1;
  Lampa(k, lampy[3], tlo,
        {X + -10 * r * t + 7 * s * nn, X + -10 * r * t + s * nn, X + -5 * r * t + 9 * s * nn,
         X + -5 * r * t + 7 * s * nn});

  // The frame is drawn after the lamps with a transparent brush, so it surrounds them without
  // covering them.
  if (wybrany) {
    p.Pioro = {KolorBlekitny, 2};
    p.Pedzel.Przezroczysty = true;
    Prostokat(k, X1 + 13 * t + 8 * nn, X1 + -13 * t + -8 * nn);
  }

  p.Pioro = {KolorSzary, 1};
  p.Czcionka.Kolor = KolorSzary;
  p.Czcionka.Rozmiar = 7;
  p.Pedzel.Przezroczysty = true;
  // The label's anchor lies 16 from the centre, a quarter turn on from kierunekOpisu: for cell (0,
  // 0) and direction 0 it is (8, 24).
  const TPunktCalk m = Calkowity(X + 16 * TWektor{std::cos(kierunekOpisu + Pi / 2), std::sin(kierunekOpisu + Pi / 2)});
  k.RysujTekst(opis, znak, float(m.X), float(m.Y), 0);
}

void RysujBLinie(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  const bool faza = n.FazaMigania != 0;
  for (const TBLin& b : n.BLinie) {
    if (b.PartnerTD2) continue;
    // LampySBL only raises this flag and never lowers it, so it starts false for each end.
    bool miganie = false;
    const TLampyBlokady lampy = LampySBL(n, b, tlo, faza, miganie);
    // Each window's paint starts the flag afresh and the windows paint in any order: an end that
    // blinks outside this view (in another window's) still keeps the blink repaints coming.
    if (miganie) n.MiganieSBL = 1;
    if (!k.WidocznyPunkt(b.PozycjaX, b.PozycjaY)) continue;
    const double a = Kat(b.Orientacja);
    // Adding Pi puts the label on the opposite side. Orientation 0 with StanPoczatkowy 2 gives Pi,
    // so the label lies towards smaller y; orientation 1 with the same state keeps its own angle.
    double kierunek = ((b.Orientacja % 2 == 0) == (b.StanPoczatkowy == 2)) ? a + Pi : a;
    if (b.OpisPoDrugiejStronie) kierunek += Pi;
    const TObjSBL* o = b.ObiektSBL;
    const bool znak = n.TrybLacza.TD2TCP && b.LiniaTD2 && o && o->Wyjazd && o->StanTD2 != 2 && o->StanTD2 != 3 &&
                      o->StanTD2 != 4;
    // The test for an empty selection keeps an end without a name from being framed when nothing
    // is selected.
    RysujSymbolBlokady(k, b.PozycjaX, b.PozycjaY, b.Orientacja, tlo, lampy,
                       !n.WybranyBLin.empty() && b.Nazwa == n.WybranyBLin, b.Wyrozniony, lampy[3] == KolorZielony,
                       Opis(b.Nazwa, b.NazwaPolaczenia), kierunek, znak);
  }
}

void RysujPBLe(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  const bool faza = n.FazaMigania != 0;
  for (const TPBL& b : n.PBLe) {
    if (!k.WidocznyPunkt(b.PozycjaX, b.PozycjaY)) continue;
    double kierunek = Kat(b.Orientacja);
    if (b.OpisPoDrugiejStronie) kierunek += Pi;
    RysujSymbolBlokady(k, b.PozycjaX, b.PozycjaY, b.Orientacja, tlo, LampyPBL(b, tlo, faza),
                       !n.WybranyPBL.empty() && b.Nazwa == n.WybranyPBL, b.Wyrozniony, false,
                       Opis(b.Nazwa, b.NazwaPolaczenia), kierunek, false);
  }
  // Each symbol sets font size 7, so the font is set after the loop, and also when no end was
  // drawn.
  k.Plotno.Czcionka.Nazwa = "Small fonts";
  k.Plotno.Czcionka.Rozmiar = 6;
}
