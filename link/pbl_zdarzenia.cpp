#include "link/pbl_zdarzenia.h"

#include "console/rejestrator.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

// The line-block state tables come with the TD2 link; until then the component's states are not acted on.
void PBLOnTxKom(Nastawnia& n, const std::string& str) { WyslijRozkaz(n, str); }
void PBLOnStan(Nastawnia& /*n*/, int32_t /*linia*/, int32_t /*stan*/) {}
void PBLOnPolaczenie(Nastawnia& /*n*/, int32_t /*linia*/, const std::string& /*td2szlak*/) {}

void PBLOnLog(Nastawnia& n, const std::string& str) { Loguj(n, 'I', "PBLTD2: " + str); }

void PodlaczZdarzeniaPBL(Nastawnia& n) {
  TPBLTD2& pbl = *n.pPBLTD2;
  pbl.OnTxKom = [&n](const std::string& s) { PBLOnTxKom(n, s); };
  pbl.OnStan = [&n](int32_t linia, int32_t stan) { PBLOnStan(n, linia, stan); };
  pbl.OnPolaczenie = [&n](int32_t linia, const std::string& s) { PBLOnPolaczenie(n, linia, s); };
  pbl.OnLog = [&n](const std::string& s) { PBLOnLog(n, s); };
}
