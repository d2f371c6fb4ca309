// The status bar: indicator boxes, heartbeat squares, clock and the small plate beside it.
#include <string>

#include "common/vu_czas.h"
#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/rysowanie_pulpitu.h"

namespace {

constexpr uint32_t KolorNapiecia = 0x00C000;  // the "V" box while the control voltage is on

// What one box shows in this paint: whether it is drawn, its pen and text colour, its fill.
struct TWygladPola {
  bool Rysowane = false;
  uint32_t Kolor = KolorSzary;
  uint32_t Wypelnienie = KolorTla;
};

struct TStanPaska {
  const Nastawnia& n;
  uint32_t tlo;
  bool przebieg;  // a route is being set
  bool miga;      // blink phase on
};

bool NieznanePolozenie(const Nastawnia& n) {
  for (const TZwWk& z : n.ZwrotniceWk)
    if (!z.LezyPlus && !z.LezyMinus) return true;
  return false;
}

bool ZwalnianieCzasowe(const Nastawnia& n) {
  for (const TOdcinek& o : n.Odcinki)
    if (o.CzasZwolnienia > 0) return true;
  for (const TZwWk& z : n.ZwrotniceWk)
    if (z.CzasZwolnienia > 0) return true;
  return false;
}

TWygladPola Zawsze(uint32_t kolor, uint32_t wypelnienie) { return {true, kolor, wypelnienie}; }
TWygladPola Gdy(bool rysowane, uint32_t kolor, uint32_t tlo) { return {rysowane, kolor, tlo}; }

struct TPoleStanu {
  const char* Tekst;
  int32_t X, W;
  TWygladPola (*Wyglad)(const TStanPaska&);
};

// The boxes in drawing order, all at y 16 and 16 px high.
constexpr TPoleStanu PolaStanu[] = {
    {"V", 16, 16,
     [](const TStanPaska& p) {
       const uint32_t wyp = p.n.NapiecieNastawcze ? KolorNapiecia : p.n.WlaczanieNN ? KolorPomaranczowy : p.tlo;
       return Zawsze(p.n.NapiecieNastawcze ? KolorBialy : KolorSzary, wyp);
     }},
    {"A", 40, 16,
     [](const TStanPaska& p) {
       const bool alarm = NieznanePolozenie(p.n);
       return Zawsze(alarm ? KolorBialy : KolorSzary, alarm ? KolorCzerwony : p.tlo);
     }},
    {"PRZEB", 64, 48, [](const TStanPaska& p) { return Gdy(p.przebieg && p.miga, KolorZolty, p.tlo); }},
    {"ZCZ", 120, 32,
     [](const TStanPaska& p) { return Gdy(p.miga && ZwalnianieCzasowe(p.n), KolorPurpurowy, p.tlo); }},
    {"ALARM", 160, 56,
     [](const TStanPaska& p) { return Gdy(p.n.AlarmyNiepotwierdzone && p.miga, KolorCzerwony, p.tlo); }},
    {"POŁ", 224, 40,
     [](const TStanPaska& p) { return Zawsze(p.n.BrakTransmisji ? KolorCzerwony : KolorZielony, p.tlo); }},
    {"TSRK", 272, 40,
     [](const TStanPaska& p) {
       const uint32_t kolor = !p.n.LaczenieTCP ? KolorZielony : p.miga ? KolorBialy : p.tlo;
       return Gdy(p.n.TrybLacza.MaszynaTCP != 0, kolor, p.tlo);
     }},
    {"TEST", 320, 40, [](const TStanPaska& p) { return Gdy(p.n.GeneratorMeldunkow, KolorZolty, p.tlo); }},
    {"ANP", 368, 40,
     [](const TStanPaska& p) {
       const bool widoczne = p.n.OdliczanieANP > 0 && (p.n.MiganieANP == 0 || p.miga);
       return Gdy(widoczne, p.n.WstrzymanieANP > 0 ? KolorZolty : KolorZielony, p.tlo);
     }},
};

// The seconds of the simulation clock as the clock shows them.
int32_t SekundyZegara(double czas) {
  const std::string t = VUDayFractionToText(czas);
  if (t.size() < 8) return 0;
  return (t[6] - '0') * 10 + (t[7] - '0');
}

}  // namespace

bool NastawianiePrzebiegu(const Nastawnia& n) {
  if (!n.ZwrotniceDoPrzestawienia.empty() || !n.PrzebiegiOczekujace.empty()) return true;
  for (const TSygn& s : n.Sygnaly)
    if (s.WybranyStartPoc || s.WybranyStartMan || s.NastawianiePoc || s.NastawianieMan) return true;
  return false;
}

void CzyscZnacznikiPrzebiegow(Nastawnia& n) {
  for (TZwWk& z : n.ZwrotniceWk) {
    if (z.UlozonaDoPrzebiegu && !z.UtwierdzonaPoc && !z.UtwierdzonaMan) z.UlozonaDoPrzebiegu = 0;
    if (z.ZnacznikPlus || z.ZnacznikMinus) z.ZnacznikPlus = z.ZnacznikMinus = z.ZnacznikPrzebiegu = 0;
  }
  for (TOdcinek& o : n.Odcinki)
    if (o.Zarezerwowany && !o.UtwierdzonyPoc && !o.UtwierdzonyMan) o.Zarezerwowany = 0;
}

void RysujPoleStanu(IPlotno& s, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& tekst) {
  s.Prostokat(x, y, x + w, y + h);
  const TPedzel pedzel = s.Pedzel;
  s.Pedzel.Przezroczysty = true;
  const TRozmiarTekstu r = s.RozmiarTekstu(tekst);
  s.Tekst(x + w / 2 - r.Szerokosc / 2, y + h / 2 - r.Wysokosc / 2, tekst);
  s.Pedzel = pedzel;
}

void RysujPasekStanu(Nastawnia& n, IPlotno& s, uint32_t tlo) {
  const bool przebieg = NastawianiePrzebiegu(n);
  const TStanPaska stan{n, tlo, przebieg, n.FazaMigania != 0};
  // While no route is being set, the marks a route left behind are cleared. No box reads them, so
  // doing it before the boxes is the same as doing it among them.
  if (!przebieg) CzyscZnacznikiPrzebiegow(n);
  s.Pioro.Grubosc = 1;
  for (const TPoleStanu& pole : PolaStanu) {
    const TWygladPola w = pole.Wyglad(stan);
    if (!w.Rysowane) continue;
    s.Pioro.Kolor = w.Kolor;
    s.Czcionka.Kolor = w.Kolor;
    s.Pedzel = {w.Wypelnienie, false};
    RysujPoleStanu(s, pole.X, 16, pole.W, 16, pole.Tekst);
  }

  const int32_t R = s.Szerokosc() - 16;
  const int32_t sek = SekundyZegara(n.CzasSymulacji) % 6;
  struct TKwadrat {
    int32_t Od, Pomin;
    uint32_t Kolor;
  };
  constexpr TKwadrat Kwadraty[] = {{64, 1, KolorCzerwony}, {48, 3, KolorZielony}, {32, 5, 0xFF0000}};
  for (const TKwadrat& k : Kwadraty) {
    if (sek == k.Pomin) continue;
    s.Pedzel = {k.Kolor, false};
    s.WypelnijProstokat(R - k.Od, 16, R - k.Od + 16, 32);
  }

  s.Czcionka.Nazwa = "Verdana";
  s.Czcionka.Rozmiar = -13;
  s.Czcionka.Kolor = n.ZegarWlaczony ? KolorBialy : KolorCzerwony;
  s.Pedzel = {tlo, false};
  s.Tekst(R - 135, 16, VUDayFractionToText(n.CzasSymulacji));
  s.RysujObraz(R - 135, 36, TObrazStaly::LT);
}
