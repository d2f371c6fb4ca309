// The client of the simulator's line-block service in TD2 mode, owned by the main window (pPBLTD2).
// It reports through four events that the main window binds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TPBLTD2 {
 public:
  using TPBLOnStr = std::function<void(const std::string& str)>;
  using TPBLOnStan = std::function<void(int32_t n, int32_t stan)>;
  using TPBLOnPolaczenie = std::function<void(int32_t n, const std::string& td2szlak)>;

  virtual ~TPBLTD2() = default;

  TPBLOnStr OnTxKom;               // send a text line
  TPBLOnStan OnStan;               // state of own line n
  TPBLOnPolaczenie OnPolaczenie;   // own line n connected to the named remote line, or disconnected ("")
  TPBLOnStr OnLog;                 // log text
};
