#include "interlocking/sledzenie_toru.h"

#include <cstdlib>

#include "model/nastawnia.h"

bool PredkoscDopuszcza(int32_t v, bool tylkoPoc, uint8_t rodzaj) {
  if (rodzaj == RodzajPociagowy) return v > 20 || v < -20;
  return v != 0 && !tylkoPoc;
}

bool OdcinekDopuszcza(const TOdcinek& o, bool od1do2, uint8_t rodzaj) {
  const int32_t v = od1do2 ? o.Vmax12 : o.Vmax21;
  return PredkoscDopuszcza(v, v < 0, rodzaj);
}

bool GalazDopuszcza(const TZwWk& z, bool plus, uint8_t rodzaj) {
  return plus ? PredkoscDopuszcza(z.Vplus, z.PlusTylkoPoc != 0, rodzaj)
              : PredkoscDopuszcza(z.Vminus, z.MinusTylkoPoc != 0, rodzaj);
}

namespace {

// The pair after leaving the element through side s.
TParaKomorek WyjscieElementu(const TStanModelu& m, const TWejscie& e, TStrona s) {
  switch (e.Rodzaj) {
    case TRodzajElementu::Odcinek: {
      const TOdcinek& o = m.Odcinki[e.Indeks];
      if (s == TStrona::Koniec1) return {{o.P1X, o.P1Y}, {o.S1X, o.S1Y}};
      return {{o.P2X, o.P2Y}, {o.S2X, o.S2Y}};
    }
    case TRodzajElementu::Zwrotnica: {
      const TZwWk& z = m.ZwrotniceWk[e.Indeks];
      const TKomorka poz{z.PozycjaX, z.PozycjaY};
      if (s == TStrona::Wspolna) return {poz, {z.WspolnyX, z.WspolnyY}};
      if (s == TStrona::Plus) return {poz, {z.PlusX, z.PlusY}};
      return {poz, {z.MinusX, z.MinusY}};
    }
    case TRodzajElementu::Sygnal: {
      const TSygn& g = m.Sygnaly[e.Indeks];
      const TKomorka poz{g.PozycjaX, g.PozycjaY};
      if (s == TStrona::Przed) return {poz, {g.PrzedX, g.PrzedY}};
      return {poz, {g.ZaX, g.ZaY}};
    }
  }
  return {};
}

// The place of a side among the ways in of its element, as the index lists them: a section's end 1
// and end 2, a switch's common side, plus and minus, a signal's approach and departure sides.
size_t StronaWElemencie(TStrona s) {
  switch (s) {
    case TStrona::Koniec1:
    case TStrona::Wspolna:
    case TStrona::Przed: return 0;
    case TStrona::Koniec2:
    case TStrona::Plus:
    case TStrona::Za: return 1;
    case TStrona::Minus: return 2;
  }
  return 0;
}

}  // namespace

namespace {

// The sides of each kind of element in the order the index numbers them.
constexpr size_t LiczbaStron[3] = {2, 3, 2};
constexpr TStrona StronyRodzaju[3][3] = {{TStrona::Koniec1, TStrona::Koniec2, TStrona::Koniec2},
                                         {TStrona::Wspolna, TStrona::Plus, TStrona::Minus},
                                         {TStrona::Przed, TStrona::Za, TStrona::Za}};
// By the side a way in enters and its exit number: the place among its element's sides of the side
// that exit leaves by (TSledzenieToru::Wyjscia); BezWyjscia where there is no such exit.
constexpr uint8_t BezWyjscia = 3;
constexpr uint8_t StronaWyjscia[7][2] = {{1, BezWyjscia}, {0, BezWyjscia}, {1, 2},          {0, BezWyjscia},
                                         {0, BezWyjscia}, {1, BezWyjscia}, {0, BezWyjscia}};

}  // namespace

uint64_t TIndeksToru::Hash(const Klucz& k, uint32_t& znacznik, uint32_t& znacznikOdwrotnej) {
  const uint64_t a = (uint64_t(uint32_t(k.vx)) << 32) | uint32_t(k.vy);
  const uint64_t b = (uint64_t(uint32_t(k.ux)) << 32) | uint32_t(k.uy);
  const uint64_t p = a < b ? a : b, q = a < b ? b : a;
  // splitmix-style mixing keeps neighbouring cells apart in the table
  uint64_t h = p * 0x9E3779B97F4A7C15ull ^ (q + 0xBF58476D1CE4E5B9ull + (p << 6) + (p >> 2));
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  // the slot comes from the low bits, the tag from the high ones; the order of the cells flips a few
  // bits of it, so a pair and its reverse never share a tag (unless they are one pair)
  const uint32_t t = uint32_t(h >> 32);
  znacznik = a > b ? t ^ 0x5BD1E995u : t;
  znacznikOdwrotnej = b > a ? t ^ 0x5BD1E995u : t;
  return h;
}

const TIndeksToru::Szczelina* TIndeksToru::Znajdz(const Klucz& k) const {
  if (Tablica_.empty()) return nullptr;
  const size_t maska = Tablica_.size() - 1;
  uint32_t z, zo;
  for (size_t i = Hash(k, z, zo) & maska;; i = (i + 1) & maska) {
    const Szczelina& s = Tablica_[i];
    if (s.Strona == 0) return nullptr;
    if (s.Znacznik == z && Klucze_[s.Strona - 1] == k) return &s;
  }
}

void TIndeksToru::Zbuduj(const TStanModelu& m) {
  Baza_[0] = 0;
  Baza_[1] = LiczbaStron[0] * m.Odcinki.size();
  Baza_[2] = Baza_[1] + LiczbaStron[1] * m.ZwrotniceWk.size();
  Baza_[3] = Baza_[2] + LiczbaStron[2] * m.Sygnaly.size();
  const size_t stron = Baza_[3];

  // While building, per element side: the first side in tie-break order entered from the same pair,
  // and for such a first side the first side entered from the reverse pair.
  constexpr uint32_t Brak = UINT32_MAX;
  struct TPara {
    uint32_t Pierwsza = Brak, Odwrotna = Brak;
  };
  std::vector<TPara> pary(stron);

  size_t rozmiar = 16;
  while (2 * rozmiar < 3 * stron) rozmiar *= 2;  // at most two thirds full
  Tablica_.assign(rozmiar, Szczelina{});
  const size_t maska = rozmiar - 1;
  Klucze_.clear();
  Klucze_.reserve(stron);
  ZPary_.clear();
  ZPary_.reserve(stron);

  // One pass over the elements in tie-break order files every side under its pair. A side whose pair
  // came up before counts itself into the first side's run and keeps its place in that run (in Od);
  // a new pair meets its reverse, if that came up before, in the same probe run, and the two learn of
  // each other then, so no second look-up is needed.
  uint32_t wejsc = 0;
  auto dodaj = [&](bool wGrafie, int32_t vx, int32_t vy, int32_t ux, int32_t uy) {
    const uint32_t w = uint32_t(Klucze_.size());
    const Klucz k{vx, vy, ux, uy}, odwrotny{ux, uy, vx, vy};
    Klucze_.push_back(k);
    ZPary_.push_back({BezMiejsca, 0});
    if (!wGrafie) return;
    ++wejsc;
    uint32_t z, zo, odwrotna = Brak;
    size_t i = Hash(k, z, zo) & maska;
    for (; Tablica_[i].Strona != 0; i = (i + 1) & maska) {
      const uint32_t f = Tablica_[i].Strona - 1;
      if (Tablica_[i].Znacznik == z && Klucze_[f] == k) {
        pary[w].Pierwsza = f;
        ZPary_[w].Od = ZPary_[f].Ile++;
        return;
      }
      if (Tablica_[i].Znacznik == zo && Klucze_[f] == odwrotny) odwrotna = f;
    }
    Tablica_[i] = {z, w + 1};
    pary[w].Pierwsza = w;
    ZPary_[w] = {0, 1};
    if (k == odwrotny) odwrotna = w;
    pary[w].Odwrotna = odwrotna;
    if (odwrotna != Brak) pary[odwrotna].Odwrotna = w;
  };
  for (const TOdcinek& o : m.Odcinki) {
    const bool g = !o.NazwaIT.empty();
    dodaj(g, o.P1X, o.P1Y, o.S1X, o.S1Y);
    dodaj(g, o.P2X, o.P2Y, o.S2X, o.S2Y);
  }
  for (const TZwWk& z : m.ZwrotniceWk) {
    const bool g = !z.NazwaIT.empty();
    dodaj(g, z.PozycjaX, z.PozycjaY, z.WspolnyX, z.WspolnyY);
    dodaj(g, z.PozycjaX, z.PozycjaY, z.PlusX, z.PlusY);
    dodaj(g, z.PozycjaX, z.PozycjaY, z.MinusX, z.MinusY);
  }
  for (const TSygn& s : m.Sygnaly) {
    dodaj(true, s.PozycjaX, s.PozycjaY, s.PrzedX, s.PrzedY);
    dodaj(true, s.PozycjaX, s.PozycjaY, s.ZaX, s.ZaY);
  }

  // The runs follow one another in the order their pairs first come up, not in table order: elements
  // drawn next to each other then keep their ways in next to each other, and a walk over one part of
  // the station stays in one part of the memory. Inside a run the ways in keep tie-break order.
  Wpisy_.assign(wejsc, TWejscie{});
  uint32_t od = 0;
  for (size_t r = 0, w = 0; r < 3; ++r)
    for (size_t i = 0; w < Baza_[r + 1]; ++i)
      for (size_t j = 0; j < LiczbaStron[r]; ++j, ++w) {
        const uint32_t f = pary[w].Pierwsza;
        if (f == Brak) continue;
        TDalej& d = ZPary_[w];
        size_t miejsce;
        if (f == w) {
          d.Od = od;
          od += d.Ile;
          miejsce = d.Od;
        } else {
          miejsce = size_t(ZPary_[f].Od) + d.Od;
          d = ZPary_[f];
        }
        Wpisy_[miejsce] = TWejscie{TRodzajElementu(r), StronyRodzaju[r][j], int32_t(i)};
      }

  // Every walk step leaves an element and looks up the next pair: resolve those look-ups once.
  // Leaving through a side is entering the reverse of that side's own pair.
  Wyjscia_.resize(stron + 1);
  Wyjscia_[stron] = {0, 0};
  for (size_t s = 0; s < 7; ++s)
    for (size_t k = 0; k < 2; ++k) {
      const size_t r = s < 2 ? 0 : s < 5 ? 1 : 2;  // the kind of element with side s
      Wyjscie_[s][k] = StronaWyjscia[s][k] == BezWyjscia ? stron : Baza_[r] + StronaWyjscia[s][k];
    }
  for (size_t w = 0; w < stron; ++w) {
    const uint32_t f = pary[w].Pierwsza;
    if (f == Brak)
      Wyjscia_[w] = {BezMiejsca, 0};
    else if (const uint32_t o = pary[f].Odwrotna; o != Brak)
      Wyjscia_[w] = ZPary_[o];
    else
      Wyjscia_[w] = {0, 0};
  }
}

bool TIndeksToru::PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s, std::span<const TWejscie>& wejscia) const {
  const size_t k = size_t(r);
  const size_t miejsce = size_t(indeks) * LiczbaStron[k] + StronaWElemencie(s);
  if (indeks < 0 || miejsce >= Baza_[k + 1] - Baza_[k]) return false;
  const TDalej& d = Wyjscia_[Baza_[k] + miejsce];
  if (d.Od == BezMiejsca) return false;
  wejscia = std::span<const TWejscie>(Wpisy_.data() + d.Od, d.Ile);
  return true;
}

std::span<const TWejscie> TIndeksToru::Wejscia(const TParaKomorek& p) const {
  // entered from (u, v): an end cell equal to v whose recorded neighbour is u
  const Szczelina* s = Znajdz(Klucz{p.Nastepna.X, p.Nastepna.Y, p.Biezaca.X, p.Biezaca.Y});
  if (!s) return {};
  const TDalej& d = ZPary_[s->Strona - 1];
  return std::span<const TWejscie>(Wpisy_.data() + d.Od, d.Ile);
}

TSledzenieToru::TSledzenieToru(const Nastawnia& n) : n_(n), indeks_(n.IndeksToru) {}

std::span<const TWejscie> TSledzenieToru::PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s) const {
  std::span<const TWejscie> wejscia;
  if (n_.IndeksToru.PoWyjsciu(r, indeks, s, wejscia)) return wejscia;
  return Wejscia(Wyjdz(TWejscie{r, s, indeks}, s));
}

std::span<const TWejscie> TSledzenieToru::Wejscia(const TParaKomorek& p) const {
  return n_.IndeksToru.Wejscia(p);
}

TParaKomorek TSledzenieToru::Wyjdz(const TWejscie& e, TStrona s) const { return WyjscieElementu(n_, e, s); }

int TSledzenieToru::Wyjscia(const TWejscie& e, TStrona w[2]) {
  switch (e.Strona) {
    case TStrona::Koniec1: w[0] = TStrona::Koniec2; return 1;
    case TStrona::Koniec2: w[0] = TStrona::Koniec1; return 1;
    case TStrona::Wspolna: w[0] = TStrona::Plus; w[1] = TStrona::Minus; return 2;
    case TStrona::Plus:
    case TStrona::Minus: w[0] = TStrona::Wspolna; return 1;
    case TStrona::Przed: w[0] = TStrona::Za; return 1;
    case TStrona::Za: w[0] = TStrona::Przed; return 1;
  }
  return 0;
}

bool TSledzenieToru::Dopuszcza(const TWejscie& e, TStrona s, uint8_t rodzaj, bool zgodnie) const {
  switch (e.Rodzaj) {
    case TRodzajElementu::Odcinek: {
      // the walk goes from end 1 to end 2 when it entered at end 1
      const bool spacer12 = e.Strona == TStrona::Koniec1;
      return OdcinekDopuszcza(n_.Odcinki[e.Indeks], spacer12 == zgodnie, rodzaj);
    }
    case TRodzajElementu::Zwrotnica: {
      // a branch has one speed for both directions: the branch passed is the one not on the common side
      const TStrona galaz = e.Strona == TStrona::Wspolna ? s : e.Strona;
      return GalazDopuszcza(n_.ZwrotniceWk[e.Indeks], galaz == TStrona::Plus, rodzaj);
    }
    case TRodzajElementu::Sygnal:
      return true;
  }
  return false;
}

TParaKomorek TSledzenieToru::OdSygnalu(int32_t sygnal, bool kuPrzodowi) const {
  const TSygn& g = n_.Sygnaly[sygnal];
  if (kuPrzodowi) return {{g.PozycjaX, g.PozycjaY}, {g.ZaX, g.ZaY}};
  return {{g.PozycjaX, g.PozycjaY}, {g.PrzedX, g.PrzedY}};
}
