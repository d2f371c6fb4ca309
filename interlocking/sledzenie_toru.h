// The track follower: the one place that says how the track connects and which route kind may use it.
//
// The layout has no explicit graph. Elements meet where their end cells touch: a walk is a pair of
// cells (current cell, next cell), and an element is entered from (u, v) when one of its end cells is v
// and the neighbour recorded for that end is u. Every walk over the track (route tables, route setting,
// locking and release, the re-check, aspects, the line walk, the track-circuit walk) steps through
// TSledzenieToru instead of re-deriving these rules.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct Nastawnia;
struct TStanModelu;
struct TOdcinek;
struct TZwWk;

// A whole grid cell.
struct TKomorka {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TKomorka&, const TKomorka&) = default;
};

// The state of a walk: the cell it stands in and the cell it moves to next.
struct TParaKomorek {
  TKomorka Biezaca, Nastepna;
  friend bool operator==(const TParaKomorek&, const TParaKomorek&) = default;
};

enum class TRodzajElementu : uint8_t { Odcinek, Zwrotnica, Sygnal };

// The side through which a walk enters or leaves an element.
enum class TStrona : uint8_t {
  Koniec1,  // section: point 1 with side 1 beyond it
  Koniec2,  // section: point 2 with side 2 beyond it
  Wspolna,  // switch: common side
  Plus,     // switch: plus (straight) branch
  Minus,    // switch: minus (diverging) branch
  Przed,    // signal: approach side
  Za,       // signal: departure side
};

// One way into an element: which element, and through which of its sides.
struct TWejscie {
  TRodzajElementu Rodzaj;
  TStrona Strona;
  int32_t Indeks;
};

// Route kinds as the route tables store them.
constexpr uint8_t RodzajManewrowy = 0;
constexpr uint8_t RodzajPociagowy = 1;

// The speed gate. v is a stored speed in km/h; tylkoPoc marks it usable by train routes only.
// A train route needs more than 20 km/h; a shunting route needs any speed that is not train-only.
bool PredkoscDopuszcza(int32_t v, bool tylkoPoc, uint8_t rodzaj);
// A section's signed speed for travel from end 1 to end 2 (od1do2) or back; negative is train-only.
bool OdcinekDopuszcza(const TOdcinek& o, bool od1do2, uint8_t rodzaj);
// A switch branch (plus or minus) for the route kind.
bool GalazDopuszcza(const TZwWk& z, bool plus, uint8_t rodzaj);

// The (cell, neighbour cell) index of the whole station: for every pair, the elements entered from it,
// sections first, then switches, then signals, each group in array order (the tie-break every walk
// relies on). Sections and switches with an empty circuit name are not part of the track graph.
// Built once after loading; the geometry never changes afterwards.
class TIndeksToru {
 public:
  void Zbuduj(const TStanModelu& m);
  // The ways in from the pair, in tie-break order; empty when nothing connects there.
  std::span<const TWejscie> Wejscia(const TParaKomorek& p) const;
  // The ways in met on leaving the element of `e` through its side `s` (a side of that element's kind),
  // resolved once when the index is built. `e` must be one of the ways returned by this index. Every
  // walk step asks this, so it is a multiply and an add, and the walks call it without a call.
  std::span<const TWejscie> Dalej(const TWejscie& e, TStrona s) const {
    const size_t k = size_t(e.Rodzaj);
    const TDalej& d = Wyjscia_[Baza_[k] + size_t(e.Indeks) * LiczbaStron[k] + MiejsceStrony[size_t(s)]];
    return std::span<const TWejscie>(Wpisy_.get() + d.Od, d.Ile);
  }
  // How many ways in the index holds, and the place of one of them (from Wejscia or Dalej) among them:
  // a number by which a walk can remember an element side or a pair it has seen.
  size_t LiczbaWejsc() const { return LiczbaWpisow_; }
  size_t Numer(const TWejscie& e) const { return size_t(&e - Wpisy_.get()); }
  // Whether `e` is one of this index's own ways in (so that Dalej may be asked about it).
  bool Wlasne(const TWejscie& e) const {
    const std::less<const TWejscie*> przed;  // pointers into other arrays compare only this way
    return !przed(&e, Wpisy_.get()) && przed(&e, Wpisy_.get() + LiczbaWpisow_);
  }
  bool Zbudowany() const { return !Tablica_.empty(); }
  // The ways in from the pair that leaves element `indeks` of kind `r` through its side `s`, without a
  // look-up; false when the element is not part of the index.
  bool PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s, std::span<const TWejscie>& wejscia) const;

 private:
  struct Klucz {
    int32_t vx, vy, ux, uy;
    friend bool operator==(const Klucz&, const Klucz&) = default;
  };
  // Where ways in lie in Wpisy_.
  struct TDalej {
    uint32_t Od, Ile;
  };
  // One slot of the open-addressing table. A pair and its reverse (the pair met on leaving through
  // the same side) hash to the same home slot, so that one probe run finds both. The slot keeps only
  // bits of the hash and the element side whose pair it is, so the table stays small; the pair itself
  // is compared in Klucze_.
  struct Szczelina {
    uint32_t Znacznik;  // hash bits that tell the pair from its reverse and from most others
    uint32_t Strona;    // the element side number (below) plus one; 0: the slot is free
  };
  // The hash of the pair's two cells taken in either order (its low bits pick the home slot), and the
  // tags of the pair and of its reverse.
  struct THasz {
    uint64_t h;
    uint32_t Znacznik, ZnacznikOdwrotnej;
  };
  static THasz Hash(const Klucz& k);
  const Szczelina* Znajdz(const Klucz& k) const;

  // Element sides are numbered sections first (end 1, end 2), then switches (common side, plus,
  // minus), then signals (approach, departure): Baza_ is where each kind starts, Baza_[3] the count.
  // Sides of sections and switches outside the track graph keep their numbers but hold nothing. The
  // arrays below are not cleared before they are filled: every place that is ever read is written.
  size_t Baza_[4] = {0, 0, 0, 0};
  std::vector<Szczelina> Tablica_;  // size a power of two, at most two thirds full
  std::unique_ptr<TWejscie[]> Wpisy_;
  size_t LiczbaWpisow_ = 0;
  std::unique_ptr<Klucz[]> Klucze_;    // by element side: the pair entering it
  std::unique_ptr<TDalej[]> ZPary_;    // by element side: the ways in from its own pair
  // By element side: the ways in met on leaving through it; Od BezMiejsca for an element that is not
  // part of the index.
  static constexpr uint32_t BezMiejsca = UINT32_MAX;
  std::unique_ptr<TDalej[]> Wyjscia_;
  // How many sides each kind of element has, and the place of each side (by TStrona) among its
  // element's sides: a section's end 1 and end 2, a switch's common side, plus and minus, a signal's
  // approach and departure sides.
  static constexpr size_t LiczbaStron[3] = {2, 3, 2};
  static constexpr uint8_t MiejsceStrony[7] = {0, 1, 0, 1, 2, 0, 1};
};

// The follower: answers, for one element at a time, the three questions a walk asks: where can we enter
// from here, where does leaving through a side lead, and may this route kind travel that way.
class TSledzenieToru {
 public:
  explicit TSledzenieToru(const Nastawnia& n);

  // Every way into an element from the pair, in tie-break order.
  std::span<const TWejscie> Wejscia(const TParaKomorek& p) const;
  // The sides an element entered through `e.Strona` may be left by: a section its other end, a switch
  // from the common side plus then minus, from a branch the common side, a signal its other side.
  // Returns how many sides were written into `wyjscia` (1 or 2).
  static int Wyjscia(const TWejscie& e, TStrona wyjscia[2]);
  // Every way into an element from the pair that leaves element `indeks` of kind `r` through its side
  // `s`: Wejscia(Wyjdz(...)), without a look-up for an element of the index.
  std::span<const TWejscie> PoWyjsciu(TRodzajElementu r, int32_t indeks, TStrona s) const;
  // The walk pair after leaving the element through side `s`.
  TParaKomorek Wyjdz(const TWejscie& e, TStrona s) const;
  // Every way into an element from the pair after leaving `e` through side `s`: Wejscia(Wyjdz(e, s)),
  // but without a look-up when `e` came from Wejscia or Dalej.
  std::span<const TWejscie> Dalej(const TWejscie& e, TStrona s) const {
    if (indeks_.Wlasne(e)) return indeks_.Dalej(e, s);
    return Wejscia(Wyjdz(e, s));
  }
  // The speed gate for passing the element from side `e.Strona` to side `s`. The route travels the
  // same way as the walk (zgodnie) or against it (route tables and the path flood walk backwards).
  bool Dopuszcza(const TWejscie& e, TStrona s, uint8_t rodzaj, bool zgodnie) const;

  // The walk pair that starts at a signal towards its approach side (against its travel direction) or
  // towards its departure side.
  TParaKomorek OdSygnalu(int32_t sygnal, bool kuPrzodowi) const;

 private:
  const Nastawnia& n_;
  const TIndeksToru& indeks_;
};
