// Small helpers of the loader tests: load a layout from lines, read back the recorded alarms.
#pragma once

#include <string>
#include <vector>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"

inline std::string TekstPulpitu(const std::vector<std::string>& linie) {
  std::string tekst;
  for (const auto& l : linie) tekst += l + "\r\n";
  return tekst;
}

inline void Wczytaj(Nastawnia& n, const std::vector<std::string>& linie) {
  WczytajPulpitZTekstu(n, TekstPulpitu(linie));
}

// The texts of the alarms recorded so far, without the recorder's time stamps. The linking after the
// load also checks that a section draws every switch circuit; the small layouts here have switches
// without one, so that alarm (tested with the linking) is left out.
inline std::vector<std::string> Alarmy(const Nastawnia& n) {
  const std::string obwod = "Nieprawidłowo zobrazowany odcinek ";
  std::vector<std::string> wynik;
  for (const auto& linia : n.memLogAlarmy) {
    const size_t p = linia.find(") A ");
    std::string tekst = p == std::string::npos ? linia : linia.substr(p + 4);
    if (tekst.compare(0, obwod.size(), obwod) != 0) wynik.push_back(std::move(tekst));
  }
  return wynik;
}
