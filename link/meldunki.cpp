#include "link/meldunki.h"

#include <bit>
#include <cstring>

#include "common/czas_dnia.h"
#include "common/vu_czas.h"
#include "console/rejestrator.h"
#include "interlocking/urzadzenia_przejazdow.h"
#include "link/obsluga_meldunkow.h"
#include "link/rozkazy.h"
#include "link/teksty_lacza.h"
#include "model/nastawnia.h"

namespace {

// What a translated report does next.
enum class TDalej : uint8_t {
  Przekaz,      // to the report handler at once
  Przytrzymaj,  // held back for the row's delay
  Przejazd,     // to the crossing devices only (TD2)
  Czujniki,     // through the sensor table of the open-line crossings (TD2)
};

// One suffix rule: a report ending with Koncowka (case ignored) loses its last Ile characters and
// gets Nowa (Ile 0: unchanged).
struct TRegula {
  std::string_view Koncowka;
  size_t Ile;
  std::string_view Nowa;
  TDalej Dalej;
  int32_t Opoznienie;  // ms, for Przytrzymaj
};

constexpr TDalej P = TDalej::Przekaz, H = TDalej::Przytrzymaj;

// TD2's words, first match wins.
constexpr TRegula RegulyTD2[] = {
    {":+", 2, "_KNPL", H, 1},      {":-", 2, "_KNMI", H, 1},     {":Zmk", 0, "", H, 1},
    {":Otw", 0, "", H, 1},         {":zamkniete", 0, "", TDalej::Przejazd, 0},
    {":otwarte", 0, "", TDalej::Przejazd, 0},  {":posredni", 0, "", TDalej::Przejazd, 0},
    {":otwieraj", 0, "", TDalej::Przejazd, 0}, {":zamykaj", 0, "", TDalej::Przejazd, 0},
    {":S1", 3, "_KNSTOJ", P, 0},   {":Ms1", 4, "_KNSTOJ", P, 0}, {":S2", 3, "_KNPOC", P, 0},
    {":S3", 3, "_KNPOC", P, 0},    {":S4", 3, "_KNPOC", P, 0},   {":S5", 3, "_KNPOC", P, 0},
    {":S6", 3, "_KNPOC", P, 0},    {":S7", 3, "_KNPOC", P, 0},   {":S8", 3, "_KNPOC", P, 0},
    {":S9", 3, "_KNPOC", P, 0},    {":S10", 4, "_KNPOC", P, 0},  {":S11", 4, "_KNPOC", P, 0},
    {":S12", 4, "_KNPOC", P, 0},   {":S13", 4, "_KNPOC", P, 0},  {":S10a", 5, "_KNPOC", P, 0},
    {":S11a", 5, "_KNPOC", P, 0},  {":S12a", 5, "_KNPOC", P, 0}, {":S13a", 5, "_KNPOC", P, 0},
    {":Ms2", 4, "_KNMAN", P, 0},   {":Sz", 3, "_KNSZ", P, 0},    {":Os1", 4, "_KNOS", P, 0},
    {":Sp1", 4, "_KNOS", P, 0},    {":Os2", 4, "_KNDW", P, 0},   {":Os3", 4, "_KNDW", P, 0},
    {":Os4", 4, "_KNDW", P, 0},    {":Sp2", 4, "_KNDW", P, 0},   {":Sp3", 4, "_KNDW", P, 0},
    {":Sp4", 4, "_KNDW", P, 0},    {":Off", 4, "_KNWYG", P, 0},  {":z", 2, "_ZAJ", P, 0},
    {":w", 2, "_ZWL", P, 0},       {":11", 3, "_ZAJ", P, 0},     {":10", 3, "_ZWL", P, 0},
    {":ct1", 0, "", TDalej::Czujniki, 0},      {":ct2", 0, "", TDalej::Czujniki, 0},
};

// The sensors of an open-line crossing in TD2: "_", the track digit, the sensor digit and the channel
// ":ct1"/":ct2" name which way a train passed which sensor of which track.
struct TCzujnikTD2 {
  char Czujnik;
  std::string_view Kanal;
  std::string_view Nowa;  // followed by the track digit
};
constexpr TCzujnikTD2 CzujnikiTD2[] = {
    {'1', ":ct1", "_WJ1T"}, {'1', ":ct2", "_OWJ1T"}, {'2', ":ct1", "_ZW1T"},
    {'2', ":ct2", "_ZW2T"}, {'3', ":ct1", "_OWJ2T"}, {'3', ":ct2", "_WJ2T"},
};

// MaSzyna's words (code 2), first match wins; derailer echoes are tried after the switch rows.
constexpr TRegula RegulyMaszynyPrzed[] = {
    {":forced+", 8, "_KNPLR", P, 0}, {":forced-", 8, "_KNMIR", P, 0},
    {"+", 1, "_KNPL", H, 3000},      {"-", 1, "_KNMI", H, 3000},
};
constexpr TRegula RegulyMaszynyPo[] = {
    {"_s1", 3, "_KNSTOJ", P, 0},   {"_ms1", 4, "_KNSTOJ", P, 0},  {"_s2", 3, "_KNPOC", P, 0},
    {"_s3", 3, "_KNPOC", P, 0},    {"_s4", 3, "_KNPOC", P, 0},    {"_s5", 3, "_KNPOC", P, 0},
    {"_s6", 3, "_KNPOC", P, 0},    {"_s7", 3, "_KNPOC", P, 0},    {"_s8", 3, "_KNPOC", P, 0},
    {"_s9", 3, "_KNPOC", P, 0},    {"_s10", 4, "_KNPOC", P, 0},   {"_s11", 4, "_KNPOC", P, 0},
    {"_s12", 4, "_KNPOC", P, 0},   {"_s13", 4, "_KNPOC", P, 0},   {"_s10a", 5, "_KNPOC", P, 0},
    {"_s11a", 5, "_KNPOC", P, 0},  {"_s12a", 5, "_KNPOC", P, 0},  {"_s13a", 5, "_KNPOC", P, 0},
    {"_ms2", 4, "_KNMAN", P, 0},   {"_sz1", 4, "_KNSZ", P, 0},    {"_os1", 4, "_KNOS", P, 0},
    {"_sp1", 4, "_KNOS", P, 0},    {"_os2", 4, "_KNDW", P, 0},    {"_os3", 4, "_KNDW", P, 0},
    {"_os4", 4, "_KNDW", P, 0},    {"_sp2", 4, "_KNDW", P, 0},    {"_sp3", 4, "_KNDW", P, 0},
    {"_sp4", 4, "_KNDW", P, 0},    {"_wyg", 4, "_KNWYG", P, 0},   {"_zamykaj", 8, "_KNZMK", H, 8000},
    {"_otwieraj", 9, "_KNOTW", H, 8000},
    {"_wj1", 4, "_WJ1", P, 0},     {"_wj2", 4, "_WJ2", P, 0},     {"_owj1", 5, "_OWJ1", P, 0},
    {"_owj2", 5, "_OWJ2", P, 0},   {"_zw", 3, "_ZW", P, 0},       {"_zw1", 4, "_ZW1", P, 0},
    {"_zw2", 4, "_ZW2", P, 0},
    {"_wj1t1", 6, "_WJ1T1", P, 0}, {"_wj2t1", 6, "_WJ2T1", P, 0}, {"_wj1t2", 6, "_WJ1T2", P, 0},
    {"_wj2t2", 6, "_WJ2T2", P, 0}, {"_wj1t3", 6, "_WJ1T3", P, 0}, {"_wj2t3", 6, "_WJ2T3", P, 0},
    {"_wj1t4", 6, "_WJ1T4", P, 0}, {"_wj2t4", 6, "_WJ2T4", P, 0}, {"_owj1t1", 7, "_OWJ1T1", P, 0},
    {"_owj2t1", 7, "_OWJ2T1", P, 0}, {"_owj1t2", 7, "_OWJ1T2", P, 0}, {"_owj2t2", 7, "_OWJ2T2", P, 0},
    {"_owj1t3", 7, "_OWJ1T3", P, 0}, {"_owj2t3", 7, "_OWJ2T3", P, 0}, {"_owj1t4", 7, "_OWJ1T4", P, 0},
    {"_owj2t4", 7, "_OWJ2T4", P, 0}, {"_zwt1", 5, "_ZWT1", P, 0}, {"_zwt2", 5, "_ZWT2", P, 0},
    {"_zwt3", 5, "_ZWT3", P, 0}, {"_zwt4", 5, "_ZWT4", P, 0}, {"_zw1t1", 6, "_ZW1T1", P, 0},
    {"_zw2t1", 6, "_ZW2T1", P, 0}, {"_zw1t2", 6, "_ZW1T2", P, 0}, {"_zw2t2", 6, "_ZW2T2", P, 0},
    {"_zw1t3", 6, "_ZW1T3", P, 0}, {"_zw2t3", 6, "_ZW2T3", P, 0}, {"_zw1t4", 6, "_ZW1T4", P, 0},
    {"_zw2t4", 6, "_ZW2T4", P, 0},
};

template <size_t N>
const TRegula* ZnajdzRegule(const std::string& tekst, const TRegula (&tabela)[N]) {
  for (const TRegula& r : tabela)
    if (SprawdzKoncowke(tekst, r.Koncowka)) return &r;
  return nullptr;
}

// Reports that are whole texts, not an element name with a suffix: the suffix rules must not touch
// them ("czas_14:10" is a clock, not a circuit ending in ":10").
bool MeldunekCaly(const std::string& tekst) {
  return ZaczynaSieBezWielkosci(tekst, "czas_") || ZaczynaSieBezWielkosci(tekst, "ready:") ||
         ZaczynaSieBezWielkosci(tekst, "gotow_") || ZaczynaSieBezWielkosci(tekst, "synchro") ||
         tekst.compare(0, 5, "/TXT ") == 0 || tekst == "/SHA2";
}

void Przytrzymaj(Nastawnia& n, std::string tekst, int32_t opoznienie) {
  n.OpoznioneMeldunki.push_back({std::move(tekst), opoznienie});
}

// Applies a rule to the report and acts on it.
void Zastosuj(Nastawnia& n, std::string tekst, const TRegula& r) {
  if (r.Ile > 0 || !r.Nowa.empty()) ZamienKoncowke(tekst, r.Ile, r.Nowa);
  if (r.Dalej == TDalej::Przytrzymaj)
    Przytrzymaj(n, std::move(tekst), r.Opoznienie);
  else
    ObsluzMeldunek(n, tekst);
}

void OdbierzTD2(Nastawnia& n, std::string tekst) {
  Loguj(n, 'M', tekst);
  if (MeldunekCaly(tekst)) {
    ObsluzMeldunek(n, tekst);
    return;
  }
  const TRegula* r = ZnajdzRegule(tekst, RegulyTD2);
  if (!r) {
    ZamienWszystkieBezWielkosci(tekst, ":numer=", "_zaj:");
    ObsluzMeldunek(n, tekst);
    return;
  }
  if (r->Dalej == TDalej::Przejazd) {
    ObsluzMeldunekPrzejazdu(n, tekst);
    return;
  }
  if (r->Dalej == TDalej::Czujniki) {
    for (char tor = '1'; tor <= '4'; ++tor)
      for (const TCzujnikTD2& c : CzujnikiTD2)
        if (SprawdzKoncowke(tekst, std::string{'_', tor, c.Czujnik} + std::string(c.Kanal))) {
          ZamienKoncowke(tekst, 7, std::string(c.Nowa) + tor);
          ObsluzMeldunek(n, tekst);
          return;
        }
    return;  // no sensor of that name: dropped
  }
  Zastosuj(n, std::move(tekst), *r);
}

void OdbierzZdarzenieMaszyny(Nastawnia& n, std::string tekst) {
  Loguj(n, 'M', tekst);
  if (MeldunekCaly(tekst)) {
    ObsluzMeldunek(n, tekst);
    return;
  }
  if (const TRegula* r = ZnajdzRegule(tekst, RegulyMaszynyPrzed)) return Zastosuj(n, std::move(tekst), *r);
  // A derailer's echo of its order ("z" closed, "o" open) goes on as it is.
  if (NazwaWykolejnicy(tekst) && (tekst.back() == 'o' || tekst.back() == 'z')) {
    ObsluzMeldunek(n, tekst);
    return;
  }
  if (const TRegula* r = ZnajdzRegule(tekst, RegulyMaszynyPo)) return Zastosuj(n, std::move(tekst), *r);
  if (MaleAscii(tekst).find("_zaj:") != std::string::npos || tekst.find("gotow_") != std::string::npos ||
      tekst.compare(0, 5, "czas_") == 0)
    ObsluzMeldunek(n, tekst);
}

// MaSzyna's clock and pause: "synchro", then the time "HH:MM:SS" from the ninth character, then " p"
// (paused) or " o".
void OdbierzSynchro(Nastawnia& n, const std::string& tekst) {
  Loguj(n, 'M', tekst);
  if (!ZaczynaSieBezWielkosci(tekst, "synchro")) return;
  double czas = 0.0;
  if (tekst.size() >= 16 && CzytajCzasDnia(std::string_view(tekst).substr(8, 8), czas)) n.CzasSymulacji = czas;
  const std::string male = MaleAscii(tekst);
  if (male.find(" p") != std::string::npos)
    n.MnoznikCzasu = 0;
  else if (male.find(" o") != std::string::npos)
    n.MnoznikCzasu = 1;
  ObsluzMeldunek(n, tekst);
}

uint32_t Czytaj32(std::string_view dane, size_t od) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(dane[od + i])) << (8 * i);
  return v;
}

// A malformed record: counted, and told at most once a second so that a flood cannot fill the recorder.
void OdrzucRekord(Nastawnia& n) {
  ++n.OdrzuconeRekordy;
  const uint32_t teraz = n.Uslugi.Zegar ? n.Uslugi.Zegar->GetTickCount() : 0;
  if (n.RaportRekordowByl && teraz - n.CzasRaportuRekordow < 1000) return;
  Loguj(n, 'I', "Odrzucono niepoprawne komunikaty WM_COPYDATA: " + std::to_string(n.OdrzuconeRekordy));
  n.OdrzuconeRekordy = 0;
  n.CzasRaportuRekordow = teraz;
  n.RaportRekordowByl = 1;
}

}  // namespace

bool SprawdzKoncowke(std::string_view tekst, std::string_view koncowka) {
  return KonczySieBezWielkosci(tekst, koncowka);
}

void ZamienKoncowke(std::string& tekst, size_t ile, std::string_view nowa) {
  tekst.erase(tekst.size() - std::min(ile, tekst.size()));
  tekst.append(nowa);
}

void OdbierzMeldunek(Nastawnia& n, int32_t kod, const std::string& tekst) {
  if (n.TrybLacza.TD2TCP) return OdbierzTD2(n, tekst);
  switch (kod) {
    case 2:
      if (!tekst.empty()) OdbierzZdarzenieMaszyny(n, tekst);
      return;
    case 10:
    case 11: {
      const std::string t = tekst + (kod == 11 ? "_ZAJ" : "_ZWL");
      Loguj(n, 'M', t);
      ObsluzMeldunek(n, t);
      return;
    }
    case 5:
      OdbierzSynchro(n, tekst);
      return;
    default:
      return;
  }
}

bool ObsluzWMCopyData(Nastawnia& n, uint32_t dwData, std::string_view dane) {
  if (!n.TrybLacza.MaszynaWM) return false;
  // Another program's message is none of the link's business, however short it is.
  if (dwData != MagiaMaszynaWM) return true;
  if (dane.size() < 8) {
    OdrzucRekord(n);
    return true;
  }
  if (Czytaj32(dane, 0) != MagiaMaszynaWM) return true;  // not MaSzyna's
  const uint32_t kod = Czytaj32(dane, 4);
  if (kod == 5) {
    if (dane.size() < 20) {
      OdrzucRekord(n);
      return true;
    }
    const uint32_t co = Czytaj32(dane, 8);
    std::string tekst = "synchro";
    if (co == 1 || co == 3) {
      tekst += ' ';
      tekst += VUDayFractionToText(std::bit_cast<float>(Czytaj32(dane, 12)));
    }
    if (co == 2 || co == 3) tekst += Czytaj32(dane, 16) == 2 ? " p" : " o";
    OdbierzMeldunek(n, 5, tekst);
    return true;
  }
  if (dane.size() < 9 || 9 + size_t(uint8_t(dane[8])) > dane.size()) {
    OdrzucRekord(n);
    return true;
  }
  if (kod > 0x7FFFFFFF) return true;  // no such code
  OdbierzMeldunek(n, int32_t(kod), std::string(dane.substr(9, uint8_t(dane[8]))));
  return true;
}
