#include "interlocking/obj_sbl.h"

bool TObjSBL::Wykonaj(const std::string&) {
  // The direction logic of a line end is not in place yet: it takes no command.
  return false;
}

bool TObjSBL::Sprawdz(const std::string&) { return false; }

void TObjSBL::UstawKierunek(bool przyjazd, bool wyjazd, bool wolny) {
  Przyjazd = przyjazd;
  Wyjazd = wyjazd;
  SzlakWolny = wolny && przyjazd;
  // A receiving end's exit signal is no longer held by the block (the coupled kind keeps its hold).
  if (Stop && Przyjazd && Rodzaj != 1) {
    Stop = false;
    if (OnKomunikat) OnKomunikat(*this, "ostop");
  }
}
