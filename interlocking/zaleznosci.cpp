#include "interlocking/zaleznosci.h"

#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/nastawnia.h"

bool TDefDodZal::Sprawdz(const Nastawnia& /*n*/, int32_t /*wlasciciel*/, bool /*scisle*/) const { return true; }
void TDefDodZal::Zastosuj(Nastawnia& /*n*/) { Wybrana = 1; }
bool TDefDodZal::SprawdzUtwierdzenie(const Nastawnia& /*n*/) const { return true; }

bool SprawdzZaleznosciOB(const Nastawnia&, int32_t, bool, bool, bool, bool) { return true; }
void ZastosujZaleznosciOB(Nastawnia&, int32_t, bool, bool, bool, bool) {}
bool SprawdzUtwierdzenieOB(const Nastawnia&, int32_t, bool, bool, bool, bool) { return true; }
bool SprawdzStartSygnalu(const Nastawnia&, int32_t, bool, bool, bool, bool) { return true; }
void ZastosujZaleznosciDZ(Nastawnia&, int32_t, bool, bool, bool, bool, bool) {}
bool SprawdzUtwierdzenieDZ(const Nastawnia&, int32_t, bool, bool, bool, bool) { return true; }
bool SprawdzOdcinekDlaPrzebiegu(const Nastawnia&, int32_t, int32_t) { return true; }
bool SprawdzPrzestawienieZwrotnicy(const Nastawnia&, int32_t, bool, bool, bool) { return true; }
void PrzeliczUtwierdzenia(Nastawnia& n) { n.ZmianaStanu = 0; }
bool LiczPredkoscWgSDH(const Nastawnia&, int32_t, int32_t, int32_t&, int32_t) { return false; }
bool SprawdzZakazSDH(const Nastawnia&, int32_t, int32_t) { return false; }
void UstawPredkoscRkpd(Nastawnia&, int32_t) {}

bool SygnalMaZaleznoscStartowa(const Nastawnia& n, int32_t sygnal) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return false;
  const TSygn& s = n.Sygnaly[sygnal];
  return s.ZaleznoscZWTO || s.ZaleznoscZWTOm;
}

bool SygnalMaZaleznoscKoncowa(const Nastawnia& n, int32_t sygnal) {
  if (sygnal < 0 || sygnal >= int32_t(n.Sygnaly.size())) return false;
  const TSygn& s = n.Sygnaly[sygnal];
  return s.Zaleznosc50 || s.Zaleznosc100 || s.ZaleznoscDZ;
}
