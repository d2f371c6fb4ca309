// The receiver thread: reads lines from the simulator's TCP link and hands each to the main thread.
// Created running at the end of start-up; stopped, waited for and freed before the core goes.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class TRxStringThread {
 public:
  // Starts the thread running.
  TRxStringThread();
  // Stops and waits (a thread object never outlives its thread).
  ~TRxStringThread();
  TRxStringThread(const TRxStringThread&) = delete;
  TRxStringThread& operator=(const TRxStringThread&) = delete;

  // Asks the thread to end; returns at once.
  void Terminate();
  // Waits until the thread has ended (after Terminate).
  void WaitFor();
  // The thread body is still running.
  bool Dziala() const;

 private:
  void Execute();

  mutable std::mutex Zamek;
  std::condition_variable Budzik;
  bool Terminated = false;
  bool Zakonczony = false;
  std::string Linia;               // the line just read
  std::thread Watek;
};
