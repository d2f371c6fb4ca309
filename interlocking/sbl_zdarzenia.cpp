#include "interlocking/sbl_zdarzenia.h"

#include "interlocking/obj_sbl.h"
#include "model/nastawnia.h"

void SBLOnKomunikat(Nastawnia& n, TObjSBL& sender, const std::string& tekst) {
  if (sender.IndeksBLin < 0 || sender.IndeksBLin >= static_cast<int32_t>(n.BLinie.size())) return;
  const TBLin& linia = n.BLinie[sender.IndeksBLin];
  if (tekst == "stop" || tekst == "ostop") {
    if (linia.SygnalWyjazdowy >= 0 && linia.SygnalWyjazdowy < static_cast<int32_t>(n.Sygnaly.size())) {
      n.Sygnaly[linia.SygnalWyjazdowy].Zatrzymany = tekst == "stop";
    }
    return;
  }
  // The line commands of the command language are not in place yet: the other indications wait for them.
}

bool SBLOnPozwolenie(Nastawnia&, TObjSBL&, const std::string&) {
  // Without the feasibility check of the command language nothing may be carried out.
  return false;
}

void SBLOnPrzycisk(Nastawnia&, TObjSBL&, const std::string&) {
  // The TD2 line-block exchange is not in place yet; no button reaches TD2.
}
