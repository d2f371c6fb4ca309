// The simulator link's state owned by the main window: the TD2 line-block component, the receiver
// thread and the reconnect countdown.
#pragma once

#include <cstdint>
#include <memory>

#include "link/pbl_td2.h"
#include "link/watek_odbioru.h"

struct TStanLacza {
  int32_t CzasPonownegoPolaczenia = 0;  // reconnect countdown, ms (0 idle)
  std::unique_ptr<TPBLTD2> pPBLTD2;
  std::unique_ptr<TRxStringThread> WatekOdbioru;  // none until start-up completes
};
