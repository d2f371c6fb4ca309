#include "model/obwody_torowe.h"

#include <span>
#include <string_view>
#include <vector>

#include "interlocking/sledzenie_toru.h"
#include "model/klucz.h"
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
  explicit TSzukanieSasiadow(Nastawnia& n)
      : n_(n),
        sledzenie_(n),
        odcinki_(n.Odcinki.size(), 0),
        zwrotnice_(n.ZwrotniceWk.size(), 0),
        sygnaly_(n.Sygnaly.size(), 0),
        przejscia_(n.Sygnaly.size(), 0) {
    // Circuit names become numbers once: by key for the circuits, exactly for the signal walks. Each
    // element's key is taken once, and held while it is numbered.
    const size_t lo = n.Odcinki.size(), lz = n.ZwrotniceWk.size();
    std::vector<std::string> klucze(lo + lz);
    TNumeracjaNazw numeryKluczy(lo + lz), numeryNazw(lo);
    kluczOdcinka_.resize(lo);
    nazwaOdcinka_.resize(lo);
    pokazuje_.resize(lo);
    for (size_t i = 0; i < lo; ++i) {
      const TOdcinek& o = n.Odcinki[i];
      klucze[i] = KluczNazwy(n, o.NazwaIT);
      kluczOdcinka_[i] = numeryKluczy.Numer(klucze[i]);
      nazwaOdcinka_[i] = numeryNazw.Numer(o.NazwaIT);
      pokazuje_[i] = o.PokazNumerPociagu;
    }
    kluczZwrotnicy_.resize(lz);
    for (size_t i = 0; i < lz; ++i) {
      klucze[lo + i] = KluczNazwy(n, n.ZwrotniceWk[i].NazwaIT);
      kluczZwrotnicy_[i] = numeryKluczy.Numer(klucze[lo + i]);
    }
    kluczy_ = size_t(numeryKluczy.Liczba());
  }
  int32_t KluczOdcinka(int32_t i) const { return kluczOdcinka_[i]; }
  int32_t KluczZwrotnicy(int32_t i) const { return kluczZwrotnicy_[i]; }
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
    nazwa_ = -1;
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
      const TWejscie& e = k.Wejscia[k.Nastepne++];
      const bool dk = k.d;
      dzieci_.clear();
      switch (e.Rodzaj) {
        case TRodzajElementu::Odcinek: Odcinek(e, dk); break;
        case TRodzajElementu::Zwrotnica: Zwrotnica(e, dk); break;
        case TRodzajElementu::Sygnal:
          // Signals are passed, never neighbours, and not marked: a walk may come by one again. Only a
          // malformed layout (a signal whose cells coincide) passes one more than a few times, and could
          // then branch at every pass; the walk stops passing it there.
          if (Przejdz(e.Indeks))
            dzieci_.push_back({sledzenie_.Dalej(e, e.Strona == TStrona::Przed ? TStrona::Za : TStrona::Przed), 0, dk});
          break;
      }
      // the element's own legs are walked to the end, the first one first, before the next element
      for (auto it = dzieci_.rbegin(); it != dzieci_.rend(); ++it) stos_.push_back(*it);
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
  void Dalej(const TWejscie& e, TStrona s, bool dd) { dzieci_.push_back({sledzenie_.Dalej(e, s), 0, dd}); }

  void DodajSasiada(int32_t indeks, int32_t koniec, bool d) {
    TITS s;
    s.Indeks = indeks;
    s.Koniec = koniec;
    s.Kierunek = d;
    sasiedzi_.push_back(s);
  }

  void Odcinek(const TWejscie& e, bool d) {
    const int32_t kod = e.Strona == TStrona::Koniec1 ? KoniecOdcinka1 : KoniecOdcinka2;
    const TStrona dalej = e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1;
    if (!trybSygnalu_) {
      if (kluczOdcinka_[e.Indeks] != klucz_) {
        DodajSasiada(e.Indeks, kod, d);
        return;
      }
      if (odcinki_[e.Indeks] == pokolenie_) return;
      odcinki_[e.Indeks] = pokolenie_;
      Dalej(e, dalej, d);
      return;
    }
    // The first section in front of the signal fixes the circuit; the walk stays inside it.
    if (odcinki_[e.Indeks] == pokolenie_) return;
    if (nazwa_ < 0)
      nazwa_ = nazwaOdcinka_[e.Indeks];
    else if (nazwaOdcinka_[e.Indeks] != nazwa_)
      return;
    odcinki_[e.Indeks] = pokolenie_;
    TSygn& s = n_.Sygnaly[sygnal_];
    const bool pokazuje = pokazuje_[e.Indeks] != 0;
    if (s.OdcinekStartowy < 0 || pokazuje) {
      s.OdcinekStartowy = e.Indeks;
      s.KierunekOdcinka = kod == KoniecOdcinka1 ? 0 : 1;
    }
    if (pokazuje) return;
    Dalej(e, dalej, d);
  }

  void Zwrotnica(const TWejscie& e, bool d) {
    const TZwWk& z = n_.ZwrotniceWk[e.Indeks];
    if ((e.Strona == TStrona::Plus && z.Vplus == 0) || (e.Strona == TStrona::Minus && z.Vminus == 0)) return;
    const int32_t kod = e.Strona == TStrona::Wspolna ? KoniecWspolny
                        : e.Strona == TStrona::Plus  ? KoniecPlus
                                                     : KoniecMinus;
    if (!trybSygnalu_ && kluczZwrotnicy_[e.Indeks] != klucz_) {
      DodajSasiada(e.Indeks, kod, d);
      return;
    }
    if (zwrotnice_[e.Indeks] == pokolenie_) return;
    zwrotnice_[e.Indeks] = pokolenie_;
    const bool plus = z.Vplus != 0, minus = z.Vminus != 0;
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
  std::vector<TKrok> stos_, dzieci_;
  std::vector<TITS> sasiedzi_;  // of the current circuit, until it is done
  std::vector<uint32_t> odcinki_, zwrotnice_;  // generation in which each element was entered
  std::vector<uint32_t> sygnaly_, przejscia_;  // generation of a signal's passes, and how many
  std::vector<int32_t> kluczOdcinka_, kluczZwrotnicy_;  // number of the circuit name's key
  std::vector<int32_t> nazwaOdcinka_;                   // number of the exact circuit name
  std::vector<uint8_t> pokazuje_;                       // the section shows train numbers
  size_t kluczy_ = 0;
  uint32_t pokolenie_ = 0;
  bool trybSygnalu_ = false;
  int32_t obwod_ = -1;
  int32_t klucz_ = -1;
  int32_t sygnal_ = -1;
  int32_t nazwa_ = -1;  // the circuit a signal walk stays in; -1 before the first section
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
    TOdcIT o;
    o.Indeks = indeks;
    o.Rodzaj = rodzaj;
    o.NazwaIT = nazwa;
    n.OdcinkiIT.push_back(std::move(o));
    szukanie.NoweWejscia();
    szukanie.Obwod(int32_t(n.OdcinkiIT.size()) - 1, klucz);
    return true;
  };
  auto odOdcinka = [&](int32_t i) {
    const TOdcinek& o = n.Odcinki[i];
    if (!nowy(i, 0, o.NazwaIT, szukanie.KluczOdcinka(i))) return;
    const bool d = o.S1X < o.S2X;
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Odcinek, i, TStrona::Koniec1, d);
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Odcinek, i, TStrona::Koniec2, !d);
  };
  // Circuits that show train numbers are found from such a section.
  for (size_t i = 0; i < n.Odcinki.size(); ++i)
    if (!n.Odcinki[i].NazwaIT.empty() && n.Odcinki[i].PokazNumerPociagu) odOdcinka(int32_t(i));
  for (size_t i = 0; i < n.Odcinki.size(); ++i)
    if (!n.Odcinki[i].NazwaIT.empty() && !n.Odcinki[i].PokazNumerPociagu) odOdcinka(int32_t(i));
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.NazwaIT.empty() || !nowy(int32_t(i), 1, z.NazwaIT, szukanie.KluczZwrotnicy(int32_t(i)))) continue;
    // Left of the middle of the plus and minus points, decided on whole numbers.
    const bool d = 2 * int64_t(z.WspolnyX) < int64_t(z.PlusX) + int64_t(z.MinusX);
    szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, int32_t(i), TStrona::Wspolna, d);
    if (z.Vplus != 0) szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, int32_t(i), TStrona::Plus, !d);
    if (z.Vminus != 0) szukanie.ZnajdzSasiadowIT(TRodzajElementu::Zwrotnica, int32_t(i), TStrona::Minus, !d);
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
