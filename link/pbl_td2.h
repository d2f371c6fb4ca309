// The client of the simulator's line-block service in TD2 mode, owned by the main window (pPBLTD2).
// It reports through four events that the main window binds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

// One own line end registered with the service.
struct TLiniaTD2 {
  int32_t n = 0;                   // a PBLe index, or a BLinie index plus 1000
  std::string elementName;         // the end's name as the simulator knows it
  int32_t track = 1;               // 1 or 2
  std::string signalBlockUID;      // empty while not connected
  std::string elementId;
};

class TPBLTD2 {
 public:
  using TPBLOnStr = std::function<void(const std::string& str)>;
  using TPBLOnStan = std::function<void(int32_t n, int32_t stan)>;
  using TPBLOnPolaczenie = std::function<void(int32_t n, const std::string& td2szlak)>;

  virtual ~TPBLTD2() = default;

  // Registers an own line end unless n is registered already. The layout may number its ends in front
  // of the name; leading digits are dropped while at least two characters remain.
  void DodajLinie(int32_t n, const std::string& nazwa, int32_t tor);
  // The step's share in the TD2 mode: the component's own countdowns, lowered by dt ms.
  void ObsluzTimer(int32_t dt);
  // The own scenery's name, from the simulator's "Ready: " line.
  void UstawScenerie(const std::string& sceneria);
  // One "/bl " reply of the line-block service.
  void ObsluzKomunikat(const std::string& komunikat);

  TPBLOnStr OnTxKom;               // send a text line
  TPBLOnStan OnStan;               // state of own line n
  TPBLOnPolaczenie OnPolaczenie;   // own line n connected to the named remote line, or disconnected ("")
  TPBLOnStr OnLog;                 // log text

  std::vector<TLiniaTD2> LinieWlasne;  // the registered own line ends, in registration order
  std::string Sceneria;            // the own scenery's name; empty until the simulator gave it

 private:
  std::unordered_set<int32_t> zarejestrowane_;  // the n of every own line end
};
