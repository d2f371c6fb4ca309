// The whole load of a large station (reading, linking, route tables, track circuits) against plain
// tokenising of the same text, and each part of the work after reading. Arguments: number of sections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/stacja_syntetyczna.h"
#include "interlocking/skrzyzowania.h"
#include "interlocking/tabele_przebiegow.h"
#include "model/laczenie.h"
#include "model/nastawnia.h"
#include "model/obwody_torowe.h"
#include "model/wczytywanie.h"

namespace {

// Both measured in turn on the same text, so that a machine busy with other work slows both alike: the
// counter "stosunek" is the whole load over tokenising (the target is at most 5), "laczenie_ms" the part
// of the load after the lines are read.
void CaleWczytanie(benchmark::State& stan) {
  using Zegar = std::chrono::steady_clock;
  const std::string& tekst = Stacja(static_cast<int32_t>(stan.range(0)));
  std::vector<std::string_view> linie, tokeny;
  std::vector<double> tokenizacja, wczytywanie, laczenie;
  bool alarmy = false;
  for (auto _ : stan) {
    auto n = std::make_unique<Nastawnia>();
    tokenizacja.push_back(CzasTokenizacji(tekst, linie, tokeny));
    const auto poczatek = Zegar::now();
    WczytajLiniePulpitu(*n, tekst);
    const auto poLiniach = Zegar::now();
    PolaczPoWczytaniu(*n);
    const auto koniec = Zegar::now();
    alarmy |= !n->memLogAlarmy.empty();
    wczytywanie.push_back(Milisekundy(poczatek, koniec));
    laczenie.push_back(Milisekundy(poLiniach, koniec));
  }
  if (alarmy) stan.SkipWithError("the synthetic station raised alarms");
  const double t = Mediana(tokenizacja), w = Mediana(wczytywanie);
  stan.counters["tokenizacja_ms"] = t;
  stan.counters["wczytywanie_ms"] = w;
  stan.counters["laczenie_ms"] = Mediana(laczenie);
  stan.counters["stosunek"] = w / t;
}

// One part of the work after reading, repeated on one loaded station (each part starts afresh).
template <void (*Czesc)(Nastawnia&)>
void PoWczytaniu(benchmark::State& stan) {
  auto n = std::make_unique<Nastawnia>();
  WczytajPulpitZTekstu(*n, Stacja(static_cast<int32_t>(stan.range(0))));
  for (auto _ : stan) Czesc(*n);
}

void IndeksToru(Nastawnia& n) { n.IndeksToru.Zbuduj(n); }

// The crossings of the synthetic station with one section drawn far from all the others: it must not
// make the sections of the station meet one another more often than without it.
void SkrzyzowaniaZDalekim(benchmark::State& stan) {
  auto n = std::make_unique<Nastawnia>();
  WczytajPulpitZTekstu(*n, Stacja(static_cast<int32_t>(stan.range(0))));
  TOdcinek& daleki = n->Odcinki.emplace_back();
  daleki.P1X = daleki.P2X = 100000000;
  daleki.S1X = daleki.P1X - 1;
  daleki.S2X = daleki.P2X + 1;
  for (auto _ : stan) ZbudujGeometrieSkrzyzowan(*n);
}

// A malformed layout: every signal at one point (its cells before and after its own). The whole load
// must stay linear in their number however many elements share a point; the fitted complexity shows it.
void WspolnyPunkt(benchmark::State& stan) {
  std::string tekst = "ekrany 2 1 0 0 64 37 16 0 0 0 0\n";
  for (int64_t i = 0; i < stan.range(0); ++i) {
    const std::string x = std::to_string(i + 3);
    tekst += "sygn S" + std::to_string(i) + " " + x + " 5 0 0 " + x + " 6 0 0 0 0 0 2 none 0 2 0 0 0 0 0 0 0 0 0 none 0\n";
  }
  for (auto _ : stan) {
    auto n = std::make_unique<Nastawnia>();
    WczytajPulpitZTekstu(*n, tekst);
  }
  stan.SetComplexityN(stan.range(0));
}

}  // namespace

BENCHMARK(CaleWczytanie)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(PoWczytaniu<IndeksToru>)->Name("IndeksToru")->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(PoWczytaniu<ZbudujGeometrieSkrzyzowan>)->Name("Skrzyzowania")->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(PoWczytaniu<ZbudujWszystkieTabelePrzebiegow>)->Name("TabelePrzebiegow")->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(PoWczytaniu<ZbudujOdcinkiIT>)->Name("OdcinkiIT")->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(SkrzyzowaniaZDalekim)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(WspolnyPunkt)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
