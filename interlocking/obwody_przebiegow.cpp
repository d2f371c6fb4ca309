/*
 * Builds the name lookups of a station once and keeps them inside the station object itself.
 * ObwodyPrzebiegow compares the stored array addresses and counts with the current ones and either
 * returns the cache at once or refills it in place. Obwod, Sygnal and Zwrotnica read the numbering
 * that the last build left in Numery, so they give -1 until ObwodyPrzebiegow has run.
 */
#include "interlocking/obwody_przebiegow.h"

#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/nastawnia.h"
#include "model/numeracja_nazw.h"

// Rozr is the name-comparison setting the keys were built with; a lookup must form its key with
// the same value to find them.
struct TObwodyPrzebiegow::TNumery {
  TNumery(size_t a, size_t b, size_t c) : Obwody(a), Sygnaly(b), Zwrotnice(c) {}
  TNumeracja<TNazwaZHaszem> Obwody, Sygnaly, Zwrotnice;
  bool Rozr = false;
  std::vector<int32_t> PierwszySygnal, PierwszaZwrotnica;  // by number of the name
};

// An empty name is turned away because the build gives no circuit to an element without NazwaIT.
int32_t TObwodyPrzebiegow::Obwod(std::string_view nazwa) const {
  if (!Numery || nazwa.empty()) return -1;
  return Numery->Obwody.Znajdz(TNazwaZHaszem(nazwa, Numery->Rozr));
}

int32_t TObwodyPrzebiegow::Sygnal(std::string_view nazwa) const {
  if (!Numery) return -1;
  const int32_t k = Numery->Sygnaly.Znajdz(TNazwaZHaszem(nazwa, Numery->Rozr));
  return k < 0 ? -1 : Numery->PierwszySygnal[size_t(k)];
}

int32_t TObwodyPrzebiegow::Zwrotnica(std::string_view nazwa) const {
  if (!Numery) return -1;
  const int32_t k = Numery->Zwrotnice.Znajdz(TNazwaZHaszem(nazwa, Numery->Rozr));
  return k < 0 ? -1 : Numery->PierwszaZwrotnica[size_t(k)];
}

// The reference points at the cache inside n, so a later rebuild changes what the caller still
// holds.
const TObwodyPrzebiegow& ObwodyPrzebiegow(const Nastawnia& n) {
  TObwodyPrzebiegow& o = n.ObwodyPrzebiegow;
  // Only addresses and counts are compared, not names: a name edited in place keeps the old
  // numbering.
  if (o.Numery && o.Odcinki == n.Odcinki.data() && o.Zwrotnice == n.ZwrotniceWk.data() &&
      o.Sygnaly == n.Sygnaly.data() && o.LiczbaOdcinkow == n.Odcinki.size() &&
      o.LiczbaZwrotnic == n.ZwrotniceWk.size() && o.LiczbaSygnalow == n.Sygnaly.size() &&
      o.LiczbaZWOB == n.DefinicjeZWOB.size() && o.LiczbaDZ == n.DefinicjeSygnDZ.size())
    return o;
  const bool rozr = n.RozrWielZn != 0;
  auto numery = std::make_shared<TObwodyPrzebiegow::TNumery>(n.Odcinki.size() + n.ZwrotniceWk.size(),
                                                            n.Sygnaly.size(), n.ZwrotniceWk.size());
  numery->Rozr = rozr;
  o.ObwodOdcinka.assign(n.Odcinki.size(), -1);
  o.ObwodZwrotnicy.assign(n.ZwrotniceWk.size(), -1);
  o.OdcinkiObwodu.clear();
  o.ZwrotniceObwodu.clear();
  // Sections and switches draw from one numbering, so a shared NazwaIT puts both in one circuit.
  // Both member lists grow together, leaving an empty list where a circuit has only one kind.
  auto obwod = [&](const std::string& nazwa) {
    const int32_t k = numery->Obwody.Numer(TNazwaZHaszem(nazwa, rozr));
    if (size_t(k) >= o.OdcinkiObwodu.size()) {
      o.OdcinkiObwodu.resize(size_t(k) + 1);
      o.ZwrotniceObwodu.resize(size_t(k) + 1);
    }
    return k;
  };
  for (size_t i = 0; i < n.Odcinki.size(); ++i)
    if (!n.Odcinki[i].NazwaIT.empty()) {
      const int32_t k = obwod(n.Odcinki[i].NazwaIT);
      o.ObwodOdcinka[i] = k;
      o.OdcinkiObwodu[size_t(k)].push_back(int32_t(i));
    }
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i)
    if (!n.ZwrotniceWk[i].NazwaIT.empty()) {
      const int32_t k = obwod(n.ZwrotniceWk[i].NazwaIT);
      o.ObwodZwrotnicy[i] = k;
      o.ZwrotniceObwodu[size_t(k)].push_back(int32_t(i));
    }
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const int32_t k = numery->Sygnaly.Numer(TNazwaZHaszem(n.Sygnaly[i].Nazwa, rozr));
    // A number beyond the end means a new name, so only its first bearer is stored. Names A, B, A
    // get 0, 1, 0 and the list becomes {0, 1}.
    if (size_t(k) >= numery->PierwszySygnal.size()) numery->PierwszySygnal.push_back(int32_t(i));
  }
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const int32_t k = numery->Zwrotnice.Numer(TNazwaZHaszem(n.ZwrotniceWk[i].Nazwa, rozr));
    if (size_t(k) >= numery->PierwszaZwrotnica.size()) numery->PierwszaZwrotnica.push_back(int32_t(i));
  }
  o.Numery = std::move(numery);
  // PierwszaZwrotnica cannot serve here, as it may give the switch itself: if switches 0 and 1
  // share a name that 0 also has as Sprzezona, its twin must be 1.
  o.Blizniak.assign(n.ZwrotniceWk.size(), -1);
  for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i) {
    const std::string& s = n.ZwrotniceWk[i].Sprzezona;
    if (s.empty()) continue;
    // the first switch of that name other than this one
    for (size_t j = 0; j < n.ZwrotniceWk.size(); ++j)
      if (j != i && TenSamKlucz(n.ZwrotniceWk[j].Nazwa, s, rozr)) {
        o.Blizniak[i] = int32_t(j);
        break;
      }
  }
  auto wykaz = [&](const TDefDodZal& d, int32_t i, std::vector<std::vector<int32_t>>& odcinka,
                   std::vector<std::vector<int32_t>>& zwrotnicy) {
    // Definitions come in ascending order, so looking at the last entry is enough to prevent
    // duplicates: a switch in both the plus and minus lists of definition 4 gets one 4.
    auto dodaj = [i](std::vector<int32_t>& l) {
      if (l.empty() || l.back() != i) l.push_back(i);
    };
    // A negative index becomes a huge size_t and fails the bound test, so it is skipped.
    for (int32_t k : d.OdcinkiZal)
      if (size_t(k) < odcinka.size()) dodaj(odcinka[size_t(k)]);
    for (const auto* lista : {&d.ZwrotnicePlus, &d.ZwrotniceMinus})
      for (int32_t k : *lista)
        if (size_t(k) < zwrotnicy.size()) dodaj(zwrotnicy[size_t(k)]);
  };
  o.ZWOBOdcinka.assign(n.Odcinki.size(), {});
  o.DZOdcinka.assign(n.Odcinki.size(), {});
  o.ZWOBZwrotnicy.assign(n.ZwrotniceWk.size(), {});
  o.DZZwrotnicy.assign(n.ZwrotniceWk.size(), {});
  for (size_t i = 0; i < n.DefinicjeZWOB.size(); ++i) wykaz(*n.DefinicjeZWOB[i], int32_t(i), o.ZWOBOdcinka, o.ZWOBZwrotnicy);
  for (size_t i = 0; i < n.DefinicjeSygnDZ.size(); ++i) wykaz(*n.DefinicjeSygnDZ[i], int32_t(i), o.DZOdcinka, o.DZZwrotnicy);
  // These values are what the test at the top compares; a build that comes to depend on another
  // array needs its count in both places.
  o.LiczbaZWOB = n.DefinicjeZWOB.size();
  o.LiczbaDZ = n.DefinicjeSygnDZ.size();
  o.Odcinki = n.Odcinki.data();
  o.Zwrotnice = n.ZwrotniceWk.data();
  o.Sygnaly = n.Sygnaly.data();
  o.LiczbaOdcinkow = n.Odcinki.size();
  o.LiczbaZwrotnic = n.ZwrotniceWk.size();
  o.LiczbaSygnalow = n.Sygnaly.size();
  return o;
}
