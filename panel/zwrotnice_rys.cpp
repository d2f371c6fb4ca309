/*
 * Draws the visible switches of the panel, with names, route marks and selection frames.
 * RysujZwrotnice sets the font and hands each switch to RysujZwrotnice1, which paints the name
 * plate first, takes the colour from KolorZwrotnicy and draws either a two-branch junction or a
 * derailer over it. The painters share the canvas pen and brush, so the order of the steps
 * matters, and a helper may rely on the pen its caller set. Drawing also changes the model: a
 * locked switch loses its route marks.
 */
#include "panel/zwrotnice_rys.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr uint32_t KolorCiemnopomaranczowy = 0x0080FF;
// Not a colour: the off phase of a blinking switch, orange with a highlighted name, else background.
constexpr uint32_t KolorWygaszony = 0xFFFFFFFF;

// One row of the colour table. The conditions are plain function pointers, which lambdas without
// captures convert to, so the table can be constexpr.
struct TRegulaKoloru {
  bool (*Warunek)(const TZwWk& z, bool faza);
  uint32_t Kolor;
};

// True only at exactly 1; any other value of CzasKontroli leaves the switch to the later colour
// rules.
bool BezKontroli(const TZwWk& z) { return z.CzasKontroli == 1; }

// The first matching row wins, so the order is the priority. A blinking state takes two rows: its
// colour for the on phase, then the same condition without the phase for the off phase. A switch
// with a train number and UtwierdzonaPoc set is red, not green, unless Zablokowana is set.
// Zatrzymana silences the time, locking and dependency rows, but not the blinking ones or the red
// for a train.
constexpr TRegulaKoloru RegulyKoloruZwrotnicy[] = {
    {[](const TZwWk& z, bool faza) { return z.Rozpruta && faza; }, KolorCzerwony},
    {[](const TZwWk& z, bool) { return z.Rozpruta != 0; }, KolorWygaszony},
    {[](const TZwWk& z, bool faza) { return BezKontroli(z) && faza; }, KolorBialy},
    {[](const TZwWk& z, bool) { return BezKontroli(z); }, KolorWygaszony},
    {[](const TZwWk& z, bool) { return !z.NumerPociagu.empty() && !z.Zablokowana; }, KolorCzerwony},
    {[](const TZwWk& z, bool) { return z.CzasZwolnienia > 0 && !z.Zatrzymana; }, KolorPurpurowy},
    {[](const TZwWk& z, bool) { return z.UtwierdzonaPoc && !z.Zatrzymana; }, KolorZielony},
    {[](const TZwWk& z, bool) { return z.UtwierdzonaMan && !z.Zatrzymana; }, KolorZolty},
    {[](const TZwWk& z, bool) { return z.ZablokowanaZaleznoscia && !z.Zatrzymana && !z.UtwierdzonaZaleznoscia; },
     KolorOliwkowy},
    {[](const TZwWk& z, bool) { return z.ZablokowanaZaleznoscia2 && !z.Zatrzymana; }, KolorZolty},
    {[](const TZwWk& z, bool) { return z.Zastopowana && (z.LezyPlus || z.LezyMinus); }, KolorPurpurowy},
};

// Layout numbers are taken to floats before any sum, so that far-away points cannot overflow.
float F(int32_t v) { return static_cast<float>(v); }

// Goes s units from a along b, provided b has length 1; a negative s goes the other way.
TPunktJ Suma(TPunktJ a, TPunktJ b, float s) { return {a.X + b.X * s, a.Y + b.Y * s}; }

float Odleglosc(TPunktJ a, TPunktJ b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TPunktCalk Zaokraglony(TPunktJ p) {
  return {static_cast<int32_t>(std::nearbyint(p.X)), static_cast<int32_t>(std::nearbyint(p.Y))};
}

// A grid cell is 16 base units wide, so the middle of cell 2 is at 40.
TPunktJ Srodek(int32_t x, int32_t y) { return {16.0f * static_cast<float>(x) + 8, 16.0f * static_cast<float>(y) + 8}; }

void Linia(KontekstRysowania& k, TPunktJ a, TPunktJ b) { k.RysujLinie(0, 0, 0, 0, 0, a.X, a.Y, b.X, b.Y, 0); }

// The transparent brush keeps the text from painting a box over the tracks. The brush is left
// opaque and the font grey, whatever they were before.
void TekstSzary(KontekstRysowania& k, const std::string& tekst, TPunktJ p) {
  IPlotno& pl = k.Plotno;
  pl.Czcionka.Kolor = KolorSzary;
  pl.Pedzel.Przezroczysty = true;
  k.RysujTekst(tekst, false, std::nearbyint(p.X), std::nearbyint(p.Y), 0);
  pl.Pedzel.Przezroczysty = false;
}

// The square around the junction cell (name plate and selection frame), in base units.
struct TKwadrat {
  float X1, Y1, X2, Y2;
};
// For column 3 without an offset the centre is 56 and the square runs from 49 to 64. The centre is
// rounded first, so the square keeps its size.
TKwadrat KwadratZwrotnicy(const TZwWk& z) {
  const float cx = std::nearbyint(16 * F(z.PozycjaX) + F(z.PrzesunieciePozycji.X) + 8);
  const float cy = std::nearbyint(16 * F(z.PozycjaY) + F(z.PrzesunieciePozycji.Y) + 8);
  return {cx - 7, cy - 7, cx + 8, cy + 8};
}

// A junction with both branches: which legs are joined shows the detected position.
void RysujRozjazd(Nastawnia& n, KontekstRysowania& k, const TZwWk& z) {
  IPlotno& p = k.Plotno;
  const bool migajacy = z.Rozpruta || BezKontroli(z);
  // A leg counts as shown when the switch lies towards it, and also while blinking or without a
  // NazwaIT, when both legs are treated alike. In the off phase neither the legs nor the stubs
  // below are drawn, so the switch disappears.
  const auto pokazana = [&](uint8_t noga) { return noga || migajacy || z.NazwaIT.empty(); };
  const TPunktJ mW = SrodekNogi(z, z.WspolnyX, z.WspolnyY, z.PrzesuniecieWspolnego);
  const TPunktJ mP = SrodekNogi(z, z.PlusX, z.PlusY, z.PrzesunieciePlus);
  const TPunktJ mM = SrodekNogi(z, z.MinusX, z.MinusY, z.PrzesuniecieMinus);
  if (!(migajacy && !n.FazaMigania)) {
    if (pokazana(z.LezyPlus)) Linia(k, mW, mP);
    if (pokazana(z.LezyMinus)) Linia(k, mW, mM);
  }
  // The leg it does not lie towards keeps a short stub, grey unless the switch is occupied.
  const bool zajetaWolna = p.Pioro.Kolor == KolorCzerwony && !z.ZablokowanaNazwa && !z.Zablokowana;
  // The stub covers the outer quarter of the way from the common leg: with ends at 0 and 16 it
  // runs from 12 to 16. With neither position detected both legs become stubs and nothing joins
  // them.
  for (const auto& [lezy, m] : {std::pair{z.LezyPlus, mP}, std::pair{z.LezyMinus, mM}}) {
    if (pokazana(lezy)) continue;
    if (!zajetaWolna) p.Pioro.Kolor = KolorSzary;
    Linia(k, {(mW.X + 3 * m.X) / 4, (mW.Y + 3 * m.Y) / 4}, m);
  }

  if (!n.PokazNumeryZw) return;
  // The name is placed beside the leg called blizszy, on the side away from the other one.
  // Swapping the two moves it to the other side.
  TPunkt blizszy{z.PlusX, z.PlusY}, dalszy{z.MinusX, z.MinusY};
  if (z.OpisPoDrugiejStronie) std::swap(blizszy, dalszy);
  // The average of the middles of the common and the nearer leg. With the switch in column 10 and
  // its neighbours in 9 and 11 it is 168, the centre of column 10.
  const TPunktJ C{4 * (2 * F(z.PozycjaX) + F(z.WspolnyX) + F(blizszy.X)) + 8,
                  4 * (2 * F(z.PozycjaY) + F(z.WspolnyY) + F(blizszy.Y)) + 8};
  const float a = std::atan2(F(z.WspolnyY) - F(blizszy.Y), F(z.WspolnyX) - F(blizszy.X));
  const TPunktJ daleko = Srodek(dalszy.X, dalszy.Y);
  // The two unit vectors square to the line through the switch. One step along each shows which
  // leads away from the far branch, and the name goes 8 units that way.
  const TPunktJ u1{std::cos(a + Pi / 2), std::sin(a + Pi / 2)}, u2{std::cos(a - Pi / 2), std::sin(a - Pi / 2)};
  const TPunktJ u = Odleglosc(Suma(C, u2, 1), daleko) > Odleglosc(Suma(C, u1, 1), daleko) ? u2 : u1;
  const TPunktJ o{static_cast<float>(z.PrzesunieciePozycji.X), static_cast<float>(z.PrzesunieciePozycji.Y)};
  TekstSzary(k, NazwaBezPrefiksu(z.Nazwa), Suma(Suma(C, o, 1), u, 8));
}

// A derailer: the track through it and a bar across the rail (on) or beside it (off).
void RysujWykolejnice(Nastawnia& n, KontekstRysowania& k, const TZwWk& z, uint32_t kolor, uint32_t tlo) {
  IPlotno& p = k.Plotno;
  // T is the end the track runs to and O the other point, which only gives the side and the
  // position of the derailer. Lying towards O means it is on the rail.
  const bool pierwszyRodzaj = z.Vplus == 0;  // the minus point is the track leg
  const TPunkt T = pierwszyRodzaj ? TPunkt{z.MinusX, z.MinusY} : TPunkt{z.PlusX, z.PlusY};
  const TPunkt O = pierwszyRodzaj ? TPunkt{z.PlusX, z.PlusY} : TPunkt{z.MinusX, z.MinusY};
  const bool naO = pierwszyRodzaj ? z.LezyPlus != 0 : z.LezyMinus != 0;
  const bool zajetaWolna = !z.NumerPociagu.empty() && !z.Zablokowana;

  // With the derailer on, the track is grey unless a train occupies it. The pen goes back to the
  // switch colour right after the line, for the shapes below.
  p.Pioro.Kolor = naO && !zajetaWolna ? KolorSzary : kolor;
  Linia(k, {8 * (F(z.PozycjaX) + F(z.WspolnyX)) + 8, 8 * (F(z.PozycjaY) + F(z.WspolnyY)) + 8},
        {8 * (F(z.PozycjaX) + F(T.X)) + 8, 8 * (F(z.PozycjaY) + F(T.Y)) + 8});
  p.Pioro.Kolor = kolor;

  const TPunktJ C{4 * (2 * F(z.PozycjaX) + F(z.WspolnyX) + F(T.X)) + 7.5f,
                  4 * (2 * F(z.PozycjaY) + F(z.WspolnyY) + F(T.Y)) + 7.5f};
  // The angle runs along the track. It is turned by half a circle when needed, so that the normal
  // nn points towards O; the bar beside the rail and the name depend on that.
  float a = std::atan2(F(z.WspolnyY) - F(T.Y), F(z.WspolnyX) - F(T.X));
  const TPunktJ srodekO = Srodek(O.X, O.Y);
  {
    const TPunktJ nn{std::cos(a - Pi / 2), std::sin(a - Pi / 2)};
    if (Odleglosc(Suma(C, nn, 1), srodekO) > Odleglosc(Suma(C, nn, -1), srodekO)) a += Pi;
  }
  const TPunktJ t{std::cos(a), std::sin(a)}, nn{std::cos(a - Pi / 2), std::sin(a - Pi / 2)};
  // Corners are given as pairs of distance along the normal and along the track from C, then
  // rounded to whole units before drawing.
  const auto wielokat = [&](float n1, float t1, float n2, float t2, float n3, float t3, float n4, float t4) {
    std::vector<TPunktCalk> pts = {Zaokraglony(Suma(Suma(C, nn, n1), t, t1)), Zaokraglony(Suma(Suma(C, nn, n2), t, t2)),
                                   Zaokraglony(Suma(Suma(C, nn, n3), t, t3)), Zaokraglony(Suma(Suma(C, nn, n4), t, t4))};
    k.RysujWielokat(pts, 0, false, 0, 0);
  };

  p.Pioro.Grubosc = 1;
  p.Pedzel = {kolor, false};
  if (!((z.Rozpruta || BezKontroli(z)) && !n.FazaMigania)) {
    const bool bezObwodu = z.NazwaIT.empty();
    const bool kontrolaZObwodem = BezKontroli(z) && !bezObwodu;
    const bool naTorze = pierwszyRodzaj ? z.LezyMinus != 0 : z.LezyPlus != 0;
    // Normally one shape shows: across the rail when lying towards O, beside it when lying towards
    // T. With neither detected, when Rozpruta is set, or when BezKontroli holds and NazwaIT is
    // given, both are drawn.
    const bool wpoprzek = !naTorze || z.Rozpruta || (pierwszyRodzaj ? (BezKontroli(z) || bezObwodu) : kontrolaZObwodem);
    const bool obok = !naO || z.Rozpruta || (pierwszyRodzaj ? kontrolaZObwodem : (BezKontroli(z) || bezObwodu));
    if (wpoprzek) {
      // An 11 by 5 patch in the plate or background colour is painted first, to cut the track line
      // around the 9 by 1 bar drawn over it.
      const uint32_t plytka =
          z.WyroznionaNazwa ? (pierwszyRodzaj ? KolorCiemnopomaranczowy : KolorPomaranczowy) : tlo;
      p.Pioro.Kolor = plytka;
      p.Pedzel = {plytka, false};
      wielokat(5.5f, 2.5f, 5.5f, -2.5f, -5.5f, -2.5f, -5.5f, 2.5f);
      p.Pioro.Kolor = kolor;
      p.Pedzel = {kolor, false};
      wielokat(4.5f, 0.5f, 4.5f, -0.5f, -4.5f, -0.5f, -4.5f, 0.5f);
    }
    if (obok) wielokat(4.7f, 4.5f, 4.7f, -4.5f, 3.3f, -4.5f, 3.3f, 4.5f);
  }

  if (!n.PokazNumeryZw) return;
  // Half a turn takes the name from the O side to the opposite one, still 12 units from C.
  if (z.OpisPoDrugiejStronie) a += Pi;
  TekstSzary(k, NazwaBezPrefiksu(z.Nazwa), Suma(C, {std::cos(a - Pi / 2), std::sin(a - Pi / 2)}, 12));
}

// The route being set through the switch, not yet locked: a thin cyan outline of the marked leg.
void RysujZnacznikPrzebiegu(KontekstRysowania& k, const TZwWk& z) {
  // Expects exactly one of the two marks to be set, which the caller checks; with the plus mark
  // clear it takes the minus leg. The pen and StalaGrubosc are put back at the end, so the steps
  // after it see them unchanged.
  IPlotno& p = k.Plotno;
  const bool plus = z.ZnacznikPlus != 0;
  const int32_t kx = plus ? z.PlusX : z.MinusX;
  const TPunktJ A = SrodekNogi(z, z.WspolnyX, z.WspolnyY, z.PrzesuniecieWspolnego);
  const TPunktJ B = plus ? SrodekNogi(z, z.PlusX, z.PlusY, z.PrzesunieciePlus)
                         : SrodekNogi(z, z.MinusX, z.MinusY, z.PrzesuniecieMinus);
  const bool skosny = z.Skos12 || z.Skos13;
  // An end counts as vertical when the neighbour is in the switch's own column and no Skos flag is
  // set. The value 2 needs both ends vertical and PrzyOdcinkuSkosnym as well.
  const bool osA = !skosny && z.PozycjaX == z.WspolnyX, osB = !skosny && z.PozycjaX == kx;
  const TPioro pioro = p.Pioro;
  const bool stala = k.StalaGrubosc;
  p.Pioro.Kolor = KolorBlekitny;
  p.Pioro.Grubosc = 1;
  k.StalaGrubosc = true;
  RysujPodwojnaLinie(k, A, B, osA, osB, osA && osB && z.PrzyOdcinkuSkosnym ? 2.0f : 4.0f);
  k.StalaGrubosc = stala;
  p.Pioro = pioro;
}

bool WybranaNaPulpicie(const Nastawnia& n, const TZwWk& z) {
  // An empty WybranaZwrotnica means no single choice; without the test it would match a switch
  // that has no name.
  if (!n.WybranaZwrotnica.empty() && z.Nazwa == n.WybranaZwrotnica) return true;
  return std::find(n.WybraneZwrotnice.begin(), n.WybraneZwrotnice.end(), z.Nazwa) != n.WybraneZwrotnice.end();
}

void RysujZwrotnice1(Nastawnia& n, KontekstRysowania& k, TZwWk& z, uint32_t tlo) {
  IPlotno& p = k.Plotno;
  const TKwadrat kw = KwadratZwrotnicy(z);
  // The plate comes before the switch, which would otherwise be covered by it.
  if (z.WyroznionaNazwa) {
    p.Pioro = {KolorPomaranczowy, 1};
    p.Pedzel = {KolorPomaranczowy, false};
    k.RysujProstokat(0, kw.X1, kw.Y1, kw.X2, kw.Y2);
  }
  uint32_t kolor = KolorSzary;
  if (z.NazwaIT.empty()) {
    p.Pioro = {KolorSzary, 1};
    k.StalaGrubosc = true;
  } else {
    kolor = KolorZwrotnicy(z, n.FazaMigania != 0, tlo);
    p.Pioro = {kolor, 2};
  }

  if (z.Vplus != 0 && z.Vminus != 0)
    RysujRozjazd(n, k, z);
  else
    RysujWykolejnice(n, k, z, kolor, tlo);
  // Reset here because the branch for an empty NazwaIT turned it on; the frame and the next switch
  // must not inherit it.
  k.StalaGrubosc = false;

  // A locked switch has been painted with its route: the marks of the route being set go.
  if ((z.UtwierdzonaPoc || z.UtwierdzonaMan) && (z.ZnacznikPlus || z.ZnacznikMinus))
    z.ZnacznikPlus = z.ZnacznikMinus = z.ZnacznikPrzebiegu = 0;
  // With both marks set there is no single leg to outline, so nothing is drawn.
  if ((z.ZnacznikPlus != 0) != (z.ZnacznikMinus != 0) && !z.UtwierdzonaPoc && !z.UtwierdzonaMan)
    RysujZnacznikPrzebiegu(k, z);

  // Drawn last so that the frame lies on top. The brush is made transparent for it, since a filled
  // rectangle would hide the switch.
  if (WybranaNaPulpicie(n, z)) {
    p.Pioro = {KolorBlekitny, 2};
    p.Pedzel.Przezroczysty = true;
    k.RysujProstokat(0, kw.X1, kw.Y1, kw.X2, kw.Y2);
    p.Pedzel.Przezroczysty = false;
  }
}

}  // namespace

// In the off phase a switch takes the colour of what lies behind it, the orange plate or the
// background. With Rozpruta set and the phase off, the first row fails and the second one decides.
// Grey is the answer when no row matches.
uint32_t KolorZwrotnicy(const TZwWk& z, bool fazaMigania, uint32_t tlo) {
  for (const TRegulaKoloru& r : RegulyKoloruZwrotnicy) {
    if (!r.Warunek(z, fazaMigania)) continue;
    if (r.Kolor == KolorWygaszony) return z.WyroznionaNazwa ? KolorPomaranczowy : tlo;
    return r.Kolor;
  }
  return KolorSzary;
}

// The point halfway between the centres of the switch's cell and the neighbour's, with the mean of
// their offsets. For columns 10 and 11 without offsets it is 176, the border between the two
// cells.
TPunktJ SrodekNogi(const TZwWk& z, int32_t x, int32_t y, TPunkt przesuniecie) {
  return {8 * (F(z.PozycjaX) + F(x)) + 8 + (F(z.PrzesunieciePozycji.X) + F(przesuniecie.X)) / 2,
          8 * (F(z.PozycjaY) + F(y)) + 8 + (F(z.PrzesunieciePozycji.Y) + F(przesuniecie.Y)) / 2};
}

void RysujZwrotnice(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  // The switch names are drawn in the font the line-block pass leaves.
  k.Plotno.Czcionka.Nazwa = "Small fonts";
  // The font is set once for the whole pass. A switch outside the view is skipped entirely, so its
  // route marks are not cleared here either.
  k.Plotno.Czcionka.Rozmiar = 6;
  for (TZwWk& z : n.ZwrotniceWk)
    if (k.WidocznyPunkt(z.PozycjaX, z.PozycjaY)) RysujZwrotnice1(n, k, z, tlo);
  // Leaves an opaque brush in the background colour, whatever the last switch had set.
  k.Plotno.Pedzel = {tlo, false};
}
