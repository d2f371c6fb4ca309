#include "link/pbl_td2.h"

// The component keeps no countdowns of its own until it speaks to the simulator's line-block service.
void TPBLTD2::ObsluzTimer(int32_t /*dt*/) {}

void TPBLTD2::DodajLinie(int32_t n, const std::string& nazwa, int32_t tor) {
  if (!zarejestrowane_.insert(n).second) return;
  size_t od = 0;
  while (nazwa.size() - od >= 2 && nazwa[od] >= '0' && nazwa[od] <= '9') ++od;
  TLiniaTD2 l;
  l.n = n;
  l.elementName = nazwa.substr(od);
  l.track = tor;
  LinieWlasne.push_back(std::move(l));
}

void TPBLTD2::UstawScenerie(const std::string& sceneria) { Sceneria = sceneria; }

// The service's replies are not acted on until the component speaks to it.
void TPBLTD2::ObsluzKomunikat(const std::string& /*komunikat*/) {}
