#include "interlocking/anp_przebiegi.h"

#include <algorithm>

#include "common/klucz_nazwy.h"
#include "common/vu_polskie.h"
#include "common/vu_teksty.h"
#include "console/rejestrator.h"
#include "console/polecenia.h"
#include "interlocking/anp_program.h"
#include "interlocking/przebiegi.h"
#include "interlocking/zaleznosci.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

constexpr int32_t CzasRezerwacji = 30000;

bool TenSam(const Nastawnia& n, const std::string& a, const std::string& b) { return TenSamKlucz(a, b, n.RozrWielZn); }

std::string Male(const std::string& s) { return VUPolishLowerCase(s); }

// A kind the command language knows, and names a command can carry: a blank would split the command
// elsewhere, a control byte has no place in a name.
bool NazwaDoPolecenia(const std::string& s) {
  return !s.empty() && std::none_of(s.begin(), s.end(), [](char c) { return uint8_t(c) <= 0x20; });
}
bool RegulaWykonalna(const TANPPrzebieg& r) {
  const std::string rodzaj = Male(r.RodzajPrzebiegu);
  if (rodzaj != "poc" && rodzaj != "man" && rodzaj != "manw") return false;
  for (const TVUArrayOfString* l : {&r.SygnalyPoczatkowe, &r.PunktyPosrednie, &r.PunktyKoncowe})
    if (!std::all_of(l->begin(), l->end(), NazwaDoPolecenia)) return false;
  return true;
}

bool NiezerowaLiczba(const std::string& s) {
  return (NumerParzysty(s) || NumerNieparzysty(s)) && s.find_first_not_of('0') != std::string::npos;
}

// The train number on a detection entry; alternatives ("A|B") are tried from the last, and one that is
// locked in a route is passed over, one that is closed ends the search.
std::string NumerNaWykryciu(Nastawnia& n, const std::string& wpis, const std::string& strona) {
  if (wpis.find('|') == std::string::npos) return ZnajdzNumerNaOdcinku(n, wpis, strona, false);
  const TVUArrayOfString alternatywy = VUSplit(wpis, '|', false);
  std::string numer;
  for (size_t i = alternatywy.size(); i-- > 0 && numer.empty();) {
    numer = ZnajdzNumerNaOdcinku(n, alternatywy[i], strona, false);
    if (numer.empty()) numer = ZnajdzNumerNaOdcinku(n, alternatywy[i], strona, true);
    if (numer == "utw" || numer.starts_with("utw:")) numer.clear();
  }
  if (numer == "zmk") numer.clear();
  return numer;
}

// The rule's condition on the sections a train would meet: enough of them free, or one free and the
// occupants agreeing with the parity.
bool WarunekSpelniony(Nastawnia& n, const TANPPrzebieg& r) {
  int32_t wolne = 0, zajete = 0;
  bool taSama = false, inna = false;
  std::string lista;
  const std::string q = VUPolishUpperCase(r.ParzystoscWarunku);
  auto zgodna = [&](const std::string& st) { return (q == "P" && NumerParzysty(st)) || (q == "N" && NumerNieparzysty(st)); };
  for (const std::string& c : r.OdcinkiWarunku) {
    if (!c.empty() && c.back() == '*') {
      const std::string st = ZnajdzNumerNaOdcinku(n, c.substr(0, c.size() - 1), "", true);
      if (!st.empty() && st != "utw") ++zajete;
      continue;
    }
    const std::string st = ZnajdzNumerNaOdcinku(n, c, "", true);
    if (st.empty()) {
      ++wolne;
    } else {
      lista += "," + st;
      if (zgodna(st))
        taSama = true;
      else if ((q == "N" && NumerParzysty(st)) || (q == "P" && NumerNieparzysty(st)))
        inna = true;
    }
  }
  wolne = std::max(0, wolne - 2 * zajete);
  if (wolne >= 2) return true;
  if (wolne == 0) return false;
  const std::string st = ZnajdzNumerNaOdcinku(n, r.OdcinekWarunku, "", true);
  const std::string w = "," + lista + ",";
  bool ok = st.empty() || zgodna(st) || VUPosNoCase("," + st + ",", w) > 0 || VUPosNoCase(",utw:" + st + ",", w) > 0 ||
            (st.starts_with("utw:") && VUPosNoCase("," + st.substr(4) + ",", w) > 0);
  if (taSama && !inna) ok = false;
  return ok;
}

struct TPrzygotowanieSBL {
  const char* Slowo;
  bool NaDrugimKoncu;   // the command names the partner end
  int8_t Zarezerwuj;    // after it: 1 the partner owes a release, -1 this end no longer does
};
// The automatic block's preparation, in order of preference; the first the validator accepts is sent.
constexpr TPrzygotowanieSBL PrzygotowanieSBL[] = {
    {"ZKB", false, 0}, {"Pzk", true, 1}, {"Wbl", false, 0}, {"Poz", true, 1}, {"Zwbl", false, -1},
};

// The line block of the route's first end point, made ready for the train; false ends the rule for
// this cycle.
bool PrzygotujBlokade(Nastawnia& n, int32_t b, int32_t p, const std::string& numer) {
  if (b >= 0) {
    const int32_t partner = n.BLinie[size_t(b)].Partner;
    const bool jestPartner = partner >= 0 && size_t(partner) < n.BLinie.size();
    for (int32_t k : {b, jestPartner ? partner : b}) {
      const TBLin& l = n.BLinie[size_t(k)];
      if (l.CzasRezerwacjiANP > 0 && l.RezerwacjaANP != numer) return false;
    }
    for (int32_t k : {b, jestPartner ? partner : b}) {
      n.BLinie[size_t(k)].RezerwacjaANP = numer;
      n.BLinie[size_t(k)].CzasRezerwacjiANP = CzasRezerwacji;
    }
    if (n.BLinie[size_t(b)].KierunekSBL == 1) return true;
    for (const TPrzygotowanieSBL& w : PrzygotowanieSBL) {
      const TBLin& l = n.BLinie[size_t(b)];
      const std::string nazwa = w.NaDrugimKoncu ? l.NazwaDrugiego : l.Nazwa;
      if (!WykonajPolecenieANP(n, nazwa + " " + w.Slowo, "ANP: " + nazwa + " " + w.Slowo + " dla " + numer)) continue;
      if (w.Zarezerwuj > 0 && jestPartner) n.BLinie[size_t(partner)].ZarezerwowanyANP = 1;
      if (w.Zarezerwuj < 0) n.BLinie[size_t(b)].ZarezerwowanyANP = 0;
      break;
    }
    return false;
  }
  if (p >= 0 && n.PBLe[size_t(p)].StanPBL != 2) {
    const std::string nazwa = n.PBLe[size_t(p)].Nazwa, drugi = n.PBLe[size_t(p)].NazwaDrugiego;
    if (!WykonajPolecenieANP(n, nazwa + " Wbl", "ANP: " + nazwa + " Wbl dla " + numer))
      WykonajPolecenieANP(n, drugi + " Poz", "ANP: " + drugi + " Poz dla " + numer);
    return false;
  }
  if (p >= 0) {
    const std::string drugi = n.PBLe[size_t(p)].NazwaDrugiego;
    for (TPBL& q : n.PBLe)
      if (q.Nazwa == drugi) q.ZarezerwowanyANP = 1;
  }
  return true;
}

// Whether the rule's first end point, a line end, can end its route at all: a train route, and the line
// end's signal found.
bool LiniaPrzyjmiePrzebieg(const Nastawnia& n, int32_t b, int32_t p, const std::string& rodzaj) {
  if (Male(rodzaj) != "poc") return false;
  if (b >= 0) {
    const int32_t s = n.BLinie[size_t(b)].SygnalWyjazdowy;
    return s >= 0 && size_t(s) < n.Sygnaly.size();
  }
  if (p < 0) return false;
  const std::string& koniec = n.PBLe[size_t(p)].SygnalKonca;
  return std::any_of(n.Sygnaly.begin(), n.Sygnaly.end(), [&](const TSygn& s) { return s.Nazwa == koniec; });
}

bool Zastopowany(const Nastawnia& n, const std::string& nazwa) {
  for (const TSygn& s : n.Sygnaly)
    if (s.Nazwa == nazwa && s.Zastopowany) return true;
  return false;
}

}  // namespace

bool SprawdzWzorzecNumeru(const Nastawnia& n, const std::string& wzorce, const std::string& numer) {
  const std::string p = "," + KluczNazwy(n, wzorce) + ",";
  const std::string k = KluczNazwy(n, numer);
  if (p.find_first_of("pn*") == std::string::npos) return false;
  for (const std::string& w : VUSplit(p, ',', true)) {
    if (w.size() != k.size()) continue;
    bool pasuje = true;
    for (size_t i = 0; i < w.size() && pasuje; ++i) {
      const char c = k[i];
      if (w[i] == '*') continue;
      if (w[i] == 'p')
        pasuje = c == '0' || c == '2' || c == '4' || c == '6' || c == '8';
      else if (w[i] == 'n')
        pasuje = c == '1' || c == '3' || c == '5' || c == '7' || c == '9';
      else
        pasuje = w[i] == c;
    }
    if (pasuje) return true;
  }
  return false;
}

bool FiltrObslugujeNumer(const Nastawnia& n, const std::string& filtr, const std::string& numer) {
  const std::string f = VUPolishUpperCase(filtr);
  return numer == filtr || filtr == "-" || (f == "P" && NumerParzysty(numer)) || (f == "N" && NumerNieparzysty(numer)) ||
         ("," + filtr + ",").find("," + numer + ",") != std::string::npos || SprawdzWzorzecNumeru(n, filtr, numer);
}

bool SprawdzMozliwoscPrzebiegu(Nastawnia& n, const std::string& od, const std::string& doPunktu,
                               const std::string& rodzaj, bool ostatniaCzesc) {
  for (const TSygn& s : n.Sygnaly)
    if (s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec) return false;
  // A queued part names its signals as whole words: "A" is not a part of "BA".
  const std::string kOd = KluczNazwy(n, od), kDo = KluczNazwy(n, doPunktu);
  for (const std::string& q : n.PrzebiegiOczekujace)
    for (const std::string& slowo : VUSplit(KluczNazwy(n, q), ' ', true))
      if (slowo == kOd || slowo == kDo) return false;

  const std::string kRodzaj = KluczNazwy(n, rodzaj), mRodzaj = Male(rodzaj);
  // "manw" is sent as "man": the start's shunting dependencies bind it as they bind the executor.
  const bool poc = kRodzaj == "poc", man = kRodzaj == "man" || kRodzaj == "manw";
  bool wynik = false;
  for (size_t s = 0; s < n.Sygnaly.size(); ++s) {
    const TSygn& start = n.Sygnaly[s];
    if (!TenSam(n, start.Nazwa, od)) continue;
    const bool nadaje = (!start.Zastopowany && !start.ZakazZaleznosci &&
                         SprawdzStartSygnalu(n, int32_t(s), poc, man, false, false)) ||
                        start.SamoczynnySBL;
    if (!nadaje) continue;
    int32_t koniec = -1;
    for (size_t k = 0; k < n.Sygnaly.size(); ++k)
      if (TenSam(n, n.Sygnaly[k].Nazwa, doPunktu)) koniec = int32_t(k);
    // A line end stands for its signal in a train route only: that is the one route to a line end
    // the executor sets, so a shunting route to it would pass here and fail there every cycle.
    const bool doLinii = mRodzaj == "poc";
    if (koniec < 0 && doLinii)
      for (const TBLin& b : n.BLinie)
        if (TenSam(n, b.Nazwa, doPunktu)) koniec = b.SygnalWyjazdowy;
    if (koniec < 0 && doLinii)
      for (const TPBL& p : n.PBLe)
        if (TenSam(n, p.Nazwa, doPunktu))
          for (size_t k = 0; k < n.Sygnaly.size(); ++k)
            if (n.Sygnaly[k].Nazwa == p.SygnalKonca) koniec = int32_t(k);
    if (koniec < 0 || size_t(koniec) >= n.Sygnaly.size()) continue;
    n.Sygnaly[s].WybranyStartPoc = mRodzaj == "poc";
    n.Sygnaly[s].WybranyStartMan = mRodzaj == "man" || mRodzaj == "manw";
    n.Sygnaly[size_t(koniec)].WybranyKoniec = 1;
    wynik = NastawPrzebieg(n, "", true, ostatniaCzesc, mRodzaj == "manw");
    n.Sygnaly[s].WybranyStartPoc = n.Sygnaly[s].WybranyStartMan = 0;
    n.Sygnaly[size_t(koniec)].WybranyKoniec = 0;
  }
  return wynik;
}

void ObsluzANPPrzebieg(Nastawnia& n, const TANPPrzebieg& r) {
  if (!OknoCzasoweANP(r.CzasOd, r.CzasDo, n.CzasSymulacji)) return;
  // Plan tokens become a command only when they can be nothing but the route they name.
  if (!RegulaWykonalna(r)) return;
  const size_t wpisow = std::min(r.OdcinkiWykrycia.size(), r.SygnalyPoczatkowe.size());
  for (size_t i = 0; i < wpisow; ++i) {
    n.DopasowanyWiek = 0;
    std::string numer = NumerNaWykryciu(n, r.OdcinkiWykrycia[i], r.Strona);
    if (!numer.empty() && r.Postoj > n.DopasowanyWiek / 60000.0) numer.clear();
    if (numer.empty() || numer == "????") continue;
    if (!FiltrObslugujeNumer(n, r.FiltrPociagow, numer)) continue;

    int32_t b = -1, p = -1;
    if (!r.PunktyKoncowe.empty()) {
      for (size_t k = 0; k < n.BLinie.size(); ++k)
        if (n.BLinie[k].Nazwa == r.PunktyKoncowe[0]) b = int32_t(k);
      for (size_t k = 0; k < n.PBLe.size(); ++k)
        if (n.PBLe[k].Nazwa == r.PunktyKoncowe[0]) p = int32_t(k);
    }
    // A line end that can never end this route is no line of the rule's: made ready for it, it would
    // be turned out and back again each time its reservation ran out.
    if (!LiniaPrzyjmiePrzebieg(n, b, p, r.RodzajPrzebiegu)) b = p = -1;
    TVUArrayOfString konce = r.PunktyKoncowe;
    if (konce.size() >= 2 && !r.OdcinekKolejnosci.empty()) {
      std::string s = ZnajdzNumerNaOdcinku(n, r.OdcinekKolejnosci, "", true);
      if (!s.empty() && s != "utw") s = s.substr(s.size() - 1);
      const bool rozneParzystosci = NiezerowaLiczba(numer) && NiezerowaLiczba(s) && NumerParzysty(numer) != NumerParzysty(s);
      if (s == "utw" || rozneParzystosci) std::swap(konce[0], konce[1]);
    }

    const std::string& start = r.SygnalyPoczatkowe[i];
    bool wstrzymany = Zastopowany(n, start);
    for (const std::string& v : r.PunktyPosrednie) wstrzymany = wstrzymany || Zastopowany(n, v);
    for (const std::string& e : konce) {
      TVUArrayOfString punkty{start};
      punkty.insert(punkty.end(), r.PunktyPosrednie.begin(), r.PunktyPosrednie.end());
      punkty.push_back(e);
      bool ok = false;
      std::string polecenie = start;
      for (size_t k = 1; k < punkty.size(); ++k) polecenie += " " + punkty[k];
      polecenie += " " + r.RodzajPrzebiegu;
      for (size_t k = 0; k + 1 < punkty.size(); ++k) {
        ok = SprawdzMozliwoscPrzebiegu(n, punkty[k], punkty[k + 1], r.RodzajPrzebiegu, k + 2 == punkty.size());
        if (!ok) break;
      }
      // A route onto a line not yet prepared cannot be set yet: the block goes first.
      if (!wstrzymany && ((b >= 0 && n.BLinie[size_t(b)].KierunekSBL != 1) || (p >= 0 && n.PBLe[size_t(p)].StanPBL != 2)))
        ok = true;
      // The condition narrows what the route test allows, never widens it.
      if (r.OdcinkiWarunku.size() >= 2 && !r.OdcinekWarunku.empty() && !r.ParzystoscWarunku.empty())
        ok = ok && WarunekSpelniony(n, r);
      if (!ok) continue;
      if (!PrzygotujBlokade(n, b, p, numer)) return;
      if (Male(polecenie).ends_with("manw")) polecenie.pop_back();
      Loguj(n, 'I', "ANP: Nastawianie przebiegu " + polecenie + " dla " + numer);
      WykonajPolecenie(n, polecenie, false, TZrodloPolecenia::ANP);
      n.MiganieANP = 10000;
    }
  }
}
