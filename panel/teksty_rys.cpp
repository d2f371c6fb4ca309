#include "panel/teksty_rys.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"

namespace {

constexpr uint32_t KolorTabliczki = 0x00A0FF;  // orange plate, black text
constexpr uint32_t KolorLacza = 0x802000;      // dark blue box of a screen link
constexpr uint32_t TloPanelu = 0xFFFFFFFFu;    // in the table: the panel's background of this paint

// Texts whose beginning says what they are: the prefix is not shown, the text may gain a mark
// before or after it, and it takes fixed colours whatever its tags say.
struct TPrzedrostek {
  std::string_view Przedrostek;
  std::string_view Przed, Po;
  uint32_t Kolor, Tlo;
};

constexpr TPrzedrostek Przedrostki[] = {
    {"statuspost ", "", "", KolorZolty, TloPanelu},
    {"obraz:", "", "", KolorBialy, KolorLacza},
    {"obraz>:", "", " >", KolorBialy, KolorLacza},
    {"<obraz:", "< ", "", KolorBialy, KolorLacza},
};

}  // namespace

TWygladTekstu WygladTekstu(const TObiekt& o, uint32_t tloPanelu) {
  if (o.Tabliczka) return {o.Tekst, KolorCzarny, KolorTabliczki};
  for (const TPrzedrostek& p : Przedrostki) {
    if (!std::string_view(o.Tekst).starts_with(p.Przedrostek)) continue;
    std::string t(p.Przed);
    t.append(o.Tekst, p.Przedrostek.size());
    t.append(p.Po);
    return {std::move(t), p.Kolor, p.Tlo == TloPanelu ? tloPanelu : p.Tlo};
  }
  return {o.Tekst, o.Kolor != -1 ? static_cast<uint32_t>(o.Kolor) : KolorSzary, tloPanelu};
}

int32_t RozmiarCzcionkiTekstu(int32_t rozmiarTagu) {
  const int32_t punkty = std::clamp(rozmiarTagu, NajmniejszyRozmiarTekstu, NajwiekszyRozmiarTekstu);
  return -static_cast<int32_t>(std::nearbyint(punkty * 96.0 / 72.0));
}

void RysujTeksty(Nastawnia& n, KontekstRysowania& k, uint32_t tlo) {
  IPlotno& c = k.Plotno;
  for (TObiekt& o : n.Obiekty) {
    if (o.Typ != 0 || !k.WidocznyPunkt(o.PozycjaX, o.PozycjaY)) continue;
    const TWygladTekstu w = WygladTekstu(o, tlo);
    c.Czcionka.Nazwa = "Verdana";
    c.Czcionka.Rozmiar = o.Rozmiar != -1 ? RozmiarCzcionkiTekstu(o.Rozmiar) : 7;
    c.Czcionka.Pogrubiona = false;
    c.Czcionka.Kolor = w.Kolor;
    // The brush paints the text's box: a plate or a link is a coloured box as large as its text.
    c.Pedzel = {w.Tlo, false};
    k.RysujTekst(w.Tekst, false, 16.0f * o.PozycjaX + 8, 16.0f * o.PozycjaY + 7, o.Wyrownanie);
    // Measured once, at the zoom of the first paint that shows it (again only while it rounds to 0).
    if (o.SzerokoscTekstu == 0)
      o.SzerokoscTekstu = static_cast<int32_t>(std::nearbyint(static_cast<double>(k.OstatniaSzerokoscTekstu) / k.CellPx));
  }
}
