// How many threads the test process runs, read from /proc, so that a test can see a thread really end
// rather than only the object that stood for it.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

inline int LiczbaWatkowProcesu() {
  int liczba = 0;
  for ([[maybe_unused]] const auto& wpis : std::filesystem::directory_iterator("/proc/self/task")) ++liczba;
  return liczba;
}

// A joined thread can stay listed for a moment while the kernel finishes it: wait up to two seconds
// for the count to fall to the expected one, and return the count seen last.
inline int CzekajNaLiczbeWatkow(int oczekiwana) {
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int liczba = LiczbaWatkowProcesu();
  while (liczba > oczekiwana && std::chrono::steady_clock::now() < koniec) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    liczba = LiczbaWatkowProcesu();
  }
  return liczba;
}
