// The simulator's answer to "GetState" on large stations: every track circuit reported occupied and
// then free in TD2's words, each report translated and handled (train-number passing, release behind
// the train, the line blocks' reactions). The counters give the microseconds per report and for the
// whole answer; a report costs a walk over the circuits and elements, so the answer grows with the
// square of the station. Arguments: copies of the example station.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/stacja_przykladowa.h"
#include "link/meldunki.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

using Zegar = std::chrono::steady_clock;

struct TStacja {
  Nastawnia n;
  TransportPusty lacze;
  std::vector<std::string> Obwody;  // every circuit name, the other names of sections included
};

std::unique_ptr<TStacja> Przygotuj(int32_t kopie) {
  auto s = std::make_unique<TStacja>();
  Nastawnia& n = s->n;
  WczytajPulpitZTekstu(n, KopiePrzykladu(kopie));
  n.TrybLacza.TD2TCP = 1;
  n.Transport = &s->lacze;
  n.BrakTransmisji = 0;
  std::set<std::string> obwody;
  for (const TOdcinek& o : n.Odcinki) {
    obwody.insert(o.NazwaIT);
    obwody.insert(o.InneNazwyIT.begin(), o.InneNazwyIT.end());
  }
  for (const TZwWk& z : n.ZwrotniceWk) obwody.insert(z.NazwaIT);
  obwody.erase("");
  s->Obwody.assign(obwody.begin(), obwody.end());
  return s;
}

void OdpowiedzNaGetState(benchmark::State& stan) {
  auto s = Przygotuj(int32_t(stan.range(0)));
  double razem = 0;
  int64_t odpowiedzi = 0;
  for (auto _ : stan) {
    const auto od = Zegar::now();
    for (const std::string& o : s->Obwody) OdbierzMeldunek(s->n, 0, o + ":z");
    for (const std::string& o : s->Obwody) OdbierzMeldunek(s->n, 0, o + ":w");
    razem += std::chrono::duration<double, std::micro>(Zegar::now() - od).count();
    ++odpowiedzi;
    // The recorder keeps every "M" line; a run of answers must not measure its growth.
    s->n.memLogMeld.clear();
  }
  const double raportow = 2.0 * double(s->Obwody.size());
  stan.counters["obwody"] = double(s->Obwody.size());
  stan.counters["odcinki"] = double(s->n.Odcinki.size());
  stan.counters["na_meldunek_us"] = razem / double(odpowiedzi) / raportow;
  stan.counters["odpowiedz_ms"] = razem / double(odpowiedzi) / 1000.0;
}

BENCHMARK(OdpowiedzNaGetState)->Arg(1)->Arg(10)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
