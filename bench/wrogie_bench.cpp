// Hostile layout files (bench/uklady_wrogie.h): the whole load of each, with the recorder's panes
// following it where the case is about the window (the lines shown and the panes painted once).
// Every case must end within seconds and within a bounded multiple of the file's size in memory:
// the counter szczyt_MB is the process's peak resident memory after the case (run one case at a time,
// --benchmark_filter, for a figure of that case alone).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/uklady_wrogie.h"
#include "console/rejestrator.h"
#include "gui/nastawnia/rejestrator_widok.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

double SzczytMB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;
}

size_t WpisowTabel(const Nastawnia& n) {
  size_t w = 0;
  for (const TSygn& s : n.Sygnaly) w += s.Przebiegi.size();
  return w;
}

// Loads the text the whole way; a fatal line is an answer too.
void Wczytaj(Nastawnia& n, const std::string& tekst) {
  try {
    WczytajPulpitZTekstu(n, tekst);
  } catch (const EBladWczytywania& e) {
    n.EtapWczytywania = std::string(e.what()) + " (" + n.EtapWczytywania + ")";  // the message as shown
  }
}

// The load of the text, and with `okno` the recorder panes following it and painted.
void Przypadek(benchmark::State& stan, const std::string& tekst, bool okno) {
  size_t alarmy = 0, wpisy = 0, komunikat = 0;
  for (auto _ : stan) {
    auto n = std::make_unique<Nastawnia>();
    std::unique_ptr<TRejestratorWidok> widok;
    if (okno) widok = std::make_unique<TRejestratorWidok>(*n);
    Wczytaj(*n, tekst);
    if (okno) {
      QCoreApplication::processEvents();
      benchmark::DoNotOptimize(widok->grab());
    }
    alarmy = n->memLogAlarmy.size();
    wpisy = WpisowTabel(*n);
    komunikat = n->EtapWczytywania.size();
    widok.reset();
  }
  stan.counters["plik_KB"] = static_cast<double>(tekst.size()) / 1024.0;
  stan.counters["alarmy"] = static_cast<double>(alarmy);
  stan.counters["przebiegi"] = static_cast<double>(wpisy);
  stan.counters["etap_B"] = static_cast<double>(komunikat);
  stan.counters["szczyt_MB"] = SzczytMB();
}

void TeSameNazwy(benchmark::State& stan) {
  Przypadek(stan, wrogie::TeSameNazwy(static_cast<int32_t>(stan.range(0))), true);
}

void DrabinaRombow(benchmark::State& stan) {
  Przypadek(stan, wrogie::DrabinaRombow(13, static_cast<int32_t>(stan.range(0))), false);
}

void DlugiZnacznik(benchmark::State& stan) {
  Przypadek(stan, wrogie::DlugiZnacznik(static_cast<size_t>(stan.range(0))), false);
}

void NiedomknietyCudzyslow(benchmark::State& stan) {
  Przypadek(stan, wrogie::NiedomknietyCudzyslow(static_cast<size_t>(stan.range(0))), false);
}

// Alarms recorded one by one into the panes, then shown and painted.
void StoTysiecyAlarmow(benchmark::State& stan) {
  for (auto _ : stan) {
    auto n = std::make_unique<Nastawnia>();
    auto widok = std::make_unique<TRejestratorWidok>(*n);
    for (int64_t i = 0; i < stan.range(0); ++i) Loguj(*n, 'A', "Powtórzona nazwa sygn.: X" + std::to_string(i));
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(widok->grab());
  }
  stan.counters["szczyt_MB"] = SzczytMB();
}

}  // namespace

BENCHMARK(TeSameNazwy)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StoTysiecyAlarmow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DrabinaRombow)->Arg(1300)->Arg(13000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(DlugiZnacznik)->Arg(2 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(NiedomknietyCudzyslow)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication aplikacja(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
