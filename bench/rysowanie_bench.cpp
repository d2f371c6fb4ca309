// One paint of a full 64 x 37 screen of the ten-times station on the QPainter canvas, against the bare
// frame work of a paint (the layout, status and frame bitmaps filled and composed, no element drawn)
// and against a paint of an empty station. Argument: the cell size in pixels.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "bench/generator_stacji.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "panel/poprawki_pikseli.h"
#include "panel/rysowanie_pulpitu.h"
#include "panel/widoki.h"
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

// The bare frame work of one paint for a view: the three bitmaps filled and composed.
struct TSamaRama {
  std::unique_ptr<IPlotno> L, S, F;
  void Zloz(TPlotnoQt& pole, const TWidokRysowania& widok) {
    const int32_t szer = widok.Cols * widok.CellPx, wys = widok.Rows * widok.CellPx;
    if (!L || L->Szerokosc() != szer || L->Wysokosc() != wys) L = pole.UtworzBitmape(szer, wys);
    if (!S) S = pole.UtworzBitmape(SzerokoscPola, 64);
    if (!F) F = pole.UtworzBitmape(SzerokoscPola, WysokoscPola);
    int32_t x = 0, y = 0;
    PrzeliczNaEkran(64, SzerokoscPola, WysokoscPola, widok, x, y);
    for (IPlotno* b : {L.get(), S.get(), F.get()}) {
      b->Pedzel = {0x000000, false};
      b->WypelnijProstokat(0, 0, b->Szerokosc(), b->Wysokosc());
    }
    F->Kopiuj(x, y, *L);
    F->Kopiuj(0, 0, *S);
    pole.Kopiuj(0, 0, *F);
    benchmark::DoNotOptimize(pole.Obraz().constBits());
  }
};

// What every paint costs before any element.
void SamaRama(benchmark::State& stan) {
  ZapewnijAplikacje();
  const TWidokRysowania widok = Widok(stan);
  TPlotnoQt pole(SzerokoscPola, WysokoscPola);
  TSamaRama rama;
  for (auto _ : stan) rama.Zloz(pole, widok);
}

// The operator zooming and scrolling the ten-times station: every iteration takes the next zoom of
// the ladder up and down, or the next scroll position across and down, as the buttons and bars do,
// and paints that view; the bare frame of the same view is composed in the same iteration.
// "ms_na_odmalowanie" is one such paint, to be set against the 50 ms step; "do_ramy" the paint's time
// over the bare frame's, which holds on a busy machine where the milliseconds do not.
void PowiekszanieIPrzewijanie(benchmark::State& stan) {
  ZapewnijAplikacje();
  Nastawnia& n = Stacja();
  TPlotnoQt pole(SzerokoscPola, WysokoscPola);
  TBuforyPulpitu bufory;
  TSamaRama rama;
  TWidokPulpitu widok;
  RysujPulpit(n, pole, bufory, WidokRysowania(widok));
  using Zegar = std::chrono::steady_clock;
  Zegar::duration malowanie{}, ramy{};
  bool wGore = true;
  int64_t krok = 0;
  constexpr float Ulamki[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (auto _ : stan) {
    if (krok % 2 == 0) {
      const int32_t c = wGore ? KratkaPoPlus(widok.RozmiarKratki) : KratkaPoMinus(widok.RozmiarKratki);
      if (c == widok.RozmiarKratki) wGore = !wGore;
      widok.RozmiarKratki = c;
    } else {
      widok.Przewiniecie = {Ulamki[(krok / 2) % 5], Ulamki[(krok / 10) % 5]};
    }
    ++krok;
    const TWidokRysowania w = WidokRysowania(widok);
    const auto t0 = Zegar::now();
    RysujPulpit(n, pole, bufory, w);
    benchmark::DoNotOptimize(pole.Obraz().constBits());
    const auto t1 = Zegar::now();
    rama.Zloz(pole, w);
    const auto t2 = Zegar::now();
    malowanie += t1 - t0;
    ramy += t2 - t1;
  }
  const double ms = std::chrono::duration<double, std::milli>(malowanie).count();
  stan.counters["ms_na_odmalowanie"] = ms / static_cast<double>(std::max<int64_t>(1, krok));
  stan.counters["do_ramy"] = ms / std::max(1e-9, std::chrono::duration<double, std::milli>(ramy).count());
}

}  // namespace

BENCHMARK(PelnyEkran)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PustaStacja)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(SamaRama)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PowiekszanieIPrzewijanie)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
