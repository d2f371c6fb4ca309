#include "model/laczenie.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interlocking/obj_sbl.h"
#include "interlocking/skrzyzowania.h"
#include "interlocking/tabele_przebiegow.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/pbl_td2.h"
#include "model/klucz.h"
#include "model/nastawnia.h"
#include "model/numeracja_nazw.h"
#include "model/obwody_torowe.h"
#include "model/wczytywanie.h"

namespace {

// Every step below loops over whole arrays in index order, as the rules are stated; the lookups by
// point or by name that the inner loops would be go through numbered groups whose lists keep index
// order, so the last match still wins where a step stores an index.
using TLista = std::span<const int32_t>;

uint64_t KluczPunktu(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

// Element indexes grouped by a number (of a point, of a name), in one or several relations (a
// signal's position, a section's end...): the entries of a number in one relation lie together in
// ascending order, and are found by the number and the relation with no search at all, however many
// elements of other relations share the number. Building takes one count and one pass over the
// numbers, whatever the number of relations.
class TGrupy {
 public:
  TGrupy() = default;
  // wpisy(dodaj) calls dodaj(relation, number, element) for every entry, the elements of one relation
  // in ascending order, each at most once under a number. It is called twice: once to count, once to
  // fill.
  template <class F>
  TGrupy(int32_t grup, uint8_t relacji, F&& wpisy) : relacji_(relacji), od_(Run(0, grup) + 2, 0) {
    // Counted two places on and summed, od_[w + 1] is where run w begins; filling moves it on to where
    // w ends, which is where w + 1 begins, so od_[w] is then the beginning of w.
    wpisy([&](uint8_t r, int32_t g, int32_t) { ++od_[Run(r, g) + 2]; });
    for (size_t w = 1; w < od_.size(); ++w) od_[w] += od_[w - 1];
    elementy_.resize(size_t(od_.back()));
    wpisy([&](uint8_t r, int32_t g, int32_t i) { elementy_[size_t(od_[Run(r, g) + 1]++)] = i; });
  }
  // The elements under number g (none for g < 0) in relation r.
  TLista Pod(uint8_t r, int32_t g) const {
    if (g < 0) return {};
    const size_t w = Run(r, g);
    return TLista(elementy_.data() + od_[w], size_t(od_[w + 1] - od_[w]));
  }

 private:
  // The run of number g in relation r: the runs of one number lie side by side.
  size_t Run(uint8_t r, int32_t g) const { return size_t(g) * relacji_ + r; }

  size_t relacji_ = 1;
  std::vector<int32_t> od_;  // run w: entries [od_[w], od_[w + 1]); one place more, for building
  std::vector<int32_t> elementy_;
};

// One relation of TGrupy.
struct TRelacja {
  const TGrupy* grupy;
  uint8_t relacja;
  TLista Pod(int32_t g) const { return grupy->Pod(relacja, g); }
};

// Elements by name: every distinct name numbered once, its elements in ascending order. The names are
// only viewed: they do not change while linking.
class TPoNazwie {
 public:
  explicit TPoNazwie(size_t wpisow) : numery_(wpisow) { wpisy_.reserve(wpisow); }
  // Files element i (entries in ascending order of elements) and returns the number of its name.
  int32_t Dodaj(std::string_view nazwa, int32_t i) {
    const int32_t g = numery_.Numer(nazwa);
    wpisy_.push_back({g, i});
    return g;
  }
  // Files elements 0, 1, 2... under nazwy[0], nazwy[1]... at once (see TNumeracja::Numeruj), and
  // gives the number of each name in numery.
  void DodajKolejne(std::span<const TNazwaZHaszem> nazwy, int32_t* numery) {
    numery_.Numeruj(nazwy, numery);
    for (size_t i = 0; i < nazwy.size(); ++i) wpisy_.push_back({numery[i], int32_t(i)});
  }
  // After the last Dodaj, before the first look-up.
  void Zbuduj() {
    grupy_ = TGrupy(numery_.Liczba(), 1, [&](auto&& dodaj) {
      for (const auto& [g, i] : wpisy_) dodaj(0, g, i);
    });
  }
  TLista Pod(std::string_view nazwa) const { return grupy_.Pod(0, numery_.Znajdz(nazwa)); }
  TLista PodNumerem(int32_t g) const { return grupy_.Pod(0, g); }
  int32_t Numer(std::string_view nazwa) const { return numery_.Znajdz(nazwa); }  // -1: no element has it
  int32_t Liczba() const { return numery_.Liczba(); }
  std::string_view Nazwa(int32_t g) const { return numery_.Nazwa(g); }

 private:
  TNumeracjaNazw numery_;
  std::vector<std::pair<int32_t, int32_t>> wpisy_;  // (name number, element)
  TGrupy grupy_;
};

// What the steps read of a section and of a signal, gathered in one pass over each array: the records
// are large and most steps read a field or two of every one, so every pass over the records costs a
// cache miss per record, while these copies are small enough to stay in the cache. Points are numbered
// (equal points, equal numbers), so that a look-up by point is a plain array read.
struct TOdc {
  int32_t P1, P2, S1, S2;  // numbers of the points P1, P2, S1, S2
  int32_t Nazwa;           // number of NazwaIT
  uint8_t Nazwany;         // NazwaIT is not empty
  uint8_t Wielonazwowy;    // InneNazwyIT is not empty
  uint8_t MaTor;           // NazwaToru is not empty
  uint8_t PokazujeNumer;   // PokazNumerPociagu, with a circuit name
  uint8_t Pionowy;         // one of its ends is vertical (S1X == P1X or S2X == P2X)
  uint8_t Skosny;          // Skos12 or Skos13
  // The marks the repeated passes of Szlak and Skosy set, written back to the records when they end.
  uint8_t Szlakowy, NaKoncu[2], Pojedynczy[2], ZmienionySzlak;
  uint8_t PrzySkosnej, ZmienionySkos;
};

struct TSyg {
  int32_t Poz, Przed, Za;  // numbers of the points
  uint8_t Sbl;             // Typ > 1
  uint8_t StartPoc, StartMan, Zastepczy, KoniecPoc, KoniecPocBezPowiazania, ToSp;
};

struct TDaneLaczenia {
  std::vector<TOdc> odc;
  std::vector<TSyg> syg;
  std::vector<int32_t> zwrotnicaPoz;  // number of each switch's position
  TPoNazwie odcinkiPoNazwie, sygnalyPoNazwie, bliniePoNazwie;
  TGrupy przyPunktach;
  const TRelacja sygnalyPoz{&przyPunktach, 0};      // signals by position
  const TRelacja sygnalyPrzedZa{&przyPunktach, 1};  // signals by their point before and after
  const TRelacja odcinkiP{&przyPunktach, 2};        // sections by point 1 and point 2
  // named sections' ends by outer point: 2 * section + 0 for S1, + 1 for S2
  const TRelacja odcinkiS{&przyPunktach, 3};
  const TRelacja zwrotnicePoz{&przyPunktach, 4};    // switches by position
  const TRelacja toSpZa{&przyPunktach, 5};          // To/Sp signals by their point after
  static constexpr uint8_t RelacjiPrzyPunktach = 6;

  TDaneLaczenia(const TDaneLaczenia&) = delete;  // the relations point at przyPunktach
  TDaneLaczenia& operator=(const TDaneLaczenia&) = delete;
  explicit TDaneLaczenia(const Nastawnia& n)
      : odc(n.Odcinki.size()),
        syg(n.Sygnaly.size()),
        zwrotnicaPoz(n.ZwrotniceWk.size()),
        odcinkiPoNazwie(n.Odcinki.size()),
        sygnalyPoNazwie(n.Sygnaly.size()),
        bliniePoNazwie(n.BLinie.size()) {
    // One pass over each array copies what the steps read and takes the keys of the points and the
    // names; the keys are then numbered at once, the table's places fetched ahead.
    const size_t lo = odc.size(), ls = syg.size(), lz = zwrotnicaPoz.size();
    std::vector<uint64_t> klucze(4 * lo + 3 * ls + lz);
    std::vector<TNazwaZHaszem> nazwy(std::max(lo, ls));
    for (size_t i = 0; i < lo; ++i) {
      const TOdcinek& o = n.Odcinki[i];
      TOdc& c = odc[i];
      klucze[4 * i] = KluczPunktu(o.P1X, o.P1Y);
      klucze[4 * i + 1] = KluczPunktu(o.P2X, o.P2Y);
      klucze[4 * i + 2] = KluczPunktu(o.S1X, o.S1Y);
      klucze[4 * i + 3] = KluczPunktu(o.S2X, o.S2Y);
      nazwy[i] = TNazwaZHaszem(o.NazwaIT);
      c.Nazwany = !o.NazwaIT.empty();
      c.Wielonazwowy = !o.InneNazwyIT.empty();
      c.MaTor = !o.NazwaToru.empty();
      c.PokazujeNumer = o.PokazNumerPociagu && c.Nazwany;
      c.Pionowy = o.S1X == o.P1X || o.S2X == o.P2X;
      c.Skosny = o.Skos12 || o.Skos13;
      c.Szlakowy = o.OdcinekSzlakowy;
      c.NaKoncu[0] = o.SygnalNaKoncu1;
      c.NaKoncu[1] = o.SygnalNaKoncu2;
      c.Pojedynczy[0] = o.SygnalNaKoncu1Pojedynczy;
      c.Pojedynczy[1] = o.SygnalNaKoncu2Pojedynczy;
      c.ZmienionySzlak = 0;
      c.PrzySkosnej = o.PrzyZwrotnicySkosnej;
      c.ZmienionySkos = 0;
    }
    std::vector<int32_t> numery(std::max(klucze.size(), nazwy.size()));
    odcinkiPoNazwie.DodajKolejne(std::span(nazwy).first(lo), numery.data());
    for (size_t i = 0; i < lo; ++i) odc[i].Nazwa = numery[i];

    uint64_t* kluczeSyg = klucze.data() + 4 * lo;
    for (size_t i = 0; i < ls; ++i) {
      const TSygn& s = n.Sygnaly[i];
      TSyg& t = syg[i];
      nazwy[i] = TNazwaZHaszem(s.Nazwa);
      kluczeSyg[3 * i] = KluczPunktu(s.PozycjaX, s.PozycjaY);
      kluczeSyg[3 * i + 1] = KluczPunktu(s.PrzedX, s.PrzedY);
      kluczeSyg[3 * i + 2] = KluczPunktu(s.ZaX, s.ZaY);
      t.Sbl = s.Typ > 1;
      t.StartPoc = s.StartPoc;
      t.StartMan = s.StartMan;
      t.Zastepczy = s.Zastepczy;
      t.KoniecPoc = s.KoniecPoc;
      t.KoniecPocBezPowiazania = s.KoniecPocBezPowiazania;
      t.ToSp = s.ToSp;
    }
    sygnalyPoNazwie.DodajKolejne(std::span(nazwy).first(ls), numery.data());
    uint64_t* kluczeZw = kluczeSyg + 3 * ls;
    for (size_t i = 0; i < lz; ++i) kluczeZw[i] = KluczPunktu(n.ZwrotniceWk[i].PozycjaX, n.ZwrotniceWk[i].PozycjaY);
    for (size_t i = 0; i < n.BLinie.size(); ++i) bliniePoNazwie.Dodaj(n.BLinie[i].Nazwa, int32_t(i));

    // Most points are shared by a section end and a signal or a switch: room for about this many.
    TNumeracja<uint64_t> punkty(2 * lo + ls);
    punkty.Numeruj(klucze, numery.data());
    for (size_t i = 0; i < lo; ++i) {
      odc[i].P1 = numery[4 * i];
      odc[i].P2 = numery[4 * i + 1];
      odc[i].S1 = numery[4 * i + 2];
      odc[i].S2 = numery[4 * i + 3];
    }
    const int32_t* numerySyg = numery.data() + 4 * lo;
    for (size_t i = 0; i < ls; ++i) {
      syg[i].Poz = numerySyg[3 * i];
      syg[i].Przed = numerySyg[3 * i + 1];
      syg[i].Za = numerySyg[3 * i + 2];
    }
    std::copy_n(numerySyg + 3 * ls, lz, zwrotnicaPoz.begin());

    odcinkiPoNazwie.Zbuduj();
    sygnalyPoNazwie.Zbuduj();
    bliniePoNazwie.Zbuduj();
    przyPunktach = TGrupy(punkty.Liczba(), RelacjiPrzyPunktach, [&](auto&& dodaj) {
      for (int32_t i = 0; i < int32_t(ls); ++i) dodaj(0, syg[size_t(i)].Poz, i);
      for (int32_t i = 0; i < int32_t(ls); ++i) {
        const TSyg& t = syg[size_t(i)];
        dodaj(1, t.Przed, i);
        if (t.Za != t.Przed) dodaj(1, t.Za, i);
      }
      for (int32_t i = 0; i < int32_t(lo); ++i) {
        const TOdc& c = odc[size_t(i)];
        dodaj(2, c.P1, i);
        if (c.P2 != c.P1) dodaj(2, c.P2, i);
      }
      for (int32_t i = 0; i < int32_t(lo); ++i)
        if (odc[size_t(i)].Nazwany) {
          dodaj(3, odc[size_t(i)].S1, 2 * i);
          dodaj(3, odc[size_t(i)].S2, 2 * i + 1);
        }
      for (int32_t i = 0; i < int32_t(lz); ++i) dodaj(4, zwrotnicaPoz[size_t(i)], i);
      for (int32_t i = 0; i < int32_t(ls); ++i)
        if (syg[size_t(i)].ToSp) dodaj(5, syg[size_t(i)].Za, i);
    });
  }
};

// Sets a mark that only ever goes from 0 to 1, noting whether it changed; the repeated passes end when
// a whole round sets none.
void Oznacz(uint8_t& pole, bool& zmiana) {
  if (!pole) {
    pole = 1;
    zmiana = true;
  }
}

bool KonczySie(const std::string& t, std::string_view k) {
  return t.size() >= k.size() && t.compare(t.size() - k.size(), k.size(), k) == 0;
}

// 1. Sections of several circuit names and the single-name sections sharing the first of them.
void OdcinkiWielonazwowe(Nastawnia& n, const TDaneLaczenia& d) {
  for (size_t a = 0; a < d.odc.size(); ++a) {
    const TOdc& A = d.odc[a];
    if (!A.Wielonazwowy) continue;
    for (int32_t b : d.odcinkiPoNazwie.PodNumerem(A.Nazwa)) {
      const TOdc& B = d.odc[size_t(b)];
      if (size_t(b) == a || B.Wielonazwowy) continue;
      n.Odcinki[size_t(b)].CzescWielonazwowego = 1;
      if (B.MaTor) n.Odcinki[a].MaWspolnyTor = 1;
    }
  }
}

// 2. A train number may be typed on every section of a circuit that shows one.
void NumeryDoWpisania(Nastawnia& n, const TDaneLaczenia& d) {
  // How many sections that show train numbers each circuit key has; a section qualifies when such a
  // section other than itself shares its key. Sections of one name share its key, so each distinct
  // name is numbered by its key once.
  const TPoNazwie& nazwy = d.odcinkiPoNazwie;
  const size_t ln = size_t(nazwy.Liczba());
  std::vector<int32_t> numerKlucza(ln);
  TNumeracjaKluczy klucze(ln, n.RozrWielZn != 0);
  for (size_t g = 0; g < ln; ++g) numerKlucza[g] = klucze.Numer(nazwy.Nazwa(int32_t(g)));
  std::vector<int32_t> pokazujace(size_t(klucze.Liczba()), 0);
  for (const TOdc& c : d.odc)
    if (c.PokazujeNumer) ++pokazujace[size_t(numerKlucza[size_t(c.Nazwa)])];
  for (size_t i = 0; i < d.odc.size(); ++i) {
    const TOdc& c = d.odc[i];
    if (pokazujace[size_t(numerKlucza[size_t(c.Nazwa)])] - c.PokazujeNumer > 0) n.Odcinki[i].NumerDoWpisania = 1;
  }
}

// 3. The exit signal of every automatic block end. Ends naming one signal name find the same signals,
// so each name's signals are walked once, not once per end (a file of many ends and many signals of one
// name would take their product): an end takes the last of them, a signal the last end naming it.
void WyjazdyBlokow(Nastawnia& n, const TPoNazwie& sygnalyPoNazwie) {
  const size_t nazw = size_t(sygnalyPoNazwie.Liczba());
  std::vector<int32_t> ostatniKoniec(nazw, -1);  // by name number
  std::vector<int8_t> glowny(nazw, -1);          // by name number: one of its signals has Typ <= 1; -1 not seen yet
  for (size_t l = 0; l < n.BLinie.size(); ++l) {
    TBLin& L = n.BLinie[l];
    const int32_t g = sygnalyPoNazwie.Numer(L.SygnalPierwszy);
    if (g < 0) continue;
    const TLista sygnaly = sygnalyPoNazwie.PodNumerem(g);
    if (sygnaly.empty()) continue;
    L.SygnalWyjazdowy = sygnaly.back();
    if (glowny[size_t(g)] < 0) {
      glowny[size_t(g)] = 0;
      for (int32_t s : sygnaly) glowny[size_t(g)] |= int8_t(n.Sygnaly[s].Typ <= 1);
    }
    if (glowny[size_t(g)]) L.SygnalGlowny = 1;
    ostatniKoniec[size_t(g)] = int32_t(l);
  }
  for (size_t g = 0; g < nazw; ++g) {
    if (ostatniKoniec[g] < 0) continue;
    for (int32_t s : sygnalyPoNazwie.PodNumerem(int32_t(g))) {
      TSygn& S = n.Sygnaly[s];
      S.IndeksBLin = ostatniKoniec[g];
      if (S.Typ <= 1) S.GlownyBLin = 1;
    }
  }
}

// 4. A through route ending at a block end ends at the signal the block end stands for.
void PrzebiegiDoBlokow(Nastawnia& n) {
  // The ends are compared in array order, each with the name as the earlier ones left it: from the last
  // end that matched, the next one of the current key is the next that can match.
  std::vector<std::string> kluczeB, kluczeP;
  for (const TBLin& b : n.BLinie) kluczeB.push_back(KluczNazwy(n, b.Nazwa));
  for (const TPBL& b : n.PBLe) kluczeP.push_back(KluczNazwy(n, b.Nazwa));
  TPoNazwie bloki(kluczeB.size()), pble(kluczeP.size());
  for (size_t i = 0; i < kluczeB.size(); ++i) bloki.Dodaj(kluczeB[i], int32_t(i));
  for (size_t i = 0; i < kluczeP.size(); ++i) pble.Dodaj(kluczeP[i], int32_t(i));
  bloki.Zbuduj();
  pble.Zbuduj();
  auto zastap = [&](std::string& nazwa, const TPoNazwie& konce, auto&& nowaNazwa) {
    int32_t od = -1;
    for (;;) {
      const TLista l = konce.Pod(KluczNazwy(n, nazwa));
      auto it = std::upper_bound(l.begin(), l.end(), od);
      if (it == l.end()) return;
      od = *it;
      nazwa = nowaNazwa(od);
    }
  };
  for (TPrzebiegBZ& p : n.PrzebiegiBZ) {
    if (p.Lancuch.empty()) continue;
    std::string& ostatni = p.Lancuch.back();
    zastap(ostatni, bloki, [&](int32_t i) { return n.BLinie[i].SygnalPierwszy; });
    zastap(ostatni, pble, [&](int32_t i) { return n.PBLe[i].SygnalKonca; });
  }
}

// 5. The two ends of one automatic block line become partners. Every pair of ends naming each other
// is linked, the pairs taken in array order; an end keeps what the last pair touching it left, which
// is the pair with the last of the ends that name it back (of the pairs with a later end, the last
// comes last; those with earlier ends all come before them). So each end is linked once with that
// end, and a file of many ends of one name costs no more than their number.
void PartnerzyBlokow(Nastawnia& n, const TDaneLaczenia& d) {
  auto para = [](std::string_view nazwa, std::string_view drugiego) {
    std::string k = std::to_string(nazwa.size());
    k.push_back(':');
    k.append(nazwa).append(drugiego);
    return k;
  };
  std::vector<std::string> klucze;
  klucze.reserve(n.BLinie.size());
  for (const TBLin& b : n.BLinie) klucze.push_back(para(b.Nazwa, b.NazwaDrugiego));
  TPoNazwie poParze(klucze.size());
  for (size_t i = 0; i < klucze.size(); ++i) poParze.Dodaj(klucze[i], int32_t(i));
  poParze.Zbuduj();
  // Signals of the APO ends' names are marked once per name.
  std::vector<uint8_t> oznaczone(size_t(d.sygnalyPoNazwie.Liczba()), 0);
  auto oznaczAPO = [&](const std::string& nazwa) {
    const int32_t g = d.sygnalyPoNazwie.Numer(nazwa);
    if (g < 0 || oznaczone[size_t(g)]) return;
    oznaczone[size_t(g)] = 1;
    for (int32_t s : d.sygnalyPoNazwie.PodNumerem(g)) n.Sygnaly[s].SygnalAPO = 1;
  };
  auto apo = [&](size_t i) { return n.BLinie[i].ObiektSBL && n.BLinie[i].ObiektSBL->WariantAPO; };
  std::vector<int32_t> koncowAPO(size_t(poParze.Liczba()), 0);  // by pair of names
  for (size_t i = 0; i < klucze.size(); ++i) koncowAPO[size_t(poParze.Numer(klucze[i]))] += apo(i);
  for (size_t e = 0; e < n.BLinie.size(); ++e) {
    TBLin& E = n.BLinie[e];
    const int32_t g = poParze.Numer(para(E.NazwaDrugiego, E.Nazwa));  // the ends naming E back
    if (g < 0) continue;
    const TLista wstecz = poParze.PodNumerem(g);
    // E itself is among them when it names itself as its partner; it is no partner of its own
    const bool sam = E.Nazwa == E.NazwaDrugiego;
    int32_t partner = wstecz.back();
    if (size_t(partner) == e) partner = wstecz.size() > 1 ? wstecz[wstecz.size() - 2] : -1;
    if (partner < 0) continue;
    const bool apoPartner = koncowAPO[size_t(g)] - (sam && apo(e) ? 1 : 0) > 0;
    const TBLin& P = n.BLinie[size_t(partner)];
    E.Partner = partner;
    E.PartnerTD2 = P.LiniaTD2;
    if (E.ObiektSBL) {
      E.ObiektSBL->Partner = P.ObiektSBL;
      E.ObiektSBL->IndeksPartnera = partner;
    }
    if (apo(e) && apoPartner) {
      oznaczAPO(E.SygnalPierwszy);
      oznaczAPO(E.SygnalOstatni);
    }
  }
}

// 6. The signal at which exit routes towards a semi-automatic block end end: the last end naming it.
// Each name's signals are walked once, as in step 3.
void KonceBlokowPolsamoczynnych(Nastawnia& n, const TPoNazwie& sygnalyPoNazwie) {
  std::vector<int32_t> ostatniKoniec(size_t(sygnalyPoNazwie.Liczba()), -1);  // by name number
  for (size_t p = 0; p < n.PBLe.size(); ++p)
    if (const int32_t g = sygnalyPoNazwie.Numer(n.PBLe[p].SygnalKonca); g >= 0) ostatniKoniec[size_t(g)] = int32_t(p);
  for (size_t g = 0; g < ostatniKoniec.size(); ++g)
    if (ostatniKoniec[g] >= 0)
      for (int32_t s : sygnalyPoNazwie.PodNumerem(int32_t(g))) n.Sygnaly[s].IndeksPBL = ostatniKoniec[g];
}

// 7. Block signals standing back to back.
void SygnalyNaprzeciw(Nastawnia& n, const TDaneLaczenia& d) {
  for (size_t i = 0; i < d.syg.size(); ++i) {
    if (!d.syg[i].Sbl) continue;
    for (int32_t t : d.sygnalyPrzedZa.Pod(d.syg[i].Poz))
      if (size_t(t) != i && d.syg[size_t(t)].Sbl) {
        n.Sygnaly[i].NaprzeciwGlownego = 1;
        n.Sygnaly[t].NaprzeciwGlownego = 1;
      }
  }
}

// 8. The open line: the sections beyond the line signals, the To/Sp signals on it, and the ends at
// which a line signal stands. The three passes repeat until a whole round changes nothing; each pass
// reads the marks as earlier elements of the same pass left them. The rounds work on the small copies
// (the section marks live in TOdc), and the marks go back to the records at the end.
void Szlak(Nastawnia& n, TDaneLaczenia& d) {
  struct TSygSzlaku {
    uint8_t Liniowy;     // Typ > 1 or the exit signal of a block end; a marked station signal is one too
    uint8_t Oznaczalny;  // To/Sp and no train start: it can be marked a station signal
    uint8_t Stacyjny;    // OznaczonyStacyjny
    uint8_t Glowny, APO, Naprzeciw, Zmieniony;
  };
  std::vector<TSygSzlaku> s(d.syg.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const TSygn& S = n.Sygnaly[i];
    const TSyg& T = d.syg[i];
    s[i] = {uint8_t(T.Sbl || S.IndeksBLin >= 0), uint8_t(T.ToSp && !T.StartPoc), S.OznaczonyStacyjny,
            uint8_t(S.GlownyBLin != 0), uint8_t(S.SygnalAPO != 0), uint8_t(S.NaprzeciwGlownego != 0), 0};
  }
  auto liniowy = [&](const TSygSzlaku& l) { return l.Liniowy || l.Stacyjny; };
  bool zmiana = true;
  auto oznaczSygnaly = [&](TLista ts) {
    for (int32_t t : ts) {
      TSygSzlaku& T = s[size_t(t)];
      if (T.Oznaczalny && !T.Stacyjny) {
        T.Stacyjny = 1;
        T.Zmieniony = 1;
        zmiana = true;
      }
    }
  };

  while (zmiana) {
    zmiana = false;
    // a. To/Sp signals just beyond a line signal
    for (size_t l = 0; l < s.size(); ++l) {
      if (!liniowy(s[l])) continue;
      if (!s[l].Glowny) oznaczSygnaly(d.sygnalyPoz.Pod(d.syg[l].Za));
      oznaczSygnaly(d.sygnalyPoz.Pod(d.syg[l].Przed));
    }
    // b. sections whose outer point is a line signal's position
    for (size_t l = 0; l < s.size(); ++l) {
      const TSygSzlaku& L = s[l];
      if (!liniowy(L)) continue;
      const bool naKoncu = !L.APO && !L.Stacyjny;
      // The ends of one signal touch different fields, or set one mark alike, so they need not come
      // end 1 first, then end 2.
      for (int32_t e : d.odcinkiS.Pod(d.syg[l].Poz)) {
        TOdc& C = d.odc[size_t(e / 2)];
        const int k = e % 2;
        if (d.syg[l].Przed != (k == 0 ? C.P1 : C.P2) && L.Glowny) continue;
        C.ZmienionySzlak = 1;
        Oznacz(C.Szlakowy, zmiana);
        if (naKoncu) {
          Oznacz(C.NaKoncu[k], zmiana);
          C.Pojedynczy[k] = !L.Naprzeciw;
        }
      }
    }
    // c. spread along the open line
    for (size_t c = 0; c < d.odc.size(); ++c) {
      const TOdc& C = d.odc[c];  // the loops below mark only other sections and signals
      if (!C.Szlakowy) continue;
      oznaczSygnaly(d.sygnalyPrzedZa.Pod(C.P1));
      oznaczSygnaly(d.sygnalyPrzedZa.Pod(C.P2));
      for (int32_t p : {C.S1, C.S2})
        for (int32_t e : d.odcinkiP.Pod(p)) {
          TOdc& D = d.odc[size_t(e)];
          if (size_t(e) == c || !D.Nazwany) continue;
          D.ZmienionySzlak = 1;
          Oznacz(D.Szlakowy, zmiana);
        }
      if (C.Nazwany)
        for (int32_t e : d.odcinkiPoNazwie.PodNumerem(C.Nazwa)) {
          TOdc& D = d.odc[size_t(e)];
          if (size_t(e) == c || D.Szlakowy) continue;
          D.ZmienionySzlak = 1;
          Oznacz(D.Szlakowy, zmiana);
        }
    }
  }

  for (size_t i = 0; i < s.size(); ++i)
    if (s[i].Zmieniony) n.Sygnaly[i].OznaczonyStacyjny = s[i].Stacyjny;
  for (size_t c = 0; c < d.odc.size(); ++c) {
    const TOdc& C = d.odc[c];
    if (!C.ZmienionySzlak) continue;
    TOdcinek& o = n.Odcinki[c];
    o.OdcinekSzlakowy = C.Szlakowy;
    o.SygnalNaKoncu1 = C.NaKoncu[0];
    o.SygnalNaKoncu2 = C.NaKoncu[1];
    o.SygnalNaKoncu1Pojedynczy = C.Pojedynczy[0];
    o.SygnalNaKoncu2Pojedynczy = C.Pojedynczy[1];
  }

  // Overview sections of the open line: a line end is where another circuit touches them.
  for (size_t c = 0; c < d.odc.size(); ++c) {
    const TOdc& C = d.odc[c];
    if (!C.Szlakowy || !n.Odcinki[c].Pogladowy) continue;
    TOdcinek& o = n.Odcinki[c];
    for (int32_t e : d.odcinkiP.Pod(C.S1))
      if (d.odc[size_t(e)].Nazwa != C.Nazwa) o.PogladNaKoncu1 = 1;
    for (int32_t e : d.odcinkiP.Pod(C.S2))
      if (d.odc[size_t(e)].Nazwa != C.Nazwa) o.PogladNaKoncu2 = 1;
    o.SygnalNaKoncu1 = o.PogladNaKoncu1;
    o.SygnalNaKoncu2 = o.PogladNaKoncu2;
  }
}

// 9. Double slips: a pair of switches named <stem>ab and <stem>cd with one branch at 40 km/h and the
// other faster.
bool PredkosciRkpd(const TZwWk& z) {
  return (z.Vplus == 40 && z.Vminus > 40) || (z.Vminus == 40 && z.Vplus > 40);
}

void RozjazdyPodwojne(Nastawnia& n) {
  TPoNazwie cdPoRdzeniu(n.ZwrotniceWk.size());
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const std::string& nazwa = n.ZwrotniceWk[i].Nazwa;
    if (KonczySie(nazwa, "cd")) cdPoRdzeniu.Dodaj(std::string_view(nazwa).substr(0, nazwa.size() - 2), int32_t(i));
  }
  cdPoRdzeniu.Zbuduj();
  for (size_t a = 0; a < n.ZwrotniceWk.size(); ++a) {
    const TZwWk& A = n.ZwrotniceWk[a];
    if (!KonczySie(A.Nazwa, "ab") || !PredkosciRkpd(A)) continue;
    for (int32_t b : cdPoRdzeniu.Pod(std::string_view(A.Nazwa).substr(0, A.Nazwa.size() - 2))) {
      const TZwWk& B = n.ZwrotniceWk[b];
      if (!PredkosciRkpd(B)) continue;
      TRkpdOdg r;
      r.ZwrotnicaAB = int32_t(a);
      r.ZwrotnicaCD = b;
      r.Plus40AB = A.Vplus == 40;
      r.Plus40CD = B.Vplus == 40;
      n.RozjazdyRkpd.push_back(r);
    }
  }
}

// 10. A switch circuit must be drawn by at least one section.
void ObwodyZwrotnic(Nastawnia& n, const TDaneLaczenia& d) {
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (z.NazwaIT.empty() || !d.odcinkiPoNazwie.Pod(z.NazwaIT).empty()) continue;
    AlarmWczytywania(n, "Nieprawidłowo zobrazowany odcinek " + z.NazwaIT + " (sam obiekt zwr./Wk " + z.Nazwa + ")");
  }
}

// 11. Coupled switches name each other, and their circuits touch.
void Sprzezenia(Nastawnia& n, const TDaneLaczenia& d) {
  size_t sprzezonych = 0;
  for (const TZwWk& z : n.ZwrotniceWk) sprzezonych += !z.Sprzezona.empty();
  if (sprzezonych == 0) return;
  TPoNazwie poNazwie(n.ZwrotniceWk.size());
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) poNazwie.Dodaj(n.ZwrotniceWk[i].Nazwa, int32_t(i));
  poNazwie.Zbuduj();

  auto punktyZwrotnicy = [&](const TZwWk& z) {
    return std::array<uint64_t, 3>{KluczPunktu(z.WspolnyX, z.WspolnyY), KluczPunktu(z.PlusX, z.PlusY),
                                   KluczPunktu(z.MinusX, z.MinusY)};
  };
  // The points of a circuit's sections, sorted, each once.
  auto punktyObwodu = [&](const std::string& nazwa, std::vector<uint64_t>& p) {
    p.clear();
    for (int32_t o : d.odcinkiPoNazwie.Pod(nazwa)) {
      p.push_back(KluczPunktu(n.Odcinki[o].P1X, n.Odcinki[o].P1Y));
      p.push_back(KluczPunktu(n.Odcinki[o].P2X, n.Odcinki[o].P2Y));
    }
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
  };
  auto zawiera = [](const std::vector<uint64_t>& p, uint64_t k) { return std::binary_search(p.begin(), p.end(), k); };
  std::vector<uint64_t> oa, ob;
  auto sasiaduja = [&](const TZwWk& A, const TZwWk& B) {
    const std::array<uint64_t, 3> pa = punktyZwrotnicy(A), pb = punktyZwrotnicy(B);
    const uint64_t pozA = KluczPunktu(A.PozycjaX, A.PozycjaY), pozB = KluczPunktu(B.PozycjaX, B.PozycjaY);
    for (uint64_t p : pb)
      if (p == pozA) return true;
    for (uint64_t p : pa)
      if (p == pozB) return true;
    punktyObwodu(A.NazwaIT, oa);
    punktyObwodu(B.NazwaIT, ob);
    for (uint64_t p : pb)
      if (zawiera(oa, p)) return true;
    for (uint64_t p : pa)
      if (zawiera(ob, p)) return true;
    for (uint64_t p : oa)
      if (zawiera(ob, p)) return true;
    return false;
  };

  for (size_t a = 0; a < n.ZwrotniceWk.size(); ++a) {
    const TZwWk& A = n.ZwrotniceWk[a];
    if (A.Sprzezona.empty()) continue;
    for (int32_t b : poNazwie.Pod(A.Sprzezona)) {
      if (size_t(b) <= a) continue;
      const TZwWk& B = n.ZwrotniceWk[b];
      if (B.Sprzezona != A.Nazwa) {
        AlarmWczytywania(n, "Niezgodne sprzężenie zwr./Wk " + A.Nazwa + "/" + B.Nazwa);
      } else if (!A.NazwaIT.empty() && !B.NazwaIT.empty() && A.NazwaIT != B.NazwaIT && !sasiaduja(A, B)) {
        AlarmWczytywania(n, "Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych " + A.Nazwa + "/" + B.Nazwa);
      }
    }
  }
}

// 12. A train route end with no tie to the next signal: the section at the last signal of the chain of
// To/Sp signals beyond it.
void LancuchyKoncow(Nastawnia& n, const TDaneLaczenia& d) {
  std::vector<int32_t> lancuch;
  for (size_t e = 0; e < d.syg.size(); ++e) {
    const TSyg& E = d.syg[e];
    if (!E.KoniecPoc || !E.KoniecPocBezPowiazania || E.StartPoc) continue;
    for (int32_t s : d.sygnalyPoz.Pod(E.Za)) {
      lancuch.assign(1, s);
      int32_t biezacy = s;
      for (;;) {
        TLista kolejne = d.toSpZa.Pod(d.syg[size_t(biezacy)].Poz);
        if (kolejne.empty()) break;
        const int32_t nastepny = kolejne.back();
        bool byl = false;
        for (int32_t x : lancuch) byl = byl || x == nastepny;
        if (byl) break;
        lancuch.push_back(nastepny);
        biezacy = nastepny;
      }
      // each named section found is stored over the last: a chain that ends at no section keeps
      // what an earlier signal beyond the end found
      for (int32_t o : d.odcinkiP.Pod(d.syg[size_t(biezacy)].Przed))
        if (d.odc[size_t(o)].Nazwany) n.Sygnaly[e].OdcinekKoncaLancucha = o;
    }
  }
}

// 13. The line-block ends go to the TD2 line-block component, and each automatic block end learns the
// sections next to its own and its partner's signals.
void RejestracjaBlokow(Nastawnia& n, const TDaneLaczenia& d) {
  if (!n.pPBLTD2) n.pPBLTD2 = std::make_unique<TPBLTD2>();
  for (size_t p = 0; p < n.PBLe.size(); ++p) n.pPBLTD2->DodajLinie(int32_t(p), n.PBLe[p].Nazwa, n.PBLe[p].NumerKonca);
  for (size_t b = 0; b < n.BLinie.size(); ++b)
    n.pPBLTD2->DodajLinie(int32_t(b) + 1000, n.BLinie[b].Nazwa, n.BLinie[b].NumerKonca);

  auto odcinkiPrzed = [&](int32_t sygnal) { return d.odcinkiP.Pod(d.syg[size_t(sygnal)].Przed); };
  // What the partners M give an end depends only on the partner name: it is worked out once per name
  // (ends sharing a name would otherwise take the product of their numbers), the last M that gives a
  // section winning, as when every end walks them.
  struct TOdPartnerow {
    bool Policzone = false, SaPartnerzy = false;
    int32_t Odcinek2 = -1, Odcinek3 = -1;
  };
  std::vector<TOdPartnerow> odPartnerow(size_t(d.bliniePoNazwie.Liczba()));
  auto partnerzy = [&](int32_t g) -> const TOdPartnerow& {
    TOdPartnerow& w = odPartnerow[size_t(g)];
    if (w.Policzone) return w;
    w.Policzone = true;
    for (int32_t m : d.bliniePoNazwie.PodNumerem(g)) {
      w.SaPartnerzy = true;
      const TBLin& M = n.BLinie[m];
      if (M.SygnalWyjazdowy < 0) continue;
      TLista os = d.sygnalyPoNazwie.Pod(M.SygnalOstatni);
      const int32_t O = os.empty() ? -1 : os.back();
      // Over all sections: one at W's point before is the second section, else one at O's point
      // before the third; the last of each wins.
      TLista przyW = odcinkiPrzed(M.SygnalWyjazdowy);
      if (!przyW.empty()) w.Odcinek2 = przyW.back();
      if (O >= 0) {
        TLista przyO = odcinkiPrzed(O);
        for (auto c = przyO.rbegin(); c != przyO.rend(); ++c) {
          if (std::find(przyW.begin(), przyW.end(), *c) != przyW.end()) continue;
          w.Odcinek3 = *c;
          break;
        }
      }
    }
    return w;
  };
  for (size_t l = 0; l < n.BLinie.size(); ++l) {
    TBLin& L = n.BLinie[l];
    const int32_t g = d.bliniePoNazwie.Numer(L.NazwaDrugiego);
    if (g < 0) continue;
    const TOdPartnerow& w = partnerzy(g);
    if (!w.SaPartnerzy) continue;
    if (L.SygnalWyjazdowy >= 0) {
      const TLista przed = odcinkiPrzed(L.SygnalWyjazdowy);
      if (!przed.empty()) L.Odcinek1 = przed.back();
    }
    if (w.Odcinek2 >= 0) L.Odcinek2 = w.Odcinek2;
    if (w.Odcinek3 >= 0) L.Odcinek3 = w.Odcinek3;
  }
}

// 14. The signals listed by the shortened-braking-distance entries.
void ZnacznikiSDH(Nastawnia& n) {
  const int32_t ile = int32_t(n.Sygnaly.size());
  for (const auto& d : n.DefinicjeSDH) {
    if (!d) continue;
    for (int32_t s : d->SygnalyOd)
      if (s >= 0 && s < ile) n.Sygnaly[s].SDHOd = 1;
    for (int32_t s : d->SygnalyDo)
      if (s >= 0 && s < ile) n.Sygnaly[s].SDHDo = 1;
  }
}

// 15. Train route ends standing head to head with a train start signal, drawn by the Ie-104 rule.
void KonceNaprzeciw(Nastawnia& n, const TDaneLaczenia& d) {
  if (!n.SymbSygnKPIe104) return;
  for (size_t e = 0; e < d.syg.size(); ++e) {
    const TSyg& E = d.syg[e];
    if (!E.KoniecPoc || E.StartPoc || E.Zastepczy || E.StartMan) continue;
    for (int32_t s : d.sygnalyPoz.Pod(E.Za)) {
      const TSyg& S = d.syg[size_t(s)];
      if (S.StartPoc && !S.StartMan && S.Za == E.Poz) n.Sygnaly[e].NaprzeciwKonca = 1;
    }
  }
}

// 16. Skews spread between sections and switches that touch at a vertical end; a skewed switch's
// diverging branch point moves along its row. The rounds work on the small copies, and the marks go
// back to the records at the end.
void Skosy(Nastawnia& n, TDaneLaczenia& d) {
  struct TZwSkosu {
    uint8_t Skosna, PrzyOdcinku, Zmieniona;
  };
  std::vector<TZwSkosu> z(n.ZwrotniceWk.size());
  for (size_t i = 0; i < z.size(); ++i) {
    const TZwWk& Z = n.ZwrotniceWk[i];
    z[i] = {uint8_t(Z.Skos12 || Z.Skos13), Z.PrzyOdcinkuSkosnym, 0};
  }
  bool zmiana = true;
  while (zmiana) {
    zmiana = false;
    for (TOdc& C : d.odc)
      if (C.Skosny && !C.PrzySkosnej) {
        C.PrzySkosnej = 1;
        C.ZmienionySkos = 1;
        zmiana = true;
      }
    for (TOdc& C : d.odc) {
      if (!C.Pionowy) continue;
      for (int32_t p : {C.S1, C.S2}) {
        for (int32_t i : d.zwrotnicePoz.Pod(p)) {
          TZwSkosu& Z = z[size_t(i)];
          if (C.Skosny || C.PrzySkosnej) {
            if (!Z.PrzyOdcinku) {
              Z.PrzyOdcinku = 1;
              Z.Zmieniona = 1;
              zmiana = true;
            }
          } else if (Z.Skosna || Z.PrzyOdcinku) {
            C.PrzySkosnej = 1;
            C.ZmienionySkos = 1;
            zmiana = true;
          }
        }
        if (C.S1 == C.S2) break;  // one cell: its switches once
      }
    }
  }
  for (size_t c = 0; c < d.odc.size(); ++c)
    if (d.odc[c].ZmienionySkos) n.Odcinki[c].PrzyZwrotnicySkosnej = d.odc[c].PrzySkosnej;
  for (size_t i = 0; i < z.size(); ++i)
    if (z[i].Zmieniona) n.ZwrotniceWk[i].PrzyOdcinkuSkosnym = z[i].PrzyOdcinku;

  for (TZwWk& Z : n.ZwrotniceWk) {
    if (!Z.Skos12 && !Z.Skos13) continue;
    if (Z.Vplus == 0 || Z.Vminus == 0) {  // a derailer is never drawn skewed
      Z.Skos12 = 0;
      Z.Skos13 = 0;
      continue;
    }
    const int32_t d = Z.Skos12 ? 8 : 10;
    const int32_t kierunek = Z.WspolnyX < Z.PozycjaX ? -1 : (Z.WspolnyX > Z.PozycjaX ? 1 : 0);
    // the offsets come from the layout as they were written: an absurd one stays at the end of the range
    auto przesun = [&](int32_t& x) {
      x = int32_t(std::clamp<int64_t>(int64_t(x) + kierunek * d, INT32_MIN, INT32_MAX));
    };
    if (Z.WspolnyY == Z.PozycjaY && Z.PlusY == Z.PozycjaY)
      przesun(Z.PrzesuniecieMinus.X);
    else if (Z.WspolnyY == Z.PozycjaY && Z.MinusY == Z.PozycjaY)
      przesun(Z.PrzesunieciePlus.X);
  }
}

}  // namespace

void PolaczPoWczytaniu(Nastawnia& n) {
  TDaneLaczenia d(n);
  OdcinkiWielonazwowe(n, d);
  NumeryDoWpisania(n, d);
  WyjazdyBlokow(n, d.sygnalyPoNazwie);
  PrzebiegiDoBlokow(n);
  PartnerzyBlokow(n, d);
  KonceBlokowPolsamoczynnych(n, d.sygnalyPoNazwie);
  SygnalyNaprzeciw(n, d);
  Szlak(n, d);
  RozjazdyPodwojne(n);
  ObwodyZwrotnic(n, d);
  Sprzezenia(n, d);
  PodsumujAlarmyWczytywania(n);
  LancuchyKoncow(n, d);
  RejestracjaBlokow(n, d);
  ZnacznikiSDH(n);
  KonceNaprzeciw(n, d);
  Skosy(n, d);

  // The track never moves after this point: index it and find its crossings once for every walk.
  n.IndeksToru.Zbuduj(n);
  ZbudujGeometrieSkrzyzowan(n);
  ZbudujWszystkieTabelePrzebiegow(n);
  ZbudujOdcinkiIT(n);
}
