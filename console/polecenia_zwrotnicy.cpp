// Switch and derailer commands: throwing (also under an occupied circuit), stopping, closing the
// circuit for traffic, the immediate release of the lock, clearing the trailed indication.
#include <string>

#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "interlocking/utwierdzenia.h"
#include "interlocking/zaleznosci.h"
#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

// What a keyword asks of the switch. Without the setting voltage only the keywords that move nothing
// in the field are taken.
struct TSlowoZwrotnicy {
  const char* Slowo;
  bool BezNapiecia;   // taken while NapiecieNastawcze is clear
  bool Sprawdzany;    // in the feasibility check without the voltage
};
constexpr TSlowoZwrotnicy SlowaZwrotnicy[] = {
    {"plus", false, false},   {"minus", false, false}, {"stop", true, true},     {"ostop", true, true},
    {"zmk", true, true},      {"ozmk", true, true},    {"zds", true, true},      {"plusbz", false, false},
    {"minusbz", false, false}, {"ksr", true, false},
};

const TSlowoZwrotnicy* SlowoZwrotnicy(const std::string& slowo) {
  for (const TSlowoZwrotnicy& s : SlowaZwrotnicy)
    if (slowo == s.Slowo) return &s;
  return nullptr;
}

// The coupled partner: the last other switch named exactly as the switch's Sprzezona, -1 none.
int32_t Partner(const Nastawnia& n, int32_t i) {
  const std::string& sprzezona = n.ZwrotniceWk[i].Sprzezona;
  int32_t wynik = -1;
  for (size_t j = 0; j < n.ZwrotniceWk.size(); ++j)
    if (int32_t(j) != i && n.ZwrotniceWk[j].Nazwa == sprzezona) wynik = int32_t(j);
  return wynik;
}

// The throw order of a switch; a derailer (one branch without passage) is closed or opened instead.
std::string RozkazPrzestawienia(const TZwWk& z, bool naPlus) {
  if (z.Vplus == 0) return z.Nazwa + (naPlus ? ":Zmk" : ":Otw");
  if (z.Vminus == 0) return z.Nazwa + (naPlus ? ":Otw" : ":Zmk");
  return z.Nazwa + (naPlus ? "_plus" : "_minus");
}

void WyslijPrzestawienie(Nastawnia& n, int32_t i, bool naPlus) {
  TZwWk& z = n.ZwrotniceWk[i];
  z.OstatniRozkaz = RozkazPrzestawienia(z, naPlus);
  const std::string rozkaz = z.OstatniRozkaz;
  WyslijRozkaz(n, rozkaz);
  UzbrojGdyZero(n.ZwrotniceWk[i].CzasKontroli, 20000);
}

// "plus" / "minus": the switch and its partner are ordered unless both already lie there with control.
void Przestaw(Nastawnia& n, int32_t i, bool naPlus, bool pozwolenie, int32_t& kod) {
  const int32_t partner = Partner(n, i);
  auto lezy = [&](int32_t k, bool plus) {
    return plus ? n.ZwrotniceWk[k].LezyPlus != 0 : n.ZwrotniceWk[k].LezyMinus != 0;
  };
  const bool nicDoZrobienia = !lezy(i, !naPlus) && (partner < 0 || lezy(partner, naPlus)) &&
                              n.ZwrotniceWk[i].CzasKontroli != 1;
  if (!nicDoZrobienia && pozwolenie) {
    kod = KodWyniku::Wykonane;
    for (int32_t k : {i, partner}) {
      if (k < 0) continue;
      TZwWk& z = n.ZwrotniceWk[k];
      (naPlus ? z.LezyMinus : z.LezyPlus) = 0;
      if (k == i) z.Wykolejnica = 0;
    }
    WyslijPrzestawienie(n, i, naPlus);
    if (partner >= 0) WyslijPrzestawienie(n, partner, naPlus);
  }
  // A switch already in place is a success without an order.
  if (lezy(i, naPlus)) kod = KodWyniku::Wykonane;
}

// "zds": the route lock of the switch's circuit is released at once.
void ZwolnijObwod(Nastawnia& n, int32_t i) {
  auto zwolnij = [](TZwWk& z) {
    z.UlozonaDoPrzebiegu = z.UtwierdzonaMan = z.UtwierdzonaPoc = 0;
    WyczyscPareElementow(z.PowiazaneElementy);
  };
  zwolnij(n.ZwrotniceWk[i]);
  const std::string nazwaIT = n.ZwrotniceWk[i].NazwaIT;
  if (!nazwaIT.empty()) {
    for (TOdcinek& o : n.Odcinki) {
      if (o.NazwaIT != nazwaIT) continue;
      o.UtwierdzonyPoc = o.UtwierdzonyMan = 0;
      WyczyscPareElementow(o.PowiazaneElementy);
    }
    for (size_t j = 0; j < n.ZwrotniceWk.size(); ++j)
      if (int32_t(j) != i && n.ZwrotniceWk[j].NazwaIT == nazwaIT) zwolnij(n.ZwrotniceWk[j]);
  }
  n.ZmianaStanu = 1;
}

// The feasibility of a switch command, without any effect.
void SprawdzZwrotnice(const Nastawnia& n, int32_t i, const std::string& slowo, int32_t& kod) {
  const TZwWk& z = n.ZwrotniceWk[i];
  bool wynik = false;
  if (slowo == "stop" || slowo == "ostop" || slowo == "ksr") {
    wynik = true;
  } else if (slowo == "zmk" || slowo == "ozmk" || slowo == "zds") {
    wynik = !z.Zatrzymana;
  } else {
    const bool bz = slowo == "plusbz" || slowo == "minusbz";
    const bool naPlus = slowo == "plus" || slowo == "plusbz";
    const bool doRuszenia = (naPlus ? z.LezyMinus : z.LezyPlus) || z.CzasKontroli == 1;
    wynik = !(bz && z.NazwaIT == "ct") && doRuszenia && SprawdzPrzestawienieZwrotnicy(n, i, naPlus, !naPlus, bz);
  }
  kod = wynik ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
}

}  // namespace

void PolecenieZwrotnicy(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  const TSlowoZwrotnicy* s = SlowoZwrotnicy(p.Slowo);
  if (!s) return;
  const bool napiecie = n.NapiecieNastawcze != 0;
  if (!napiecie && !(p.Sprawdzanie ? s->Sprawdzany : s->BezNapiecia)) return;
  auto pasuje = [&](const TZwWk& z) { return !z.NazwaIT.empty() && MaKlucz(n, z.Nazwa, p.KluczObiektu); };
  // The check finds the last switch of the name, the command the first.
  const int32_t i = p.Sprawdzanie ? Ostatni(n.ZwrotniceWk, pasuje) : Pierwszy(n.ZwrotniceWk, pasuje);
  if (i < 0) return;
  if (p.Sprawdzanie) {
    SprawdzZwrotnice(n, i, p.Slowo, kod);
    return;
  }

  std::string slowo = p.Slowo;
  auto pozwala = [&] {
    return SprawdzPrzestawienieZwrotnicy(n, i, slowo == "plus", slowo == "minus",
                                         slowo == "plusbz" || slowo == "minusbz");
  };
  bool pozwolenie = pozwala();
  if (slowo == "plusbz" || slowo == "minusbz") {
    // On a switch without a circuit of its own ("ct") there is no occupied circuit to throw under.
    if (n.ZwrotniceWk[i].NazwaIT == "ct") return;
    if (!PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::Zwrotnica, i})) {
      kod = KodWyniku::BrakPotwierdzenia;
      return;
    }
    // The step ran while the question was open: a route locked over the switch meanwhile forbids the
    // throw as much as one locked before.
    pozwolenie = pozwolenie && pozwala();
    slowo = slowo == "plusbz" ? "plus" : "minus";
  }

  if (slowo == "plus" || slowo == "minus") {
    Przestaw(n, i, slowo == "plus", pozwolenie, kod);
  } else if (slowo == "stop" || slowo == "ostop") {
    const int32_t partner = Partner(n, i);
    for (int32_t k : {i, partner})
      if (k >= 0) n.ZwrotniceWk[k].Zastopowana = slowo == "stop";
    kod = KodWyniku::Wykonane;
  } else if (slowo == "zmk" || slowo == "ozmk") {
    if (n.ZwrotniceWk[i].Zatrzymana) return;
    ZamknijObwod(n, n.ZwrotniceWk[i].NazwaIT, slowo == "zmk");
    kod = KodWyniku::Wykonane;
  } else if (slowo == "zds") {
    if (n.ZwrotniceWk[i].Zatrzymana) return;
    if (!PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::Zwrotnica, i})) {
      kod = KodWyniku::BrakPotwierdzenia;
      return;
    }
    ZwolnijObwod(n, i);
    kod = KodWyniku::Wykonane;
  } else if (slowo == "ksr") {
    if (!PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::Zwrotnica, i})) {
      kod = KodWyniku::BrakPotwierdzenia;
      return;
    }
    n.ZwrotniceWk[i].Rozpruta = 0;
    kod = KodWyniku::Wykonane;
  }
}
