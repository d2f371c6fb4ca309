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

// A line of another player's scenery, as the service lists it.
struct TLiniaZdalnaTD2 {
  std::string scenery, hash, line, id;
};

class TPBLTD2 {
 public:
  using TPBLOnStr = std::function<void(const std::string& str)>;
  using TPBLOnStan = std::function<void(int32_t n, int32_t stan)>;
  using TPBLOnPolaczenie = std::function<void(int32_t n, const std::string& td2szlak)>;
  // Shows the remote lines offered for the selected end at the mouse cursor; a choice comes back
  // through MenuLiniiClick, closing the menu through MenuLiniiClose.
  using TPBLOnMenu = std::function<void(const std::vector<std::string>& pozycje)>;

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
  // The operator asked to connect own line n to a remote line: the offers are fetched and shown.
  void WybierzLinie(int32_t n);
  // The operator disconnects own line n.
  void RozlaczLinie(int32_t n);
  // A block button of own line n: a code, or a whole "/bl " line completed by the line's uid.
  int32_t WyslijPrzycisk(int32_t n, const std::string& tekst);
  // The popup of remote lines: an item chosen (by its caption), or the menu closed.
  void MenuLiniiClick(const std::string& pozycja);
  void MenuLiniiClose();

  TPBLOnStr OnTxKom;               // send a text line
  TPBLOnStan OnStan;               // state of own line n
  TPBLOnPolaczenie OnPolaczenie;   // own line n connected to the named remote line, or disconnected ("")
  TPBLOnStr OnLog;                 // log text
  TPBLOnMenu OnMenu;               // show the popup of remote lines
  // Whether the link to the simulator is confirmed; the list of lines is asked for only then, so that
  // a request written before the handshake is not lost while counted as sent.
  std::function<bool()> OnLaczeGotowe;

  std::vector<TLiniaTD2> LinieWlasne;  // the registered own line ends, in registration order
  std::string Sceneria;            // the own scenery's name; empty until the simulator gave it
  std::vector<TLiniaZdalnaTD2> LinieZdalne;  // lines of other sceneries, from the last lines reply
  bool LinieZadane = false;        // "/bl linie" has been sent
  int32_t Wybrana = -1;            // index into LinieWlasne of the line being connected
  bool DwaTory = false;            // the selected element has two line tracks
  std::string IdWybranego;         // TD2 id of the selected element
  bool MenuZbudowane = false;      // the popup has been shown for this selection
  std::vector<std::string> MoznaPolaczycZ;  // remote ids offered for the selected element
  std::string Stany;               // the last whole states line received
  int32_t CzasWyboru = 0;          // > 0 drops the selection at 0; < 0 a hold-off counting up to 0
  std::vector<std::string> PozycjeMenu;  // the captions of the popup last shown

 private:
  void Wyslij(const std::string& linia) { if (OnTxKom) OnTxKom(linia); }
  void PorzucWybor();
  void ObsluzLinie(const std::string& json);
  void ObsluzStany(const std::string& json);
  std::string NazwaZdalnej(const std::string& id) const;
  std::unordered_set<int32_t> zarejestrowane_;  // the n of every own line end
};
