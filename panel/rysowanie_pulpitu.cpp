/*
 * Composes a paint in three bitmaps: the layout layer, the status bar, and a frame that takes both
 * plus the message line before going to the paint box. Element drawings share one context on the
 * layer and run in a fixed order, later ones on top. The first paint leaves out the crossings,
 * because their intersection points are collected while the tracks are drawn, and requests another
 * paint.
 */
#include "panel/rysowanie_pulpitu.h"

#include <algorithm>

#include "model/nastawnia.h"
#include "panel/bloki_rys.h"
#include "panel/kolory.h"
#include "panel/odcinki_rys.h"
#include "panel/przejazdy_rys.h"
#include "panel/symbole_rys.h"
#include "panel/sygnaly_rys.h"
#include "panel/teksty_rys.h"
#include "panel/zwrotnice_rys.h"

namespace {

constexpr uint32_t KolorSiatki = 0x303030;

// Bitmaps keep their size between paints; only a new size makes them again.
IPlotno& Bitmapa(std::unique_ptr<IPlotno>& b, const IPlotno& wzor, int32_t szer, int32_t wys) {
  // A bitmap of unchanged size is not cleared here, so RysujPulpit fills each one before drawing
  // on it.
  if (!b)
    b = wzor.UtworzBitmape(szer, wys);
  else if (b->Szerokosc() != szer || b->Wysokosc() != wys)
    b->ZmienRozmiar(szer, wys);
  // Each paint starts with a fresh canvas state, as a new bitmap would have it.
  b->Pioro = {};
  b->Pedzel = {};
  b->Czcionka = {};
  return *b;
}

void Wypelnij(IPlotno& p, uint32_t kolor) {
  p.Pedzel = {kolor, false};
  p.WypelnijProstokat(0, 0, p.Szerokosc(), p.Wysokosc());
}

void RysujSiatke(IPlotno& l, int32_t cellPx) {
  l.Pioro = {KolorSiatki, 1};
  // 64 cells need 65 lines: at 16 px per cell the last lies at 64 * 16 = 1024, where the crossing
  // lines end.
  for (int32_t i = 0; i <= 64; ++i) {
    l.Linia(i * cellPx, 0, i * cellPx, 1024);
    l.Linia(0, i * cellPx, 1024, i * cellPx);
  }
}

void RysujElementy(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  RysujSymbole(n, k);
  if (!n.PierwszeRysowanie) {
    RysujPrzejazdy(n, k, tlo);
    RysujPrzejazdySz(n, k, tlo);
  }
  RysujOdcinki(n, k, tlo);
  // Has to follow RysujOdcinki: UmiescCzujnikiSSP spreads sensors evenly over a road without
  // intersection points, so an earlier call would treat every road as uncrossed. The flag is
  // already 0 for the drawings below.
  if (n.PierwszeRysowanie) PierwszeRysowaniePulpitu(n);
  RysujBLinie(n, k, tlo);
  RysujPBLe(n, k, tlo);
  RysujZwrotnice(n, k, tlo);
  RysujSygnaly(n, k, tlo);
  RysujPowtarzacze(n, k, tlo);
  RysujTeksty(n, k, tlo);
}

void RysujWierszKomunikatu(const Nastawnia& n, IPlotno& f, uint32_t tlo) {
  if (n.TekstStatusu.empty()) return;
  // A CzasStatusu of 0 gives red even for a hint; otherwise hints are grey and other messages
  // yellow.
  f.Czcionka = {"Verdana", 10, true, n.CzasStatusu == 0 ? KolorCzerwony : n.StatusPodpowiedz ? KolorSzary : KolorZolty};
  f.Pedzel = {tlo, false};
  f.Tekst(10, f.Wysokosc() - 36, n.TekstStatusu);
}

}  // namespace

TWidokRysowania WidokRysowania(const TWidokPulpitu& w) {
  return {w.PoczatekObrazu.X, w.PoczatekObrazu.Y, w.RozmiarWidoku.X, w.RozmiarWidoku.Y, w.RozmiarKratki,
          w.Przewiniecie.X,   w.Przewiniecie.Y};
}

uint32_t KolorTlaPulpitu(const Nastawnia& n) { return n.PotwierdzanieSpecjalne ? KolorTlaPotwierdzania : KolorTla; }

void PierwszeRysowaniePulpitu(Nastawnia& n) {
  n.PierwszeRysowanie = 0;
  n.ZadanieRysowania = 1;
  UmiescCzujnikiSSP(n);
}

void RysujPulpit(Nastawnia& n, IPlotno& pole, TBuforyPulpitu& bufory, const TWidokRysowania& widokOkna) {
  TWidokRysowania widok = widokOkna;
  // The primitives and the mouse arithmetic divide by the cell size: a zoom below 1 from a damaged
  // window-layout file never reaches them.
  widok.CellPx = BezpiecznyRozmiarKratki(widok.CellPx);
  // Negative counts become 0 before the layer size is worked out from them.
  widok.Cols = std::max(0, widok.Cols);
  widok.Rows = std::max(0, widok.Rows);
  const int32_t W = pole.Szerokosc(), H = pole.Wysokosc();

  n.MiganieSBL = 0;
  const uint32_t tlo = KolorTlaPulpitu(n);

  // The layer is sized by the view's cells and zoom, not by the window, so it needs placing in the
  // frame later.
  IPlotno& L = Bitmapa(bufory.Warstwa, pole, BokWarstwy(widok.Cols, widok.CellPx), BokWarstwy(widok.Rows, widok.CellPx));
  Wypelnij(L, tlo);
  IPlotno& S = Bitmapa(bufory.Pasek, pole, std::max(0, W), n.WysokoscPaskaStanu);
  Wypelnij(S, tlo);
  S.Czcionka = {"Verdana", -13, true, KolorCzarny};

  if (n.PokazSiatke) RysujSiatke(L, widok.CellPx);
  RysujPasekStanu(n, S, tlo);

  L.Czcionka = {"Small fonts", 6, false, KolorCzarny};
  KontekstRysowania k(L, widok, n.PoprawkiPikseli[0].data(), n.SymbSygnX2 != 0);
  RysujElementy(n, k, tlo);

  IPlotno& F = Bitmapa(bufory.Ramka, pole, std::max(0, W), std::max(0, H));
  Wypelnij(F, tlo);
  // The layer's corner (0, 0) goes in and comes back as its position in the frame.
  int32_t x = 0, y = 0;
  PrzeliczNaEkran(n.WysokoscPaskaStanu, W, H, widok, x, y);
  F.Kopiuj(x, y, L);
  // Copied after the layout so that the bar covers any part of the layer reaching under it; the
  // message line then goes over both.
  F.Kopiuj(0, 0, S);
  RysujWierszKomunikatu(n, F, tlo);
  pole.Kopiuj(0, 0, F);
}
