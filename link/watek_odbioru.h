// The receiver thread: reads lines from the simulator's TCP link and hands each to the main thread.
// Created running at the end of start-up; stopped, waited for and freed before the core goes.
//
// The worker touches nothing of the core: it reads from the TCP client and leaves what it read in a
// one-place hand-off, then waits until the main thread has taken and handled it (Synchronizuj) or
// until it is asked to stop, so a stop can never deadlock against a main thread that waits for it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "link/klienci_lacza.h"

// What the worker hands to the main thread.
struct TOdebranaLinia {
  enum class TRodzaj { Linia, ZaDluga, Zerwane } Rodzaj = TRodzaj::Linia;
  std::string Linia;
};

class TRxStringThread {
 public:
  // Starts the thread running; with no client it only waits to be stopped.
  explicit TRxStringThread(IKlientTCP* klient = nullptr);
  // Stops and waits (a thread object never outlives its thread).
  ~TRxStringThread();
  TRxStringThread(const TRxStringThread&) = delete;
  TRxStringThread& operator=(const TRxStringThread&) = delete;

  // Asks the thread to end; returns at once, and releases a worker waiting for its hand-off.
  void Terminate();
  // Waits until the thread has ended (after Terminate).
  void WaitFor();
  // The thread body is still running.
  bool Dziala() const;

  // The line terminator to read with (LF when empty).
  void UstawTerminator(const std::string& terminator);
  // Called from the worker each time it has left something to take (the main window posts a call of
  // Synchronizuj to its own thread). None: the main thread polls.
  void UstawBudzenie(std::function<void()> obudz);
  // Ends the worker's sleep of a not-connected client at once (the client has just connected).
  void Obudz();

  // Main thread: when the worker has left something, hands it to `obsluz` and then lets the worker go
  // on. False when there was nothing.
  bool Synchronizuj(const std::function<void(const TOdebranaLinia&)>& obsluz);

 private:
  void Execute();
  // Worker: leaves `co` and waits until it was handled or the thread is stopped.
  void Przekaz(TOdebranaLinia co);
  // Worker: sleeps ms, or less when woken or stopped.
  void Spij(int32_t ms);

  IKlientTCP* Klient;
  mutable std::mutex Zamek;
  std::condition_variable Budzik;
  bool Terminated = false;
  bool Zakonczony = false;
  bool Pobudka = false;
  std::string Terminator = "\n";
  std::function<void()> Budzenie;
  std::optional<TOdebranaLinia> Linia;  // the line just read, until handled
  bool Obsluzona = false;
  std::thread Watek;
};
