/*
 * Reads lines from the TCP client on a worker thread and hands them over one at a time to the
 * thread that calls Synchronizuj. Execute reads, Przekaz stores the result in Linia and calls
 * Budzenie, and the worker then waits until Synchronizuj sets Obsluzona, so lines are handled in
 * order and reading does not run ahead. Zamek guards the shared fields, and Budzik wakes the
 * worker when a line is handled, on Obudz and on a stop.
 */
#include "link/watek_odbioru.h"

#include <chrono>

namespace {

constexpr int32_t LimitOdczytu = 1000;
constexpr int32_t UspienieBezPolaczenia = 1000;

}  // namespace

TRxStringThread::TRxStringThread(IKlientTCP* klient) : Klient(klient), Watek([this] { Execute(); }) {}

TRxStringThread::~TRxStringThread() {
  Terminate();
  WaitFor();
}

void TRxStringThread::Terminate() {
  {
    std::lock_guard<std::mutex> blokada(Zamek);
    // Set under the lock, so a worker between its check and its wait cannot miss the notification.
    Terminated = true;
  }
  Budzik.notify_all();
}

void TRxStringThread::WaitFor() {
  if (Watek.joinable()) Watek.join();
}

bool TRxStringThread::Dziala() const {
  std::lock_guard<std::mutex> blokada(Zamek);
  return !Zakonczony;
}

void TRxStringThread::UstawTerminator(const std::string& terminator) {
  std::lock_guard<std::mutex> blokada(Zamek);
  Terminator = terminator.empty() ? "\n" : terminator;
}

void TRxStringThread::UstawBudzenie(std::function<void()> obudz) {
  std::lock_guard<std::mutex> blokada(Zamek);
  Budzenie = std::move(obudz);
}

void TRxStringThread::Obudz() {
  {
    std::lock_guard<std::mutex> blokada(Zamek);
    // The flag outlasts the notification: a wake-up sent while the worker is reading makes its
    // next Spij return at once.
    Pobudka = true;
  }
  Budzik.notify_all();
}

bool TRxStringThread::Synchronizuj(const std::function<void(const TOdebranaLinia&)>& obsluz) {
  TOdebranaLinia co;
  {
    std::lock_guard<std::mutex> blokada(Zamek);
    if (!Linia || Obsluzona) return false;
    co = std::move(*Linia);
    Linia.reset();
  }
  // The worker stays parked until the line has been handled, even when the handling fails.
  struct TZwolnij {
    TRxStringThread& w;
    ~TZwolnij() {
      {
        std::lock_guard<std::mutex> blokada(w.Zamek);
        w.Obsluzona = true;
      }
      w.Budzik.notify_all();
    }
  } zwolnij{*this};
  // Runs without Zamek, so the handler may call methods that lock it, such as Obudz.
  obsluz(co);
  return true;
}

void TRxStringThread::Przekaz(TOdebranaLinia co) {
  std::function<void()> obudz;
  {
    std::lock_guard<std::mutex> blokada(Zamek);
    if (Terminated) return;
    Linia = std::move(co);
    Obsluzona = false;
    obudz = Budzenie;
  }
  // Called on the worker thread with Zamek released, since Synchronizuj needs the same mutex.
  if (obudz) obudz();
  std::unique_lock<std::mutex> blokada(Zamek);
  Budzik.wait(blokada, [this] { return Terminated || Obsluzona; });
  // A line not taken before the stop is dropped: nothing may handle it once the core goes.
  Linia.reset();
  Obsluzona = false;
}

void TRxStringThread::Spij(int32_t ms) {
  std::unique_lock<std::mutex> blokada(Zamek);
  Budzik.wait_for(blokada, std::chrono::milliseconds(ms), [this] { return Terminated || Pobudka; });
  Pobudka = false;
}

void TRxStringThread::Execute() {
  for (;;) {
    std::string terminator;
    {
      std::lock_guard<std::mutex> blokada(Zamek);
      if (Terminated) break;
      // Copied each round, so a new terminator takes effect from the next read.
      terminator = Terminator;
    }
    if (!Klient || !Klient->Polaczony()) {
      Spij(UspienieBezPolaczenia);
      continue;
    }
    std::string linia;
    switch (Klient->CzytajLinie(terminator, LimitOdczytu, linia)) {
      case TWynikOdczytu::Linia:
        if (!linia.empty()) Przekaz({TOdebranaLinia::TRodzaj::Linia, std::move(linia)});
        break;
      case TWynikOdczytu::BrakDanych:
        break;
      case TWynikOdczytu::ZaDluga:
        Przekaz({TOdebranaLinia::TRodzaj::ZaDluga, {}});
        break;
      case TWynikOdczytu::Zerwane:
        Przekaz({TOdebranaLinia::TRodzaj::Zerwane, {}});
        // Holds off the next read after a break; Obudz, called once PolaczTCP succeeds, ends the
        // pause early.
        Spij(UspienieBezPolaczenia);
        break;
    }
  }
  std::lock_guard<std::mutex> blokada(Zamek);
  Zakonczony = true;
}
