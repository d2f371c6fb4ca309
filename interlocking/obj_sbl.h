// The automatic line-block end object, one per TBLin end; owned by ObiektySBL. It holds the direction
// logic of its end and tells the core what to do only through its three events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TObjSBL {
 public:
  virtual ~TObjSBL() = default;

  // Carries out a block command typed or clicked for this end ("wbl", "owbl", "pzk", "poz", "zwbl",
  // "zkb", "ozkb", "stop", "ostop", "azk", "poza", "awbl", "azwbl"); true when the end took it.
  // Virtual so that a test can stand in its own line-end logic.
  virtual bool Wykonaj(const std::string& polecenie);
  // Whether the command would be taken now, without any effect.
  virtual bool Sprawdz(const std::string& polecenie);
  // The direction of the line as this end sees it, after the command language changed it: przyjazd,
  // this end receives; wyjazd, it sends; wolny, the line behind a receiving end is free for handing
  // the direction back.
  void UstawKierunek(bool przyjazd, bool wyjazd, bool wolny);

  // An indication to carry out for this end: "nwbl", "nzwbl", "dwbl", "dzwbl", "stop", "ostop".
  std::function<void(TObjSBL& sender, const std::string& tekst)> OnKomunikat;
  // Whether the indication may be carried out now for this end.
  std::function<bool(TObjSBL& sender, const std::string& tekst)> OnPozwolenie;
  // A block button for TD2: "WBL", "-WBL", "POZ", "KO".
  std::function<void(TObjSBL& sender, const std::string& kod)> OnPrzycisk;

  bool SzlakWolny = false;         // line free for a direction change
  int32_t Rodzaj = 0;              // 0 "Eac", 1 "SHL-12", 2 "CBL2010/SBL" (also APO)
  bool WariantAPO = false;         // kind 2 with the APO variant
  TObjSBL* Partner = nullptr;      // the far end's object, none when the line has no partner
  int32_t IndeksBLin = -1;         // index of the own TBLin
  int32_t IndeksPartnera = -1;     // the partner's index in BLinie
  bool Przyjazd = false;           // this end receives
  bool Wyjazd = false;             // this end sends
  bool ZadanieWyslane = false, ZadanieOdebrane = false;
  bool Stop = false;               // the exit signal is held at stop by the block
  bool ZgodaOtrzymana = false, ZgodaWydana = false, ZwolnienieOtrzymane = false, ZwolnienieWydane = false,
       Awaryjne = false;
  int32_t StanTD2 = 0;             // line state reported by TD2
  bool Polaczony = false;          // connected to a TD2 line
  bool PonowWBL = false;
  bool Oczekuje = false;
  bool WjazdZajety = false;        // the first section of the line at this end is occupied
};
