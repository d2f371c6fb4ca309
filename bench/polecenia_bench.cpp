// The feasibility check as the popup menus use it: every item of a switch's and a signal's menu asked
// once, on stations of growing size (argument: number of sections), and the parse alone. The counter
// "na_pytanie" is the time of one check, in seconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/stacja_syntetyczna.h"
#include "console/polecenia.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

std::unique_ptr<Nastawnia> Zaladowana(int32_t odcinki) {
  auto n = std::make_unique<Nastawnia>();
  WczytajPulpitZTekstu(*n, Stacja(odcinki));
  n->BrakTransmisji = 0;
  return n;
}

// The items of the menus of every switch and every signal, as the popups ask them.
std::vector<std::string> Pytania(const Nastawnia& n) {
  std::vector<std::string> p;
  for (const TZwWk& z : n.ZwrotniceWk)
    for (const char* s : {" Plus", " Minus", " Stop", " oStop", " ZDS*", " KSR*"}) p.push_back(z.Nazwa + s);
  for (const TSygn& s : n.Sygnaly)
    for (const char* k : {" PPoc", " PMan", " Koniec", " Stoj", " Sz*", " ZCZ", " ZDP*"}) p.push_back(s.Nazwa + k);
  return p;
}

void SprawdzanieMenu(benchmark::State& stan) {
  auto n = Zaladowana(static_cast<int32_t>(stan.range(0)));
  const std::vector<std::string> pytania = Pytania(*n);
  size_t tak = 0;
  for (auto _ : stan)
    for (const std::string& t : pytania) tak += SprawdzPolecenie(*n, t);
  benchmark::DoNotOptimize(tak);
  stan.counters["pytan"] = double(pytania.size());
  stan.counters["na_pytanie"] = benchmark::Counter(
      double(pytania.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(SprawdzanieMenu)->Arg(100)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void Rozbior(benchmark::State& stan) {
  auto n = Zaladowana(static_cast<int32_t>(stan.range(0)));
  const std::string tekst = "A J1 Bk1 Pociąg";
  for (auto _ : stan) benchmark::DoNotOptimize(RozbierzPolecenie(*n, tekst));
}
BENCHMARK(Rozbior)->Arg(100)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
