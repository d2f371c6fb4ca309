#include "interlocking/tabele_przebiegow.h"

#include <algorithm>
#include <climits>
#include <span>
#include <vector>

#include "console/rejestrator.h"
#include "interlocking/sledzenie_toru.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// The walk is at most this many levels deep.
constexpr int32_t NajwiekszaGlebokosc = 100;
// No drawn station has anywhere near this many routes of one kind into one signal; a crafted layout
// could make the walk's output grow without bound, so a table stops there (and says so).
constexpr size_t NajwiecejPrzebiegow = 4096;

// All tables together: many end signals each with a full table would still take gigabytes. The tables
// may take this much memory per element of the station (a large drawn station uses under a hundred
// bytes), within a floor that no real station comes near and a ceiling that keeps the program well
// inside its memory.
constexpr size_t BajtowNaElement = 4u << 10;
constexpr size_t NajmniejBajtow = 16u << 20, NajwiecejBajtow = 256u << 20;
// And the walk's steps, elements entered over all tables: a drawn station takes about five per
// element; the ceiling is about a second of work.
constexpr size_t KrokowNaElement = 1024;
constexpr size_t NajmniejKrokow = 4u << 20, NajwiecejKrokow = 32u << 20;

// What one entry costs in memory: the record and the two lists on the heap with their headers.
size_t RozmiarWpisu(const TPozycjaPrzebiegu& p) {
  return sizeof(TPozycjaPrzebiegu) + 32 + sizeof(int32_t) * (p.Zwrotnice.size() + p.Odcinki.size());
}

// What the walk learnt about pairs that lead to no start signal: whatever is walked after a pair depends
// only on the pair, the depth left and the elements already on the path. A pair found fruitless at some
// depth without meeting an element of the path walked before it stays fruitless at that depth and
// deeper, from whatever path. This cuts the dead ends of a large station without changing any entry
// or its order.
class TMartwePary {
 public:
  explicit TMartwePary(size_t wejsc) : pary_(wejsc) {}
  void NowaTabela() { ++biezace_; }
  bool Martwa(size_t para, int32_t glebokosc) const {
    return pary_[para].Pokolenie == biezace_ && glebokosc >= pary_[para].Glebokosc;
  }
  void Oznacz(size_t para, int32_t glebokosc) {
    TPara& p = pary_[para];
    if (p.Pokolenie != biezace_ || glebokosc < p.Glebokosc) p.Glebokosc = glebokosc;
    p.Pokolenie = biezace_;
  }

 private:
  struct TPara {
    uint32_t Pokolenie = 0;  // the table in which the pair was found fruitless
    int32_t Glebokosc = 0;   // the least depth at which it was
  };
  std::vector<TPara> pary_;
  uint32_t biezace_ = 0;
};

// The bounds of one building of tables: what all of them may take together.
struct TBudzetTabel {
  size_t Bajty, Kroki;
  explicit TBudzetTabel(const Nastawnia& n) {
    const size_t elementow = n.Odcinki.size() + n.ZwrotniceWk.size() + n.Sygnaly.size();
    Bajty = std::clamp(elementow * BajtowNaElement, NajmniejBajtow, NajwiecejBajtow);
    Kroki = std::clamp(elementow * KrokowNaElement, NajmniejKrokow, NajwiecejKrokow);
  }
};

// The walk behind one route table. It runs from the end signal against the travel direction; one
// stack of switches and one of sections hold the path walked so far, and every branch pops what it
// pushed, so each entry recorded is a copy of the path at the start signal. A path that comes back
// into an element already on it is no route (one element would be used twice, in two directions or
// two positions) and is not followed.
class TSzukaniePrzebiegow {
 public:
  // One search serves every table in turn, so that its path stacks keep their room.
  TSzukaniePrzebiegow(Nastawnia& n, TMartwePary& martwe)
      : n_(n), sledzenie_(n), martwe_(martwe), budzet_(n) {
    naSciezce_[0].assign(n.Odcinki.size(), BrakNaSciezce);
    naSciezce_[1].assign(n.ZwrotniceWk.size(), BrakNaSciezce);
    naSciezce_[2].assign(n.Sygnaly.size(), BrakNaSciezce);
  }

  // Builds one table; false once the bound of all tables was reached (this table and the later ones
  // then stay incomplete, and an alarm named the signal).
  bool Szukaj(int32_t koniec, uint8_t rodzaj) {
    if (przerwane_) return false;
    koniec_ = koniec;
    rodzaj_ = rodzaj;
    zapisanych_ = 0;
    obciete_ = false;
    martwe_.NowaTabela();
    int32_t& sam = naSciezce_[size_t(TRodzajElementu::Sygnal)][size_t(koniec_)];
    sam = 0;
    ZnajdzPrzebiegiSygnalu(sledzenie_.PoWyjsciu(TRodzajElementu::Sygnal, koniec_, TStrona::Przed), 0);
    sam = BrakNaSciezce;
    const std::string& nazwa = n_.Sygnaly[koniec_].Nazwa;
    if (przerwane_) {
      Loguj(n_, 'A', "Tabele przebiegów niepełne: przekroczony limit przy sygn.: " + nazwa);
    } else if (obciete_) {
      Loguj(n_, 'A', "Tabela przebiegów " + std::string(rodzaj_ == RodzajPociagowy ? "pociągowych" : "manewrowych") +
                         " sygn. " + nazwa + " obcięta do " + std::to_string(NajwiecejPrzebiegow) + " przebiegów");
    }
    return !przerwane_;
  }

 private:
  static constexpr int32_t BrakNaSciezce = -1;
  static constexpr int32_t BezBlokady = INT32_MAX;

  bool Koniec() const { return obciete_ || przerwane_; }

  // Can the signal start a route of the kind being collected?
  bool MozeStartowac(const TSygn& s) const {
    return rodzaj_ == RodzajPociagowy ? s.StartPoc != 0 : s.StartMan != 0;
  }

  void Zapisz(int32_t start) {
    if (zapisanych_ == NajwiecejPrzebiegow) {
      obciete_ = true;
      return;
    }
    TPozycjaPrzebiegu p;
    p.Rodzaj = rodzaj_;
    p.SygnalStartowy = start;
    p.Zwrotnice = zwrotnice_;
    p.Odcinki = odcinki_;
    p.LiczbaZwrotnicBocznych = boczne_;
    const size_t rozmiar = RozmiarWpisu(p);
    if (rozmiar > budzet_.Bajty) {
      przerwane_ = true;
      return;
    }
    budzet_.Bajty -= rozmiar;
    ++zapisanych_;
    n_.Sygnaly[koniec_].Przebiegi.push_back(std::move(p));
  }

  // Leaves the element through side s when the speed gate admits the kind, one level deeper.
  void Dalej(const TWejscie& e, TStrona s, int32_t glebokosc) {
    if (sledzenie_.Dopuszcza(e, s, rodzaj_, false)) ZnajdzPrzebiegiSygnalu(sledzenie_.Dalej(e, s), glebokosc + 1);
  }

  // One step of the walk: the elements that can be entered from its pair (given as the ways in).
  void ZnajdzPrzebiegiSygnalu(std::span<const TWejscie> para, int32_t glebokosc) {
    if (glebokosc > NajwiekszaGlebokosc || para.empty() || Koniec()) return;
    const size_t numer = n_.IndeksToru.Numer(para.front());
    if (martwe_.Martwa(numer, glebokosc)) return;
    const size_t przed = zapisanych_;
    // The shallowest element of the path met below this pair: one met that lies above the pair makes
    // what was found here hold for this path only.
    const int32_t blokadaWyzej = blokada_;
    blokada_ = BezBlokady;
    Krok(para, glebokosc);
    if (zapisanych_ == przed && blokada_ >= glebokosc && !Koniec()) martwe_.Oznacz(numer, glebokosc);
    blokada_ = std::min(blokada_, blokadaWyzej);
  }

  void Krok(std::span<const TWejscie> para, int32_t glebokosc) {
    for (const TWejscie& e : para) {
      if (Koniec()) return;
      if (budzet_.Kroki == 0) {
        przerwane_ = true;
        return;
      }
      --budzet_.Kroki;
      int32_t& sciezka = naSciezce_[size_t(e.Rodzaj)][size_t(e.Indeks)];
      if (sciezka != BrakNaSciezce) {
        blokada_ = std::min(blokada_, sciezka);  // the path comes back into itself: no route
        continue;
      }
      sciezka = glebokosc;
      switch (e.Rodzaj) {
        case TRodzajElementu::Odcinek:
          odcinki_.push_back(e.Indeks);
          Dalej(e, e.Strona == TStrona::Koniec1 ? TStrona::Koniec2 : TStrona::Koniec1, glebokosc);
          odcinki_.pop_back();
          break;
        case TRodzajElementu::Zwrotnica:
          zwrotnice_.push_back(e.Indeks);
          if (e.Strona == TStrona::Wspolna) {
            Dalej(e, TStrona::Plus, glebokosc);
            ++boczne_;
            Dalej(e, TStrona::Minus, glebokosc);
            --boczne_;
          } else {
            const bool minus = e.Strona == TStrona::Minus;
            boczne_ += minus;
            Dalej(e, TStrona::Wspolna, glebokosc);
            boczne_ -= minus;
          }
          zwrotnice_.pop_back();
          break;
        case TRodzajElementu::Sygnal:
          if (e.Strona == TStrona::Przed) {
            // passed from its approach side: it faces away from the routes collected
            Dalej(e, TStrona::Za, glebokosc);
          } else if (MozeStartowac(n_.Sygnaly[e.Indeks])) {
            Zapisz(e.Indeks);  // the walk never passes a signal that can start the route
          } else {
            Dalej(e, TStrona::Przed, glebokosc);
          }
          break;
      }
      sciezka = BrakNaSciezce;
    }
  }

  Nastawnia& n_;
  TSledzenieToru sledzenie_;
  TMartwePary& martwe_;
  TBudzetTabel budzet_;
  // By element kind and index: the depth at which the element was entered on the path walked now.
  std::vector<int32_t> naSciezce_[3];
  int32_t blokada_ = BezBlokady;
  int32_t koniec_ = -1;
  uint8_t rodzaj_ = RodzajPociagowy;
  std::vector<int32_t> zwrotnice_, odcinki_;
  int32_t boczne_ = 0;
  size_t zapisanych_ = 0;
  bool obciete_ = false;    // this table reached its own bound
  bool przerwane_ = false;  // all tables together reached theirs
};

std::vector<std::string> PodzielNaSlowa(const std::string& t) {
  std::vector<std::string> w;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && t[i] == ' ') ++i;
    size_t j = i;
    while (j < t.size() && t[j] != ' ') ++j;
    if (j > i) w.push_back(t.substr(i, j - i));
    i = j;
  }
  return w;
}

// The chain search: from the end signal back over the route tables to the start signal, counting the
// via points passed. Each signal remembers in GlebokoscLancucha the best count it was expanded with and
// is expanded again only with a better one.
class TSzukanieLancucha {
 public:
  TSzukanieLancucha(Nastawnia& n, uint8_t rodzaj, int32_t start, int32_t koniec, std::vector<int32_t> przezSygnaly,
                    std::vector<int32_t> przezZwrotnice)
      : n_(n),
        rodzaj_(rodzaj),
        start_(start),
        koniec_(koniec),
        przezSygnaly_(std::move(przezSygnaly)),
        przezZwrotnice_(std::move(przezZwrotnice)),
        punktow_(int32_t(przezSygnaly_.size() + przezZwrotnice_.size())) {}

  bool Szukaj(std::string& wynik) {
    for (TSygn& s : n_.Sygnaly) s.GlebokoscLancucha = -1;
    ZnajdzLancuchPrzebiegow(koniec_, std::string(), 0);
    if (znaleziony_) wynik = wynik_;
    return znaleziony_;
  }

 private:
  bool OdcinekWolny(int32_t i, bool ostatniManewrowy) const {
    const TOdcinek& o = n_.Odcinki[i];
    if (o.UtwierdzonyPoc || o.Zamkniety || o.IndeksZaleznosci != -1) return false;
    // a shunting route may run onto an occupied track only as the last route of the chain
    if ((!o.NumerPociagu.empty() || o.UtwierdzonyMan) && !ostatniManewrowy) return false;
    return true;
  }

  bool ZwrotnicaWolna(int32_t i) const {
    const TZwWk& z = n_.ZwrotniceWk[i];
    return z.NumerPociagu.empty() && !z.UtwierdzonaPoc && !z.UtwierdzonaMan && !z.ZamknietaRuchowo &&
           !z.ZablokowanaZaleznoscia;
  }

  // The search from signal d with the chain so far and the via points matched. Depth first over the
  // route tables, as a recursion would go, but on a stack of its own: a long line of routes must not
  // exhaust the thread's stack. Each level keeps only the names it puts in front of the chain below it.
  void ZnajdzLancuchPrzebiegow(int32_t d, std::string lancuch, int32_t licznik) {
    if (lancuch.empty()) lancuch = KluczNazwy(n_, n_.Sygnaly[d].Nazwa);
    struct TKrok {
      int32_t d;
      std::string slowa;  // this level's names, in front of the chain of the level below
      int32_t licznik;
      size_t wpis;  // the next entry of d's table to try
    };
    std::vector<TKrok> stos;
    stos.push_back({d, std::move(lancuch), licznik, 0});
    while (!stos.empty() && !znaleziony_) {
      TKrok& k = stos.back();
      const std::vector<TPozycjaPrzebiegu>& tabela = n_.Sygnaly[k.d].Przebiegi;
      if (k.wpis == tabela.size()) {
        stos.pop_back();
        continue;
      }
      const TPozycjaPrzebiegu& p = tabela[k.wpis++];
      if (!Przejezdny(p, k.d)) continue;
      const int32_t s = p.SygnalStartowy;

      // the start's name, then at most one via switch of this route
      std::string slowa = KluczNazwy(n_, n_.Sygnaly[s].Nazwa);
      int32_t licz = k.licznik;
      for (int32_t z : przezZwrotnice_) {
        if (std::find(p.Zwrotnice.begin(), p.Zwrotnice.end(), z) != p.Zwrotnice.end()) {
          slowa += " " + KluczNazwy(n_, n_.ZwrotniceWk[z].Nazwa);
          ++licz;
          break;
        }
      }

      if (s == start_) {
        if (licz == punktow_) {
          wynik_ = slowa;
          for (auto it = stos.rbegin(); it != stos.rend(); ++it) wynik_ += " " + it->slowa;
          znaleziony_ = true;
        }
        continue;  // a start reached with too few via points is not expanded
      }
      if (n_.Sygnaly[s].GlebokoscLancucha < licz) {
        n_.Sygnaly[s].GlebokoscLancucha = licz;
        const bool przez = std::find(przezSygnaly_.begin(), przezSygnaly_.end(), s) != przezSygnaly_.end();
        const int32_t dalej = licz + (przez ? 1 : 0);
        // More via points than were asked for can never make the count equal again. Without this cut
        // a cycle of routes through a via signal would raise the count on every lap and never end.
        if (dalej <= punktow_)
          stos.push_back({s, std::move(slowa), dalej, 0});  // k is not used after this
        else
          Zajmij(s);
      }
    }
  }

  // Whether the search may use the route into signal d: of the kind, from a station signal, over free
  // elements.
  bool Przejezdny(const TPozycjaPrzebiegu& p, int32_t d) const {
    if (p.Rodzaj != rodzaj_) return false;
    const int32_t s = p.SygnalStartowy;
    if (n_.Sygnaly[s].Typ == 2 || n_.Sygnaly[s].Typ == 3) return false;  // line-block signals take no part
    const bool ostatniManewrowy = rodzaj_ == RodzajManewrowy && d == koniec_;
    for (int32_t o : p.Odcinki)
      if (!OdcinekWolny(o, ostatniManewrowy)) return false;
    for (int32_t z : p.Zwrotnice)
      if (!ZwrotnicaWolna(z)) return false;
    return true;
  }

  // A branch over the count is not searched, but it still leaves its mark: searched, it would have
  // raised the best count of every signal it reaches above the number of via points, so that no later
  // branch could expand them again. Those signals are marked so at once, each once, which keeps the
  // results of every search that ends and lets a cycle of routes end too.
  void Zajmij(int32_t s) {
    std::vector<int32_t> stos{s};
    while (!stos.empty()) {
      const int32_t d = stos.back();
      stos.pop_back();
      for (const TPozycjaPrzebiegu& p : n_.Sygnaly[d].Przebiegi) {
        if (!Przejezdny(p, d)) continue;
        const int32_t t = p.SygnalStartowy;
        if (t == start_ || n_.Sygnaly[t].GlebokoscLancucha == Zajety) continue;
        n_.Sygnaly[t].GlebokoscLancucha = Zajety;
        stos.push_back(t);
      }
    }
  }

  static constexpr int32_t Zajety = INT32_MAX;  // a best count no branch can beat

  Nastawnia& n_;
  const uint8_t rodzaj_;
  const int32_t start_, koniec_;
  const std::vector<int32_t> przezSygnaly_, przezZwrotnice_;
  const int32_t punktow_;
  bool znaleziony_ = false;
  std::string wynik_;
};

// The index of the element whose name has the key, the last one of that key; -1 when none.
template <class V>
int32_t ZnajdzPoKluczu(const Nastawnia& n, const V& tablica, const std::string& klucz) {
  int32_t wynik = -1;
  for (size_t i = 0; i < tablica.size(); ++i)
    if (KluczNazwy(n, tablica[i].Nazwa) == klucz) wynik = int32_t(i);
  return wynik;
}

}  // namespace

void ZbudujTabelePrzebiegow(Nastawnia& n, int32_t sygnal, uint8_t rodzaj) {
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);
  TMartwePary martwe(n.IndeksToru.LiczbaWejsc());
  TSzukaniePrzebiegow(n, martwe).Szukaj(sygnal, rodzaj);
}

void ZbudujWszystkieTabelePrzebiegow(Nastawnia& n) {
  if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);
  TMartwePary martwe(n.IndeksToru.LiczbaWejsc());
  TSzukaniePrzebiegow szukanie(n, martwe);
  bool dalej = true;
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    n.Sygnaly[i].Przebiegi.clear();
    // once the bound of all tables is reached the rest stay empty
    if (dalej && n.Sygnaly[i].KoniecPoc) dalej = szukanie.Szukaj(int32_t(i), RodzajPociagowy);
    if (dalej && n.Sygnaly[i].KoniecMan) dalej = szukanie.Szukaj(int32_t(i), RodzajManewrowy);
  }
}

void ZnajdzPrzebiegPrzezPunkty(Nastawnia& n, std::string& tekst, uint8_t rodzaj) {
  const std::vector<std::string> slowa = PodzielNaSlowa(tekst);
  int32_t start = -1, koniec = -1;
  std::vector<int32_t> przezSygnaly, przezZwrotnice;
  for (size_t i = 0; i < slowa.size(); ++i) {
    const std::string klucz = KluczNazwy(n, slowa[i]);
    const int32_t s = ZnajdzPoKluczu(n, n.Sygnaly, klucz);
    if (s >= 0) {  // a word naming both a signal and a switch counts as the signal
      if (i == 0)
        start = s;
      else if (i + 1 == slowa.size())
        koniec = s;
      else
        przezSygnaly.push_back(s);
      continue;
    }
    const int32_t z = ZnajdzPoKluczu(n, n.ZwrotniceWk, klucz);
    if (z >= 0) przezZwrotnice.push_back(z);
  }
  if (start < 0 || koniec < 0) return;
  if (przezSygnaly.size() + przezZwrotnice.size() + 2 != slowa.size()) return;
  TSzukanieLancucha(n, rodzaj, start, koniec, std::move(przezSygnaly), std::move(przezZwrotnice)).Szukaj(tekst);
}
