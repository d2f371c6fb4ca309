// Route setting on large stations: setting and locking the longest train route of the example
// station, and recomputing the dependency locks after one state change, on the example station and on
// ten copies of it side by side. The route is the same on both, so equal times mean the work grows
// with the route, not with the station. Arguments: copies of the example station.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/generator_stacji.h"
#include "interlocking/przebiegi.h"
#include "interlocking/skrzyzowania.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

using Zegar = std::chrono::steady_clock;

double Mikrosekundy(Zegar::time_point a, Zegar::time_point b) {
  return std::chrono::duration<double, std::micro>(b - a).count();
}

double Mediana(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

std::unique_ptr<Nastawnia> Zaladuj(int32_t kopie) {
  std::ifstream plik(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx", std::ios::binary);
  std::stringstream wzorzec;
  wzorzec << plik.rdbuf();
  auto n = std::make_unique<Nastawnia>();
  WczytajPulpitZTekstu(*n, GenerujStacje(wzorzec.str(), kopie));
  n->BrakTransmisji = 0;
  // the field has answered: every track is free
  for (TOdcinek& o : n->Odcinki) o.NumerPociagu.clear();
  for (TZwWk& z : n->ZwrotniceWk) z.NumerPociagu.clear();
  // and the crossings the route depends on are closed
  for (TPrzejazd& p : n->Przejazdy) p.Zamkniety = 1, p.Otwarty = 0;
  return n;
}

// A train route of the table.
struct TTrasa {
  int32_t Start = -1, Koniec = -1;
  const TPozycjaPrzebiegu* Wpis = nullptr;
};

// The field answers: the queued switches lie as asked and are marked in position for the route.
void PrzestawZwrotnice(Nastawnia& n) {
  for (const std::string& p : n.ZwrotniceDoPrzestawienia)
    for (TZwWk& z : n.ZwrotniceWk)
      if (z.Nazwa.size() + 1 == p.size() && p.compare(0, z.Nazwa.size(), z.Nazwa) == 0) {
        z.LezyPlus = p.back() == '+', z.LezyMinus = p.back() == '-';
        z.UlozonaDoPrzebiegu = 1;
      }
  n.ZwrotniceDoPrzestawienia.clear();
}

// Undoes the route, outside the measured time.
void Zwolnij(Nastawnia& n, const TTrasa& t) {
  for (int32_t i : t.Wpis->Odcinki) {
    TOdcinek& o = n.Odcinki[size_t(i)];
    o.UtwierdzonyPoc = o.UtwierdzonyMan = o.Zarezerwowany = 0;
    o.SygnalPrzebiegu = o.SygnalUtwierdzenia = -1;
    o.PowiazaneElementy = {-1, -1, -1, -1};
  }
  for (int32_t i : t.Wpis->Zwrotnice) {
    TZwWk& z = n.ZwrotniceWk[size_t(i)];
    z.UtwierdzonaPoc = z.UtwierdzonaMan = z.UlozonaDoPrzebiegu = 0;
    z.ZnacznikPlus = z.ZnacznikMinus = z.ZnacznikPrzebiegu = 0;
    z.PowiazaneElementy = {-1, -1, -1, -1};
  }
  for (TSygn* s : {&n.Sygnaly[size_t(t.Start)], &n.Sygnaly[size_t(t.Koniec)]}) {
    s->NastawianiePoc = s->NastawianieKoniec = s->WolnaDrogaPoc = 0;
    s->ZaleznoscZWTO = s->Zaleznosc50 = s->Zaleznosc100 = 0;
  }
  n.ZwrotniceDoPrzestawienia.clear();
  PrzeliczUtwierdzenia(n);
}

bool NastawIZablokuj(Nastawnia& n, const TTrasa& t) {
  n.Sygnaly[size_t(t.Start)].WybranyStartPoc = 1;
  n.Sygnaly[size_t(t.Koniec)].WybranyKoniec = 1;
  if (!NastawPrzebieg(n, "", false, true, false)) return false;
  PrzestawZwrotnice(n);
  int32_t v = 0, vn = 0, nast = -1;
  bool lewy = false, wolno = false;
  if (!SprawdzWarunkiPrzebiegu(n, n.Sygnaly[size_t(t.Start)].Nazwa, n.Sygnaly[size_t(t.Koniec)].Nazwa, true, false,
                               false, false, v, vn, lewy, wolno, nast))
    return false;
  ObsluzUtwierdzenie(n, t.Start, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, false);
  return true;
}

// The train route with the most sections that can be set and locked on the free station (routes out
// onto a line-block line end at the line's first signal when locked, so not every table entry can).
TTrasa NajdluzszaTrasa(Nastawnia& n) {
  std::vector<TTrasa> trasy;
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    for (const TPozycjaPrzebiegu& p : n.Sygnaly[i].Przebiegi)
      if (p.Rodzaj == RodzajPociagowy) trasy.push_back({p.SygnalStartowy, int32_t(i), &p});
  std::stable_sort(trasy.begin(), trasy.end(),
                   [](const TTrasa& a, const TTrasa& b) { return a.Wpis->Odcinki.size() > b.Wpis->Odcinki.size(); });
  for (const TTrasa& t : trasy) {
    const bool ok = NastawIZablokuj(n, t);
    Zwolnij(n, t);
    if (ok) return t;
  }
  return {};
}

// Setting the route (path flood, forward walk, checks, reservation), then the re-check and the lock
// once the switches lie.
void NastawIUtwierdz(benchmark::State& stan) {
  auto n = Zaladuj(int32_t(stan.range(0)));
  const TTrasa t = NajdluzszaTrasa(*n);
  if (!t.Wpis) {
    stan.SkipWithError("no train route");
    return;
  }
  const std::string start = n->Sygnaly[size_t(t.Start)].Nazwa, koniec = n->Sygnaly[size_t(t.Koniec)].Nazwa;
  std::vector<double> nastawianie, utwierdzanie;
  for (auto _ : stan) {
    const auto a = Zegar::now();
    n->Sygnaly[size_t(t.Start)].WybranyStartPoc = 1;
    n->Sygnaly[size_t(t.Koniec)].WybranyKoniec = 1;
    const bool nastawiony = NastawPrzebieg(*n, "", false, true, false);
    const auto b = Zegar::now();
    PrzestawZwrotnice(*n);
    const auto c = Zegar::now();
    int32_t v = 0, vn = 0, nast = -1;
    bool lewy = false, wolno = false;
    const bool warunki = SprawdzWarunkiPrzebiegu(*n, start, koniec, true, false, false, false, v, vn, lewy, wolno, nast);
    ObsluzUtwierdzenie(*n, t.Start, KierunekZa, true, false, false, false, false, false, StartOdSygnalu, false);
    const auto d = Zegar::now();
    if (!nastawiony || !warunki) {
      stan.SkipWithError("the route could not be set");
      return;
    }
    nastawianie.push_back(Mikrosekundy(a, b));
    utwierdzanie.push_back(Mikrosekundy(c, d));
    Zwolnij(*n, t);
  }
  stan.counters["odcinkow_przebiegu"] = double(t.Wpis->Odcinki.size());
  stan.counters["odcinkow_stacji"] = double(n->Odcinki.size());
  stan.counters["nastawianie_us"] = Mediana(nastawianie);
  stan.counters["utwierdzanie_us"] = Mediana(utwierdzanie);
}

// The step's recomputation after one occupancy report, with the route locked.
void PrzeliczPoZmianie(benchmark::State& stan) {
  auto n = Zaladuj(int32_t(stan.range(0)));
  const TTrasa t = NajdluzszaTrasa(*n);
  if (!t.Wpis) {
    stan.SkipWithError("no train route");
    return;
  }
  NastawIZablokuj(*n, t);
  TOdcinek& o = n->Odcinki[size_t(t.Wpis->Odcinki.front())];
  for (auto _ : stan) {
    o.NumerPociagu = o.NumerPociagu.empty() ? "????" : "";
    n->ZmianaStanu = 1;
    PrzeliczUtwierdzenia(*n);
  }
  stan.counters["odcinkow_stacji"] = double(n->Odcinki.size());
}

// A plain line of `dlugosc` sections from a start signal to an end signal, laid beside the ten copies
// of the example station: the time should grow with the line, the station being the same.
void DlugaTrasa(benchmark::State& stan) {
  auto n = Zaladuj(10);
  const int32_t dlugosc = int32_t(stan.range(0)), y = 10000;
  TTrasa t;
  TSygn x;
  x.Nazwa = "X_linii", x.PrzedX = -1, x.PrzedY = y, x.PozycjaX = 0, x.PozycjaY = y, x.ZaX = 1, x.ZaY = y;
  x.StartPoc = x.StartMan = 1;
  t.Start = int32_t(n->Sygnaly.size());
  n->Sygnaly.push_back(x);
  for (int32_t i = 0; i < dlugosc; ++i) {
    TOdcinek o;
    o.NazwaIT = "L" + std::to_string(i);
    o.S1X = 2 * i, o.P1X = 2 * i + 1, o.P2X = 2 * i + 2, o.S2X = 2 * i + 3;
    o.S1Y = o.P1Y = o.P2Y = o.S2Y = y;
    o.Vmax12 = o.Vmax21 = 120;
    o.NumerPociagu.clear();
    n->Odcinki.push_back(o);
  }
  TSygn p;
  p.Nazwa = "P_linii", p.PrzedX = 2 * dlugosc, p.PozycjaX = 2 * dlugosc + 1, p.ZaX = 2 * dlugosc + 2;
  p.PrzedY = p.PozycjaY = p.ZaY = y;
  p.KoniecPoc = p.KoniecMan = 1;
  t.Koniec = int32_t(n->Sygnaly.size());
  n->Sygnaly.push_back(p);
  n->IndeksToru.Zbuduj(*n);
  ZbudujGeometrieSkrzyzowan(*n);
  TPozycjaPrzebiegu wpis;
  for (int32_t i = 0; i < dlugosc; ++i) wpis.Odcinki.push_back(int32_t(n->Odcinki.size()) - dlugosc + i);
  t.Wpis = &wpis;
  std::vector<double> czasy;
  for (auto _ : stan) {
    const auto a = Zegar::now();
    const bool ok = NastawIZablokuj(*n, t);
    const auto b = Zegar::now();
    if (!ok) {
      stan.SkipWithError("the line route could not be set");
      return;
    }
    czasy.push_back(Mikrosekundy(a, b));
    Zwolnij(*n, t);
  }
  stan.counters["odcinkow_przebiegu"] = double(dlugosc);
  stan.counters["odcinkow_stacji"] = double(n->Odcinki.size());
  stan.counters["nastawianie_i_utwierdzanie_us"] = Mediana(czasy);
}

}  // namespace

BENCHMARK(DlugaTrasa)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(NastawIUtwierdz)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(PrzeliczPoZmianie)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
