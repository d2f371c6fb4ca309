/*
 * Draws the track sections. RysujOdcinki first makes sure the lookup tables fit the section array,
 * then hands the sections to RysujOdcinek one by one. That takes the colour from the section's
 * state source, finds both ends, has them moved to switches and split at a bend, strokes the
 * pieces, and puts the name and number on top. Pen, brush and StalaGrubosc live in the shared
 * context, so steps that change them for a moment put them back before the next piece or section.
 * The pass also writes to the model: label points and copied route numbers.
 */
#include "panel/odcinki_rys.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "model/nastawnia.h"
#include "panel/geometria_plaska.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/przejazdy_rys.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BrakPunktu = -1000.0f;  // NumerX before the label point is computed

struct TRegulaKoloru {
  // Occupancy comes in separately because the caller works it out from the train number and the
  // states of further names.
  bool (*Warunek)(const TOdcinek& k, bool zajety);
  uint32_t Kolor;
};

// The axis colour: the first rule that holds, grey when none does. Open-line sections show only
// occupancy; nothing here blinks.
constexpr TRegulaKoloru RegulyKoloruOdcinka[] = {
    {[](const TOdcinek& k, bool zajety) { return zajety && !k.Zablokowany; }, KolorCzerwony},
    {[](const TOdcinek& k, bool) { return k.OdcinekSzlakowy != 0; }, KolorSzary},
    {[](const TOdcinek& k, bool) { return k.CzasZwolnienia > 0; }, KolorPurpurowy},
    {[](const TOdcinek& k, bool) { return k.UtwierdzonyPoc != 0; }, KolorZielony},
    {[](const TOdcinek& k, bool) { return k.UtwierdzonyMan != 0; }, KolorZolty},
    {[](const TOdcinek& k, bool) { return k.IndeksZaleznosci != -1 && !k.UtwierdzonyZaleznoscia; }, KolorOliwkowy},
};

TPunktJ Suma(TPunktJ a, TPunktJ b, float s) { return {a.X + b.X * s, a.Y + b.Y * s}; }

// The end point of one end from its outer point s and its drawn point p; dlugaNogaX is where a long
// leg ends in x within the p cell (its left edge for end 1, its right edge for end 2).
TPunktJ KoniecOdcinka(float sx, float sy, float px, float py, bool sygnal, bool poglad, bool pojedynczy,
                      float dlugaNogaX) {
  // Cells are 16 units wide with the centre at +8. With s = (4, 2) and p = (5, 2) the centres are
  // at x 72 and 88: this case gives 84, a quarter of the way from p to s; the next gives 76, a
  // quarter from s; the third gives 68, a quarter cell beyond s; the last gives 80, the shared
  // cell edge.
  if (sygnal && poglad) return {12 * px + 4 * sx + 8, 12 * py + 4 * sy + 8};
  if (sygnal && pojedynczy) return {12 * sx + 4 * px + 8, 12 * sy + 4 * py + 8};
  if (sygnal) return {20 * sx - 4 * px + 8, 20 * sy - 4 * py + 8};
  // A diagonal neighbour also counts as a long leg, since its distance is 2: p = (5, 2) with s =
  // (4, 1) ends at (80, 40) for end 1, halfway up the left edge of the p cell.
  if (std::fabs(px - sx) + std::fabs(py - sy) > 1) return {16 * px + dlugaNogaX, 16 * py + 8};
  return {8 * px + 8 * sx + 8, 8 * py + 8 * sy + 8};
}

float Znak(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

// A section end that meets a switch drawn with offsets ends at that switch's leg midpoint.
bool DoZwrotnicy(const TZwWk& z, int32_t sx, int32_t sy, int32_t px, int32_t py, TPunktJ& cel) {
  if (sx != z.PozycjaX || sy != z.PozycjaY) return false;
  const struct {
    int32_t X, Y;
    TPunkt O;
  } konce[] = {{z.WspolnyX, z.WspolnyY, z.PrzesuniecieWspolnego},
               {z.PlusX, z.PlusY, z.PrzesunieciePlus},
               {z.MinusX, z.MinusY, z.PrzesuniecieMinus}};
  for (const auto& k : konce) {
    if (px != k.X || py != k.Y) continue;
    const auto f = [](int32_t v) { return static_cast<float>(v); };  // no int sums: far points cannot overflow
    // Midpoint of the two cell centres, each moved by its own offset. Switch at 10 with offset 4
    // and leg at 11 with offset 2: 8 * 21 + 8 + 3 = 179, halfway between 172 and 186.
    cel.X = 8 * (f(z.PozycjaX) + f(k.X)) + 8 + (f(z.PrzesunieciePozycji.X) + f(k.O.X)) / 2;
    cel.Y = 8 * (f(z.PozycjaY) + f(k.Y)) + 8 + (f(z.PrzesunieciePozycji.Y) + f(k.O.Y)) / 2;
    return true;
  }
  return false;
}

// Switches without offsets are skipped by LiczKoniecOdcinka, so the ends that meet them keep the
// point from KoniecOdcinka.
bool MaPrzesuniecia(const TZwWk& z) {
  const TPunkt zero{};
  return !(z.PrzesunieciePozycji == zero && z.PrzesuniecieWspolnego == zero && z.PrzesunieciePlus == zero &&
           z.PrzesuniecieMinus == zero);
}

// Counts UTF-8 characters by leaving out continuation bytes (10xxxxxx), so that "Tór", four bytes
// long, counts as 3 and Polish letters do not widen the plate.
int32_t LiczbaZnakow(const std::string& t) {
  int32_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

// The rectangle of the track-name plate, in base units.
struct TProstokatJ {
  float X1, Y1, X2, Y2;
};
TProstokatJ PlytkaNazwy(const TOdcinek& o) {
  // Half the plate's width: 3.2 units per character plus 8, so three characters give 17.6 to each
  // side of the label point. NumerX and NumerY must already be computed.
  const float w = 16 * (0.4f * 0.5f * static_cast<float>(LiczbaZnakow(NazwaBezPrefiksu(o.NazwaToru))) + 0.5f);
  return {o.NumerX - w, o.NumerY - 8, o.NumerX + w, o.NumerY + 7};
}

// The train number a section shows: its own, or with none while it is occupied, the number on a
// section of one of its further circuit names. "????" (occupied, number unknown) shows nothing.
std::string NumerDoPokazania(const Nastawnia& n, const TOdcinek& o, const std::vector<int32_t>& inne, bool zajety) {
  std::string t = o.NumerPociagu;
  if (t.empty() && zajety) {
    // The two lists run in parallel and may differ in length. The search does not stop at a hit:
    // the last occupied name that has a section decides, even if that section's number is empty.
    for (size_t j = 0; j < o.StanyInnychNazw.size() && j < inne.size(); ++j)
      if (o.StanyInnychNazw[j] && inne[j] >= 0) t = n.Odcinki[static_cast<size_t>(inne[j])].NumerPociagu;
  }
  return t == "????" ? std::string() : t;
}

void RysujSkrzyzowanieDwupoziomowe(KontekstRysowania& k, TPunktJ A, TPunktJ B) {
  IPlotno& p = k.Plotno;
  const TPioro pioro = p.Pioro;
  p.Pioro.Grubosc = 1;
  p.Pioro.Kolor = KolorSzary;
  if (B.Y < A.Y) {
    A.X += 1;
    B.X += 1;
  }
  // u is the unit vector across the section. On each side a line runs parallel at 5.5 units, and a
  // stub at both of its ends reaches out to 10.5.
  const float a = std::atan2(B.Y - A.Y, B.X - A.X);
  const TPunktJ A0{A.X - 0.5f, A.Y - 0.5f}, B0{B.X - 0.5f, B.Y - 0.5f};
  const TPunktJ u{std::cos(a - Pi / 2), std::sin(a - Pi / 2)};
  for (float strona : {1.0f, -1.0f}) {
    const TPunktJ a1 = Suma(A0, u, 5.5f * strona), b1 = Suma(B0, u, 5.5f * strona);
    const TPunktJ a2 = Suma(A0, u, 10.5f * strona), b2 = Suma(B0, u, 10.5f * strona);
    k.RysujLinie(0, 0, 0, 0, 0, a1.X, a1.Y, b1.X, b1.Y, 0);
    k.RysujLinie(0, 0, 0, 0, 0, a1.X, a1.Y, a2.X, a2.Y, 0);
    k.RysujLinie(0, 0, 0, 0, 0, b1.X, b1.Y, b2.X, b2.Y, 0);
  }
  p.Pioro.Kolor = pioro.Kolor;
  p.Pioro.Grubosc = 2;
}

// Needs the tables of DaneRysowaniaOdcinkow to match the array, because they are indexed by i
// without a check.
void RysujOdcinek(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, int32_t i) {
  TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
  IPlotno& p = k.Plotno;
  const bool zObwodem = !o.NazwaIT.empty();
  bool zajety = false, utwP = false, utwM = false;
  if (!zObwodem) {
    p.Pioro = {KolorSzary, 1};
    k.StalaGrubosc = true;
  } else {
    const int32_t zrodlo = n.DaneRysowaniaOdcinkow.ZrodloStanu[static_cast<size_t>(i)];
    const TOdcinek& z = n.Odcinki[static_cast<size_t>(zrodlo)];
    // The number is drawn from o further down, so an overview section needs its source's route
    // number copied first.
    if (zrodlo != i && z.NumerPrzebiegu != o.NumerPrzebiegu) o.NumerPrzebiegu = z.NumerPrzebiegu;
    zajety = !z.NumerPociagu.empty();
    for (uint8_t s : z.StanyInnychNazw) zajety = zajety || s != 0;
    p.Pioro = {KolorOdcinka(z, zajety), 2};
    utwP = z.CzasZwolnienia <= 0 && z.UtwierdzonyPoc && !z.NumerPrzebiegu.empty();
    utwM = z.CzasZwolnienia <= 0 && z.UtwierdzonyMan && !z.NumerPrzebiegu.empty();
  }

  const TPunktJ A = KoniecOdcinka1(o), B = KoniecOdcinka2(o);
  // Computed once, from the ends before any switch moves them. kat is the axis direction turned by
  // a quarter: for A = (0, 0) and B = (32, 0) the label lands at (16, -12), above the track, or at
  // (16, 0) with NumerNaOsi.
  if (o.NumerX == BrakPunktu && !o.NazwaToru.empty()) {
    const float kat = std::atan2(B.Y - A.Y, B.X - A.X) + Pi / 2;
    const float s = o.NumerNaOsi ? 0.0f : 1.0f;
    o.NumerX = (A.X + B.X) / 2 - 12 * s * std::cos(kat);
    o.NumerY = (A.Y + B.Y) / 2 - 12 * s * std::sin(kat);
  }

  const TKawalkiOdcinka kawalki = LiczKoniecOdcinka(n, i, A, B);
  for (int32_t c = 0; c < kawalki.Liczba; ++c) {
    const TPunktJ a = c == 0 ? kawalki.A1 : kawalki.A2, b = c == 0 ? kawalki.B1 : kawalki.B2;
    if (n.PierwszeRysowanie) ZnajdzPrzecieciaPrzejazdow(n, a.X, a.Y, b.X, b.Y);
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    const bool pionowy = a.X == b.X;
    // Slanted means neither along an axis nor near 45 degrees: a piece of 32 by 16 counts, one of
    // 32 by 32 does not. The skew flags force it for any piece that is not vertical.
    const bool skosny = !pionowy && (o.Skos12 || o.Skos13 ||
                                     (std::fabs(dx) > 2 && std::fabs(dy) > 2 && std::fabs(std::fabs(dx) - std::fabs(dy)) > 2));
    // True shifts that end of a double line in x, false in y. A piece that is not slanted takes x
    // where the end's two points share a column, so the shift goes across the leg that leaves
    // there.
    const bool osA = pionowy || (!skosny && o.P1X == o.S1X);
    const bool osB = pionowy || (!skosny && o.P2X == o.S2X);
    const bool obieX = osA && osB && o.PrzyZwrotnicySkosnej;
    // A closed section shows two lines in place of its axis. The pen width is put back afterwards
    // because a second piece may follow.
    if (o.Zamkniety) {
      const int32_t grubosc = p.Pioro.Grubosc;
      if ((skosny && o.P1Y != o.P2Y) || (pionowy && o.PrzyZwrotnicySkosnej)) p.Pioro.Grubosc = 1;
      RysujPodwojnaLinie(k, a, b, osA, osB, obieX ? 1.0f : 2.0f);
      p.Pioro.Grubosc = grubosc;
    } else {
      k.RysujLinie(0, 0, 0, 0, 0, a.X, a.Y, b.X, b.Y, 0);
    }
    // The reservation lines lie at twice the distance of the closed ones, so both marks can be
    // seen together. A locked section shows its lock by colour instead.
    if (!o.OdcinekSzlakowy && o.Zarezerwowany && !o.UtwierdzonyPoc && !o.UtwierdzonyMan) {
      const TPioro pioro = p.Pioro;
      const bool stala = k.StalaGrubosc;
      p.Pioro.Kolor = KolorBlekitny;
      p.Pioro.Grubosc = 1;
      k.StalaGrubosc = true;
      RysujPodwojnaLinie(k, a, b, osA, osB, obieX ? 2.0f : 4.0f);
      k.StalaGrubosc = stala;
      p.Pioro = pioro;
    }
  }

  // The mark follows the piece as drawn, ends moved to a switch junction included.
  if (o.SkrzyzowanieDwupoziomowe && kawalki.Liczba == 1) RysujSkrzyzowanieDwupoziomowe(k, kawalki.A1, kawalki.B1);

  const bool pokazNazwe = n.PokazNumeryTorow && !o.NazwaToru.empty();
  if (pokazNazwe) {
    p.Czcionka.Kolor = KolorSzary;
    const TProstokatJ r = PlytkaNazwy(o);
    if (o.StykSygnalu) {
      p.Pedzel = {KolorPomaranczowy, false};
      p.Pioro.Kolor = KolorPomaranczowy;
      p.Pioro.Grubosc = 1;
      k.RysujProstokat(0, r.X1, r.Y1, r.X2, r.Y2);
    } else {
      p.Pedzel = {tlo, false};
    }
    k.RysujTekst(NazwaBezPrefiksu(o.NazwaToru), false, o.NumerX, o.NumerY - 1, 0);
  }

  if (zObwodem && o.PokazNumerPociagu) {
    const std::string t =
        NumerDoPokazania(n, o, n.DaneRysowaniaOdcinkow.OdcinkiInnychNazw[static_cast<size_t>(i)], zajety);
    // The number sits midway between the unmoved ends, not on the bend or on a moved piece.
    const float x = std::nearbyint((A.X + B.X) / 2), y = std::nearbyint((A.Y + B.Y) / 2) - 1;
    // With Zablokowany set the train number is held back, and the route number may take its place.
    if (!t.empty() && !o.Zablokowany) {
      p.Czcionka.Kolor = KolorBialy;
      p.Pedzel = {KolorCzerwony, false};
      k.RysujTekst(t, false, x, y, 0);
    } else if ((o.CzasZwolnienia <= 0 && (o.UtwierdzonyPoc || o.UtwierdzonyMan) && !o.NumerPrzebiegu.empty()) ||
               utwP || utwM) {
      // Green wins when both kinds of lock are present. The lock may come from the section itself
      // or from its state source.
      p.Czcionka.Kolor = (o.UtwierdzonyPoc || utwP) ? KolorZielony : KolorZolty;
      p.Pedzel = {tlo, false};
      k.RysujTekst(o.NumerPrzebiegu, false, x, y, 0);
    }
  }

  // The test for an empty selection is needed, as otherwise every named section without a circuit
  // name would be framed. Drawn last, the frame stays above the texts.
  if (pokazNazwe && !o.MaWspolnyTor && !n.WybranyOdcinek.empty() && n.WybranyOdcinek == o.NazwaIT) {
    const TProstokatJ r = PlytkaNazwy(o);
    p.Pioro = {KolorBlekitny, 2};
    p.Pedzel.Przezroczysty = true;
    k.RysujProstokat(0, r.X1, r.Y1, r.X2, r.Y2);
  }
  p.Pedzel = {tlo, false};
  // Sections without a circuit set this flag, and it must not reach the next section's axis.
  k.StalaGrubosc = false;
}

}  // namespace

// The table order is the priority: an occupied section with a release time running is red, but
// with Zablokowany set it falls through to purple, unless it is an open-line section, which turns
// grey.
uint32_t KolorOdcinka(const TOdcinek& k, bool zajety) {
  for (const TRegulaKoloru& r : RegulyKoloruOdcinka)
    if (r.Warunek(k, zajety)) return r.Kolor;
  return KolorSzary;
}

TPunktJ KoniecOdcinka1(const TOdcinek& o) {
  return KoniecOdcinka(static_cast<float>(o.S1X), static_cast<float>(o.S1Y), static_cast<float>(o.P1X),
                       static_cast<float>(o.P1Y), o.SygnalNaKoncu1, o.PogladNaKoncu1, o.SygnalNaKoncu1Pojedynczy, 0);
}

TPunktJ KoniecOdcinka2(const TOdcinek& o) {
  return KoniecOdcinka(static_cast<float>(o.S2X), static_cast<float>(o.S2Y), static_cast<float>(o.P2X),
                       static_cast<float>(o.P2Y), o.SygnalNaKoncu2, o.PogladNaKoncu2, o.SygnalNaKoncu2Pojedynczy, 16);
}

TKawalkiOdcinka LiczKoniecOdcinka(const Nastawnia& n, int32_t indeks, TPunktJ A, TPunktJ B) {
  const TOdcinek& o = n.Odcinki[static_cast<size_t>(indeks)];
  bool przesuniety1 = false, przesuniety2 = false;
  for (const TZwWk& z : n.ZwrotniceWk) {
    if (!MaPrzesuniecia(z)) continue;
    // The call stands before the || so that it runs even after an earlier hit; with several
    // matching switches the last one sets the end point.
    przesuniety1 = DoZwrotnicy(z, o.S1X, o.S1Y, o.P1X, o.P1Y, A) || przesuniety1;
    przesuniety2 = DoZwrotnicy(z, o.S2X, o.S2Y, o.P2X, o.P2Y, B) || przesuniety2;
  }
  return PodzielSkosem(A, B, o.Skos12 != 0, o.Skos13 != 0, o.S1Y == o.P1Y, o.S2Y == o.P2Y, przesuniety1,
                       przesuniety2);
}

TKawalkiOdcinka PodzielSkosem(TPunktJ A, TPunktJ B, bool skos12, bool skos13, bool h1, bool h2, bool przesuniety1,
                              bool przesuniety2) {
  TKawalkiOdcinka w;
  w.A1 = A;
  w.B1 = B;
  // Equal rows leave nothing to skew, and returning here also keeps the division below from a zero
  // divisor.
  if ((!skos12 && !skos13) || A.Y == B.Y) return w;

  const float f = skos12 ? 0.5f : 0.33333334f;
  // f is the wanted run in x per unit of y, and 1:2 wins if both flags are set. r compares the
  // real slope with it: 1 is an exact fit, and from 0.85 to 1.15 one straight piece will do.
  const float r = std::fabs((B.X - A.X) / (B.Y - A.Y)) / f;
  TPunktJ M;
  if (r < 0.85f) {
    // Too steep: a vertical piece takes up the rest. From (0, 0) to (8, 32) at 1:2, r is 0.5 and
    // the bend is (8, 16) with the skew at A, or (0, 16) with it at B. The skew goes to the end
    // whose side point lies on its row; if the ends are alike, to A unless only B was moved.
    const bool strona = h1 != h2 ? h1 : (przesuniety1 || !przesuniety2);
    if (strona)
      M = {B.X, A.Y + Znak(B.Y - A.Y) * std::fabs(B.X - A.X) / f};
    else
      M = {A.X, B.Y + Znak(A.Y - B.Y) * std::fabs(B.X - A.X) / f};
  } else if (r > 1.15f) {
    // Too flat: a horizontal piece takes up the rest, at the end whose side point lies on its row,
    // else at B. From (0, 0) to (32, 16) at 1:2, r is 4 and the bend is (8, 16), or (24, 0) with
    // the horizontal piece at A.
    const bool strona = h1 != h2 ? !h1 : true;
    if (strona)
      M = {A.X + Znak(B.X - A.X) * std::fabs(B.Y - A.Y) * f, B.Y};
    else
      M = {B.X + Znak(A.X - B.X) * std::fabs(B.Y - A.Y) * f, A.Y};
  } else {
    return w;
  }
  // Both pieces share the rounded bend, so they meet without a gap.
  M = {std::nearbyint(M.X), std::nearbyint(M.Y)};
  w.Liczba = 2;
  w.B1 = M;
  w.A2 = M;
  w.B2 = B;
  return w;
}

void RysujPodwojnaLinie(KontekstRysowania& k, TPunktJ A, TPunktJ B, bool osAX, bool osBX, float d) {
  const TPunktJ eA = osAX ? TPunktJ{1, 0} : TPunktJ{0, 1};
  const TPunktJ eB = osBX ? TPunktJ{1, 0} : TPunktJ{0, 1};
  const TPunktJ ap = Suma(A, eA, 1), bp = Suma(B, eB, 1), am = Suma(A, eA, -1), bm = Suma(B, eB, -1);
  // Lines whose ends move along different axes could cross each other; then end A swaps sides.
  const float sA = SprawdzPrzeciecieOdcinkow(ap.X, ap.Y, bp.X, bp.Y, am.X, am.Y, bm.X, bm.Y) ? -1.0f : 1.0f;
  for (float s : {1.0f, -1.0f}) {
    const TPunktJ a = Suma(A, eA, sA * s * d), b = Suma(B, eB, s * d);
    k.RysujLinie(0, 0, 0, 0, 0, a.X, a.Y, b.X, b.Y, 0);
  }
}

void RysujOdcinki(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  ZapewnijDaneRysowaniaOdcinkow(n);
  k.Plotno.Czcionka.Nazwa = "Verdana";
  k.Plotno.Czcionka.Rozmiar = 7;
  const int32_t liczba = static_cast<int32_t>(n.Odcinki.size());
  for (int32_t i = 0; i < liczba; ++i) {
    const TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
    // The first paint skips none, since label points and level-crossing intersections are worked
    // out while drawing and are needed for sections out of view too.
    if (!n.PierwszeRysowanie && !k.WidocznyOdcinek(o.P1X, o.P1Y, o.P2X, o.P2Y)) continue;
    RysujOdcinek(n, k, tlo, i);
  }
}
