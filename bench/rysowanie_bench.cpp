// One paint of a full 64 x 37 screen of the ten-times station on the QPainter canvas, against the bare
// frame work of a paint (the layout, status and frame bitmaps filled and composed, no element drawn)
// and against a paint of an empty station. Argument: the cell size in pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/generator_stacji.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "panel/poprawki_pikseli.h"
#include "panel/rysowanie_pulpitu.h"
#include "platform/plotno_qt.h"

namespace {

constexpr int32_t Kopie = 10;
constexpr int32_t SzerokoscPola = 1224, WysokoscPola = 756;

void ZapewnijAplikacje() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 1;
  static char nazwa[] = "bench_rysowanie";
  static char* argv[] = {nazwa, nullptr};
  static QGuiApplication app(argc, argv);
}

// The ten-times station, loaded and linked once.
Nastawnia& Stacja() {
  static std::unique_ptr<Nastawnia> n = [] {
    std::ifstream plik(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx", std::ios::binary);
    std::stringstream wzorzec;
    wzorzec << plik.rdbuf();
    auto s = std::make_unique<Nastawnia>();
    WypelnijPoprawkiPikseli(*s);
    WczytajPulpitZTekstu(*s, GenerujStacje(wzorzec.str(), Kopie));
    return s;
  }();
  return *n;
}

TWidokRysowania Widok(benchmark::State& stan) { return {0, 0, 64, 37, static_cast<int32_t>(stan.range(0)), 0.0f, 0.0f}; }

void Paint(benchmark::State& stan, Nastawnia& n) {
  ZapewnijAplikacje();
  TPlotnoQt pole(SzerokoscPola, WysokoscPola);
  TBuforyPulpitu bufory;
  const TWidokRysowania widok = Widok(stan);
  RysujPulpit(n, pole, bufory, widok);  // the first paint, which draws every section once
  for (auto _ : stan) {
    RysujPulpit(n, pole, bufory, widok);
    benchmark::DoNotOptimize(pole.Obraz().constBits());
  }
  stan.counters["odcinki"] = static_cast<double>(n.Odcinki.size());
}

void PelnyEkran(benchmark::State& stan) { Paint(stan, Stacja()); }

void PustaStacja(benchmark::State& stan) {
  Nastawnia n;
  WypelnijPoprawkiPikseli(n);
  Paint(stan, n);
}

// What every paint costs before any element: the three bitmaps filled and composed.
void SamaRama(benchmark::State& stan) {
  ZapewnijAplikacje();
  const TWidokRysowania widok = Widok(stan);
  TPlotnoQt pole(SzerokoscPola, WysokoscPola);
  auto L = pole.UtworzBitmape(64 * widok.CellPx, 37 * widok.CellPx);
  auto S = pole.UtworzBitmape(SzerokoscPola, 64);
  auto F = pole.UtworzBitmape(SzerokoscPola, WysokoscPola);
  int32_t x = 0, y = 0;
  PrzeliczNaEkran(64, SzerokoscPola, WysokoscPola, widok, x, y);
  for (auto _ : stan) {
    for (IPlotno* b : {L.get(), S.get(), F.get()}) {
      b->Pedzel = {0x000000, false};
      b->WypelnijProstokat(0, 0, b->Szerokosc(), b->Wysokosc());
    }
    F->Kopiuj(x, y, *L);
    F->Kopiuj(0, 0, *S);
    pole.Kopiuj(0, 0, *F);
    benchmark::DoNotOptimize(pole.Obraz().constBits());
  }
}

}  // namespace

BENCHMARK(PelnyEkran)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PustaStacja)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(SamaRama)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
