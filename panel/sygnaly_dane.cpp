/*
 * Resolves names and grid points to list indices once, so that painting a repeater or signal needs
 * no search. Drawing code calls ZapewnijDaneRysowaniaSygnalow first, which rebuilds the tables
 * when they are not ready or a list has changed length. A rename or move that keeps the lengths
 * does not trigger this.
 */
#include "panel/sygnaly_dane.h"

#include <string_view>
#include <unordered_map>

#include "model/nastawnia.h"

namespace {

// The inner cast of y stops sign extension: (1, -1) gives 00000001FFFFFFFF, while a sign-extended
// y would overwrite the half holding x.
uint64_t KluczPunktu(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

}  // namespace

void PrzygotujRysowanieSygnalow(Nastawnia& n) {
  TDaneRysowaniaSygnalow& d = n.DaneRysowaniaSygnalow;

  // Repeaters compare their names with the signals' exactly; the last signal of a name wins.
  std::unordered_map<std::string_view, int32_t> sygnalONazwie;
  // The keys are views of the names inside n.Sygnaly, so that list must stay unchanged while the
  // map is in use.
  sygnalONazwie.reserve(n.Sygnaly.size());
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) sygnalONazwie[n.Sygnaly[i].Nazwa] = static_cast<int32_t>(i);
  // A repeater without a matching signal keeps -1, and RysujPowtarzacze skips it.
  d.SygnalPowtarzacza.assign(n.Powtarzacze.size(), -1);
  for (size_t i = 0; i < n.Powtarzacze.size(); ++i) {
    const auto it = sygnalONazwie.find(n.Powtarzacze[i].Nazwa);
    if (it != sygnalONazwie.end()) d.SygnalPowtarzacza[i] = it->second;
  }

  // The first named section ending at a point, then the first named switch placed there.
  std::unordered_map<uint64_t, int32_t> odcinekWPunkcie, zwrotnicaWPunkcie;
  for (size_t i = 0; i < n.Odcinki.size(); ++i) {
    const TOdcinek& o = n.Odcinki[i];
    if (o.NazwaIT.empty()) continue;
    // try_emplace leaves an existing entry alone: if sections 3 and 7 share an end point, 3 stays.
    odcinekWPunkcie.try_emplace(KluczPunktu(o.P1X, o.P1Y), static_cast<int32_t>(i));
    odcinekWPunkcie.try_emplace(KluczPunktu(o.P2X, o.P2Y), static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const TZwWk& z = n.ZwrotniceWk[i];
    if (!z.NazwaIT.empty()) zwrotnicaWPunkcie.try_emplace(KluczPunktu(z.PozycjaX, z.PozycjaY), static_cast<int32_t>(i));
  }
  d.ElementPrzed.assign(n.Sygnaly.size(), {});
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const uint64_t g = KluczPunktu(n.Sygnaly[i].PrzedX, n.Sygnaly[i].PrzedY);
    // A section wins over a switch at the same point. The pair holds the kind, 0 for a section and
    // 1 for a switch, then the index in its list.
    if (const auto it = odcinekWPunkcie.find(g); it != odcinekWPunkcie.end())
      d.ElementPrzed[i] = {0, it->second};
    else if (const auto jt = zwrotnicaWPunkcie.find(g); jt != zwrotnicaWPunkcie.end())
      d.ElementPrzed[i] = {1, jt->second};
  }

  // These lengths are what ZapewnijDaneRysowaniaSygnalow compares on later calls.
  d.Sygnalow = n.Sygnaly.size();
  d.Powtarzaczy = n.Powtarzacze.size();
  d.Odcinkow = n.Odcinki.size();
  d.Zwrotnic = n.ZwrotniceWk.size();
  d.Gotowe = true;
}

void ZapewnijDaneRysowaniaSygnalow(Nastawnia& n) {
  const TDaneRysowaniaSygnalow& d = n.DaneRysowaniaSygnalow;
  if (d.Gotowe && d.Sygnalow == n.Sygnaly.size() && d.Powtarzaczy == n.Powtarzacze.size() &&
      d.Odcinkow == n.Odcinki.size() && d.Zwrotnic == n.ZwrotniceWk.size())
    return;
  PrzygotujRysowanieSygnalow(n);
}
