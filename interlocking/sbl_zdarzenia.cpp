/*
 * Carries the events of a line-block end over to the line end that the sender's IndeksBLin
 * selects, as a hold on its exit signal, a command or command check, a TD2 button or an alarm
 * record. Each handler tests that index first, so a sender without a valid one changes nothing and
 * is refused permission.
 */
#include "interlocking/sbl_zdarzenia.h"

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "interlocking/obj_sbl.h"
#include "link/pbl_td2.h"
#include "model/nastawnia.h"

namespace {

bool MaLinie(const Nastawnia& n, const TObjSBL& sender) {
  return sender.IndeksBLin >= 0 && sender.IndeksBLin < static_cast<int32_t>(n.BLinie.size());
}

}  // namespace

void SBLOnKomunikat(Nastawnia& n, TObjSBL& sender, const std::string& tekst) {
  if (!MaLinie(n, sender)) return;
  const TBLin& linia = n.BLinie[sender.IndeksBLin];
  if (tekst == "stop" || tekst == "ostop") {
    if (linia.SygnalWyjazdowy >= 0 && linia.SygnalWyjazdowy < static_cast<int32_t>(n.Sygnaly.size())) {
      // "stop" sets the hold and "ostop" clears it.
      n.Sygnaly[linia.SygnalWyjazdowy].Zatrzymany = tekst == "stop";
    }
    // Returns even without a valid exit signal, so neither text is ever run as a command.
    return;
  }
  // The direction indications are carried out as commands on the line end.
  const std::string polecenie = linia.Nazwa + " " + tekst;
  WykonajPolecenie(n, polecenie, false, TZrodloPolecenia::BlokLiniowy);
}

bool SBLOnPozwolenie(Nastawnia& n, TObjSBL& sender, const std::string& tekst) {
  if (!MaLinie(n, sender)) return false;
  // Builds the same line name and text that SBLOnKomunikat executes for direction indications, so
  // the two must change together.
  return SprawdzPolecenie(n, n.BLinie[sender.IndeksBLin].Nazwa + " " + tekst);
}

void SBLOnPrzycisk(Nastawnia& n, TObjSBL& sender, const std::string& kod) {
  if (!MaLinie(n, sender) || !n.pPBLTD2) return;
  const TBLin& linia = n.BLinie[sender.IndeksBLin];
  // Line ends are numbered from 1000 here: index 3 goes out as 1003.
  if (linia.LiniaTD2 && !linia.Niepolaczony) n.pPBLTD2->WyslijPrzycisk(1000 + sender.IndeksBLin, kod);
}

void SBLOnAlarm(Nastawnia& n, TObjSBL& sender, const std::string& tekst) {
  if (!MaLinie(n, sender)) return;
  Loguj(n, 'A', n.BLinie[sender.IndeksBLin].Nazwa + ": " + tekst);
}
