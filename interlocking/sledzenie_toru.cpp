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

// The sides of each kind of element in the order the index numbers them.
constexpr TStrona StronyRodzaju[3][3] = {{TStrona::Koniec1, TStrona::Koniec2, TStrona::Koniec2},
                                         {TStrona::Wspolna, TStrona::Plus, TStrona::Minus},
                                         {TStrona::Przed, TStrona::Za, TStrona::Za}};
}  // namespace

TIndeksToru::THasz TIndeksToru::Hash(const Klucz& k) {
  const uint64_t a = (uint64_t(uint32_t(k.vx)) << 32) | uint32_t(k.vy);
  const uint64_t b = (uint64_t(uint32_t(k.ux)) << 32) | uint32_t(k.uy);
  const uint64_t p = a < b ? a : b, q = a < b ? b : a;
  // splitmix-style mixing keeps neighbouring cells apart in the table
  uint64_t h = p * 0x9E3779B97F4A7C15ull ^ (q + 0xBF58476D1CE4E5B9ull + (p << 6) + (p >> 2));
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  // the slot comes from the low bits, the tag from the high ones
  const uint32_t t = uint32_t(h >> 32), odwrocony = t ^ 0x5BD1E995u;
  // the order of the cells flips a few bits of the tag, so that a pair and its reverse never share one
  // (unless they are one pair)
  return {h, a > b ? odwrocony : t, b > a ? odwrocony : t};
}

const TIndeksToru::Szczelina* TIndeksToru::Znajdz(const Klucz& k) const {
  if (Tablica_.empty()) return nullptr;
  const size_t maska = Tablica_.size() - 1;
  const THasz h = Hash(k);
  for (size_t i = h.h & maska;; i = (i + 1) & maska) {
    const Szczelina& s = Tablica_[i];
    if (s.Strona == 0) return nullptr;
    if (s.Znacznik == h.Znacznik && Klucze_[s.Strona - 1] == k) return &s;
  }
}

void TIndeksToru::Zbuduj(const TStanModelu& m) {
  Baza_[0] = 0;
  Baza_[1] = LiczbaStron[0] * m.Odcinki.size();
  Baza_[2] = Baza_[1] + LiczbaStron[1] * m.ZwrotniceWk.size();
  Baza_[3] = Baza_[2] + LiczbaStron[2] * m.Sygnaly.size();
  const size_t stron = Baza_[3];
  Klucze_ = std::make_unique_for_overwrite<Klucz[]>(stron);
  ZPary_ = std::make_unique_for_overwrite<TDalej[]>(stron);
  Wyjscia_ = std::make_unique_for_overwrite<TDalej[]>(stron);
  Klucz* const klucze = Klucze_.get();
  TDalej* const zPary = ZPary_.get();
  TDalej* const wyjscia = Wyjscia_.get();

  // While building, Wyjscia_ holds per element side the first side in tie-break order entered from the
  // same pair (in Od; Brak for a side outside the track graph), and for such a first side the first
  // side entered from the reverse pair (in Ile): one array fewer to fill and read.
  constexpr uint32_t Brak = BezMiejsca, WGrafie = 0;
  auto pierwsza = [&](size_t w) -> uint32_t& { return wyjscia[w].Od; };
  auto odwrotna = [&](size_t w) -> uint32_t& { return wyjscia[w].Ile; };

  // The pair entering every element side, read from the records in one pass. The records are large
  // and only a few of their fields are read here, so the fields of a record some places ahead are
  // asked for while this one is read.
  size_t w = 0;
  auto dodaj = [&](bool wGrafie, int32_t vx, int32_t vy, int32_t ux, int32_t uy) {
    klucze[w] = {vx, vy, ux, uy};
    wyjscia[w++] = {wGrafie ? WGrafie : Brak, Brak};
  };
  constexpr size_t Przed = 8;
  auto wczesniej = [](const void* a, const void* b) {
    __builtin_prefetch(a);
    __builtin_prefetch(b);
  };
  for (size_t i = 0; i < m.Odcinki.size(); ++i) {
    if (i + Przed < m.Odcinki.size()) wczesniej(&m.Odcinki[i + Przed].P1X, &m.Odcinki[i + Przed].NazwaIT + 1);
    const TOdcinek& o = m.Odcinki[i];
    const bool g = !o.NazwaIT.empty();
    dodaj(g, o.P1X, o.P1Y, o.S1X, o.S1Y);
    dodaj(g, o.P2X, o.P2Y, o.S2X, o.S2Y);
  }
  for (size_t i = 0; i < m.ZwrotniceWk.size(); ++i) {
    if (i + Przed < m.ZwrotniceWk.size())
      wczesniej(&m.ZwrotniceWk[i + Przed].NazwaIT, &m.ZwrotniceWk[i + Przed].PozycjaX);
    const TZwWk& z = m.ZwrotniceWk[i];
    const bool g = !z.NazwaIT.empty();
    dodaj(g, z.PozycjaX, z.PozycjaY, z.WspolnyX, z.WspolnyY);
    dodaj(g, z.PozycjaX, z.PozycjaY, z.PlusX, z.PlusY);
    dodaj(g, z.PozycjaX, z.PozycjaY, z.MinusX, z.MinusY);
  }
  for (size_t i = 0; i < m.Sygnaly.size(); ++i) {
    if (i + Przed < m.Sygnaly.size()) wczesniej(&m.Sygnaly[i + Przed].PozycjaX, &m.Sygnaly[i + Przed].ZaY);
    const TSygn& s = m.Sygnaly[i];
    dodaj(true, s.PozycjaX, s.PozycjaY, s.PrzedX, s.PrzedY);
    dodaj(true, s.PozycjaX, s.PozycjaY, s.ZaX, s.ZaY);
  }

  // File every side under its pair, in tie-break order. A side whose pair came up before counts itself
  // into the first side's run and keeps its place in that run (in Od); a new pair meets its reverse, if
  // that came up before, in the same probe run, and the two learn of each other then, so no second
  // look-up is needed. The slot of a side a few places ahead is fetched while this one is filed.
  size_t rozmiar = 16;
  while (2 * rozmiar < 3 * stron) rozmiar *= 2;  // at most two thirds full
  Tablica_.assign(rozmiar, Szczelina{0, 0});
  Szczelina* const tablica = Tablica_.data();
  const size_t maska = rozmiar - 1;
  constexpr size_t Wyprzedzenie = 8, Kolejka = 16;  // a power of two above Wyprzedzenie
  THasz kolejka[Kolejka];
  for (size_t v = 0; v < Wyprzedzenie && v < stron; ++v) kolejka[v] = Hash(klucze[v]);
  uint32_t wejsc = 0;
  for (uint32_t v = 0; v < stron; ++v) {
    if (const size_t dalszy = v + Wyprzedzenie; dalszy < stron) {
      const THasz& h = kolejka[dalszy % Kolejka] = Hash(klucze[dalszy]);
      __builtin_prefetch(&tablica[h.h & maska]);
    }
    if (pierwsza(v) == Brak) continue;
    ++wejsc;
    const THasz& h = kolejka[v % Kolejka];
    const Klucz k = klucze[v], odwrotny{k.ux, k.uy, k.vx, k.vy};
    uint32_t znany = Brak, o = Brak;
    size_t i = h.h & maska;
    for (; tablica[i].Strona != 0; i = (i + 1) & maska) {
      const uint32_t f = tablica[i].Strona - 1;
      if (tablica[i].Znacznik == h.Znacznik && klucze[f] == k) {
        znany = f;
        break;
      }
      if (tablica[i].Znacznik == h.ZnacznikOdwrotnej && klucze[f] == odwrotny) o = f;
    }
    if (znany != Brak) {
      pierwsza(v) = znany;
      zPary[v] = {zPary[znany].Ile++, 0};
      continue;
    }
    tablica[i] = {h.Znacznik, v + 1};
    if (k == odwrotny) o = v;
    pierwsza(v) = v;
    odwrotna(v) = o;
    zPary[v] = {0, 1};
    if (o != Brak) odwrotna(o) = v;
  }

  // The runs follow one another in the order their pairs first come up, not in table order: elements
  // drawn next to each other then keep their ways in next to each other, and a walk over one part of
  // the station stays in one part of the memory. Inside a run the ways in keep tie-break order.
  LiczbaWpisow_ = wejsc;
  Wpisy_ = std::make_unique_for_overwrite<TWejscie[]>(wejsc);
  TWejscie* const wpisy = Wpisy_.get();
  uint32_t od = 0;
  w = 0;
  for (size_t r = 0; r < 3; ++r)
    for (size_t i = 0; w < Baza_[r + 1]; ++i)
      for (size_t j = 0; j < LiczbaStron[r]; ++j, ++w) {
        const uint32_t f = pierwsza(w);
        if (f == Brak) continue;
        TDalej& d = zPary[w];
        size_t miejsce;
        if (f == w) {
          d.Od = od;
          od += d.Ile;
          miejsce = d.Od;
        } else {
          miejsce = size_t(zPary[f].Od) + d.Od;
          d = zPary[f];
        }
        wpisy[miejsce] = TWejscie{TRodzajElementu(r), StronyRodzaju[r][j], int32_t(i)};
      }

  // Every walk step leaves an element and looks up the next pair: resolve those look-ups once.
  // Leaving through a side is entering the reverse of that side's own pair. A side that shares its pair
  // with an earlier one leads where that one does, which is already resolved.
  for (size_t v = 0; v < stron; ++v) {
    const uint32_t f = pierwsza(v);
    if (f == Brak)
      wyjscia[v] = {BezMiejsca, 0};
    else if (f != v)
      wyjscia[v] = wyjscia[f];
    else if (const uint32_t o = odwrotna(v); o != Brak)
      wyjscia[v] = zPary[o];
    else
      wyjscia[v] = {0, 0};
  }
}

bool TIndeksToru::PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s, std::span<const TWejscie>& wejscia) const {
  const size_t k = size_t(r);
  const size_t miejsce = size_t(indeks) * LiczbaStron[k] + MiejsceStrony[size_t(s)];
  if (indeks < 0 || miejsce >= Baza_[k + 1] - Baza_[k]) return false;
  const TDalej& d = Wyjscia_[Baza_[k] + miejsce];
  if (d.Od == BezMiejsca) return false;
  wejscia = std::span<const TWejscie>(Wpisy_.get() + d.Od, d.Ile);
  return true;
}

std::span<const TWejscie> TIndeksToru::Wejscia(const TParaKomorek& p) const {
  // entered from (u, v): an end cell equal to v whose recorded neighbour is u
  const Szczelina* s = Znajdz(Klucz{p.Nastepna.X, p.Nastepna.Y, p.Biezaca.X, p.Biezaca.Y});
  if (!s) return {};
  const TDalej& d = ZPary_[s->Strona - 1];
  return std::span<const TWejscie>(Wpisy_.get() + d.Od, d.Ile);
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
