// The simulator link's state owned by the main window: the TD2 line-block component, the receiver
// thread and the reconnect countdown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/uslugi.h"
#include "link/pbl_td2.h"
#include "link/klienci_lacza.h"
#include "link/transport.h"
#include "link/transport_lacza.h"
#include "link/watek_odbioru.h"

struct TStanLacza {
  int32_t CzasPonownegoPolaczenia = 0;  // reconnect countdown, ms (0 idle)
  std::unique_ptr<TPBLTD2> pPBLTD2;
  std::unique_ptr<TRxStringThread> WatekOdbioru;  // none until start-up completes

  // Order and report path.
  ITransportLacza* Transport = nullptr;  // the connected link's transport (not owned); none: nothing connected
  std::string edtIP = "127.0.0.1";  // the start dialog's server address and port, mirrored both ways
  std::string edtPort = "7424";
  uint8_t ZadanieSHA2 = 0;         // the simulator asked for the digest before the link was confirmed
  int32_t OdrzuconeRekordy = 0;    // malformed window-message records not yet reported
  uint32_t CzasRaportuRekordow = 0;  // tick count of the last report of malformed records
  uint8_t RaportRekordowByl = 0;   // a report of malformed records has been written

  // The start dialog's other controls (TfrmStart mirrors them with edtIP and edtPort); the connection
  // set-up reads them.
  TStanStartu frmStart;

  // The test-mode generator: the number of runs of its queue so far (an entry's Pokolenie tells
  // whether it was queued inside the step that runs the queue).
  uint32_t LicznikGeneratora = 0;

  // The platform's connections (not owned; the main window makes them before start-up) and the
  // transport over them that the connection set-up puts behind the order path.
  IKlientTCP* KlientTCP = nullptr;
  IKlientWM* KlientWM = nullptr;
  TTransportLacza TransportLacza;
  // A connection failure for the operator, shown by the main window once the step has ended (a box
  // inside the step would hold it).
  std::string BladPolaczenia;
};
