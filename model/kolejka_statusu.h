// The link status queue: lines "kind/text" written by the receiver thread and the link's event
// handlers, drained by the step on the main thread. The only model structure shared between threads.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class TKolejkaStatusu {
 public:
  void Dodaj(std::string linia) {
    std::lock_guard<std::mutex> blokada(Zamek);
    Linie.push_back(std::move(linia));
  }
  // Takes every line queued so far, in order, and leaves the queue empty.
  std::vector<std::string> Pobierz() {
    std::lock_guard<std::mutex> blokada(Zamek);
    std::vector<std::string> wynik;
    wynik.swap(Linie);
    return wynik;
  }
  bool Pusta() {
    std::lock_guard<std::mutex> blokada(Zamek);
    return Linie.empty();
  }

 private:
  std::mutex Zamek;
  std::vector<std::string> Linie;
};
