// The executor's frame and the feasibility check: one parser and one walk over the handler groups,
// which the check runs without effect.
#include "console/polecenia.h"

#include <span>
#include <string>
#include <string_view>

#include "console/polecenia_grupy.h"
#include "console/rejestrator.h"
#include "console/tryb_testowy.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// The display keywords: they work also while the link is not confirmed.
struct TSlowoWidoku {
  std::string_view Slowo;
  uint8_t TStanModelu::*Flaga;
  uint8_t Wartosc;
};
constexpr TSlowoWidoku SlowaWidoku[] = {
    {"wnumeryzw", &TStanModelu::PokazNumeryZw, 1},   {"onumeryzw", &TStanModelu::PokazNumeryZw, 0},
    {"wnumerytor", &TStanModelu::PokazNumeryTorow, 1}, {"onumerytor", &TStanModelu::PokazNumeryTorow, 0},
    {"wnumerytm", &TStanModelu::PokazNumeryTm, 1},   {"onumerytm", &TStanModelu::PokazNumeryTm, 0},
    {"wsiatka", &TStanModelu::PokazSiatke, 1},       {"osiatka", &TStanModelu::PokazSiatke, 0},
};

constexpr std::string_view SlowaBezObiektu[] = {"nn", "onn", "anp", "oanp", "potwierdz", "stoj", "ozcz", "anuluj"};

constexpr std::string_view SlowaLiniiSBL[] = {"wbl", "owbl", "pzk",  "poz", "zwbl", "zkb", "ozkb",
                                              "stop", "ostop", "azk", "poza", "awbl", "azwbl"};
constexpr std::string_view SlowaKierunku[] = {"dwbl", "dzwbl", "nwbl", "nzwbl"};

constexpr std::string_view SlowaOdcinka[] = {"zmk", "ozmk", "orez"};
constexpr std::string_view SlowaZwrotnicy[] = {"plus", "minus", "stop", "ostop", "zmk",
                                               "ozmk", "zds", "plusbz", "minusbz", "ksr"};
constexpr std::string_view SlowaPBL[] = {"wbl", "owbl", "poz", "ko", "dpo", "dko"};
// Known only to the check: they enable the TD2 items of the block-end popup, whose handlers act on the
// TD2 line directly.
constexpr std::string_view SlowaPBLSprawdzania[] = {"td2pol", "td2rozl"};
constexpr std::string_view SlowaSygnalu[] = {"ppoc", "pman", "koniec", "stoj", "stój", "stop",
                                             "ostop", "sm", "osm", "sz", "nsz", "osz",
                                             "zcz", "ozcz", "zdp", "nwbl", "nzwbl"};
constexpr std::string_view SlowaPrzebiegu[] = {"pociag", "manewr", "poc", "man"};
constexpr std::string_view SlowaPrzejazdu[] = {"zamk", "otw", "wluz", "włuz", "wyluz", "wyłuz"};
constexpr std::string_view SlowaSSP[] = {
    "wlct1",   "wlct2",   "wlct3",   "wlct4",   "włct1",   "włct2",   "włct3",  "włct4",
    "wylct1",  "wylct2",  "wylct3",  "wylct4",  "wyłct1",  "wyłct2",  "wyłct3", "wyłct4",
    "zeruj",   "awr",     "oawr",    "awssp1p", "awssp1n", "awssp2p", "awssp2n",
    "awssp3p", "awssp3n", "awssp4p", "awssp4n"};

// One handler group of the search, in the order the groups are tried.
struct TGrupaPolecen {
  void (*Obsluz)(Nastawnia&, TPolecenie&, int32_t&);
  std::string_view Obiekt;                    // not empty: the group takes this object with any keyword
  std::span<const std::string_view> Slowa;    // its keywords
  std::string_view Przedrostek;               // not empty: keywords beginning with it are its own too
  std::span<const std::string_view> SlowaSprawdzania;  // further keywords of the check only
  bool PominPoWskazaniu;                      // skipped once a direction indication resolved a line end
};
const TGrupaPolecen GrupyPolecen[] = {
    {PolecenieCzas, "czas", {}, {}, {}, false},
    {PolecenieOdcinka, {}, SlowaOdcinka, "numer:", {}, false},
    {PolecenieZwrotnicy, {}, SlowaZwrotnicy, {}, {}, false},
    {PoleceniePBL, {}, SlowaPBL, {}, SlowaPBLSprawdzania, true},
    {PolecenieSygnalu, {}, SlowaSygnalu, {}, {}, false},
    {PoleceniePrzebiegu, {}, SlowaPrzebiegu, {}, {}, false},
    {PoleceniePrzejazdu, {}, SlowaPrzejazdu, {}, {}, false},
    {PolecenieSSP, {}, SlowaSSP, {}, {}, false},
};

bool Wsrod(std::span<const std::string_view> slowa, std::string_view s) {
  for (std::string_view w : slowa)
    if (w == s) return true;
  return false;
}

bool GrupaBierze(const TGrupaPolecen& g, const TPolecenie& p) {
  if (g.PominPoWskazaniu && p.LiniaKierunku >= 0) return false;
  if (!g.Obiekt.empty()) return p.MaPodzial && p.KluczObiektu == g.Obiekt;
  if (Wsrod(g.Slowa, p.Slowo)) return true;
  if (!g.Przedrostek.empty() && p.Slowo.starts_with(g.Przedrostek)) return true;
  return p.Sprawdzanie && Wsrod(g.SlowaSprawdzania, p.Slowo);
}

// Only the ASCII capitals are lowered: Polish letters keep their case, as in the name keys.
std::string MaleAZ(std::string_view s) { return KluczNazwy(s, false); }

// Replaces every whole word " klucz" of the chain by " sygnal", when the chain ends with that word. A
// name that only begins like the block end's (" P1a" for the end "P1") is left alone.
void ZamienSlowo(std::string& lancuch, const std::string& klucz, const std::string& sygnal) {
  const std::string wzor = " " + klucz;
  std::string wynik;
  wynik.reserve(lancuch.size());
  size_t i = 0;
  while (i < lancuch.size()) {
    const size_t za = i + wzor.size();
    if (lancuch.compare(i, wzor.size(), wzor) == 0 && (za == lancuch.size() || lancuch[za] == ' ')) {
      wynik += ' ';
      wynik += sygnal;
      i = za;
    } else {
      wynik += lancuch[i++];
    }
  }
  lancuch = std::move(wynik);
}

// The chain (an object key) ends with a blank and the key of the block end's name. Asked of every
// block end of the station for each train route, so no key is built for the ends that do not match.
bool KonczySieNazwa(const Nastawnia& n, const std::string& lancuch, const std::string& nazwa) {
  if (nazwa.empty() || lancuch.size() <= nazwa.size()) return false;
  const size_t od = lancuch.size() - nazwa.size();
  return lancuch[od - 1] == ' ' && TenSamKlucz(std::string_view(lancuch).substr(od), nazwa, n.RozrWielZn != 0);
}

// The split into the object and the keyword.
void Podziel(const Nastawnia& n, TPolecenie& p) {
  const size_t dwukropek = p.T.find(':');
  const size_t granica = dwukropek == std::string::npos ? p.T.size() : dwukropek;
  const size_t podzial = granica == 0 ? std::string::npos : p.T.rfind(' ', granica - 1);
  if (podzial == std::string::npos) return;
  p.MaPodzial = true;
  p.Obiekt = p.T.substr(0, podzial);
  p.KluczObiektu = KluczNazwy(n, p.Obiekt);
  p.Slowo = p.L.substr(podzial + 1);
}

// A train route typed or clicked to a line-block end ends at that end's signal.
void Normalizuj(const Nastawnia& n, TPolecenie& p) {
  if (p.Slowo == "pociąg") p.Slowo = "pociag";
  if (p.Slowo != "poc" && p.Slowo != "pociag") return;
  for (const TBLin& b : n.BLinie)
    if (KonczySieNazwa(n, p.KluczObiektu, b.Nazwa))
      ZamienSlowo(p.KluczObiektu, KluczNazwy(n, b.Nazwa), KluczNazwy(n, b.SygnalPierwszy));
  for (const TPBL& b : n.PBLe)
    if (KonczySieNazwa(n, p.KluczObiektu, b.Nazwa))
      ZamienSlowo(p.KluczObiektu, KluczNazwy(n, b.Nazwa), KluczNazwy(n, b.SygnalKonca));
}

// The line-block steps before the "P" line.
TKoniecPolecenia KrokiLinii(Nastawnia& n, TPolecenie& p) {
  if (!p.MaPodzial) return TKoniecPolecenia::Dalej;
  if (Wsrod(SlowaLiniiSBL, p.Slowo)) {
    const TKoniecPolecenia k = PolecenieLiniiSBL(n, p);
    if (k != TKoniecPolecenia::Dalej) return k;
  }
  if (Wsrod(SlowaKierunku, p.Slowo)) {
    // The indications are the line block's own words; one the operator typed still leaves its line,
    // before it acts, as every command of his does.
    if (OdOperatora(p.Zrodlo)) LogujPolecenie(n, p);
    return WskazanieKierunkuSBL(n, p);
  }
  return TKoniecPolecenia::Dalej;
}

// The bare keywords and the handler groups, after the "P" line.
void KrokiGrup(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  if (Wsrod(SlowaBezObiektu, p.L)) {
    PolecenieBezObiektu(n, p, kod);
    return;
  }
  if (!p.MaPodzial) {
    kod = KodWyniku::BlednePolecenie;
    return;
  }
  for (const TGrupaPolecen& g : GrupyPolecen) {
    if (kod != KodWyniku::Niewykonalne) break;
    if (GrupaBierze(g, p)) g.Obsluz(n, p, kod);
  }
}

// The message line shows a refusal unless an alarm waits for acknowledgement (it keeps the alarm).
void PokazKomunikat(Nastawnia& n, const std::string& tekst) {
  if (n.AlarmyNiepotwierdzone) return;
  n.TekstStatusu = tekst;
  n.CzasStatusu = 8000;
  n.StatusPodpowiedz = 0;
  n.ZadanieRysowania = 1;
}

void Odmowa(Nastawnia& n, const std::string& tekst) {
  Loguj(n, 'I', tekst);
  PokazKomunikat(n, tekst);
}

}  // namespace

TPolecenie RozbierzPolecenie(const Nastawnia& n, const std::string& tekst) {
  TPolecenie p;
  p.T = tekst;
  if (!p.T.empty() && p.T.back() == '*') p.T.pop_back();
  p.L = MaleAZ(p.T);
  Podziel(n, p);
  Normalizuj(n, p);
  return p;
}

bool ZakonczPolecenie(Nastawnia& n, const TPolecenie& p, int32_t kod) {
  switch (kod) {
    case KodWyniku::Wykonane:
      n.ZadanieRysowania = 1;
      return true;
    case KodWyniku::BlednePolecenie:
      if (!p.L.empty()) Odmowa(n, "Błędne polecenie: " + p.T);
      return false;
    case KodWyniku::BrakObiektu:
      Odmowa(n, "Nie znaleziono obiektu: " + p.KluczObiektu);
      return false;
    case KodWyniku::Niewykonalne:
      Odmowa(n, "Nie można wykonać polecenia: " + p.T);
      return false;
    case KodWyniku::BrakPotwierdzenia:
      // The dialog has recorded the refusal; the command still counts as handled.
      PokazKomunikat(n, "Brak potwierdzenia polecenia specjalnego: " + p.T);
      return true;
    case KodWyniku::BrakTransmisjiKod:
      // Alarms cannot be acknowledged without a link, and the attempt says nothing.
      if (p.L != "potwierdz") Odmowa(n, "Brak transmisji - wysyłanie poleceń zablokowane");
      return false;
    default:
      return false;
  }
}

void LogujPolecenie(Nastawnia& n, TPolecenie& p) {
  if (p.Sprawdzanie || p.zKolejki || p.T.empty() || p.ZapisanoP) return;
  const bool wewnetrzne = p.Slowo == "awr" || p.Slowo == "oawr" || p.LiniaKierunku >= 0;
  if (wewnetrzne && !OdOperatora(p.Zrodlo)) return;
  p.ZapisanoP = true;
  Loguj(n, 'P', p.T);
}

bool WykonajPolecenie(Nastawnia& n, const std::string& tekst, bool zKolejki, TZrodloPolecenia zrodlo) {
  TPolecenie p = RozbierzPolecenie(n, tekst);
  p.zKolejki = zKolejki;
  p.Zrodlo = zrodlo;

  for (const TSlowoWidoku& w : SlowaWidoku) {
    if (p.L == w.Slowo) {
      n.*w.Flaga = w.Wartosc;
      return ZakonczPolecenie(n, p, KodWyniku::Wykonane);
    }
  }
  if (p.L == "debug") {
    WlaczTrybTestowy(n);
    return ZakonczPolecenie(n, p, KodWyniku::Wykonane);
  }
  if (n.BrakTransmisji) return ZakonczPolecenie(n, p, KodWyniku::BrakTransmisjiKod);

  const TKoniecPolecenia koniec = KrokiLinii(n, p);
  if (koniec != TKoniecPolecenia::Dalej) return koniec == TKoniecPolecenia::Prawda;
  LogujPolecenie(n, p);
  int32_t kod = KodWyniku::Niewykonalne;
  KrokiGrup(n, p, kod);
  return ZakonczPolecenie(n, p, kod);
}

bool SprawdzPolecenie(Nastawnia& n, const std::string& tekst) {
  if (n.BrakTransmisji) return false;
  TPolecenie p = RozbierzPolecenie(n, tekst);
  p.Sprawdzanie = true;
  const TKoniecPolecenia koniec = KrokiLinii(n, p);
  if (koniec != TKoniecPolecenia::Dalej) return koniec == TKoniecPolecenia::Prawda;
  for (const TSlowoWidoku& w : SlowaWidoku)
    if (p.L == w.Slowo) return true;
  int32_t kod = KodWyniku::Niewykonalne;
  KrokiGrup(n, p, kod);
  return kod == KodWyniku::Wykonane;
}
