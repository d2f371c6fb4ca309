/*
 * Chooses the shape of a signal head from the signal's abilities and draws it, along with the
 * separate arrow for automatic running. Shapes are built from a unit vector along the direction
 * and one across it, so one set of offsets serves any angle. Long symbols add a stretch mode and a
 * shift in x, which apply only near 0 and +-pi. Filled outlines end in RysujWielokat and strokes
 * in RysujLinie. The canvas's pen and brush are shared by the steps, so the order in which widths
 * are set matters.
 */
#include "panel/ksztalty_glowic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "panel/kontekst_rysowania.h"
#include "panel/sygnaly_geometria.h"

namespace {

// A long-symbol pair of one shape: near 0 and near +-pi.
struct TParaDluga {
  TRozciagniecie Przy0, PrzyPi;
};

// Each pair holds a stretch mode and an x shift in base units. The +-pi entry mirrors the one for
// 0: modes 1 and 3 swap and the shift changes sign. Mode 3 near 0 keeps the larger x, the arrow's
// tip, and lengthens it backwards.
constexpr TParaDluga DlugaStrzalkaK1{{3, +1}, {1, -1}};
constexpr TParaDluga DlugiKlinK1{{1, 0}, {3, 0}};
constexpr TParaDluga DlugiKlinK2{{2, -1}, {2, +1}};
constexpr TParaDluga DlugaStrzalkaK3{{3, +5}, {1, -5}};
constexpr TParaDluga DlugaStrzalka{{3, +2}, {1, -2}};  // K4, K6 and the plain repeater

// Correction bases of the head parts: a polygon uses base + 2k (x) and base + 2k + 1 (y) of its k-th
// point, a line its four coordinates in order, an arrow head b .. b + 7 over its two strokes.
constexpr int32_t BazaKlinK2 = 1, BazaKlinK1 = 11, BazaStrzalkaK1 = 21, BazaBelkaK3 = 31, BazaStrzalkaK3 = 41,
                  BazaStrzalka = 51, BazaKlinK5c = 61, BazaZnakK5b = 71;

// Index of the correction table that moves the x of a closed arrow head's closing line.
constexpr int32_t IndeksZamkniecia = 91;

TRozciagniecie Wybierz(bool symbSygnX2, const TParaDluga& para, float kat) {
  return WybierzRozciagniecie(symbSygnX2, kat, para.Przy0, para.PrzyPi);
}

// A wedge: a filled polygon in the head colour, 1 px, through points given along t and n.
void RysujKlin(KontekstRysowania& k, const std::vector<TWektor>& punkty, int32_t tryb, float kat, int32_t baza,
               bool bezWyrownania = false) {
  std::vector<TPunktCalk> p;
  p.reserve(punkty.size());
  // Points become whole base units here, before any scaling, because RysujWielokat takes integer
  // points.
  for (TWektor w : punkty) p.push_back(Calkowity(w));
  k.RysujWielokat(p, tryb, bezWyrownania, kat, baza);
}

}  // namespace

TRodzajGlowicy RodzajGlowicy(const TCechyGlowicy& s, bool kpIe104, bool kmIe104) {
  // A substitution signal counts as a train start from here on, so with a shunting start it also
  // gives K1.
  const bool startPoc = s.StartPoc || s.Zastepczy;
  if (startPoc && s.StartMan) return TRodzajGlowicy::K1;
  if (startPoc) return TRodzajGlowicy::K2;
  // The order of the tests carries meaning: starts outrank ends, and K4 is reached only by a
  // shunting start that does not end train routes.
  if (s.StartMan && s.KoniecPoc) return TRodzajGlowicy::K3;
  if (s.StartMan) return TRodzajGlowicy::K4;
  if (s.KoniecPoc && kpIe104 && !s.NaprzeciwKonca) return TRodzajGlowicy::K5a;
  // A signal ending both kinds of route does not get the shunting mark: with kpIe104 off and
  // kmIe104 on it falls through to K5c.
  if (s.KoniecMan && !s.KoniecPoc && kmIe104 && !s.NaprzeciwKonca) return TRodzajGlowicy::K5b;
  if (s.KoniecPoc || s.KoniecMan) return TRodzajGlowicy::K5c;
  return TRodzajGlowicy::K6;
}

TRozciagniecie WybierzRozciagniecie(bool symbSygnX2, float kat, TRozciagniecie przy0, TRozciagniecie przyPi) {
  if (!symbSygnX2) return {};
  if (BliskoZera(kat)) return przy0;
  if (BliskoPi(kat)) return przyPi;
  return {};
}

void RysujZnacznik(KontekstRysowania& k, int32_t tryb, bool zamknij, int32_t b, float d, float kat, float qx,
                   float qy) {
  const TWektor u = Jednostkowy(kat), v = Jednostkowy(kat + PiF / 2);
  // The strokes below are laid out with the tip 3 units ahead, so Q is moved by d - 3. With d = -1
  // the tip lies one unit behind the given point.
  const TWektor q = TWektor{qx, qy} + (d - 3.0f) * u;
  TWektor a1, b1, a2, b2;
  if (k.CellPx == 16) {
    const TWektor w = Jednostkowy(kat - PiF / 2);
    // At 16 px each stroke starts half a unit across the axis and runs back at 45 degrees: from
    // 3.5 along and 0.5 across to about -2.45 along and 5.45 on the other side. At other zooms
    // both strokes share one tip and span 5 by 5 units.
    a1 = q + 3.5f * u - 0.5f * v;
    b1 = q + 2.5f * u + 0.5f * v + 7.0f * Jednostkowy(kat + 3 * PiF / 4);
    a2 = q + 3.5f * u - 0.5f * w;
    b2 = q + 2.5f * u + 0.5f * w + 7.0f * Jednostkowy(kat - 3 * PiF / 4);
  } else {
    a1 = a2 = q + 3.0f * u;
    b1 = q - 2.0f * u + 5.0f * v;
    b2 = q - 2.0f * u - 5.0f * v;
  }
  // A negative base mirrors the index run; whatever comes out below 1 names no correction.
  const int32_t znak = (b > 0) - (b < 0);
  // Base 21 gives 21 to 28, base -5 gives 5, 4, 3, 2, 1 and then zeros, and base 0 gives zeros
  // throughout.
  auto indeks = [&](int32_t i) { return std::max(0, znak * (b + i)); };
  k.RysujLinie(tryb, indeks(0), indeks(1), indeks(2), indeks(3), a1.X, a1.Y, b1.X, b1.Y, kat);
  // The end has to be copied now, as the second stroke overwrites OstatniKoniecLinii.
  const TPunktCalk koniec1 = k.OstatniKoniecLinii;
  k.RysujLinie(tryb, indeks(4), indeks(5), indeks(6), indeks(7), a2.X, a2.Y, b2.X, b2.Y, kat);
  if (!zamknij) return;
  const TPunktCalk koniec2 = k.OstatniKoniecLinii;
  const int32_t grubosc = k.Plotno.Pioro.Grubosc;
  // One correction is added to both ends, so the closing line shifts without tilting.
  const int32_t dx = k.LiczPoprawkePiksela(IndeksZamkniecia, kat);
  // RysujLinie has already restored the unscaled width, so the recorded one is used to match the
  // strokes. The ends are finished pixels and go straight to the canvas; scaling them again would
  // misplace the line.
  k.Plotno.Pioro.Grubosc = k.OstatniaGruboscLinii;
  k.Plotno.Linia(koniec1.X + dx, koniec1.Y, koniec2.X + dx, koniec2.Y);
  k.Plotno.Pioro.Grubosc = grubosc;
}

void RysujKsztaltGlowicy(KontekstRysowania& k, TRodzajGlowicy rodzaj, bool symbSygnX2, float px, float py, float kat,
                         const std::function<void()>& torPodZnakiem) {
  IPlotno& c = k.Plotno;
  const TWektor t = Jednostkowy(kat), nn = Jednostkowy(kat - PiF / 2);
  // The small offset takes points off exact half units: a whole P plus 0.5 becomes .51, so its
  // rounding does not hang on a tie.
  const TWektor r{px + 0.01f, py + 0.01f};
  // Only x is shifted, whatever the angle, because a non-zero shift is chosen only for symbols
  // lying along x.
  auto przesun = [&](TRozciagniecie w) { return TWektor{r.X + w.Przesuniecie, r.Y}; };

  // An open arrow head, 2 px, at R shifted by its long pair; gives the pair back.
  auto strzalka = [&](const TParaDluga& para, int32_t baza, float d) {
    const TRozciagniecie w = Wybierz(symbSygnX2, para, kat);
    const TWektor r1 = przesun(w);
    c.Pioro.Grubosc = 2;
    RysujZnacznik(k, w.Tryb, false, baza, d, kat, r1.X, r1.Y);
    // The pen is left at 1 px, not at its earlier width; the K1 wedge drawn next relies on this.
    c.Pioro.Grubosc = 1;
    return w;
  };
  // The Ie-104 marks: dotted 2 px outlines, no fill.
  auto kropkowany = [&](const std::vector<TWektor>& punkty, float katZnaku, int32_t baza, bool bezWyrownania) {
    c.Pioro.Grubosc = 2;
    c.Pioro.Styl = TStylPiora::Kropki;
    c.Pedzel.Przezroczysty = true;
    // Mode 0 keeps these marks unstretched even with long symbols on. Afterwards the pen and brush
    // are set to solid, opaque and 1 px, not to saved values.
    RysujKlin(k, punkty, 0, katZnaku, baza, bezWyrownania);
    c.Pioro.Styl = TStylPiora::Ciagly;
    c.Pedzel.Przezroczysty = false;
    c.Pioro.Grubosc = 1;
  };

  switch (rodzaj) {
    case TRodzajGlowicy::K1: {
      // The arrow's tip stops just behind the wedge, which starts 0.5 ahead of P. The wedge needs
      // only the mode of its pair, since both its shifts are 0.
      strzalka(DlugaStrzalkaK1, BazaStrzalkaK1, -1.0f);
      RysujKlin(k, {r + 5.5f * nn + 0.5f * t, r - 5.5f * nn + 0.5f * t, r + 5.5f * t - 0.5f * nn,
                    r + 5.5f * t + 0.5f * nn},
                Wybierz(symbSygnX2, DlugiKlinK1, kat).Tryb, kat, BazaKlinK1);
      break;
    }
    case TRodzajGlowicy::K2: {
      // Stretched about its centre, the wedge grows both ways, and the shift of one unit moves it
      // against its direction.
      const TRozciagniecie kl = Wybierz(symbSygnX2, DlugiKlinK2, kat);
      const TWektor r1 = przesun(kl);
      RysujKlin(k, {r1 + 5.5f * nn - 1.5f * t, r1 - 5.5f * nn - 1.5f * t, r1 + 3.5f * t - 0.5f * nn,
                    r1 + 3.5f * t + 0.5f * nn},
                kl.Tryb, kat, BazaKlinK2);
      break;
    }
    case TRodzajGlowicy::K3: {
      // The bar takes the arrow's shift but is not stretched.
      const TWektor r1 = przesun(Wybierz(symbSygnX2, DlugaStrzalkaK3, kat));
      const TWektor a = r1 + 0.5f * t - 5.5f * nn, b = r1 + 0.5f * t + 5.5f * nn;
      // The bar's 2 px width is not reset here; the arrow call that follows leaves the pen at 1
      // px.
      c.Pioro.Grubosc = 2;
      k.RysujLinie(0, BazaBelkaK3, BazaBelkaK3 + 1, BazaBelkaK3 + 2, BazaBelkaK3 + 3, a.X, a.Y, b.X, b.Y, kat);
      strzalka(DlugaStrzalkaK3, BazaStrzalkaK3, -1.0f);
      break;
    }
    case TRodzajGlowicy::K4:
      strzalka(DlugaStrzalka, BazaStrzalka, 3.0f);
      break;
    case TRodzajGlowicy::K5a:
      // A frame 7 units along the track and 11 across; base 0 means it takes no pixel corrections.
      kropkowany({r - 3.5f * t + 5.5f * nn, r - 3.5f * t - 5.5f * nn, r + 3.5f * t - 5.5f * nn,
                  r + 3.5f * t + 5.5f * nn},
                 kat, 0, false);
      break;
    case TRodzajGlowicy::K5b: {
      // The mark stands on one side of the track, the same for both directions along x.
      const float kat2 = BliskoPi(kat) ? 0.0f : kat;
      const TWektor t2 = Jednostkowy(kat2), n2 = Jednostkowy(kat2 - PiF / 2);
      // The mark spans 3 to 7 units to one side of the track. The angle kat2 also selects the
      // corrections, so both directions along x read the same table row. Snapping is off, so its
      // corners stay where scaling puts them.
      kropkowany({r - 4.0f * t2 + 3.0f * n2, r - 4.0f * t2 + 5.0f * n2, r - 2.0f * t2 + 7.0f * n2,
                  r + 2.0f * t2 + 7.0f * n2, r + 4.0f * t2 + 5.0f * n2, r + 4.0f * t2 + 3.0f * n2},
                 kat2, BazaZnakK5b, true);
      // An empty callback is allowed and skipped, since calling an empty std::function throws. It
      // runs after the pen and brush have been reset.
      if (torPodZnakiem) torPodZnakiem();
      break;
    }
    case TRodzajGlowicy::K5c:
      // This wedge is 9 units wide and 4 long, and stays that size with long symbols on.
      RysujKlin(k, {r - 2.5f * t + 4.5f * nn, r - 2.5f * t - 4.5f * nn, r + 1.5f * t - 0.5f * nn,
                    r + 1.5f * t + 0.5f * nn},
                0, kat, BazaKlinK5c);
      break;
    case TRodzajGlowicy::K6: {
      const TRozciagniecie w = strzalka(DlugaStrzalka, BazaStrzalka, 3.0f);
      // The shift is subtracted, so the dot moves backwards as far as the arrow moves forwards:
      // near 0 with long symbols the arrow goes +2 and the dot -2 in x.
      const TPunktCalk d = Calkowity({r.X - w.Przesuniecie + 0.5f - 3.0f * std::cos(kat),
                                      r.Y + 0.5f - 3.0f * std::sin(kat)});
      k.RysujProstokat(0, static_cast<float>(d.X - 1), static_cast<float>(d.Y - 1), static_cast<float>(d.X + 1),
                       static_cast<float>(d.Y + 1));
      break;
    }
  }
}


void RysujKsztaltStrzalkiSamoczynnej(KontekstRysowania& k, float px, float py, float kat) {
  const TWektor p{px, py};
  const TWektor t = Jednostkowy(kat), nn = Jednostkowy(kat - PiF / 2);
  // The arrow's reference point lies one cell ahead of P and one cell to the side, against the nn
  // vector.
  const TWektor e = p + 16.0f * t - 16.0f * nn;
  // The eight points run round the outline in order, as the polygon joins neighbours: a shaft 3
  // units wide from -6.5 to 0.5, then a head 9 units wide narrowing to 1 at 4.5.
  const TWektor punkty[] = {e + 4.5f * nn + 0.5f * t, e + 1.5f * nn + 0.5f * t, e + 1.5f * nn - 6.5f * t,
                            e - 1.5f * nn - 6.5f * t, e - 1.5f * nn + 0.5f * t, e - 4.5f * nn + 0.5f * t,
                            e - 0.5f * nn + 4.5f * t, e + 0.5f * nn + 4.5f * t};
  std::vector<TPunktCalk> wierzcholki;
  for (TWektor w : punkty) wierzcholki.push_back(Calkowity(w));
  // Mode 0 and base 0 leave this arrow without stretch or table corrections; near diagonals are
  // still snapped away from 16 px.
  k.RysujWielokat(wierzcholki, 0, false, kat, 0);
}
