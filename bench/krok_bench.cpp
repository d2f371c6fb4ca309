// One simulation step on large stations: ten and twenty copies of the example station side by side,
// with every train route that can be set at once set, locked and its signal cleared by the step, and
// the staggered passes turning. The counters give the median and the slowest step of a stagger cycle
// in microseconds and how many signals show proceed; the target is a step under 500 us on ten copies
// and twenty copies costing at most twice as much. Arguments: copies of the example station.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/stacja_przykladowa.h"
#include "interlocking/krok.h"
#include "interlocking/nadzor.h"
#include "interlocking/nastawianie_sygnalow.h"
#include "interlocking/zaleznosci.h"
#include "interlocking/przebiegi.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

using Zegar = std::chrono::steady_clock;

class ZegarKroku : public IZegar {
 public:
  uint32_t Takty = 0;
  uint32_t GetTickCount() override { return Takty; }
  TCzasLokalny Teraz() override { return {}; }
};

struct TStacja {
  Nastawnia n;
  ZegarKroku zegar;
  TransportPusty lacze;
  int32_t Wolne = 0;  // signals showing train proceed

  void Krok() {
    zegar.Takty += 50;
    Timer1Timer(n);
  }
};

std::unique_ptr<TStacja> Przygotuj(int32_t kopie) {
  auto s = std::make_unique<TStacja>();
  Nastawnia& n = s->n;
  WczytajPulpitZTekstu(n, KopiePrzykladu(kopie));
  n.Uslugi.Zegar = &s->zegar;
  n.TrybLacza.MaszynaTCP = 1;
  n.Transport = &s->lacze;
  n.BrakTransmisji = 0;
  n.OpoznienieStartuTD2 = -1;
  for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
  for (TZwWk& z : n.ZwrotniceWk) z.NumerPociagu.clear(), z.CzasKontroli = 0;
  for (TPrzejazd& p : n.Przejazdy) p.Zamkniety = 1, p.Otwarty = 0;
  // Every train route of the tables that can be set beside those set before it.
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const std::vector<TPozycjaPrzebiegu> trasy = n.Sygnaly[i].Przebiegi;
    for (const TPozycjaPrzebiegu& p : trasy) {
      if (p.Rodzaj != RodzajPociagowy) continue;
      n.Sygnaly[size_t(p.SygnalStartowy)].WybranyStartPoc = 1;
      n.Sygnaly[i].WybranyKoniec = 1;
      if (!NastawPrzebieg(n, "", false, true, false)) continue;
      // The field answers at once: the queued switches lie as asked.
      for (const std::string& w : n.ZwrotniceDoPrzestawienia)
        for (TZwWk& z : n.ZwrotniceWk)
          if (z.Nazwa.size() + 1 == w.size() && w.compare(0, z.Nazwa.size(), z.Nazwa) == 0)
            z.LezyPlus = w.back() == '+', z.LezyMinus = w.back() == '-', z.UlozonaDoPrzebiegu = 1;
      n.ZwrotniceDoPrzestawienia.clear();
    }
  }
  // The step locks them and clears their signals over one stagger cycle, and the aspects go out.
  for (int k = 0; k < 60; ++k) s->Krok();
  for (const TSygn& g : n.Sygnaly) s->Wolne += g.WolnaDrogaPoc;
  return s;
}

void JedenKrok(benchmark::State& stan) {
  auto s = Przygotuj(int32_t(stan.range(0)));
  std::vector<double> czasy;
  for (auto _ : stan) {
    const auto od = Zegar::now();
    s->Krok();
    czasy.push_back(std::chrono::duration<double, std::micro>(Zegar::now() - od).count());
  }
  std::sort(czasy.begin(), czasy.end());
  stan.counters["mediana_us"] = czasy[czasy.size() / 2];
  stan.counters["najdluzszy_us"] = czasy.back();
  stan.counters["sygnaly_wolne"] = s->Wolne;
  stan.counters["sygnaly"] = double(s->n.Sygnaly.size());
  stan.counters["odcinki"] = double(s->n.Odcinki.size());
}

BENCHMARK(JedenKrok)->Arg(1)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// Where the time of a step goes: the passes over every element, each on its own over ten stagger turns
// (the staggered ones turn with the counter), on the same prepared station.
template <void (*Czesc)(Nastawnia&)>
void CzescKroku(benchmark::State& stan) {
  auto s = Przygotuj(int32_t(stan.range(0)));
  for (auto _ : stan) {
    s->n.LicznikTaktow = (s->n.LicznikTaktow + 1) % 10;
    Czesc(s->n);
  }
}

void Zwolnienia(Nastawnia& n) { OdliczZwolnienia(n, 50); }
void Kontrole(Nastawnia& n) { OdliczKontrole(n, 50); }
void Sygnaly(Nastawnia& n) { ObsluzSygnaly(n, 50); }
void Nadzor(Nastawnia& n) { NadzorujPrzebiegi(n, 50); }
void Transmisja(Nastawnia& n) { TransmitujSygnaly(n, 50); }
void Miganie(Nastawnia& n) { benchmark::DoNotOptimize(CosMiga(n)); }
void Utwierdzenia(Nastawnia& n) { PrzeliczUtwierdzenia(n); }

BENCHMARK(CzescKroku<Zwolnienia>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Kontrole>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Sygnaly>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Nadzor>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Transmisja>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Miganie>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(CzescKroku<Utwierdzenia>)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
