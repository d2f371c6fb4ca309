// What the order path needs of the simulator link's transports. The platform implements it on a TCP
// line client and on the local-socket stand-in of window messages; tests put a recording fake behind it.
// The core object holds one (not owned); none means nothing is connected.
#pragma once

#include <cstdint>
#include <string>

class ITransportLacza {
 public:
  virtual ~ITransportLacza() = default;
  // Writes one line to the TCP peer; the transport ends it with CR LF. False when the line was not
  // taken (no connection).
  virtual bool WyslijLinie(const std::string& linia) = 0;
  // Hands one window-message record (dwData and the bytes of the data block) to the simulator's
  // window. False when no such window took it.
  virtual bool WyslijRekord(uint32_t dwData, const std::string& dane) = 0;
  // Drops the TCP connection (a wrong scenery); its disconnect event reports it as usual.
  virtual void Rozlacz() = 0;
};
