// The transport the order path writes to, over the platform's connections: lines to the TCP client,
// records to the simulator's window through the window-message stand-in.
#pragma once

#include "link/klienci_lacza.h"
#include "link/transport.h"

// The simulator's window and ours, as the window-message stand-in names them.
inline constexpr const char* OknoSymulatora = "GLFW30";
inline constexpr const char* OknoPulpitu = "DAR07EDU";

class TTransportLacza : public ITransportLacza {
 public:
  IKlientTCP* KlientTCP = nullptr;  // not owned
  IKlientWM* KlientWM = nullptr;    // not owned

  bool WyslijLinie(const std::string& linia) override;
  bool WyslijRekord(uint32_t dwData, const std::string& dane) override;
  void Rozlacz() override;
};
