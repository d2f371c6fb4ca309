// The signal heads and the signal pass of a paint.
#include "panel/sygnaly_rys.h"

#include <algorithm>
#include <cmath>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/ksztalty_glowic.h"
#include "panel/sygnaly_geometria.h"

namespace {

// ---- Head colour -------------------------------------------------------------------------------

// The head colour rules, first that holds. A rule's colour may depend on the blink phase and the
// background, so it is computed by the rule itself.
struct TRegulaKoloru {
  bool (*Warunek)(const TSygn& s, bool faza);
  uint32_t (*Kolor)(const TSygn& s, uint32_t tlo);
};

bool Zaleznosc(const TSygn& s) {
  return s.ZaleznoscZWTO || s.ZaleznoscZWTOm ||
         ((s.Zaleznosc50 || s.Zaleznosc100 || s.ZaleznoscDZ) && s.IndeksBLin == -1);
}

constexpr TRegulaKoloru RegulyKoloruGlowicy[] = {
    // Substitution signal lit: white, and dark (or the orange plate) in the off phase.
    {[](const TSygn& s, bool faza) { return s.ZastepczyWlaczony && faza; },
     [](const TSygn&, uint32_t) { return KolorBialy; }},
    {[](const TSygn& s, bool) { return s.ZastepczyWlaczony != 0; },
     [](const TSygn& s, uint32_t tlo) { return s.Wyrozniony ? KolorPomaranczowy : tlo; }},
    // A proceed waiting for an SSP crossing to close is not shown yet.
    {[](const TSygn& s, bool) { return (s.WolnaDrogaPoc && s.CzasOczekiwaniaSSP == 0) || s.Ostrzegawczy; },
     [](const TSygn&, uint32_t) { return KolorZielony; }},
    {[](const TSygn& s, bool) { return s.WolnaDrogaMan != 0; }, [](const TSygn&, uint32_t) { return KolorZolty; }},
    {[](const TSygn& s, bool) { return s.Zastopowany != 0; },
     [](const TSygn&, uint32_t) { return KolorPurpurowy; }},
    {[](const TSygn& s, bool) { return s.Typ <= 1 && Zaleznosc(s); },
     [](const TSygn&, uint32_t) { return KolorCzerwony; }},
    {[](const TSygn& s, bool) { return s.ZakazZaleznosci != 0; },
     [](const TSygn&, uint32_t) { return KolorCiemnoczerwony; }},
};

// The track through a K5b signal's cell, drawn again after the dotted mark in the colour of the
// element that ends at the point before.
void RysujTorPodZnakiem(Nastawnia& n, KontekstRysowania& k, int32_t indeks) {
  const TSygn& s = n.Sygnaly[indeks];
  const uint32_t kolor = k.Plotno.Pioro.Kolor;
  const int32_t grubosc = k.Plotno.Pioro.Grubosc;
  const bool stala = k.StalaGrubosc;
  if (!KolorElementuWPunkcie(n, k, indeks)) {
    k.Plotno.Pioro.Kolor = KolorSzary;
    k.Plotno.Pioro.Grubosc = 1;
    k.StalaGrubosc = true;
  }
  // Midway between the cell centres. A layout may put the points anywhere in 32 bits: the line is
  // held to a range the pixel arithmetic takes, far beyond any screen.
  auto srodek = [](int32_t a, int32_t b) {
    constexpr float Zasieg = 1 << 20;
    const float v = 8.0f * (static_cast<float>(a) + static_cast<float>(b)) + 8.0f;
    return v < -Zasieg ? -Zasieg : v > Zasieg ? Zasieg : v;
  };
  const float x1 = srodek(s.PozycjaX, s.PrzedX), y1 = srodek(s.PozycjaY, s.PrzedY);
  const float x2 = srodek(s.PozycjaX, s.ZaX), y2 = srodek(s.PozycjaY, s.ZaY);
  k.RysujLinie(0, 0, 0, 0, 0, x1, y1, x2, y2, 0.0f);
  k.StalaGrubosc = stala;
  k.Plotno.Pioro.Kolor = kolor;
  k.Plotno.Pioro.Grubosc = grubosc;
}

// ---- Colours of the track elements under a K5b mark ----------------------------------------------

uint32_t KolorOdcinka(const TOdcinek& o) {
  if (!o.NumerPociagu.empty() && !o.Zablokowany) return KolorCzerwony;
  if (o.OdcinekSzlakowy) return KolorSzary;
  if (o.CzasZwolnienia >= 1) return KolorPurpurowy;
  if (o.UtwierdzonyPoc) return KolorZielony;
  if (o.UtwierdzonyMan) return KolorZolty;
  if (o.IndeksZaleznosci != -1 && !o.UtwierdzonyZaleznoscia) return KolorOliwkowy;
  return KolorSzary;
}

uint32_t KolorZwrotnicy(const TZwWk& z, const TSygn& s) {
  uint32_t kolor;
  if (!z.NumerPociagu.empty() && !z.Zablokowana)
    kolor = KolorCzerwony;
  else if (z.CzasZwolnienia >= 1)
    kolor = KolorPurpurowy;
  else if (z.UtwierdzonaPoc)
    kolor = KolorZielony;
  else if (z.UtwierdzonaMan)
    kolor = KolorZolty;
  else if (z.ZablokowanaZaleznoscia && !z.UtwierdzonaZaleznoscia)
    kolor = KolorOliwkowy;
  else
    kolor = KolorSzary;
  // The signal stands on the branch the switch does not lie to: that track is not in the route.
  const bool naPlusie = s.PozycjaX == z.PlusX && s.PozycjaY == z.PlusY;
  const bool naMinusie = s.PozycjaX == z.MinusX && s.PozycjaY == z.MinusY;
  const bool obok = (naPlusie && z.LezyMinus && z.Vminus != 0) || (naMinusie && z.LezyPlus && z.Vplus != 0);
  if (obok && !(kolor == KolorCzerwony && !z.ZablokowanaNazwa && !z.Zablokowana)) kolor = KolorSzary;
  return kolor;
}

}  // namespace

// ---- Public helpers ------------------------------------------------------------------------------

uint32_t KolorGlowicy(const TSygn& s, bool fazaMigania, uint32_t tlo) {
  for (const TRegulaKoloru& r : RegulyKoloruGlowicy)
    if (r.Warunek(s, fazaMigania)) return r.Kolor(s, tlo);
  return KolorSzary;
}

bool KolorElementuWPunkcie(Nastawnia& n, KontekstRysowania& k, int32_t indeks) {
  ZapewnijDaneRysowaniaSygnalow(n);
  const TDaneRysowaniaSygnalow::TElement e = n.DaneRysowaniaSygnalow.ElementPrzed[indeks];
  k.Plotno.Pioro.Kolor = KolorSzary;
  if (e.Rodzaj < 0) return false;
  k.Plotno.Pioro.Grubosc = 2;
  k.Plotno.Pioro.Kolor = e.Rodzaj == 0 ? KolorOdcinka(n.Odcinki[e.Indeks])
                                       : KolorZwrotnicy(n.ZwrotniceWk[e.Indeks], n.Sygnaly[indeks]);
  return true;
}

TRodzajGlowicy RodzajGlowicy(const Nastawnia& n, const TSygn& s) {
  return RodzajGlowicy({s.StartPoc != 0, s.StartMan != 0, s.Zastepczy != 0, s.KoniecPoc != 0, s.KoniecMan != 0,
                        s.NaprzeciwKonca != 0},
                       n.SymbSygnKPIe104 != 0, n.SymbSygnKMIe104 != 0);
}

void RysujGlowiceSygnalu(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, int32_t indeks, float px, float py,
                         float kat) {
  const TSygn& s = n.Sygnaly[indeks];
  const uint32_t kolor = KolorGlowicy(s, n.FazaMigania != 0, tlo);
  IPlotno& c = k.Plotno;
  c.Pioro.Kolor = kolor;
  c.Pedzel.Kolor = kolor;
  c.Pedzel.Przezroczysty = false;
  c.Pioro.Grubosc = 1;
  RysujKsztaltGlowicy(k, RodzajGlowicy(n, s), n.SymbSygnX2 != 0, px, py, kat,
                      [&] { RysujTorPodZnakiem(n, k, indeks); });
}

// ---- Plate, frames and names ---------------------------------------------------------------------

int32_t TrybKwadratu(const Nastawnia& n, const TSygn& s, float kat) {
  return n.SymbSygnX2 && RodzajGlowicy(n, s) == TRodzajGlowicy::K1 && Poziomy(kat) ? 2 : 0;
}

namespace {

void RysujKwadrat(KontekstRysowania& k, int32_t x, int32_t y, int32_t tryb) {
  k.RysujProstokat(tryb, 16.0f * x + 1, 16.0f * y + 1, 16.0f * x + 16, 16.0f * y + 16);
}

}  // namespace

void RysujTabliczke(KontekstRysowania& k, int32_t x, int32_t y, int32_t tryb, bool wyrozniony, uint32_t tlo) {
  if (!wyrozniony && tryb != 2) return;
  IPlotno& c = k.Plotno;
  c.Pioro = {wyrozniony ? KolorPomaranczowy : tlo, 1};
  c.Pedzel = {c.Pioro.Kolor, false};
  RysujKwadrat(k, x, y, tryb);
}

void RysujRamke(KontekstRysowania& k, int32_t x, int32_t y, int32_t tryb, uint32_t kolor) {
  IPlotno& c = k.Plotno;
  c.Pioro = {kolor, 2};
  c.Pedzel.Przezroczysty = true;
  RysujKwadrat(k, x, y, tryb);
  c.Pedzel.Przezroczysty = false;
  c.Pioro.Grubosc = 1;
}

uint32_t KolorRamkiNastawiania(const TSygn& s, bool faza, uint32_t tlo) {
  const bool nastawianie = s.NastawianiePoc || s.NastawianieMan || s.NastawianieKoniec;
  // The route-setting alarm holds the countdown at its limit: the frame then blinks cyan and red.
  constexpr int32_t KoniecCzasuNastawiania = 120000;
  if (nastawianie && s.CzasNastawiania == KoniecCzasuNastawiania && !faza) return KolorCzerwony;
  if ((nastawianie || s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec) && faza) return KolorBlekitny;
  return tlo;
}

bool SygnalPociagowy(const TSygn& s) { return s.StartPoc || s.KoniecPoc || s.Zastepczy || s.ToSp; }

bool PokazNazweSygnalu(const Nastawnia& n, const TSygn& s) { return SygnalPociagowy(s) || n.PokazNumeryTm; }

std::string NazwaSygnaluNaPulpicie(const std::string& nazwa) {
  std::string t = NazwaBezPrefiksu(nazwa);
  if (t.starts_with("Tm")) t.erase(0, 2);
  return t;
}

bool SygnalWybrany(const Nastawnia& n, const std::string& nazwa) {
  if (!n.WybranySygnal.empty() && nazwa == n.WybranySygnal) return true;
  return std::find(n.WybraneSygnaly.begin(), n.WybraneSygnaly.end(), nazwa) != n.WybraneSygnaly.end();
}

namespace {

// The arrow of a signal that can run in the automatic "Sm" mode, green while it does.
void RysujStrzalkeSamoczynna(KontekstRysowania& k, const TSygn& s, TWektor p, float kat) {
  const uint32_t kolor = s.SamoczynnySBL ? KolorZielony : KolorSzary;
  k.Plotno.Pioro = {kolor, 1};
  k.Plotno.Pedzel = {kolor, false};
  RysujKsztaltStrzalkiSamoczynnej(k, p.X, p.Y, kat);
}

void RysujNazweSygnalu(const Nastawnia& n, KontekstRysowania& k, const TSygn& s, TWektor p, float kat) {
  if (!PokazNazweSygnalu(n, s)) return;
  const bool duza = s.StartPoc || s.Zastepczy || (s.StartMan && s.KoniecPoc) ||
                    NazwaBezPrefiksu(s.Nazwa).starts_with("Tm");
  IPlotno& c = k.Plotno;
  c.Czcionka.Nazwa = duza ? "Verdana" : "Small fonts";
  c.Czcionka.Rozmiar = duza ? 7 : 6;
  c.Czcionka.Pogrubiona = false;
  c.Czcionka.Kolor = SygnalPociagowy(s) ? KolorZolty : KolorBlekitny;
  c.Pedzel.Przezroczysty = true;
  const TPunktCalk q = Calkowity(p - 13.0f * Jednostkowy(kat - PiF / 2));
  k.RysujTekst(NazwaSygnaluNaPulpicie(s.Nazwa), false, static_cast<float>(q.X), static_cast<float>(q.Y), 0);
  c.Pedzel.Przezroczysty = false;
}

void RysujSygnal(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, int32_t i) {
  const TSygn& s = n.Sygnaly[i];
  const bool faza = n.FazaMigania != 0;
  const float kat = KierunekElementu(s.PrzedX, s.PrzedY, s.ZaX, s.ZaY);
  const TWektor p = PunktOdniesienia(s.PozycjaX, s.PozycjaY);
  const int32_t tryb = TrybKwadratu(n, s, kat);

  RysujTabliczke(k, s.PozycjaX, s.PozycjaY, tryb, s.Wyrozniony, tlo);
  RysujGlowiceSygnalu(n, k, tlo, i, p.X, p.Y, kat);
  if (s.Typ == 1) RysujStrzalkeSamoczynna(k, s, p, kat);
  RysujNazweSygnalu(n, k, s, p, kat);

  uint32_t ramka = KolorRamkiNastawiania(s, faza, tlo);
  if (s.CzasKontroli == 1 && faza) ramka = s.ZastepczyWlaczony ? KolorBialy : KolorCzerwony;  // no feedback
  if (ramka != tlo) RysujRamke(k, s.PozycjaX, s.PozycjaY, tryb, ramka);
  if (SygnalWybrany(n, s.Nazwa)) RysujRamke(k, s.PozycjaX, s.PozycjaY, tryb, KolorBlekitny);
}

}  // namespace

void RysujSygnaly(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  ZapewnijDaneRysowaniaSygnalow(n);
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    // A line-block signal shows on the panel only as the first or last of an APO line.
    if (s.Typ >= 2 && !s.SygnalAPO) continue;
    if (!k.WidocznyPunkt(s.PozycjaX, s.PozycjaY)) continue;
    RysujSygnal(n, k, tlo, static_cast<int32_t>(i));
  }
}
