// Station level crossings and SSP crossings: a road line between two end cells, crossed by the tracks
// (drawn later, over the gaps cut here).
#include "panel/przejazdy_rys.h"

#include <cmath>
#include <numbers>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/ksztalty_glowic.h"
#include "panel/ksztalty_przejazdow.h"

namespace {

constexpr double Pi = std::numbers::pi;

struct TWektor {
  double X = 0, Y = 0;
};

TWektor Srodek(int32_t kx, int32_t ky) { return {kx * 16.0 + 8, ky * 16.0 + 8}; }
TWektor Kierunek(double kat) { return {std::cos(kat), std::sin(kat)}; }
TWektor Plus(TWektor a, TWektor b, double s = 1) { return {a.X + b.X * s, a.Y + b.Y * s}; }

// The end cell without its top and left edge.
void KwadratKonca(KontekstRysowania& k, int32_t kx, int32_t ky) {
  k.RysujProstokat(0, kx * 16.0f + 1, ky * 16.0f + 1, kx * 16.0f + 16, ky * 16.0f + 16);
}

// Both end cells framed in one colour.
template <class P>
void RamkiKoncow(KontekstRysowania& k, const P& p, uint32_t kolor) {
  k.Plotno.Pioro = {kolor, 2};
  k.Plotno.Pedzel.Przezroczysty = true;
  KwadratKonca(k, p.Koniec1X, p.Koniec1Y);
  KwadratKonca(k, p.Koniec2X, p.Koniec2Y);
  k.Plotno.Pedzel.Przezroczysty = false;
}

// The gap a track crossing the road leaves in it.
void Przerwa(KontekstRysowania& k, double x, double y) {
  k.RysujProstokat(0, float(x - 6), float(y - 6), float(x + 6), float(y + 6));
}

void RysujPrzejazd(Nastawnia& n, KontekstRysowania& k, const TPrzejazd& p, uint32_t tlo) {
  IPlotno& pl = k.Plotno;
  const bool miga = n.FazaMigania != 0;
  if (p.CzasKontroli == 1 && miga) RamkiKoncow(k, p, KolorCzerwony);
  const bool zamkniety = p.Zamkniety && (p.ZadanieZamkniecia || !p.Sterowany);
  const bool otwarty = p.Otwarty && (!p.ZadanieZamkniecia || !p.Sterowany);
  // Between states the road and its markers blink.
  const bool widoczny = zamkniety || otwarty || miga;
  pl.Pioro = {zamkniety ? KolorSzary : KolorPurpurowy, 2};
  pl.Czcionka.Kolor = KolorSzary;
  const TWektor e1 = Srodek(p.Koniec1X, p.Koniec1Y), e2 = Srodek(p.Koniec2X, p.Koniec2Y);
  const double kat = std::atan2(double(p.Koniec2Y - p.Koniec1Y), double(p.Koniec2X - p.Koniec1X));
  if (widoczny) {
    // At 24 px per cell a vertical road is lengthened by a unit at each end to meet its markers.
    const double d = k.CellPx == 24 && p.Koniec1X == p.Koniec2X ? (p.Koniec1Y < p.Koniec2Y ? 1 : -1) : 0;
    k.RysujLinie(0, 0, 0, 0, 0, float(e1.X), float(e1.Y - d), float(e2.X), float(e2.Y + d), float(kat));
  }
  if (zamkniety && p.ZamykanieWToku) pl.Pioro.Kolor = KolorZolty;
  auto znacznik = [&](TWektor e, double kierunek) {
    if (widoczny) RysujZnacznik(k, 0, false, 0, -1, float(kierunek), float(e.X), float(e.Y));
  };
  auto opis = [&](TWektor e, bool kryjacy) {
    const TPedzel pedzel = pl.Pedzel;
    pl.Pedzel = {tlo, !kryjacy};
    k.RysujTekst(NazwaBezPrefiksu(p.Opis), false, float(e.X), float(e.Y - 16), 0);
    pl.Pedzel = pedzel;
  };
  if (OpisPrzejazduPrzyKoncu2(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y)) {
    znacznik(e2, kat + Pi);
    opis(e2, true);
    znacznik(e1, kat);
  } else {
    znacznik(e1, kat);
    opis(e1, false);
    znacznik(e2, kat + Pi);
  }
  pl.Pioro = {tlo, 1};
  pl.Pedzel = {tlo, false};
  for (const TPunktD& q : p.PunktyPrzeciecia) Przerwa(k, q.X, q.Y);
  if (!n.WybranyPrzejazd.empty() && n.WybranyPrzejazd == p.Opis) RamkiKoncow(k, p, KolorBlekitny);
}

// The colour of a sensor's dots: white with the track's detectors off, red while the track is held by
// hand, grey otherwise. Only the names "1" to "4" name a track.
uint32_t KolorCzujnika(const TPrzejazdSz& p, const std::string& nazwa) {
  const bool tor = nazwa.size() == 1 && nazwa[0] >= '1' && nazwa[0] <= '4';
  if (!tor) return KolorSzary;
  const size_t t = size_t(nazwa[0] - '1');
  if (p.CzujnikiWylaczone[t]) return KolorBialy;
  if (p.WlaczonyRecznie[t]) return KolorCzerwony;
  return KolorSzary;
}

void Kropka(KontekstRysowania& k, TWektor p, uint32_t tlo) {
  k.Plotno.Pedzel = {k.Plotno.Pioro.Kolor, false};
  k.RysujKropke(float(p.X), float(p.Y));
  k.Plotno.Pedzel = {tlo, false};
}

void RysujPrzejazdSz(Nastawnia& n, KontekstRysowania& k, const TPrzejazdSz& p, uint32_t tlo) {
  IPlotno& pl = k.Plotno;
  const bool miga = n.FazaMigania != 0;
  if (p.Wyrozniony) {
    pl.Pioro = {KolorPomaranczowy, 1};
    pl.Pedzel = {KolorPomaranczowy, false};
    KwadratKonca(k, p.Koniec1X, p.Koniec1Y);
    KwadratKonca(k, p.Koniec2X, p.Koniec2Y);
    pl.Pedzel = {tlo, false};
  }
  bool czujnikiWylaczone = false;
  for (uint8_t c : p.CzujnikiWylaczone) czujnikiWylaczone = czujnikiWylaczone || c;
  const uint32_t droga = p.Usterka ? (miga ? KolorBialy : KolorCzerwony)
                         : p.NumeryTorow.empty() && czujnikiWylaczone ? KolorBialy
                                                                       : KolorSzary;
  pl.Czcionka.Kolor = KolorSzary;
  pl.Pioro = {droga, 2};
  const TKsztaltSSP ksztalt = KsztaltSSP(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y);
  const double kat = ksztalt.Kat;
  auto linia = [&](const TOdcinekD& o) {
    k.RysujLinie(0, 0, 0, 0, 0, float(o.A.X), float(o.A.Y), float(o.B.X), float(o.B.Y), float(kat));
  };
  linia(ksztalt.Droga);

  // The end bars and dots: grey while the road is open, yellow otherwise.
  pl.Pioro.Kolor = p.Otwarty ? KolorSzary : KolorZolty;
  RysujCzesciSSP(ksztalt, {linia,
                           [&](TPunktD q) {
                             const TPedzel pedzel = pl.Pedzel;
                             pl.Pedzel.Przezroczysty = true;
                             k.RysujTekst(NazwaBezPrefiksu(p.Opis), false, float(q.X), float(q.Y), 0);
                             pl.Pedzel = pedzel;
                           },
                           [&](TPunktD q) { Kropka(k, {q.X, q.Y}, tlo); }});

  pl.Pioro.Kolor = KolorSzary;
  pl.Pedzel = {tlo, false};
  // Sensor dots point along the road, turned round for a road drawn downwards.
  const double fi = std::fabs(kat - Pi / 2) <= 0.1 ? kat + Pi : kat;
  for (const TPunktCzujnika& c : p.PunktyCzujnikow) {
    const uint32_t pioro = pl.Pioro.Kolor;
    Przerwa(k, c.X, c.Y);
    if (c.Nazwa.empty() || c.Nazwa == "0") continue;
    pl.Pioro.Kolor = KolorCzujnika(p, c.Nazwa);
    const TWektor q = Plus({c.X, c.Y}, Kierunek(fi), 5);
    Kropka(k, Plus(q, Kierunek(fi + Pi / 2), 2), tlo);
    Kropka(k, Plus(q, Kierunek(fi - Pi / 2), 2), tlo);
    pl.Pioro.Kolor = pioro;
  }

  const bool alarm = p.Zamkniety && (p.CzasKontroli == 1 || p.CzasZamkniecia >= 600000);
  if (alarm && miga)
    RamkiKoncow(k, p, KolorCzerwony);
  else if (!n.WybranyPrzejazdSz.empty() && n.WybranyPrzejazdSz == p.Opis)
    RamkiKoncow(k, p, KolorBlekitny);
}

}  // namespace

void RysujPrzejazdy(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  if (n.PierwszeRysowanie) return;
  for (const TPrzejazd& p : n.Przejazdy)
    if (k.WidocznyOdcinek(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y)) RysujPrzejazd(n, k, p, tlo);
}

void RysujPrzejazdySz(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  if (n.PierwszeRysowanie) return;
  for (const TPrzejazdSz& p : n.PrzejazdySz)
    if (k.WidocznyOdcinek(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y)) RysujPrzejazdSz(n, k, p, tlo);
  // The sections that follow take their own default font.
  k.Plotno.Czcionka.Nazwa = "Verdana";
  k.Plotno.Czcionka.Rozmiar = 7;
}
