#include "link/watek_odbioru.h"

TRxStringThread::TRxStringThread() : Watek([this] { Execute(); }) {}

TRxStringThread::~TRxStringThread() {
  Terminate();
  WaitFor();
}

void TRxStringThread::Terminate() {
  {
    std::lock_guard<std::mutex> blokada(Zamek);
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

void TRxStringThread::Execute() {
  // Until a link is connected there is nothing to read: the thread only waits to be stopped.
  std::unique_lock<std::mutex> blokada(Zamek);
  Budzik.wait(blokada, [this] { return Terminated; });
  Zakonczony = true;
}
