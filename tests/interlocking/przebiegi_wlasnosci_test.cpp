// A property of the whole route engine: whatever the operator and the field do, no two conflicting
// routes are ever locked. Random sequences of route commands, cancellations, switch throws, occupancy
// reports, releases and steps run on the example stations and on a generated station full of opposing
// routes; after every action no element is train-locked by two routes, no locked switch lies against
// its route, and no two cleared train routes share a section.
//
// The run is seeded and prints its seed on failure. KVX_SEED repeats a run; KVX_PROPERTY_RUNS makes it
// longer (runs per station; a few by default so that CI stays quick).
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "interlocking/przebiegi.h"
#include "interlocking/tabele_przebiegow.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "panel/rysowanie_pulpitu.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace stacja;

namespace {

// k stations in a row, each with two tracks between its two switches, joined by single line sections:
// every station track and every line section can be entered from both ends at once.
void StacjeWRzedzie(Nastawnia& n, int k) {
  const Rola oba{true, true, true, true}, koniec{false, false, true, true};
  for (int i = 0; i < k; ++i) {
    const int x = 24 * i;
    const std::string s = std::to_string(i);
    auto o = [&](const std::string& it, K s1, K p1, K p2, K s2) {
      Odcinek(n, it + "_" + s, {s1.x + x, s1.y}, {p1.x + x, p1.y}, {p2.x + x, p2.y}, {s2.x + x, s2.y});
    };
    if (i == 0) {
      o("0a", {-4, 0}, {-3, 0}, {-1, 0}, {0, 0});
      Sygnal(n, "L", {-3, 0}, {-4, 0}, {-5, 0}, koniec);
    }
    o("1a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    o("1", {4, 0}, {5, 0}, {6, 0}, {7, 0});
    o("1", {7, 0}, {8, 0}, {10, 0}, {11, 0});
    o("1", {11, 0}, {12, 0}, {13, 0}, {14, 0});
    o("2", {4, 0}, {5, 1}, {6, 1}, {7, 1});
    o("2", {7, 1}, {8, 1}, {10, 1}, {11, 1});
    o("2", {11, 1}, {12, 1}, {13, 1}, {14, 0});
    o("2a", {14, 0}, {15, 0}, {17, 0}, {18, 0});
    // the line to the next station ends at its entry signal, three cells on
    o("3a", {18, 0}, {19, 0}, {23, 0}, {24, 0});
    Zwrotnica(n, "Z1_" + s, "z1_" + s, {4 + x, 0}, {3 + x, 0}, {5 + x, 0}, {5 + x, 1});
    Zwrotnica(n, "Z2_" + s, "z2_" + s, {14 + x, 0}, {15 + x, 0}, {13 + x, 0}, {13 + x, 1});
    Sygnal(n, "A" + s, {-1 + x, 0}, {x, 0}, {1 + x, 0}, i == 0 ? Rola{true, true, false, false} : oba);
    Sygnal(n, "W1_" + s, {8 + x, 0}, {7 + x, 0}, {6 + x, 0});
    Sygnal(n, "E1_" + s, {10 + x, 0}, {11 + x, 0}, {12 + x, 0});
    Sygnal(n, "W2_" + s, {8 + x, 1}, {7 + x, 1}, {6 + x, 1});
    Sygnal(n, "E2_" + s, {10 + x, 1}, {11 + x, 1}, {12 + x, 1});
    Sygnal(n, "B" + s, {19 + x, 0}, {18 + x, 0}, {17 + x, 0}, i + 1 == k ? Rola{true, true, false, false} : oba);
    if (i + 1 == k) Sygnal(n, "P", {23 + x, 0}, {24 + x, 0}, {25 + x, 0}, koniec);
  }
}

// A route the run has set, and what it asked for.
struct TTrasa {
  int32_t Start = -1, Koniec = -1;
  bool Pociag = false;
  std::vector<std::pair<int32_t, bool>> Zwrotnice;  // switch, plus
  std::set<int32_t> Odcinki;                         // sections it locked
  enum { Nastawiana, Utwierdzona, Koniec_ } Stan = Nastawiana;
};

class TPrzebiegLosowy {
 public:
  TPrzebiegLosowy(Nastawnia& n, uint32_t ziarno) : n_(n), los_(ziarno) {
    if (!n.IndeksToru.Zbudowany()) n.IndeksToru.Zbuduj(n);
    ZbudujWszystkieTabelePrzebiegow(n);
    for (size_t i = 0; i < n.Sygnaly.size(); ++i)
      for (const TPozycjaPrzebiegu& p : n.Sygnaly[i].Przebiegi) wpisy_.push_back({int32_t(i), &p});
    n.BrakTransmisji = 0;
  }

  bool MaPrzebiegi() const { return !wpisy_.empty(); }

  void Krok() {
    switch (Losuj(11)) {
      case 10: Stoj(); break;
      case 0: case 1: case 2: Nastaw(); break;
      case 3: Anuluj(); break;
      case 4: Przestaw(); break;
      case 5: case 6: Zajetosc(); break;
      case 7: case 8: Takt(); break;
      case 9: Zwolnienie(); break;
    }
    if (!NastawianiePrzebiegu(n_)) CzyscZnacznikiPrzebiegow(n_);  // the painter's clean-up
    if (n_.ZmianaStanu) PrzeliczUtwierdzenia(n_);
    Sprawdz();
  }

 private:
  int Losuj(int m) { return std::uniform_int_distribution<int>(0, m - 1)(los_); }

  void Nastaw() {
    const auto& [koniec, p] = wpisy_[size_t(Losuj(int(wpisy_.size())))];
    const size_t przed = n_.ZwrotniceDoPrzestawienia.size();
    const bool pociag = p->Rodzaj == RodzajPociagowy;
    if (!stacja::Nastaw(n_, p->SygnalStartowy, koniec, pociag)) return;
    TTrasa t;
    t.Start = p->SygnalStartowy, t.Koniec = koniec, t.Pociag = pociag;
    for (size_t i = przed; i < n_.ZwrotniceDoPrzestawienia.size(); ++i) {
      const std::string& z = n_.ZwrotniceDoPrzestawienia[i];
      for (size_t j = 0; j < n_.ZwrotniceWk.size(); ++j)
        if (n_.ZwrotniceWk[j].Nazwa + z.back() == z) t.Zwrotnice.push_back({int32_t(j), z.back() == '+'});
    }
    trasy_.push_back(t);
  }

  // "anuluj": the route being set is given up, its queued positions dropped
  void Anuluj() {
    std::vector<TTrasa*> t;
    for (TTrasa& r : trasy_)
      if (r.Stan == TTrasa::Nastawiana) t.push_back(&r);
    if (t.empty()) return;
    TTrasa& r = *t[size_t(Losuj(int(t.size())))];
    n_.Sygnaly[size_t(r.Start)].NastawianiePoc = n_.Sygnaly[size_t(r.Start)].NastawianieMan = 0;
    n_.Sygnaly[size_t(r.Koniec)].NastawianieKoniec = 0;
    n_.ZwrotniceDoPrzestawienia.clear();
    r.Stan = TTrasa::Koniec_;
  }

  // the operator throws a switch, if the interlocking lets it
  void Przestaw() {
    if (n_.ZwrotniceWk.empty()) return;
    TZwWk& z = n_.ZwrotniceWk[size_t(Losuj(int(n_.ZwrotniceWk.size())))];
    const bool plus = !z.LezyPlus;
    const int32_t i = int32_t(&z - n_.ZwrotniceWk.data());
    if (!z.NumerPociagu.empty() || !SprawdzPrzestawienieZwrotnicy(n_, i, plus, !plus, false)) return;
    z.LezyPlus = plus, z.LezyMinus = !plus;
  }

  // the step's re-check of a cleared train route fails on an occupied element: its signal goes to stop
  void Zatrzymaj(const TTrasa& r) {
    if (r.Pociag) n_.Sygnaly[size_t(r.Start)].WolnaDrogaPoc = 0;
  }

  // a section is occupied or freed; a train running in stops the timed release and drops the signal it
  // passed; leaving an element releases it behind the train once the circuit before it is released
  void Zajetosc() {
    if (Losuj(4) == 0 && !n_.ZwrotniceWk.empty()) {
      const int32_t i = Losuj(int(n_.ZwrotniceWk.size()));
      TZwWk& z = n_.ZwrotniceWk[size_t(i)];
      if (z.NumerPociagu.empty() && Losuj(5) != 0) return;
      if (z.NumerPociagu.empty()) {
        z.NumerPociagu = "????";
        for (const TTrasa& r : trasy_)
          for (const auto& [j, plus] : r.Zwrotnice)
            if (j == i && r.Stan == TTrasa::Utwierdzona) Zatrzymaj(r);
        if (z.CzasZwolnienia > 0) {
          z.CzasZwolnienia = 0;
          for (int32_t r : {StartZwrotnicyWspolna, StartZwrotnicyPlus, StartZwrotnicyMinus})
            ObsluzUtwierdzenie(n_, i, 0, false, false, false, true, false, false, r, false);
        }
      } else {
        z.NumerPociagu.clear();
        if ((z.UtwierdzonaPoc || z.UtwierdzonaMan) && SprawdzPareElementow(n_, z.PowiazaneElementy)) {
          z.UtwierdzonaPoc = z.UtwierdzonaMan = z.UlozonaDoPrzebiegu = 0;
          WyczyscPareElementow(z.PowiazaneElementy);
          n_.ZmianaStanu = 1;
        }
      }
      return;
    }
    const int32_t i = Losuj(int(n_.Odcinki.size()));
    TOdcinek& o = n_.Odcinki[size_t(i)];
    // most of the station stays free, or hardly a route could be set
    if (o.NumerPociagu.empty() && Losuj(5) != 0) return;
    if (o.NumerPociagu.empty()) {
      o.NumerPociagu = "????";
      for (TSygn& s : n_.Sygnaly)
        if (s.OdcinekZaStartem == i) s.WolnaDrogaPoc = s.WolnaDrogaMan = 0;
      for (const TTrasa& r : trasy_)
        if (r.Stan == TTrasa::Utwierdzona && r.Pociag && r.Odcinki.count(i)) Zatrzymaj(r);
      if (o.CzasZwolnienia > 0) {
        o.CzasZwolnienia = 0;
        ObsluzUtwierdzenie(n_, i, 0, false, false, false, true, false, false, StartOdcinkaKoniec1, false);
        ObsluzUtwierdzenie(n_, i, 0, false, false, false, true, false, false, StartOdcinkaKoniec2, false);
      }
    } else {
      o.NumerPociagu.clear();
      if ((o.UtwierdzonyPoc || o.UtwierdzonyMan) && SprawdzPareElementow(n_, o.PowiazaneElementy)) {
        o.UtwierdzonyPoc = o.UtwierdzonyMan = o.Zarezerwowany = 0;
        WyczyscPareElementow(o.PowiazaneElementy);
        n_.ZmianaStanu = 1;
      }
    }
  }

  // the step: queued switches move where the interlocking lets them, routes whose switches lie are
  // re-checked and locked
  void Takt() {
    for (const std::string& p : n_.ZwrotniceDoPrzestawienia) {
      const bool plus = p.back() == '+';
      for (size_t j = 0; j < n_.ZwrotniceWk.size(); ++j) {
        TZwWk& z = n_.ZwrotniceWk[j];
        if (z.Nazwa + p.back() != p) continue;
        if ((plus ? z.LezyPlus : z.LezyMinus) ||
            (z.NumerPociagu.empty() && SprawdzPrzestawienieZwrotnicy(n_, int32_t(j), plus, !plus, false))) {
          z.LezyPlus = plus, z.LezyMinus = !plus;
          z.UlozonaDoPrzebiegu = 1;
        }
      }
    }
    n_.ZwrotniceDoPrzestawienia.clear();
    for (TTrasa& r : trasy_) {
      if (r.Stan != TTrasa::Nastawiana) continue;
      const TSygn& s = n_.Sygnaly[size_t(r.Start)];
      if (!(r.Pociag ? s.NastawianiePoc : s.NastawianieMan)) {
        r.Stan = TTrasa::Koniec_;
        continue;
      }
      Utwierdz(r);
    }
  }

  void Utwierdz(TTrasa& r) {
    struct TPrzed {
      uint8_t poc, man;
      int32_t sygnal;
    };
    std::vector<TPrzed> przed;
    for (const TOdcinek& o : n_.Odcinki) przed.push_back({o.UtwierdzonyPoc, o.UtwierdzonyMan, o.SygnalUtwierdzenia});
    std::vector<std::pair<uint8_t, uint8_t>> przedZ;
    for (const TZwWk& z : n_.ZwrotniceWk) przedZ.push_back({z.UtwierdzonaPoc, z.UtwierdzonaMan});
    if (!stacja::Utwierdz(n_, r.Start, r.Koniec)) return;
    r.Stan = TTrasa::Utwierdzona;
    for (TTrasa& s : trasy_)  // an earlier route from this start is over
      if (&s != &r && s.Start == r.Start && s.Stan == TTrasa::Utwierdzona) s.Stan = TTrasa::Koniec_;
    const std::string nazwa = n_.Sygnaly[size_t(r.Start)].Nazwa + " " + n_.Sygnaly[size_t(r.Koniec)].Nazwa;
    for (size_t i = 0; i < n_.Odcinki.size(); ++i) {
      const TOdcinek& o = n_.Odcinki[i];
      if (o.SygnalUtwierdzenia != r.Start || !(o.UtwierdzonyPoc || o.UtwierdzonyMan)) continue;
      const TPrzed& p = przed[i];
      // what an earlier route from this start left locked behind a train is not this route's
      if (!((p.poc || p.man) && p.sygnal == r.Start)) r.Odcinki.insert(int32_t(i));
      const bool innego = (p.poc || p.man) && p.sygnal != r.Start;
      EXPECT_FALSE(innego && (p.poc || r.Pociag))
          << "section " << i << " (" << o.NazwaIT << ") locked by " << p.sygnal << " and again by the route " << nazwa;
    }
    for (const auto& [z, plus] : r.Zwrotnice) {
      const TZwWk& w = n_.ZwrotniceWk[size_t(z)];
      const auto it = wlasciciel_.find(z);
      const bool innego = it != wlasciciel_.end() && it->second != &r && (przedZ[size_t(z)].first || przedZ[size_t(z)].second);
      EXPECT_FALSE(innego && (przedZ[size_t(z)].first || r.Pociag))
          << "switch " << w.Nazwa << " locked for two routes, the second " << nazwa;
      EXPECT_EQ(bool(w.LezyPlus), plus) << "switch " << w.Nazwa << " locked against the route " << nazwa;
      if (!innego || r.Pociag) wlasciciel_[z] = &r;
    }
  }

  // "stop": the operator puts a cleared signal to stop; its route stays locked
  void Stoj() {
    std::vector<int32_t> s;
    for (size_t i = 0; i < n_.Sygnaly.size(); ++i)
      if (n_.Sygnaly[i].WolnaDrogaPoc || n_.Sygnaly[i].WolnaDrogaMan) s.push_back(int32_t(i));
    if (s.empty()) return;
    TSygn& g = n_.Sygnaly[size_t(s[size_t(Losuj(int(s.size())))])];
    g.WolnaDrogaPoc = g.WolnaDrogaMan = 0;
  }

  // "zcz" on a cleared route, or a running countdown expiring
  void Zwolnienie() {
    if (Losuj(2) == 0) {
      std::vector<int32_t> s;
      for (size_t i = 0; i < n_.Sygnaly.size(); ++i)
        if (SygnalMaZaleznoscStartowa(n_, int32_t(i))) s.push_back(int32_t(i));
      if (s.empty()) return;
      const int32_t i = s[size_t(Losuj(int(s.size())))];
      n_.Sygnaly[size_t(i)].WolnaDrogaPoc = n_.Sygnaly[size_t(i)].WolnaDrogaMan = 0;
      ObsluzUtwierdzenie(n_, i, KierunekZa, false, false, true, false, false, false, StartOdSygnalu, false);
      return;
    }
    for (TOdcinek& o : n_.Odcinki)
      if (o.CzasZwolnienia > 0) {
        o.CzasZwolnienia = 0, o.UtwierdzonyPoc = o.UtwierdzonyMan = o.Zarezerwowany = 0;
        WyczyscPareElementow(o.PowiazaneElementy);
        n_.ZmianaStanu = 1;
      }
    for (TZwWk& z : n_.ZwrotniceWk)
      if (z.CzasZwolnienia > 0) {
        z.CzasZwolnienia = 0, z.UtwierdzonaPoc = z.UtwierdzonaMan = z.UlozonaDoPrzebiegu = 0;
        WyczyscPareElementow(z.PowiazaneElementy);
        n_.ZmianaStanu = 1;
      }
  }

  void Sprawdz() {
    for (auto it = wlasciciel_.begin(); it != wlasciciel_.end();) {
      const TZwWk& z = n_.ZwrotniceWk[size_t(it->first)];
      if (!z.UtwierdzonaPoc && !z.UtwierdzonaMan) {
        it = wlasciciel_.erase(it);
        continue;
      }
      for (const auto& [j, plus] : it->second->Zwrotnice) {
        if (j == it->first) {
          EXPECT_EQ(bool(z.LezyPlus), plus) << "locked switch " << z.Nazwa << " moved";
        }
      }
      ++it;
    }
    // two cleared train routes share no section still locked
    std::vector<const TTrasa*> wolne;
    for (const TTrasa& r : trasy_)
      if (r.Stan == TTrasa::Utwierdzona && r.Pociag && n_.Sygnaly[size_t(r.Start)].WolnaDrogaPoc) wolne.push_back(&r);
    for (size_t a = 0; a < wolne.size(); ++a)
      for (size_t b = a + 1; b < wolne.size(); ++b)
        for (int32_t i : wolne[a]->Odcinki)
          if (n_.Odcinki[size_t(i)].UtwierdzonyPoc && wolne[b]->Odcinki.count(i) && wolne[a]->Start != wolne[b]->Start)
            ADD_FAILURE() << "cleared routes from " << n_.Sygnaly[size_t(wolne[a]->Start)].Nazwa << " and "
                          << n_.Sygnaly[size_t(wolne[b]->Start)].Nazwa << " share section " << i;
  }

  Nastawnia& n_;
  std::mt19937 los_;
  std::vector<std::pair<int32_t, const TPozycjaPrzebiegu*>> wpisy_;
  std::deque<TTrasa> trasy_;  // only appended to: the owners below point into it
  std::map<int32_t, const TTrasa*> wlasciciel_;
};

int Liczba(const char* zmienna, int domyslna) {
  const char* v = std::getenv(zmienna);
  return v && *v ? std::atoi(v) : domyslna;
}

void Przebiegaj(const char* opis, void (*zbuduj)(Nastawnia&)) {
  const char* z = std::getenv("KVX_SEED");
  const uint32_t ziarno0 = z && *z ? uint32_t(std::strtoul(z, nullptr, 10)) : std::random_device{}();
  const int przebiegow = Liczba("KVX_PROPERTY_RUNS", 12);
  for (int k = 0; k < przebiegow; ++k) {
    const uint32_t ziarno = ziarno0 + uint32_t(k);
    SCOPED_TRACE(std::string(opis) + ", seed " + std::to_string(ziarno) + " (KVX_SEED=" + std::to_string(ziarno) + ")");
    Nastawnia n;
    zbuduj(n);
    TPrzebiegLosowy p(n, ziarno);
    ASSERT_TRUE(p.MaPrzebiegi());
    for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) p.Krok();
    if (::testing::Test::HasFailure()) {
      std::fprintf(stderr, "%s: failed with seed %u\n", opis, ziarno);
      return;
    }
  }
}

TEST(PrzebiegiWlasnosci, NoTwoConflictingRoutesLockOnTheSmallStation) {
  Przebiegaj("small station", [](Nastawnia& n) { TStacjaPrzebiegow s(n); });
}

TEST(PrzebiegiWlasnosci, NoTwoConflictingRoutesLockOnALineWorkedFromBothEnds) {
  Przebiegaj("line worked from both ends", TorDwustronny);
}

TEST(PrzebiegiWlasnosci, NoTwoConflictingRoutesLockOnStationsInARow) {
  Przebiegaj("stations in a row", [](Nastawnia& n) { StacjeWRzedzie(n, 4); });
}

TEST(PrzebiegiWlasnosci, NoTwoConflictingRoutesLockOnTheExampleStations) {
  Przebiegaj("kolejowo", [](Nastawnia& n) { WczytajPulpit(n, std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx"); });
  Przebiegaj("galeria_sygnalow",
             [](Nastawnia& n) { WczytajPulpit(n, std::string(KVX_SOURCE_DIR) + "/examples/galeria_sygnalow.kvx"); });
}

}  // namespace
