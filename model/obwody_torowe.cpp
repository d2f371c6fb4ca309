#include "model/obwody_torowe.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "interlocking/sledzenie_toru.h"
#include "model/nastawnia.h"
#include "model/numeracja_nazw.h"

namespace {

// End codes of a neighbour: where the walk met it.
constexpr int32_t KoniecOdcinka1 = 1, KoniecOdcinka2 = 2, KoniecWspolny = 3, KoniecPlus = 4, KoniecMinus = 5;

// The walk over the drawn legs. A leg runs from an inner point to an outer point; it is exactly the walk
// pair of the track follower (current cell, next cell), so the follower's index finds the elements that
// have the reversed leg. A switch branch with speed 0 is no leg.
class TSzukanieSasiadow {
 public:
  // What the walks ask of a section or a switch, gathered in one pass over the records: the walks then
  // read a small array instead of the large records, each of which would be a cache miss.
  struct TOdc {
    int32_t Klucz;        // number of the circuit name's key
    uint32_t Wejscie;     // generation in which the walk entered it
    uint8_t MaNazwe;      // the circuit name is not empty
    uint8_t Pokazuje;     // shows train numbers
    uint8_t Kierunek;     // side 1 left of side 2
  };
  struct TZw {
    int32_t Klucz;
    uint32_t Wejscie;
    uint8_t MaNazwe;
    uint8_t Plus, Minus;  // the branch has a leg (speed not 0)
  };

  explicit TSzukanieSasiadow(Nastawnia& n)
      : n_(n),
        sledzenie_(n),
        rozr_(n.RozrWielZn != 0),
        sygnaly_(n.Sygnaly.size(), 0),
        przejscia_(n.Sygnaly.size(), 0) {
    // Circuit names become numbers by their keys, without a key string per name: every section and
    // switch is numbered at each load, and building the keys cost more than the walks themselves.
    TNumeracjaKluczy klucze(n.Odcinki.size() + n.ZwrotniceWk.size(), rozr_);
    odc_.resize(n.Odcinki.size());
    for (size_t i = 0; i < odc_.size(); ++i) {
      const TOdcinek& o = n.Odcinki[i];
      odc_[i] = {klucze.Numer(o.NazwaIT), 0, uint8_t(!o.NazwaIT.empty()), uint8_t(o.PokazNumerPociagu != 0),
                 uint8_t(o.S1X < o.S2X)};
    }
    zw_.resize(n.ZwrotniceWk.size());
    for (size_t i = 0; i < zw_.size(); ++i) {
      const TZwWk& z = n.ZwrotniceWk[i];
      zw_[i] = {klucze.Numer(z.NazwaIT), 0, uint8_t(!z.NazwaIT.empty()), uint8_t(z.Vplus != 0),
                uint8_t(z.Vminus != 0)};
    }
    kluczy_ = size_t(klucze.Liczba());
  }
  const TOdc& Odc(int32_t i) const { return odc_[size_t(i)]; }
  const TZw& Zw(int32_t i) const { return zw_[size_t(i)]; }
  size_t LiczbaKluczy() const { return kluczy_; }

  // Clears every entered mark (by moving on to a new generation of marks).
  void NoweWejscia() { ++pokolenie_; }

  // Counts a pass by a signal in this generation; false once it has been passed too often.
  bool Przejdz(int32_t sygnal) {
    constexpr uint32_t NajwiecejPrzejsc = 4;
    if (sygnaly_[sygnal] != pokolenie_) {
      sygnaly_[sygnal] = pokolenie_;
      przejscia_[sygnal] = 0;
    }
    return ++przejscia_[sygnal] <= NajwiecejPrzejsc;
  }

  void Obwod(int32_t obwodIT, int32_t klucz) {
    ZapiszSasiadow();
    trybSygnalu_ = false;
    obwod_ = obwodIT;
    klucz_ = klucz;
  }
  // The neighbours found for the current circuit go into its list, in one piece.
  void ZapiszSasiadow() {
    if (obwod_ >= 0) n_.OdcinkiIT[obwod_].Sasiedzi.assign(sasiedzi_.begin(), sasiedzi_.end());
    sasiedzi_.clear();
    obwod_ = -1;
  }
  void Sygnal(int32_t sygnal) {
    ZapiszSasiadow();
    trybSygnalu_ = true;
    sygnal_ = sygnal;
    pierwszy_ = -1;
  }

  // The walk along a leg (inner point, outer point) of an element, given as the element's side whose
  // pair the leg is: the elements having the reversed leg. The walk is
  // depth first, as a recursion would run it, but on a stack of its own: a circuit drawn with very many
  // sections must not exhaust the thread's stack.
  void ZnajdzSasiadowIT(TRodzajElementu r, int32_t indeks, TStrona s, bool d) {
    stos_.clear();
    stos_.push_back({sledzenie_.PoWyjsciu(r, indeks, s), 0, d});
    while (!stos_.empty()) {
      TKrok& k = stos_.back();
      if (k.Nastepne == k.Wejscia.size()) {
        stos_.pop_back();
        continue;
      }
      // e lies in the track index, not on the stack, so it outlives the pushes below
      const TWejscie& e = k.Wejscia[k.Nastepne++];
      const bool dk = k.d;
      const size_t przed = stos_.size();
      switch (e.Rodzaj) {
        case TRodzajElementu::Odcinek: Odcinek(e, dk); break;
        case TRodzajElementu::Zwrotnica: Zwrotnica(e, dk); break;
        case TRodzajElementu::Sygnal:
          // Signals are passed, never neighbours, and not marked: a walk may come by one again. Only a
          // malformed layout (a signal whose cells coincide) passes one more than a few times, and could
          // then branch at every pass; the walk stops passing it there.
          if (Przejdz(e.Indeks)) Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed, dk);
          break;
      }
      // the element's own legs are walked to the end, the first one first, before the next element
      std::reverse(stos_.begin() + std::ptrdiff_t(przed), stos_.end());
    }
  }

 private:
  // One leg being walked: the elements having its reversed leg and how far the walk has got.
  struct TKrok {
    std::span<const TWejscie> Wejscia;
    size_t Nastepne;
    bool d;
  };

  // The walk goes on from e through side s with the direction flag dd.
  void Dalej(const TWejscie& e, TStrona s, bool dd) { stos_.push_back({sledzenie_.Dalej(e, s), 0, dd}); }

  void DodajSasiada(int32_t indeks, int32_t koniec, bool d) {
    TITS s;
    s.Indeks = indeks;
    s.Koniec = koniec;
    s.Kierunek = d;
    sasiedzi_.push_back(s);
  }

  // Whether two sections have the same circuit name, exactly: equal names have equal keys, and with
  // the case option on the key is the name.
  bool TaSamaNazwa(int32_t a, int32_t b) const {
    return odc_[size_t(a)].Klucz == odc_[size_t(b)].Klucz &&
           (rozr_ || n_.Odcinki[size_t(a)].NazwaIT == n_.Odcinki[size_t(b)].NazwaIT);
  }

  void Odcinek(const TWejscie& e, bool d) {
    const int32_t kod = e.Strona == TStrona::Koniec1 ? KoniecOdcinka1 : KoniecOdcinka2;
    const TStrona dalej = e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1;
    TOdc& o = odc_[size_t(e.Indeks)];
    if (!trybSygnalu_) {
      if (o.Klucz != klucz_) {
        DodajSasiada(e.Indeks, kod, d);
        return;
      }
      if (o.Wejscie == pokolenie_) return;
      o.Wejscie = pokolenie_;
      Dalej(e, dalej, d);
      return;
    }
    // The first section in front of the signal fixes the circuit; the walk stays inside it.
    if (o.Wejscie == pokolenie_) return;
    if (pierwszy_ < 0)
      pierwszy_ = e.Indeks;
    else if (!TaSamaNazwa(e.Indeks, pierwszy_))
      return;
    o.Wejscie = pokolenie_;
    TSygn& s = n_.Sygnaly[sygnal_];
    const bool pokazuje = o.Pokazuje != 0;
    if (s.OdcinekStartowy < 0 || pokazuje) {
      s.OdcinekStartowy = e.Indeks;
      s.KierunekOdcinka = kod == KoniecOdcinka1 ? 0 : 1;
    }
    if (pokazuje) return;
    Dalej(e, dalej, d);
  }

  void Zwrotnica(const TWejscie& e, bool d) {
    TZw& z = zw_[size_t(e.Indeks)];
    if ((e.Strona == TStrona::Plus && !z.Plus) || (e.Strona == TStrona::Minus && !z.Minus)) return;
    const int32_t kod = e.Strona == TStrona::Wspolna ? KoniecWspolny
                        : e.Strona == TStrona::Plus  ? KoniecPlus
                                                     : KoniecMinus;
    if (!trybSygnalu_ && z.Klucz != klucz_) {
      DodajSasiada(e.Indeks, kod, d);
      return;
    }
    if (z.Wejscie == pokolenie_) return;
    z.Wejscie = pokolenie_;
    const bool plus = z.Plus != 0, minus = z.Minus != 0;
    switch (e.Strona) {
      case TStrona::Wspolna:
        if (plus) Dalej(e, TStrona::Plus, d);
        if (minus) Dalej(e, TStrona::Minus, d);
        break;
      case TStrona::Plus:
        Dalej(e, TStrona::Wspolna, d);
        if (minus) Dalej(e, TStrona::Minus, !d);
        break;
      default:
        Dalej(e, TStrona::Wspolna, d);
        if (plus) Dalej(e, TStrona::Plus, !d);
        break;
    }
  }

  Nastawnia& n_;
  TSledzenieToru sledzenie_;
  const bool rozr_;  // the layout's case option: a circuit name's key is the name itself
  std::vector<TOdc> odc_;
  std::vector<TZw> zw_;
  std::vector<TKrok> stos_;
  std::vector<TITS> sasiedzi_;  // of the current circuit, until it is done
  std::vector<uint32_t> sygnaly_, przejscia_;  // generation of a signal's passes, and how many
  size_t kluczy_ = 0;
  uint32_t pokolenie_ = 0;
  bool trybSygnalu_ = false;
  int32_t obwod_ = -1;
  int32_t klucz_ = -1;
  int32_t sygnal_ = -1;
  int32_t pierwszy_ = -1;  // the first section of a signal walk, whose circuit it stays in; -1 before it
};

}  // namespace

void ZbudujOdcinkiIT(Nastawnia& n) {
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);
  n.OdcinkiIT.clear();
  TSzukanieSasiadow szukanie(n);
  n.OdcinkiIT.reserve(szukanie.LiczbaKluczy());
  std::vector<uint8_t> zbudowane(szukanie.LiczbaKluczy(), 0);  // by key number

  auto nowy = [&](int32_t indeks, int32_t rodzaj, const std::string& nazwa, int32_t klucz) -> bool {
    if (zbudowane[klucz]) return false;
    zbudowane[klucz] = 1;
    TOdcIT& o = n.OdcinkiIT.emplace_back();
    o.Indeks = indeks;
    o.Rodzaj = rodzaj;
    o.NazwaIT = nazwa;
    szukanie.NoweWejscia();
    szukanie.Obwod(int32_t(n.OdcinkiIT.size()) - 1, klucz);
    return true;
  };
  auto odOdcinka = [&](int32_t i) {
    const TSzukanieSasiadow::TOdc& o = szukanie.Odc(i);
    if (!nowy(i, 0, n.Odcinki[i].NazwaIT, o.Klucz)) return;
    const bool d = o.Kierunek != 0;
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Odcinek, i, TStrona::Koniec1, d);
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Odcinek, i, TStrona::Koniec2, !d);
  };
  // Circuits that show train numbers are found from such a section.
  const int32_t lo = int32_t(n.Odcinki.size());
  for (int32_t i = 0; i < lo; ++i)
    if (szukanie.Odc(i).MaNazwe && szukanie.Odc(i).Pokazuje) odOdcinka(i);
  for (int32_t i = 0; i < lo; ++i)
    if (szukanie.Odc(i).MaNazwe && !szukanie.Odc(i).Pokazuje) odOdcinka(i);
  for (int32_t i = 0; i < int32_t(n.ZwrotniceWk.size()); ++i) {
    const TSzukanieSasiadow::TZw& zw = szukanie.Zw(i);
    const TZwWk& z = n.ZwrotniceWk[i];
    if (!zw.MaNazwe || !nowy(i, 1, z.NazwaIT, zw.Klucz)) continue;
    // Left of the middle of the plus and minus points, decided on whole numbers.
    const bool d = 2 * int64_t(z.WspolnyX) < int64_t(z.PlusX) + int64_t(z.MinusX);
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, i, TStrona::Wspolna, d);
    if (zw.Plus) szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, i, TStrona::Plus, !d);
    if (zw.Minus) szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, i, TStrona::Minus, !d);
  }
  szukanie.ZapiszSasiadow();

  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    if (!(s.StartMan || (s.StartPoc && (s.Typ < 2 || s.SygnalAPO)))) continue;
    szukanie.NoweWejscia();
    szukanie.Sygnal(int32_t(i));
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Sygnal, int32_t(i), TStrona::Przed, false);
  }
}
