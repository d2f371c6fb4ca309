#include "panel/ksztalty_przejazdow.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// A unit vector whose vanishing parts are exactly 0, so that a road along a grid axis gives points
// lying exactly on half units, which round to even as the panel's pixels do.
TPunktD Kierunek(double kat) {
  auto czysty = [](double v) { return std::fabs(v) < 1e-12 ? 0.0 : v; };
  return {czysty(std::cos(kat)), czysty(std::sin(kat))};
}
TPunktD Plus(TPunktD a, TPunktD b, double s) { return {a.X + s * b.X, a.Y + s * b.Y}; }

// An end cell's centre at k * 16 + przesuniecie in both coordinates.
TPunktD Srodek(int32_t kx, int32_t ky, double przesuniecie) {
  return {kx * 16.0 + przesuniecie, ky * 16.0 + przesuniecie};
}

}  // namespace

bool OpisPrzejazduPrzyKoncu2(int32_t k1x, int32_t k1y, int32_t k2x, int32_t k2y) { return k1y > k2y || k1x < k2x; }

TKsztaltSSP KsztaltSSP(int32_t k1x, int32_t k1y, int32_t k2x, int32_t k2y) {
  TKsztaltSSP s;
  // The layout may hold any 32-bit point: the difference is taken in a wider type.
  s.Kat = std::atan2(static_cast<double>(k2y) - k1y, static_cast<double>(k2x) - k1x);
  s.OpisPrzyKoncu2 = OpisPrzejazduPrzyKoncu2(k1x, k1y, k2x, k2y);
  s.Droga = {Srodek(k1x, k1y, 8), Srodek(k2x, k2y, 8)};
  // The bars, dots and label are placed from the reference points half a unit off the centres.
  const TPunktD e1 = Srodek(k1x, k1y, 7.5), e2 = Srodek(k2x, k2y, 7.5);
  const TPunktD t = Kierunek(s.Kat), lewo = Kierunek(s.Kat + Pi / 2), prawo = Kierunek(s.Kat - Pi / 2);
  const TPunktD c1 = Plus(e1, t, -0.5), c2 = Plus(e2, t, 0.5);
  s.Belka1 = {Plus(c1, lewo, 5.5), Plus(c1, prawo, 5.5)};
  s.Belka2 = {Plus(c2, prawo, 5.5), Plus(c2, lewo, 5.5)};
  const double s1 = s.OpisPrzyKoncu2 ? 5.5 : 4, s2 = s.OpisPrzyKoncu2 ? 4 : 5.5;
  s.Kropka1 = Plus(Plus(e1, t, -4), lewo, s1);
  s.Kropka2 = Plus(Plus(e2, t, 4), prawo, s2);
  const TPunktD e = s.OpisPrzyKoncu2 ? e2 : e1;
  s.Opis = {std::nearbyint(e.X), std::nearbyint(e.Y - 16)};
  return s;
}

void RysujCzesciSSP(const TKsztaltSSP& s, const TCzesciSSP& rysuj) {
  if (s.OpisPrzyKoncu2) {
    rysuj.Belka(s.Belka2), rysuj.Opis(s.Opis), rysuj.Kropka(s.Kropka2), rysuj.Belka(s.Belka1), rysuj.Kropka(s.Kropka1);
  } else {
    rysuj.Belka(s.Belka1), rysuj.Opis(s.Opis), rysuj.Kropka(s.Kropka1), rysuj.Belka(s.Belka2), rysuj.Kropka(s.Kropka2);
  }
}
