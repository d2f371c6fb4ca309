// The repeater pass: each repeater shows the state of the signal of the same name at its own place.
#include <algorithm>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/sygnaly_geometria.h"
#include "panel/sygnaly_rys.h"

namespace {

// Characters, not bytes, of a UTF-8 text.
int32_t LiczbaZnakow(const std::string& t) {
  int32_t n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

// A plain repeater's arrow: green or yellow for the signal's proceed aspects, blinking white for its
// substitution signal, else grey.
uint32_t KolorPowtarzacza(const TSygn& s, bool faza, uint32_t tlo) {
  if ((s.WolnaDrogaPoc && s.CzasOczekiwaniaSSP == 0) || s.Ostrzegawczy) return KolorZielony;
  if (s.WolnaDrogaMan) return KolorZolty;
  if (s.ZastepczyWlaczony) return faza ? KolorBialy : tlo;
  return KolorSzary;
}

void RysujNazwe(KontekstRysowania& k, const std::string& tekst, uint32_t kolor, float x, float y) {
  IPlotno& c = k.Plotno;
  c.Czcionka.Nazwa = "Small fonts";
  c.Czcionka.Rozmiar = 6;
  c.Czcionka.Pogrubiona = false;
  c.Czcionka.Kolor = kolor;
  c.Pedzel.Przezroczysty = true;
  k.RysujTekst(tekst, false, x, y, 0);
  c.Pedzel.Przezroczysty = false;
}

// An overview repeater: the signal's own head, its name beside it towards the back.
void RysujPogladowy(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, int32_t is, TWektor p, float kat) {
  const TSygn& s = n.Sygnaly[is];
  RysujGlowiceSygnalu(n, k, tlo, is, p.X, p.Y, kat);
  if (!PokazNazweSygnalu(n, s)) return;
  const std::string tekst = NazwaSygnaluNaPulpicie(s.Nazwa);
  int32_t znaki = LiczbaZnakow(tekst) - 2;
  if (s.StartMan && (s.StartPoc || s.Zastepczy || s.KoniecPoc)) ++znaki;
  const TWektor q = p + 14.0f * Jednostkowy(kat + 0.83f * PiF) - (3.0f * znaki) * Jednostkowy(kat);
  RysujNazwe(k, tekst, SygnalPociagowy(s) ? KolorZolty : KolorBlekitny, q.X, q.Y);
}

// A plain repeater: a closed arrow head in the signal's aspect colour and the repeater's own name.
void RysujZwykly(Nastawnia& n, KontekstRysowania& k, uint32_t tlo, const TPowt& r, int32_t is, TWektor p,
                 float kat) {
  const TSygn& s = n.Sygnaly[is];
  IPlotno& c = k.Plotno;
  c.Pioro = {KolorPowtarzacza(s, n.FazaMigania != 0, tlo), 2};
  const TRozciagniecie w = WybierzRozciagniecie(n.SymbSygnX2 != 0, kat, {3, +2}, {1, -2});
  RysujZnacznik(k, w.Tryb, true, 51, 3.0f, kat, p.X + w.Przesuniecie, p.Y);
  c.Pioro.Grubosc = 1;
  const TPunktCalk q = Calkowity(p - 13.0f * Jednostkowy(kat - PiF / 2));
  RysujNazwe(k, NazwaBezPrefiksu(r.Nazwa), KolorZolty, static_cast<float>(q.X), static_cast<float>(q.Y));
}

}  // namespace

void RysujPowtarzacze(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  ZapewnijDaneRysowaniaSygnalow(n);
  const std::vector<int32_t>& sygnal = n.DaneRysowaniaSygnalow.SygnalPowtarzacza;
  for (size_t i = 0; i < n.Powtarzacze.size(); ++i) {
    const TPowt& r = n.Powtarzacze[i];
    const int32_t is = sygnal[i];
    if (is < 0 || !k.WidocznyPunkt(r.PozycjaX, r.PozycjaY)) continue;
    const TSygn& s = n.Sygnaly[is];
    const float kat = KierunekElementu(r.PrzedX, r.PrzedY, r.ZaX, r.ZaY);
    const TWektor p = PunktOdniesienia(r.PozycjaX, r.PozycjaY);
    const int32_t tryb = r.Pogladowy ? TrybKwadratu(n, s, kat) : 0;

    RysujTabliczke(k, r.PozycjaX, r.PozycjaY, tryb, s.Wyrozniony, tlo);
    if (r.Pogladowy)
      RysujPogladowy(n, k, tlo, is, p, kat);
    else
      RysujZwykly(n, k, tlo, r, is, p, kat);

    uint32_t ramka = KolorRamkiNastawiania(s, n.FazaMigania != 0, tlo);
    if (SygnalWybrany(n, r.Nazwa)) ramka = KolorBlekitny;
    if (ramka != tlo) RysujRamke(k, r.PozycjaX, r.PozycjaY, tryb, ramka);
  }
}
