// The TCP line client on a plain POSIX socket: the main thread connects, writes and disconnects while
// the receiver thread reads with poll() for its time limit (a QTcpSocket could be used from one thread
// only).
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "link/klienci_lacza.h"

class TKlientTCP : public IKlientTCP {
 public:
  // The longest wait for a connection to be made.
  static constexpr int32_t LimitPolaczenia = 5000;

  TKlientTCP() = default;
  ~TKlientTCP() override;
  TKlientTCP(const TKlientTCP&) = delete;
  TKlientTCP& operator=(const TKlientTCP&) = delete;

  bool Polacz(const std::string& host, int32_t port, std::string& blad) override;
  void Rozlacz() override;
  bool Polaczony() const override;
  bool WyslijLinie(const std::string& linia) override;
  TWynikOdczytu CzytajLinie(std::string_view terminator, int32_t limitMs, std::string& linia) override;

 private:
  // Takes the line ending at the first terminator out of the buffer; false when there is none yet.
  bool WezLinie(std::string_view terminator, std::string& linia);
  // Closes the socket without raising the event; true when there was one.
  bool Zamknij();

  std::atomic<int> Gniazdo{-1};
  std::atomic<bool> Zerwane{false};  // the reader saw the peer close or fail
  std::mutex Czytanie;               // held by the reader for one read; the socket is closed under it
  std::string Bufor;                 // bytes read after the last whole line
  bool Odrzucanie = false;           // dropping an over-long line up to its terminator
};
