#include "link/rozkazy.h"

#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#include "common/vu_polskie.h"
#include "console/rejestrator.h"
#include "interlocking/urzadzenia_przejazdow.h"
#include "link/generator_meldunkow.h"
#include "link/teksty_lacza.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

struct TZamianaKoncowki {
  std::string_view Wzor, Nowa;
};

// The TD2 words of the internal order suffixes, in the order they are applied: the longer speed
// suffixes go before the ones they begin with, so "_s10a" never becomes ":S1" followed by "0a". The
// patterns carry the "." appended to the order, so that they match only at its end.
constexpr TZamianaKoncowki TD2Przed[] = {
    {"_plus.", ":+"},     {"_minus.", ":-"},    {"_s10a.", ":S10a"}, {"_s11a.", ":S11a"}, {"_s12a.", ":S12a"},
    {"_s13a.", ":S13a"},  {"_s10.", ":S10"},    {"_s11.", ":S11"},   {"_s12.", ":S12"},   {"_s13.", ":S13"},
    {"_s1.", ":S1"},      {"_s2.", ":S2"},      {"_s3.", ":S3"},     {"_s4.", ":S4"},     {"_s5.", ":S5"},
    {"_s6.", ":S6"},      {"_s7.", ":S7"},      {"_s8.", ":S8"},     {"_s9.", ":S9"},     {"_sz.", ":Sz"},
};
// "_osz." goes between the two parts: its TD2 word depends on the signal (see ZamienOsz).
constexpr TZamianaKoncowki TD2Po[] = {
    {"_ms1.", ":Ms1"},         {"_ms2.", ":Ms2"},         {"_os1.", ":Os1"},       {"_os2.", ":Os2"},
    {"_os3.", ":Os3"},         {"_os4.", ":Os4"},         {"_sp1.", ":Sp1"},       {"_sp2.", ":Sp2"},
    {"_sp3.", ":Sp3"},         {"_sp4.", ":Sp4"},         {"_wyg.", ":Off"},       {"_w24.", ":W24"},
    {"_w19.", ":W19"},         {"_w20.", ":W20"},         {"_ow19.", ":W19W20Off"}, {"_ow20.", ":W19W20Off"},
    {"_w21_1.", ":W21_1"},     {"_w21_2.", ":W21_2"},     {"_w21_3.", ":W21_3"},   {"_w21_5.", ":W21_5"},
    {"_w21_7.", ":W21_7"},     {"_w21_8.", ":W21_8"},     {"_w21_9.", ":W21_9"},   {"_w21_11.", ":W21_11"},
    {"_w21_12.", ":W21_12"},   {"_w21_13.", ":W21_13"},   {"_w21_14.", ":W21_14"}, {"_w21_15.", ":W21_15"},
    {"_w21_0.", ":W21Off"},    {"_osp1.", ":Osp1"},       {"_osp2.", ":Osp2"},
};
// MaSzyna's words differ from the internal ones only for switches (and the cases handled in place).
constexpr TZamianaKoncowki MaszynaZamiany[] = {{"_plus", "+"}, {"_minus", "-"}};

template <size_t N>
void ZastosujTabele(std::string& tekst, const TZamianaKoncowki (&tabela)[N]) {
  for (const TZamianaKoncowki& w : tabela) ZamienWszystkieBezWielkosci(tekst, w.Wzor, w.Nowa);
}

// The substitution signal off: a signal that may start or end train routes shows stop, any other
// (a shunting signal) goes dark. The last signal whose name gives the text decides.
bool OszNaStoj(const Nastawnia& n, const std::string& tekst, std::string_view osz, bool kluczem) {
  bool stoj = false;
  for (const TSygn& s : n.Sygnaly)
    if ((kluczem ? KluczNazwy(n, s.Nazwa) : s.Nazwa) + std::string(osz) == tekst)
      stoj = s.StartPoc || s.StartMan || s.KoniecPoc;
  return stoj;
}

bool ZaczynaSie(std::string_view t, std::string_view p) { return t.substr(0, p.size()) == p; }
bool KonczySie(std::string_view t, std::string_view k) {
  return t.size() >= k.size() && t.substr(t.size() - k.size()) == k;
}

// The line-block lines and the digest answer are the simulator's own words already: no suffix table,
// no hold and no replacement rule may touch them.
bool RozkazDoslowny(const std::string& rozkaz) { return ZaczynaSie(rozkaz, "/bl ") || ZaczynaSie(rozkaz, "/SHA2 "); }

void Dopisz32(std::string& dane, uint32_t v) {
  for (int i = 0; i < 4; ++i) dane.push_back(char((v >> (8 * i)) & 0xFF));
}

void OdmowaBrakTransmisji(Nastawnia& n) { Loguj(n, 'A', "Brak transmisji - nie wysłano rozkazu!"); }

// The TD2 words of an order; false when it is not to be sent now (dropped, held or turned into a
// crossing device's demand).
bool TlumaczTD2(Nastawnia& n, std::string& t) {
  t += '.';
  ZastosujTabele(t, TD2Przed);
  if (t.find("_osz.") != std::string::npos)
    ZamienWszystkie(t, "_osz.", OszNaStoj(n, t, "_osz.", false) ? ":S1" : ":Off");
  ZastosujTabele(t, TD2Po);
  if (t.find("_ow24.") != std::string::npos) return false;
  if (t.find(":W24") != std::string::npos) {
    if (!t.empty() && t.back() == '.') t.pop_back();
    n.OpoznioneRozkazy.push_back({t, 500});
    return false;
  }
  if (KonczySie(t, "_zamykaj.")) {
    UstawZadanieZamkniecia(n, t.substr(0, t.size() - 9), true);
    return false;
  }
  if (KonczySie(t, "_otwieraj.")) {
    UstawZadanieZamkniecia(n, t.substr(0, t.size() - 10), false);
    return false;
  }
  if (t == "getstate.") t = "GetState";
  if (!t.empty() && t.back() == '.') t.pop_back();
  return !t.empty();
}

// MaSzyna's words of an order: the name key with the switch, substitution-signal forms.
void TlumaczMaszyna(const Nastawnia& n, std::string& t) {
  t = KluczNazwy(n, t);
  ZastosujTabele(t, MaszynaZamiany);
  if (t.size() > 3 && t.find("_sz") == t.size() - 3) t += '1';
  const size_t osz = t.find("_osz");
  if (osz != std::string::npos && osz == t.size() - 4)
    ZamienWszystkie(t, "_osz", OszNaStoj(n, t, "_osz", true) ? "_s1" : "_wyg");
}

}  // namespace

void WyslijRozkaz(Nastawnia& n, const std::string& rozkaz) {
  if (rozkaz == "pauza")
    WyslijPauze(n, true);
  else if (rozkaz == "unpauza")
    WyslijPauze(n, false);

  std::string t = rozkaz;
  const bool doslowny = RozkazDoslowny(rozkaz);
  if (!n.TrybLacza.TD2TCP && !doslowny) {
    // Derailers: MaSzyna knows them by the letter after the name.
    const std::string male = MaleAscii(t);
    if (KonczySie(male, ":zmk"))
      ZamienWszystkieBezWielkosci(t, ":Zmk", "z");
    else if (KonczySie(male, ":otw"))
      ZamienWszystkieBezWielkosci(t, ":Otw", "o");
  }

  if (n.GeneratorMeldunkow) {
    Loguj(n, 'R', t);
    GenerujMeldunek(n, t);
    return;
  }

  if (doslowny) {
    if (WyslijDoSymulatora(n, t, true)) Loguj(n, 'R', t);
    return;
  }
  if (n.TrybLacza.TD2TCP) {
    if (!TlumaczTD2(n, t)) return;
  } else {
    TlumaczMaszyna(n, t);
  }
  if (!t.empty() && WyslijDoSymulatora(n, t, false)) Loguj(n, 'R', t);
}

bool WyslijDoSymulatora(Nastawnia& n, const std::string& tekst, bool zamieniony) {
  TVUArrayOfString wyjscia;
  std::string t = tekst;
  if (!zamieniony && ZamienRozkaz(n, tekst, wyjscia)) t = wyjscia[0];

  bool wyslany = false;
  if (t.empty()) {
    // An empty text carries no order.
  } else if (n.TrybLacza.MaszynaWM) {
    // Orders go out even before the link is confirmed: MaSzyna answers the handshake this way.
    wyslany = n.Transport && n.Transport->WyslijRekord(MagiaMaszynaWM, RekordRozkazu(t));
  } else if (n.TrybLacza.MaszynaTCP) {
    if (n.BrakTransmisji && t.find("gotow_") == std::string::npos)
      OdmowaBrakTransmisji(n);
    else
      wyslany = TCPTxString(n, t + ";");
  } else if (n.TrybLacza.TD2TCP) {
    if (n.BrakTransmisji)
      OdmowaBrakTransmisji(n);
    else
      wyslany = TCPTxString(n, t);
  }

  for (size_t i = 1; i < wyjscia.size(); ++i) WyslijDoSymulatora(n, wyjscia[i], true);
  return wyslany;
}

bool ZamienRozkaz(const Nastawnia& n, const std::string& tekst, TVUArrayOfString& wyjscia) {
  wyjscia.clear();
  auto pasuje = [&tekst](const std::string& w) {
    if (w == "*") return false;  // a lone star is no rule at all, not even for the text "*"
    if (w == tekst) return true;
    if (!w.empty() && w.front() == '*') {
      const std::string_view reszta = std::string_view(w).substr(1);
      if (KonczySie(tekst, reszta) && tekst != reszta) return true;
    }
    if (!w.empty() && w.back() == '*') {
      const std::string_view reszta = std::string_view(w).substr(0, w.size() - 1);
      if (ZaczynaSie(tekst, reszta) && tekst != reszta) return true;
    }
    return false;
  };
  for (const TZamienRozkaz& z : n.ZamianyRozkazow) {
    for (const std::string& w : z.Wzorce) {
      if (!pasuje(w)) continue;
      const size_t staly = w.empty() ? 0 : std::min(w.size() - 1, tekst.size());
      for (const std::string& r : z.Zamiany) {
        if (!w.empty() && !r.empty() && w.front() == '*' && r.front() == '*')
          wyjscia.push_back(tekst.substr(0, tekst.size() - staly) + r.substr(1));
        else if (!w.empty() && !r.empty() && w.back() == '*' && r.back() == '*')
          wyjscia.push_back(r.substr(0, r.size() - 1) + tekst.substr(staly));
        else
          wyjscia.push_back(r);
      }
      return !wyjscia.empty();
    }
  }
  return false;
}

void WyslijPauze(Nastawnia& n, bool pauza) {
  if (n.TrybLacza.MaszynaWM && n.Transport) n.Transport->WyslijRekord(MagiaMaszynaWM, RekordPauzy(pauza));
}

std::string RekordRozkazu(const std::string& tekst) {
  const size_t dl = std::min(tekst.size(), MaksTekstuRekordu);
  std::string dane;
  dane.reserve(dl + 10);
  Dopisz32(dane, MagiaMaszynaWM);
  // MaSzyna's refresh request has a code of its own, whatever case the layout gives names.
  Dopisz32(dane, MaleAscii(tekst) == "odswit" ? 9 : 2);
  dane.push_back(char(dl));
  dane.append(tekst, 0, dl);
  dane.push_back('\0');
  return dane;
}

std::string RekordPauzy(bool pauza) {
  std::string dane;
  Dopisz32(dane, MagiaMaszynaWM);
  Dopisz32(dane, 5);
  Dopisz32(dane, 3);
  Dopisz32(dane, std::bit_cast<uint32_t>(0.25f));
  Dopisz32(dane, pauza ? 2 : 0);
  return dane;
}

bool TCPTxString(Nastawnia& n, const std::string& tekst) {
  std::string linia = tekst;
  // Until TD2 has shown that it reads UTF-8, it gets Polish letters in its own code page.
  if (!n.NadawcaUTF8 && VUHasPolishUTF8(linia)) linia = VUUTF8ToCP1250(linia);
  if (n.Transport && n.Transport->WyslijLinie(linia)) return true;
  if (n.KolejkaStatusu) n.KolejkaStatusu->Dodaj("A/Brak transmisji - nie wysłano rozkazu!");
  return false;
}
