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

// Exit number of side s for a way in: the minus side of a switch entered from its common side is 1.
int NumerWyjscia(const TWejscie& e, TStrona s) { return e.Strona == TStrona::Wspolna && s == TStrona::Minus ? 1 : 0; }

}  // namespace

uint64_t TIndeksToru::Hash(const Klucz& k) {
  uint64_t a = (uint64_t(uint32_t(k.vx)) << 32) | uint32_t(k.vy);
  uint64_t b = (uint64_t(uint32_t(k.ux)) << 32) | uint32_t(k.uy);
  // splitmix-style mixing keeps neighbouring cells apart in the table
  uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0xBF58476D1CE4E5B9ull + (a << 6) + (a >> 2));
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return h;
}

const TIndeksToru::Szczelina* TIndeksToru::Znajdz(const Klucz& k) const {
  if (Tablica_.empty()) return nullptr;
  const size_t maska = Tablica_.size() - 1;
  for (size_t i = Hash(k) & maska;; i = (i + 1) & maska) {
    const Szczelina& s = Tablica_[i];
    if (s.Ile == 0) return nullptr;
    if (s.k == k) return &s;
  }
}

void TIndeksToru::Zbuduj(const TStanModelu& m) {
  // Every way in with its pair, in tie-break order.
  struct Wpis {
    Klucz k;
    TWejscie w;
  };
  std::vector<Wpis> wszystkie;
  wszystkie.reserve(2 * m.Odcinki.size() + 3 * m.ZwrotniceWk.size() + 2 * m.Sygnaly.size());
  auto dodaj = [&](int32_t vx, int32_t vy, int32_t ux, int32_t uy, TRodzajElementu r, TStrona s, size_t i) {
    wszystkie.push_back({Klucz{vx, vy, ux, uy}, TWejscie{r, s, int32_t(i)}});
  };
  for (size_t i = 0; i < m.Odcinki.size(); ++i) {
    const TOdcinek& o = m.Odcinki[i];
    if (o.NazwaIT.empty()) continue;
    dodaj(o.P1X, o.P1Y, o.S1X, o.S1Y, TRodzajElementu::Odcinek, TStrona::Koniec1, i);
    dodaj(o.P2X, o.P2Y, o.S2X, o.S2Y, TRodzajElementu::Odcinek, TStrona::Koniec2, i);
  }
  for (size_t i = 0; i < m.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = m.ZwrotniceWk[i];
    if (z.NazwaIT.empty()) continue;
    dodaj(z.PozycjaX, z.PozycjaY, z.WspolnyX, z.WspolnyY, TRodzajElementu::Zwrotnica, TStrona::Wspolna, i);
    dodaj(z.PozycjaX, z.PozycjaY, z.PlusX, z.PlusY, TRodzajElementu::Zwrotnica, TStrona::Plus, i);
    dodaj(z.PozycjaX, z.PozycjaY, z.MinusX, z.MinusY, TRodzajElementu::Zwrotnica, TStrona::Minus, i);
  }
  for (size_t i = 0; i < m.Sygnaly.size(); ++i) {
    const TSygn& s = m.Sygnaly[i];
    dodaj(s.PozycjaX, s.PozycjaY, s.PrzedX, s.PrzedY, TRodzajElementu::Sygnal, TStrona::Przed, i);
    dodaj(s.PozycjaX, s.PozycjaY, s.ZaX, s.ZaY, TRodzajElementu::Sygnal, TStrona::Za, i);
  }

  // Count the ways in per pair, give each pair its run in Wpisy_, then place the ways in pass order,
  // so the order inside a pair is the tie-break order. The runs follow one another in the order their
  // pairs first come up, not in table order: elements drawn next to each other then keep their ways in
  // next to each other, and a walk over one part of the station stays in one part of the memory.
  size_t rozmiar = 16;
  while (2 * rozmiar < 3 * wszystkie.size()) rozmiar *= 2;  // at most two thirds full
  Tablica_.assign(rozmiar, Szczelina{});
  const size_t maska = rozmiar - 1;
  std::vector<uint32_t> szczelina(wszystkie.size());
  for (size_t w = 0; w < wszystkie.size(); ++w) {
    size_t i = Hash(wszystkie[w].k) & maska;
    while (Tablica_[i].Ile != 0 && !(Tablica_[i].k == wszystkie[w].k)) i = (i + 1) & maska;
    Tablica_[i].k = wszystkie[w].k;
    ++Tablica_[i].Ile;
    szczelina[w] = uint32_t(i);
  }
  for (Szczelina& s : Tablica_) s.Od = BezMiejsca;
  std::vector<uint32_t> wypelnione(wszystkie.size(), 0);  // by the run's first place
  Wpisy_.assign(wszystkie.size(), TWejscie{});
  std::vector<uint32_t> miejsce(wszystkie.size());  // of each way in, in Wpisy_
  uint32_t od = 0;
  for (size_t w = 0; w < wszystkie.size(); ++w) {
    Szczelina& s = Tablica_[szczelina[w]];
    if (s.Od == BezMiejsca) {
      s.Od = od;
      od += s.Ile;
    }
    miejsce[w] = s.Od + wypelnione[s.Od]++;
    Wpisy_[miejsce[w]] = wszystkie[w].w;
  }

  // Every walk step leaves an element and looks up the next pair: resolve those look-ups once.
  // Leaving through a side is entering the pair of that side's own way in, reversed; the ways in of
  // one element stand side by side in `wszystkie`, in the order of StronaWElemencie.
  std::vector<TDalej> poWyjsciu(wszystkie.size());  // leaving each way in's own side
  for (size_t w = 0; w < wszystkie.size(); ++w) {
    const Klucz& k = wszystkie[w].k;
    if (const Szczelina* sz = Znajdz(Klucz{k.ux, k.uy, k.vx, k.vy})) poWyjsciu[w] = {sz->Od, sz->Ile};
  }
  Dalej_.assign(2 * Wpisy_.size(), TDalej{});
  WyjsciaOdcinkow_.assign(2 * m.Odcinki.size(), TDalej{BezMiejsca, 0});
  WyjsciaZwrotnic_.assign(3 * m.ZwrotniceWk.size(), TDalej{BezMiejsca, 0});
  WyjsciaSygnalow_.assign(2 * m.Sygnaly.size(), TDalej{BezMiejsca, 0});
  for (size_t w = 0; w < wszystkie.size(); ++w) {
    const TWejscie& e = wszystkie[w].w;
    const size_t strona = StronaWElemencie(e.Strona), pierwszy = w - strona;
    TStrona wyjscia[2];
    const int ile = TSledzenieToru::Wyjscia(e, wyjscia);
    for (int k = 0; k < ile; ++k)
      Dalej_[2 * size_t(miejsce[w]) + size_t(k)] = poWyjsciu[pierwszy + StronaWElemencie(wyjscia[k])];
    const size_t i = size_t(e.Indeks);
    switch (e.Rodzaj) {
      case TRodzajElementu::Odcinek: WyjsciaOdcinkow_[2 * i + strona] = poWyjsciu[w]; break;
      case TRodzajElementu::Zwrotnica: WyjsciaZwrotnic_[3 * i + strona] = poWyjsciu[w]; break;
      case TRodzajElementu::Sygnal: WyjsciaSygnalow_[2 * i + strona] = poWyjsciu[w]; break;
    }
  }
}

bool TIndeksToru::PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s, std::span<const TWejscie>& wejscia) const {
  const std::vector<TDalej>& t = r == TRodzajElementu::Odcinek     ? WyjsciaOdcinkow_
                                 : r == TRodzajElementu::Zwrotnica ? WyjsciaZwrotnic_
                                                                   : WyjsciaSygnalow_;
  const size_t miejsce = size_t(indeks) * (r == TRodzajElementu::Zwrotnica ? 3 : 2) + StronaWElemencie(s);
  if (indeks < 0 || miejsce >= t.size() || t[miejsce].Od == BezMiejsca) return false;
  wejscia = std::span<const TWejscie>(Wpisy_.data() + t[miejsce].Od, t[miejsce].Ile);
  return true;
}

std::span<const TWejscie> TIndeksToru::Dalej(const TWejscie& e, int wyjscie) const {
  const TDalej& d = Dalej_[2 * size_t(&e - Wpisy_.data()) + size_t(wyjscie)];
  return std::span<const TWejscie>(Wpisy_.data() + d.Od, d.Ile);
}

std::span<const TWejscie> TIndeksToru::Wejscia(const TParaKomorek& p) const {
  // entered from (u, v): an end cell equal to v whose recorded neighbour is u
  const Szczelina* s = Znajdz(Klucz{p.Nastepna.X, p.Nastepna.Y, p.Biezaca.X, p.Biezaca.Y});
  if (!s) return {};
  return std::span<const TWejscie>(Wpisy_.data() + s->Od, s->Ile);
}

TSledzenieToru::TSledzenieToru(const Nastawnia& n) : n_(n) {}

std::span<const TWejscie> TSledzenieToru::PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s) const {
  std::span<const TWejscie> wejscia;
  if (n_.IndeksToru.PoWyjsciu(r, indeks, s, wejscia)) return wejscia;
  return Wejscia(Wyjdz(TWejscie{r, s, indeks}, s));
}

std::span<const TWejscie> TSledzenieToru::Wejscia(const TParaKomorek& p) const {
  return n_.IndeksToru.Wejscia(p);
}

TParaKomorek TSledzenieToru::Wyjdz(const TWejscie& e, TStrona s) const { return WyjscieElementu(n_, e, s); }

std::span<const TWejscie> TSledzenieToru::Dalej(const TWejscie& e, TStrona s) const {
  if (n_.IndeksToru.Wlasne(e)) return n_.IndeksToru.Dalej(e, NumerWyjscia(e, s));
  return Wejscia(Wyjdz(e, s));
}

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
