#include "link/obsluga_meldunkow.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/czas_dnia.h"
#include "common/vu_polskie.h"
#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "interlocking/sygnalizacja.h"
#include "interlocking/zaleznosci.h"
#include "link/obsluga_obwodow.h"
#include "link/polaczenie.h"
#include "link/rozkazy.h"
#include "link/teksty_lacza.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

constexpr std::string_view CzekajNaTD2 = "Czekaj na połączenie z TD2...";
constexpr size_t MaksNumeruPociagu = 64;

// The last element of an array whose name gives the key, -1 when none: when names repeat, the
// last one is the one the field speaks of.
template <typename T, typename Nazwa>
int32_t Ostatni(const Nastawnia& n, const std::vector<T>& tablica, const std::string& klucz, Nazwa nazwa) {
  int32_t wynik = -1;
  for (size_t i = 0; i < tablica.size(); ++i)
    if (TenSamKlucz(nazwa(tablica[i]), klucz, n.RozrWielZn)) wynik = int32_t(i);
  return wynik;
}

// The heartbeat's text: "gotow_" and the station name, lower-cased; Polish capitals may come folded.
bool GotowStacji(const Nastawnia& n, const std::string& meldunek) {
  return MaleAscii(meldunek) == "gotow_" + MaleAscii(n.NazwaStacji) ||
         VUPolishLowerCase(meldunek) == "gotow_" + VUPolishLowerCase(n.NazwaStacji);
}

// The digest the simulator asked for; asked before the handshake, it waits for the link.
void WyslijSkrot(Nastawnia& n) {
  n.ZadanieSHA2 = 0;
  WyslijRozkaz(n, "/SHA2 " + n.SkrotPulpitu);
}

void SerwerTXT(Nastawnia& n, std::string tekst) {
  for (char& c : tekst)
    if (c == '|') c = ' ';
  tekst.erase(0, 5);
  const bool alarm = tekst.compare(0, 3, "ERR") == 0 || tekst.compare(0, 4, "WARN") == 0;
  Loguj(n, alarm ? 'A' : 'I', "Komunikat serwera: " + tekst);
}

// "czas_" and the time, "HH:MM" or "HHMM", from the simulator's clock.
void SynchronizujZegar(Nastawnia& n, const std::string& meldunek) {
  std::string czas = meldunek.substr(5);
  if (czas.find(':') == std::string::npos && czas.size() >= 2) czas.insert(czas.size() - 2, 1, ':');
  double ulamek = 0.0;
  if (!CzytajCzasDnia(czas, ulamek)) return;
  n.CzasSymulacji = ulamek;
  Loguj(n, 'I', "Synchronizacja zegara");
}

// The link is confirmed (either handshake).
void TransmisjaOK(Nastawnia& n) {
  n.BrakTransmisji = 0;
  n.GotowWlaczone = 1;
  Loguj(n, 'I', "Transmisja OK");
}

// The scenery check of the TD2 handshake: the "ready:" line names the station. Polish letters are folded
// on both sides, so the station's name matches however the simulator writes its capitals; what the
// plain ASCII comparison accepted stays accepted.
bool ScenariaZgodna(const Nastawnia& n, const std::string& meldunek) {
  if (MaleAscii(meldunek).find("ready: " + n.NazwaStacji) != std::string::npos) return true;
  return VUPolishLowerCase(meldunek).find("ready: " + VUPolishLowerCase(n.NazwaStacji)) != std::string::npos;
}

// The TD2 handshake; true when the report was taken by it.
bool PowitanieTD2(Nastawnia& n, const std::string& meldunek) {
  if (n.OczekiwanieNaTD2) {
    if (!ZaczynaSieBezWielkosci(meldunek, "ready:")) return true;  // not yet the line we wait for
    if (!ScenariaZgodna(n, meldunek)) {
      Loguj(n, 'I', "Niezgodna sceneria, anulowanie połączenia...");
      if (n.Transport) n.Transport->Rozlacz();
      ZnajdzNastepnyPort(n, true);
      return true;
    }
  }
  TransmisjaOK(n);
  if (!n.GeneratorMeldunkow) WyslijRozkaz(n, "GetState");
  n.OczekiwanieNaTD2 = 0;
  n.CzasPonowieniaTD2 = 0;
  if (n.TekstStatusu == CzekajNaTD2) {
    n.TekstStatusu.clear();
    n.CzasStatusu = 0;
    n.StatusPodpowiedz = 0;
    n.ZadanieRysowania = 1;
  }
  if (n.ZadanieSHA2) WyslijSkrot(n);
  return true;
}

void PowitanieMaszyny(Nastawnia& n) {
  TransmisjaOK(n);
  n.CzasGotow = 10000;
  n.OdebranoGotow = 1;
  if (!n.GeneratorMeldunkow) WyslijRozkaz(n, "ODSWIT");
  if (n.ZadanieSHA2) WyslijSkrot(n);
}

// Derailers report by a letter after the name ("z" closed, "o" open; TD2 ":Zmk", ":Otw"); closed is the
// position whose speed is 0, which gives the switch keyword.
void FormaWykolejnicy(const Nastawnia& n, std::string& m) {
  const std::string male = MaleAscii(m);
  const bool wk = NazwaWykolejnicy(m);
  const bool zmk = male.find(":zmk") != std::string::npos;
  if (!wk && !zmk && male.find(":otw") == std::string::npos) return;
  if (zmk)
    ZamienWszystkieBezWielkosci(m, ":zmk", "z");
  else
    ZamienWszystkieBezWielkosci(m, ":otw", "o");
  if (m.empty() || (m.back() != 'z' && m.back() != 'o')) return;
  const bool zamknieta = m.back() == 'z';
  for (const TZwWk& z : n.ZwrotniceWk) {
    if (m.empty() || m.back() != (zamknieta ? 'z' : 'o')) break;  // already translated
    if (KluczNazwy(n, z.Nazwa) + m.back() != KluczNazwy(n, m)) continue;
    const char* koncowka = nullptr;
    if (z.Vplus == 0)
      koncowka = zamknieta ? "_knpl" : "_knmi";
    else if (z.Vminus == 0)
      koncowka = zamknieta ? "_knmi" : "_knpl";
    if (!koncowka) continue;
    m.pop_back();
    m += koncowka;
  }
}

void MeldunekZwrotnicy(Nastawnia& n, int32_t i, const std::string& slowo) {
  TZwWk& z = n.ZwrotniceWk[i];
  const bool plus = slowo == "knpl" || slowo == "knplr";
  const bool minus = slowo == "knmi" || slowo == "knmir";
  bool rozprucie = false;
  if (!z.Rozpruta) {
    // A forced report is a trailed switch; a position that turns over under a train with no order
    // awaiting it is one too.
    const bool wymuszona = slowo == "knplr" || slowo == "knmir";
    const bool przelozona = (slowo == "knpl" && z.LezyMinus) || (slowo == "knmi" && z.LezyPlus);
    rozprucie = wymuszona || (przelozona && !z.NumerPociagu.empty() && z.CzasKontroli == 0);
    z.Rozpruta = rozprucie;
  }
  z.LezyPlus = plus;
  z.LezyMinus = minus;
  if (rozprucie) {
    Loguj(n, 'A', "Rozprucie " + z.Nazwa);
    TZwWk& zz = n.ZwrotniceWk[i];
    zz.LezyPlus = zz.LezyMinus = 0;
    zz.CzasKontroli = 1;
  }
  if (slowo == "knbk") {
    n.ZwrotniceWk[i].CzasKontroli = 1;
    Loguj(n, 'A', "Utrata kontroli " + n.ZwrotniceWk[i].Nazwa);
  } else if (n.ZwrotniceWk[i].LezyPlus || n.ZwrotniceWk[i].LezyMinus) {
    n.ZwrotniceWk[i].CzasKontroli = 0;
  }
  n.ZadanieRysowania = 1;
  UstawPredkoscRkpd(n, i);
}

bool MeldunekSygnalu(Nastawnia& n, const std::string& klucz, const std::string& slowo) {
  static constexpr std::string_view Slowa[] = {"knpoc", "knman", "knstoj", "knsz", "knosz", "knos", "kndw", "knwyg"};
  if (std::find(std::begin(Slowa), std::end(Slowa), slowo) == std::end(Slowa)) return false;
  const int32_t i = Ostatni(n, n.Sygnaly, klucz, [](const TSygn& s) -> const std::string& { return s.Nazwa; });
  if (i < 0) return true;  // a disc's report (NazwaTarczy) or no such signal: nothing to do
  TSygn& s = n.Sygnaly[i];
  bool ostrzegawcze = false;
  s.OstrzezenieStoj = slowo == "knos";
  if (slowo == "knpoc") {
    if (s.Typ > 1 && !s.SamoczynnySBL)
      s.Ostrzegawczy = 1;
    else
      s.WolnaDrogaPoc = 1;
    s.ZastepczyWlaczony = 0;
    ostrzegawcze = true;
  } else if (slowo == "knman") {
    s.WolnaDrogaMan = 1;
    s.ZastepczyWlaczony = 0;
  } else if (slowo == "knsz") {
    s.WolnaDrogaPoc = s.WolnaDrogaMan = s.Ostrzegawczy = 0;
    s.ZastepczyWlaczony = 1;
    ostrzegawcze = true;
  } else if (slowo == "knosz") {
    s.ZastepczyWlaczony = 0;
  } else if (slowo == "knos") {
    s.Ostrzegawczy = 0;
  } else if (slowo == "kndw") {
    s.Ostrzegawczy = 1;
  } else {  // "knstoj", "knwyg"
    s.WolnaDrogaPoc = s.WolnaDrogaMan = s.ZastepczyWlaczony = s.Ostrzegawczy = 0;
    ostrzegawcze = true;
  }
  if (ostrzegawcze) UstawSygnalyOstrzegawcze(n, i);
  n.Sygnaly[i].CzasKontroli = 0;
  n.ZadanieRysowania = 1;
  return true;
}

bool MeldunekPrzejazdu(Nastawnia& n, const std::string& klucz, const std::string& slowo) {
  if (slowo != "knzmk" && slowo != "knotw") return false;
  const bool zamkniety = slowo == "knzmk";
  auto ustaw = [&](auto& p) {
    p.Zamkniety = zamkniety;
    p.Otwarty = !zamkniety;
    p.CzasKontroli = 0;
    n.ZadanieRysowania = 1;
  };
  const int32_t i = Ostatni(n, n.Przejazdy, klucz, [](const TPrzejazd& p) -> const std::string& { return p.Nazwa; });
  if (i >= 0) {
    ustaw(n.Przejazdy[i]);
    return true;
  }
  const int32_t j = Ostatni(n, n.PrzejazdySz, klucz, [](const TPrzejazdSz& p) -> const std::string& { return p.Nazwa; });
  if (j >= 0) ustaw(n.PrzejazdySz[j]);
  return true;
}

// What a sensor of an open-line crossing does to the counts of the trains inside, per side.
struct TCzujnikSSP {
  std::string_view Slowo;
  int8_t Zmiana1, Zmiana2;     // change of LiczbaPociagow1 and 2 (a fall stops at 0)
  bool Kasuj1, Kasuj2;         // clears Wjazd1 / Wjazd2 and WlaczonyRecznie
};
constexpr TCzujnikSSP CzujnikiSSP[] = {
    {"wj1", +1, 0, true, false},  {"wj2", 0, +1, false, true}, {"zw", -1, -1, true, true},
    {"zw1", -1, 0, true, false},  {"zw2", 0, -1, false, true}, {"owj1", -1, 0, false, false},
    {"owj2", 0, -1, false, false}, {"wj3", 0, 0, false, false}, {"wj4", 0, 0, false, false},
};

int32_t AktywnoscSSP(const TPrzejazdSz& c) {
  int32_t s = 0;
  for (size_t t = 0; t < 4; ++t)
    if (!c.CzujnikiWylaczone[t]) s += c.LiczbaPociagow1[t] + c.LiczbaPociagow2[t] + (c.Wjazd1[t] ? 1 : 0) + (c.Wjazd2[t] ? 1 : 0);
  return s;
}

// A draw below the limit from 0..99; with no random source the field never fails by chance.
bool Los(Nastawnia& n, double granica) {
  return n.Uslugi.Losowe && n.Uslugi.Losowe->Random(100) < granica;
}

bool MeldunekCzujnika(Nastawnia& n, const std::string& klucz, const std::string& slowo) {
  // The track-numbered forms end in "t" and a track digit; "wj3" and "wj4" have none.
  std::string_view rdzen = slowo;
  size_t tor = 0;
  bool numerowany = false;
  if (slowo.size() >= 3 && slowo[slowo.size() - 2] == 't' && slowo.back() >= '1' && slowo.back() <= '4') {
    rdzen = std::string_view(slowo).substr(0, slowo.size() - 2);
    tor = size_t(slowo.back() - '1');
    numerowany = true;
  }
  const TCzujnikSSP* c = nullptr;
  for (const TCzujnikSSP& w : CzujnikiSSP)
    if (w.Slowo == rdzen && !(numerowany && (w.Slowo == "wj3" || w.Slowo == "wj4"))) c = &w;
  if (!c) return false;
  const int32_t i = Ostatni(n, n.PrzejazdySz, klucz, [](const TPrzejazdSz& p) -> const std::string& { return p.Nazwa; });
  if (i < 0) return true;
  TPrzejazdSz& p = n.PrzejazdySz[i];
  if (p.CzujnikiWylaczone[tor]) return true;
  const int32_t przed = AktywnoscSSP(p);
  auto zmien = [](int32_t& liczba, int8_t o) {
    if (o > 0) liczba += o;
    else if (o < 0 && liczba > 0) --liczba;
  };
  zmien(p.LiczbaPociagow1[tor], c->Zmiana1);
  zmien(p.LiczbaPociagow2[tor], c->Zmiana2);
  if (c->Kasuj1) p.Wjazd1[tor] = 0;
  if (c->Kasuj2) p.Wjazd2[tor] = 0;
  if (c->Kasuj1 || c->Kasuj2) p.WlaczonyRecznie[tor] = 0;
  const int32_t po = AktywnoscSSP(p);
  if (numerowany && przed == 0 && po > 0) {
    Loguj(n, 'I', "SSP " + p.Opis + " Zamykanie");
    const std::string opis = n.PrzejazdySz[i].Opis;
    if (!n.PrzejazdySz[i].Usterka && Los(n, 4.0 / double(n.PrzejazdySz.size()) + 1.0))
      WykonajPolecenie(n, opis + " awr", false, TZrodloPolecenia::Meldunek);
  } else if (numerowany && przed > 0 && po == 0) {
    Loguj(n, 'I', "SSP " + p.Opis + " Otwieranie");
    const std::string opis = n.PrzejazdySz[i].Opis;
    if (n.PrzejazdySz[i].Usterka && Los(n, 30.0)) WykonajPolecenie(n, opis + " oawr", false, TZrodloPolecenia::Meldunek);
  }
  if (size_t(i) < n.PrzejazdySz.size()) n.PrzejazdySz[i].CzasKontroli = 0;
  n.ZadanieRysowania = 1;
  return true;
}

}  // namespace

void ObsluzMeldunek(Nastawnia& n, const std::string& meldunek) {
  if (n.GeneratorMeldunkow) Loguj(n, 'M', meldunek);
  std::string m = meldunek;

  // A train number given with an occupancy: "K12_zaj:4521". Server texts and clock texts may hold
  // "zaj:" as words of their own.
  const bool tekstCaly = m.compare(0, 5, "/TXT ") == 0 || ZaczynaSieBezWielkosci(m, "czas_");
  std::string podany;
  bool maNumer = false;
  if (!tekstCaly) {
    const size_t zaj = MaleAscii(m).find("zaj:");
    if (zaj != std::string::npos) {
      podany = m.substr(zaj + 4);
      // Blanks and control bytes at either end are no part of the number.
      auto znaczacy = [](char c) { return uint8_t(c) > ' '; };
      const auto od = std::find_if(podany.begin(), podany.end(), znaczacy);
      const auto doKonca = std::find_if(podany.rbegin(), podany.rend(), znaczacy).base();
      podany = od < doKonca ? std::string(od, doKonca) : std::string();
      // A train number is a few characters; a peer's flood of bytes must not become one the panel draws.
      if (podany.size() > MaksNumeruPociagu) podany.resize(MaksNumeruPociagu);
      for (char& c : podany)
        if (c == ' ') c = '_';
      maNumer = !podany.empty();  // an empty number says nothing about the train
      m.erase(zaj + 3);
    }
  }

  if (m == "/SHA2") {
    if (n.BrakTransmisji && !n.GeneratorMeldunkow)
      n.ZadanieSHA2 = 1;
    else
      WyslijSkrot(n);
    return;
  }
  if (m.compare(0, 5, "/TXT ") == 0) return SerwerTXT(n, m);
  if (ZaczynaSieBezWielkosci(m, "czas_")) return SynchronizujZegar(n, m);

  if (n.TrybLacza.TD2TCP) {
    if (n.BrakTransmisji && !m.empty()) {
      PowitanieTD2(n, m);
      return;
    }
  } else if (n.BrakTransmisji && !n.NazwaStacji.empty() && GotowStacji(n, m)) {
    PowitanieMaszyny(n);
    return;
  }
  if (n.BrakTransmisji) return;

  if (GotowStacji(n, m)) n.OdebranoGotow = 1;
  if (!m.empty()) FormaWykolejnicy(n, m);

  const size_t podkreslnik = m.rfind('_');
  if (podkreslnik == std::string::npos) return;
  const std::string klucz = KluczNazwy(n, std::string_view(m).substr(0, podkreslnik));
  const std::string slowo = MaleAscii(std::string_view(m).substr(podkreslnik + 1));

  if (slowo == "knpl" || slowo == "knmi" || slowo == "knbk" || slowo == "knplr" || slowo == "knmir") {
    int32_t z = -1;
    for (size_t i = 0; i < n.ZwrotniceWk.size(); ++i)
      if (!n.ZwrotniceWk[i].NazwaIT.empty() && TenSamKlucz(n.ZwrotniceWk[i].Nazwa, klucz, n.RozrWielZn)) z = int32_t(i);
    if (z >= 0) MeldunekZwrotnicy(n, z, slowo);
    return;
  }
  if (slowo == "zaj" || slowo == "zwl") {
    ObsluzMeldunekObwodu(n, m.substr(0, podkreslnik), slowo == "zaj", maNumer ? &podany : nullptr);
    return;
  }
  if (MeldunekSygnalu(n, klucz, slowo)) return;
  if (MeldunekPrzejazdu(n, klucz, slowo)) return;
  MeldunekCzujnika(n, klucz, slowo);
}
