#include "panel/odcinki_dane.h"

#include <string>
#include <unordered_map>

#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// The overview section's state source: the last real section of the same circuit name and overview
// id, preferring one without further circuit names.
int32_t ZrodloPogladowego(const Nastawnia& n, int32_t i, const std::vector<int32_t>& tejNazwy) {
  const TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
  for (bool bezInnychNazw : {true, false}) {
    int32_t wynik = -1;
    for (int32_t j : tejNazwy) {
      const TOdcinek& z = n.Odcinki[static_cast<size_t>(j)];
      if (j == i || z.Pogladowy || z.IdPogladu != o.IdPogladu) continue;
      if (bezInnychNazw && !z.InneNazwyIT.empty()) continue;
      wynik = j;
    }
    if (wynik >= 0) return wynik;
  }
  return i;
}

}  // namespace

void PrzygotujRysowanieOdcinkow(Nastawnia& n) {
  TDaneRysowaniaOdcinkow& d = n.DaneRysowaniaOdcinkow;
  const int32_t liczba = static_cast<int32_t>(n.Odcinki.size());
  std::unordered_map<std::string, std::vector<int32_t>> wgNazwy;  // circuit name -> sections, in order
  // Further circuit names find their section as every other name of the station does, through the
  // name key (letter case counts only with the layout's option); the overview's source compares exactly.
  std::unordered_map<std::string, int32_t> pierwszyWgKlucza;
  for (int32_t i = 0; i < liczba; ++i) {
    const std::string& nazwa = n.Odcinki[static_cast<size_t>(i)].NazwaIT;
    wgNazwy[nazwa].push_back(i);
    pierwszyWgKlucza.try_emplace(KluczNazwy(n, nazwa), i);
  }

  d.ZrodloStanu.assign(static_cast<size_t>(liczba), -1);
  d.OdcinkiInnychNazw.assign(static_cast<size_t>(liczba), {});
  for (int32_t i = 0; i < liczba; ++i) {
    const TOdcinek& o = n.Odcinki[static_cast<size_t>(i)];
    d.ZrodloStanu[static_cast<size_t>(i)] = o.Pogladowy ? ZrodloPogladowego(n, i, wgNazwy[o.NazwaIT]) : i;
    for (const std::string& inna : o.InneNazwyIT) {
      auto it = pierwszyWgKlucza.find(KluczNazwy(n, inna));
      d.OdcinkiInnychNazw[static_cast<size_t>(i)].push_back(it == pierwszyWgKlucza.end() ? -1 : it->second);
    }
  }
  d.Odcinkow = n.Odcinki.size();
  d.Gotowe = true;
}

void ZapewnijDaneRysowaniaOdcinkow(Nastawnia& n) {
  const TDaneRysowaniaOdcinkow& d = n.DaneRysowaniaOdcinkow;
  if (!d.Gotowe || d.Odcinkow != n.Odcinki.size()) PrzygotujRysowanieOdcinkow(n);
}
