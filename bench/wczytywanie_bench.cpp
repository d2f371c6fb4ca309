// Loading a large station against plain tokenising of the same text. Arguments: number of sections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/stacja_syntetyczna.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

void Tokenizacja(benchmark::State& stan) {
  const std::string& tekst = Stacja(static_cast<int32_t>(stan.range(0)));
  std::vector<std::string_view> linie, tokeny;
  for (auto _ : stan) benchmark::DoNotOptimize(Tokenizuj(tekst, linie, tokeny));
  stan.SetBytesProcessed(static_cast<int64_t>(stan.iterations() * tekst.size()));
}

// Up to, not including, the post-load linking: lines, digest, records, alarms, objects.
void Wczytywanie(benchmark::State& stan) {
  const std::string& tekst = Stacja(static_cast<int32_t>(stan.range(0)));
  bool alarmy = false;
  for (auto _ : stan) {
    stan.PauseTiming();
    auto n = std::make_unique<Nastawnia>();
    stan.ResumeTiming();
    WczytajLiniePulpitu(*n, tekst);
    stan.PauseTiming();
    alarmy |= !n->memLogAlarmy.empty();
    n.reset();
    stan.ResumeTiming();
  }
  if (alarmy) stan.SkipWithError("the synthetic station raised alarms");
  stan.SetBytesProcessed(static_cast<int64_t>(stan.iterations() * tekst.size()));
}

// Both measured in turn on the same text, so that a machine busy with other work slows both alike: the
// counter "stosunek" is loading time over tokenising time (the target is at most 3).
void StosunekDoTokenizacji(benchmark::State& stan) {
  using Zegar = std::chrono::steady_clock;
  const std::string& tekst = Stacja(static_cast<int32_t>(stan.range(0)));
  std::vector<std::string_view> linie, tokeny;
  std::vector<double> tokenizacja, wczytywanie;
  for (auto _ : stan) {
    auto n = std::make_unique<Nastawnia>();
    tokenizacja.push_back(CzasTokenizacji(tekst, linie, tokeny));
    const auto t1 = Zegar::now();
    WczytajLiniePulpitu(*n, tekst);
    wczytywanie.push_back(Milisekundy(t1, Zegar::now()));
  }
  const double t = Mediana(tokenizacja), w = Mediana(wczytywanie);
  stan.counters["tokenizacja_ms"] = t;
  stan.counters["wczytywanie_ms"] = w;
  stan.counters["stosunek"] = w / t;
}

// The machine is shared: the fastest of the repetitions is the figure least disturbed by other work.
double Najkrotszy(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(Tokenizacja)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Najkrotszy);
BENCHMARK(Wczytywanie)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Najkrotszy);
BENCHMARK(StosunekDoTokenizacji)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
