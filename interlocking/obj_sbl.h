// The automatic line-block end object, one per TBLin end; owned by ObiektySBL. It holds the direction
// logic of its end and tells the core what to do only through its events.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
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
  // One rule's test: the command is the rule's, the kind is allowed (k0..k2 = 1) and each of Przyjazd,
  // Wyjazd, ZadanieWyslane, ZadanieOdebrane, Stop is as asked (1 set, -1 clear, 0 any).
  bool PolecenieDozwolone(const std::string& polecenie, const char* regula, int32_t k0, int32_t k1, int32_t k2,
                          int32_t cP, int32_t cW, int32_t cZW, int32_t cZO, int32_t cS) const;
  // The command state machine: the first rule that fits decides; effects only when zastosuj.
  bool ObsluzPolecenie(const std::string& polecenie, bool zastosuj);
  // A TD2 reaction that could not finish before is tried again.
  void ObsluzOczekujace();
  // The line state TD2 reports for this end, and whether the end is connected to a TD2 line.
  void UstawStanTD2(int32_t stan);
  void UstawPolaczenie(bool polaczony);
  // The first section of the line at this end became occupied or free.
  void UstawZajetosc(bool zajety);
  // The direction of the line as this end sees it, after the command language changed it: przyjazd,
  // this end receives; wyjazd, it sends; wolny, the line behind a receiving end is free for handing
  // the direction back.
  void UstawKierunek(bool przyjazd, bool wyjazd, bool wolny);
  // The display time of a direction change ran out: the indicator markers go out.
  void CzasMinal();

  // An indication to carry out for this end: "nwbl", "nzwbl", "dwbl", "dzwbl", "stop", "ostop".
  std::function<void(TObjSBL& sender, const std::string& tekst)> OnKomunikat;
  // Whether the indication may be carried out now for this end.
  std::function<bool(TObjSBL& sender, const std::string& tekst)> OnPozwolenie;
  // A block button for TD2: "WBL", "-WBL", "POZ", "KO".
  std::function<void(TObjSBL& sender, const std::string& kod)> OnPrzycisk;
  // Something the operator must learn of that no command of theirs caused (an emergency grant made
  // on the simulator's word); the core records it.
  std::function<void(TObjSBL& sender, const std::string& tekst)> OnAlarm;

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

 private:
  void Komunikat(TObjSBL& o, const char* tekst) { if (o.OnKomunikat) o.OnKomunikat(o, tekst); }
  bool Pozwolenie(TObjSBL& o, const char* tekst) { return o.OnPozwolenie && o.OnPozwolenie(o, tekst); }
  void Przycisk(const char* kod) { if (Polaczony && OnPrzycisk) OnPrzycisk(*this, kod); }
  bool SprobujPartnera(std::initializer_list<const char*> polecenia);
  bool Warunek(int32_t regula);
  void Skutki(int32_t regula);
};
