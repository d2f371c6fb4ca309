// What the link asks of the platform's connections: the TCP line client the receiver thread reads and
// the main thread writes, and the local stand-in of window messages. The platform implements both;
// integration tests use the real ones against scripted peers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The outcome of one read of a line.
enum class TWynikOdczytu {
  Linia,       // a whole line, its terminator removed
  BrakDanych,  // the time limit passed without a whole line
  ZaDluga,     // a line grew past MaksDlugoscLinii: its bytes up to the next terminator are dropped
  Zerwane,     // not connected, or the peer closed the connection or failed
};

// The longest line a peer may send; a longer one is dropped so the buffer stays bounded.
constexpr size_t MaksDlugoscLinii = 1u << 20;

// One TCP connection with line framing. Connect, write and disconnect belong to the main thread; one
// other thread may read at the same time. The events are raised on the thread that calls Polacz or
// Rozlacz, so the main thread alone sees them.
class IKlientTCP {
 public:
  virtual ~IKlientTCP() = default;
  // Connects; false with the reason in `blad` when it fails, and when a live connection is held already
  // (it stays). A connection the peer has closed is dropped first.
  virtual bool Polacz(const std::string& host, int32_t port, std::string& blad) = 0;
  // Drops the connection; raises OnDisconnected when there was one.
  virtual void Rozlacz() = 0;
  // Connected, and the peer has not closed the connection as far as the reader has seen.
  virtual bool Polaczony() const = 0;
  // Writes the line followed by CR LF; false when not connected or when the write failed (the client
  // is then disconnected).
  virtual bool WyslijLinie(const std::string& linia) = 0;
  // Reads one line ended by `terminator` (a lone LF also drops a CR before it), waiting at most
  // `limitMs`. Bytes after a line stay for the next call.
  virtual TWynikOdczytu CzytajLinie(std::string_view terminator, int32_t limitMs, std::string& linia) = 0;

  std::function<void()> OnConnected;
  std::function<void()> OnDisconnected;
};

// The window-message stand-in: our window's mailbox, and records sent to another program's window.
class IKlientWM {
 public:
  virtual ~IKlientWM() = default;
  // Opens our mailbox under the window's title; false with the reason when it cannot be opened.
  virtual bool Nasluchuj(const std::string& okno, std::string& blad) = 0;
  // Hands one record to the named window; false when no such window took it (the record is lost).
  virtual bool Wyslij(const std::string& okno, uint32_t dwData, const std::string& dane) = 0;

  // A record arrived for our window (raised on the main thread).
  std::function<void(uint32_t dwData, const std::string& dane)> OnRekord;
};
