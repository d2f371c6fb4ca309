/*
 * Converts between the toolbox's raw field values and the elements of the layout. The Pola
 * functions check a page and copy it into an element; the Nowy and Nowa functions use them to
 * build an element at the clicked points, and the Zapisz functions to change the one selected
 * element. WypelnijPrzybornik goes the other way and shows a single selected element on its page.
 * An empty string means success throughout, and a refused value leaves the stored elements as they
 * were.
 */
#include "editor/przybornik.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/vu_liczby.h"

namespace edytor {

namespace {

// The checks of one save or add: the first failure is kept, and nothing is written while there is one.
struct TSprawdzenie {
  // Empty as long as no check has failed; later failures do not replace the first message.
  std::string Blad;

  // The result may be used only while Dobrze() holds, as a text that is no number still returns a
  // value.
  int32_t Scisle(const std::string& t) {
    int32_t v = 0;
    if (!VUStrToInt32(t, v) && Blad.empty()) Blad = "\"" + t + "\" nie jest poprawną liczbą całkowitą";
    return v;
  }
  // The lenient counterpart of Scisle: a bad text silently becomes the default and records no
  // failure.
  static int32_t ZDomyslna(const std::string& t, int32_t domyslna) {
    int32_t v = 0;
    return VUStrToInt32(t, v) ? v : domyslna;
  }
  // Hands back its argument by reference, so the caller must copy the result or keep the argument
  // alive.
  const std::string& Tekst(const std::string& t) {
    if (Blad.empty()) Blad = SprawdzTekstPola(t);
    return t;
  }
  bool Dobrze() const { return Blad.empty(); }
};

std::string BezOdstepow(std::string t) {
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

// The one selected element of an array, or none when there are more or fewer.
template <typename T>
T* JedynyZaznaczony(std::vector<T>& v) {
  T* wynik = nullptr;
  for (T& x : v) {
    if (!x.Zaznaczony) continue;
    // The second hit settles it: with several selected there is no telling which one the page
    // belongs to.
    if (wynik != nullptr) return nullptr;
    wynik = &x;
  }
  return wynik;
}

constexpr const char* kZleZaznaczenie = "Nieprawidłowe zaznaczenie";

// Builds the saved object from the selected one, then writes it whole, or nothing.
template <typename T, typename F>
std::string ZapiszJeden(std::vector<T>& v, F buduj) {
  T* cel = JedynyZaznaczony(v);
  if (cel == nullptr) return kZleZaznaczenie;
  // The fields are written to a copy, so a refusal leaves the original whole, while points and the
  // selection flag, which the page does not hold, carry over.
  T nowy = *cel;
  std::string blad;
  if (!buduj(nowy, blad)) return blad;
  *cel = std::move(nowy);
  return {};
}

// The fields of a section the page holds (points aside).
bool PolaOdcinka(const TPrzybornik& p, TOdcinek& o, int32_t domyslnaPredkosc, std::string& blad) {
  // As in the other Pola functions, the checks come first and the assignments only after Dobrze(),
  // so the element is not left half filled.
  TSprawdzenie s;
  // Entry 1 of ComboBox1 means a section without an IT name; the text still in Edit27 is then
  // neither checked nor stored.
  const std::string nazwaIT = p.ComboBox1 == 1 ? std::string() : s.Tekst(p.Edit27);
  const std::string nazwaToru = s.Tekst(p.Edit7);
  const int32_t id = s.Scisle(p.edtOdcID);
  if (!s.Dobrze()) return blad = s.Blad, false;
  o.NazwaIT = nazwaIT;
  o.NazwaToru = nazwaToru;
  o.PokazNumerPociagu = p.CheckBox1;
  o.SkrzyzowanieDwupoziomowe = p.CheckBox2;
  o.CzasOdcinka = 0;
  // The caller picks the fallback for a text that is no number: 160 for a new section, 0 when a
  // selected one is saved.
  o.Vmax12 = TSprawdzenie::ZDomyslna(p.Edit25, domyslnaPredkosc);
  o.Vmax21 = TSprawdzenie::ZDomyslna(p.Edit26, domyslnaPredkosc);
  o.Pogladowy = p.chkOdcPrzegl;
  o.NumerNaOsi = p.chkOdcNumerWOsi;
  o.IdPogladu = id;
  // One list gives both flags, so at most one of them is set, and neither at entry 0.
  o.Skos12 = p.cbOdcSkos == 1;
  o.Skos13 = p.cbOdcSkos == 2;
  return true;
}

bool PolaZwrotnicy(const TPrzybornik& p, TZwWk& z, std::string& blad) {
  TSprawdzenie s;
  const std::string nazwaIT = p.ComboBox2 == 1 ? std::string() : s.Tekst(p.Edit28);
  const std::string nazwa = s.Tekst(p.Edit8), sprzezona = s.Tekst(p.Edit9);
  // Unlike a section's speeds, these are strict: a text that is no number refuses the whole
  // switch.
  const int32_t vplus = s.Scisle(p.Edit13), vminus = s.Scisle(p.Edit14);
  if (!s.Dobrze()) return blad = s.Blad, false;
  z.NazwaIT = nazwaIT;
  z.Nazwa = nazwa;
  z.Sprzezona = sprzezona;
  z.OpisPoDrugiejStronie = p.chkZWOdwrOpis;
  z.Pole4.clear();
  z.Vplus = vplus;
  z.Vminus = vminus;
  z.Skos12 = p.cbZwrSkos == 1;
  z.Skos13 = p.cbZwrSkos == 2;
  z.PrzesunieciePozycji = {PrzesuniecieZTekstu(p.edtZwrDX), PrzesuniecieZTekstu(p.edtZwrDY)};
  return true;
}

bool PolaSygnalu(const TPrzybornik& p, TSygn& g, std::string& blad) {
  TSprawdzenie s;
  const std::string nazwa = s.Tekst(p.Edit16);
  // Blanks are removed before the check, so a list typed as "a, b" passes as "a,b". The result is
  // copied at once, because Tekst returns a reference to the temporary.
  const std::string sp = s.Tekst(BezOdstepow(p.edtSygnSp));
  if (!s.Dobrze()) return blad = s.Blad, false;
  g.Nazwa = nazwa;
  g.StartPoc = p.CheckBox3, g.StartMan = p.CheckBox4, g.Zastepczy = p.CheckBox5;
  g.KoniecPoc = p.CheckBox6, g.KoniecMan = p.CheckBox7;
  g.RodzajSygnalizatora = 2;
  g.NazwaTarczy.clear();
  g.NazwySp = sp;
  g.RodzajTarczy = false;
  g.Typ = p.ComboBox4;
  g.BezZatrzymania = p.CheckBox9;
  // The tick wins over the typed number and is stored as -2; otherwise a text that is no number
  // becomes 0.
  g.PredkoscSDH = p.chkKNS ? -2 : TSprawdzenie::ZDomyslna(p.edtSDH, 0);
  g.ToSp = p.CheckBox10, g.Czterostawny = p.CheckBox11, g.SzlakTorLewy = p.CheckBox12, g.W24 = p.CheckBox13;
  g.KoniecPocBezPowiazania = p.CheckBox15;
  return true;
}

bool PolaPowtarzacza(const TPrzybornik& p, TPowt& r, std::string& blad) {
  TSprawdzenie s;
  const std::string nazwa = s.Tekst(p.Edit16);
  if (!s.Dobrze()) return blad = s.Blad, false;
  r.Nazwa = nazwa;
  r.Pogladowy = p.chkSygnPrzegl;
  return true;
}

bool PolaPrzejazdu(const TPrzybornik& p, TPrzejazd& r, std::string& blad) {
  TSprawdzenie s;
  const std::string nazwa = s.Tekst(p.Edit19), opis = s.Tekst(p.Edit20);
  if (!s.Dobrze()) return blad = s.Blad, false;
  r.Nazwa = nazwa;
  r.Opis = opis;
  r.Sterowany = p.chkKatASterowany, r.Uzalezniony = p.chkKatAUzal, r.ZamykaniePrzebiegowe = p.chkKatAAutoZmk;
  return true;
}

// The track count is lenient: 9 is stored as 4, 0 as 1, and a text that is no number as 2. The
// other texts are strict, and one bad entry refuses the crossing.
bool PolaPrzejazduSz(const TPrzybornik& p, TPrzejazdSz& r, std::string& blad) {
  TSprawdzenie s;
  const std::string nazwa = s.Tekst(p.Edit21), opis = s.Tekst(p.Edit22), tory = s.Tekst(p.edtSSPNryTorow);
  for (const auto& t : p.edTOP) s.Tekst(t);
  for (const auto& t : p.edWSSP) s.Tekst(t);
  if (!s.Dobrze()) return blad = s.Blad, false;
  r.Nazwa = nazwa;
  r.Opis = opis;
  // Held to the tracks a crossing can have, as the file is read back.
  r.LiczbaTorow = std::clamp(TSprawdzenie::ZDomyslna(p.Edit23, 2), 1, 4);
  r.NumeryTorow = tory;
  r.TOP = p.edTOP;
  r.WszystkieTOP = p.CheckBox23;
  r.WSSP = p.edWSSP;
  return true;
}

bool PolaBlokady(const TPrzybornik& p, TBLin& b, std::string& blad) {
  TSprawdzenie s;
  // Each text copied below has to be in this list, or it would reach the element unchecked.
  for (const std::string* t : {&p.edBLinNazwa, &p.edBLinNazwaS, &p.edBLinPS, &p.edBLinOS, &p.edBLinPBLpk,
                               &p.edBLinPBLswj, &p.edBLinPBLit1, &p.edBLinPBLit2, &p.edBLinPBLItSzl}) {
    s.Tekst(*t);
  }
  if (!s.Dobrze()) return blad = s.Blad, false;
  b.Nazwa = p.edBLinNazwa;
  b.NazwaDrugiego = p.edBLinNazwaS;
  b.SygnalPierwszy = p.edBLinPS;
  b.SygnalOstatni = p.edBLinOS;
  b.Orientacja = p.cbBLinKier;
  b.StanPoczatkowy = p.cbBLinStan;
  b.OpisPoDrugiejStronie = p.chkBLinOdwrOpis;
  b.TypSBL = p.cbSBLTyp;
  b.PBL = p.rbBLinPBL;
  b.SygnalKonca = p.edBLinPBLpk;
  b.SygnalWjazdowy = p.edBLinPBLswj;
  b.NazwaIT1 = p.edBLinPBLit1;
  b.NazwaIT2 = p.edBLinPBLit2;
  b.OdcinkiSzlaku = p.edBLinPBLItSzl;
  return true;
}

std::string Liczba(int32_t v) { return std::to_string(v); }

}  // namespace

// Maps the symbol list's index to a graphic code, leaving out 8, 9, 19 and 29. Each step tests the
// value already shifted, so their order matters: index 7 goes 8, 10; index 16 goes 17, 19, 20; the
// last index, 33, goes 34, 36, 37, 38.
uint8_t KodGrafiki(int32_t indeks) {
  int32_t kod = indeks + 1;
  if (kod > 7) kod += 2;
  if (kod > 18) kod += 1;
  if (kod > 28) kod += 1;
  return static_cast<uint8_t>(kod);
}

// An empty result means the text is acceptable, and an empty text is.
std::string SprawdzTekstPola(const std::string& tekst) {
  if (tekst.find_first_of(" \"'") == std::string::npos) return {};
  return "Tekst \"" + tekst + "\" zawiera odstęp lub cudzysłów, a te dzielą wiersz pliku pulpitu";
}

// Turns cells into whole sixteenths: "0.5" gives 8 and "1.03" gives 16.48, rounded to 16. A text
// that is no number gives 0.
int32_t PrzesuniecieZTekstu(const std::string& tekst) {
  const double v = std::nearbyint(16.0 * VUStrToFloatDef(tekst, 0.0));
  constexpr double Min = std::numeric_limits<int32_t>::min(), Max = std::numeric_limits<int32_t>::max();
  if (!(v == v)) return 0;  // 16 x a huge number can still be infinite
  // Clamped before the cast, because converting a double outside the int32 range is undefined. NaN
  // has to be gone by then, since clamp would let it through.
  return static_cast<int32_t>(std::clamp(v, Min, Max));
}

bool NowyOdcinek(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TOdcinek& o, std::string& blad) {
  o = TOdcinek{};
  if (!PolaOdcinka(p, o, 160, blad)) return false;
  // The clicks come in the order of the prompts: s.1, p.1, p.2, s.2.
  o.S1X = k[0].x, o.S1Y = k[0].y, o.P1X = k[1].x, o.P1Y = k[1].y;
  o.P2X = k[2].x, o.P2Y = k[2].y, o.S2X = k[3].x, o.S2Y = k[3].y;
  // One orientation for every section: p.1 never right of p.2, and a vertical one never with s.1 on
  // the cell right of p.1 nor s.2 on the cell left of p.2.
  const bool zamien = o.P1X > o.P2X || (o.P1X == o.P2X && ((o.S1X == o.P1X + 1 && o.S1Y == o.P1Y) ||
                                                           (o.S2X == o.P2X - 1 && o.S2Y == o.P2Y)));
  // Turns the whole section round. Clicks at x = 6, 5, 2, 1 in one row give P1X = 2, P2X = 5, S1X
  // = 1 and S2X = 6. The speeds are swapped too, as each belongs to a direction between the ends.
  if (zamien) {
    std::swap(o.P1X, o.P2X), std::swap(o.P1Y, o.P2Y);
    std::swap(o.S1X, o.S2X), std::swap(o.S1Y, o.S2Y);
    std::swap(o.Vmax12, o.Vmax21);
  }
  return true;
}

bool NowaZwrotnica(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TZwWk& z, std::string& blad) {
  z = TZwWk{};
  if (!PolaZwrotnicy(p, z, blad)) return false;
  z.WspolnyX = k[0].x, z.WspolnyY = k[0].y, z.PozycjaX = k[1].x, z.PozycjaY = k[1].y;
  z.PlusX = k[2].x, z.PlusY = k[2].y, z.MinusX = k[3].x, z.MinusY = k[3].y;
  return true;
}

bool NowyCzujnik(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TCzujnik& c, std::string& blad) {
  c = TCzujnik{};
  blad = SprawdzTekstPola(p.Edit15);
  if (!blad.empty()) return false;
  c.Nazwa = p.Edit15;
  // A sensor has three clicks, so k[3] is not read; it may still be BrakPunktu.
  c.S1X = k[0].x, c.S1Y = k[0].y, c.PozycjaX = k[1].x, c.PozycjaY = k[1].y, c.S2X = k[2].x, c.S2Y = k[2].y;
  return true;
}

bool NowySygnal(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TSygn& s, std::string& blad) {
  s = TSygn{};
  if (!PolaSygnalu(p, s, blad)) return false;
  s.PrzedX = k[0].x, s.PrzedY = k[0].y, s.PozycjaX = k[1].x, s.PozycjaY = k[1].y, s.ZaX = k[2].x, s.ZaY = k[2].y;
  return true;
}

bool NowyPowtarzacz(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPowt& r, std::string& blad) {
  r = TPowt{};
  if (!PolaPowtarzacza(p, r, blad)) return false;
  r.PrzedX = k[0].x, r.PrzedY = k[0].y, r.PozycjaX = k[1].x, r.PozycjaY = k[1].y, r.ZaX = k[2].x, r.ZaY = k[2].y;
  return true;
}

bool NowyPrzejazd(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPrzejazd& r, std::string& blad) {
  r = TPrzejazd{};
  if (!PolaPrzejazdu(p, r, blad)) return false;
  // Only the first two clicks exist for a crossing; the rest of the array holds no point.
  r.Koniec1X = k[0].x, r.Koniec1Y = k[0].y, r.Koniec2X = k[1].x, r.Koniec2Y = k[1].y;
  return true;
}

bool NowyPrzejazdSz(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPrzejazdSz& r, std::string& blad) {
  r = TPrzejazdSz{};
  if (!PolaPrzejazduSz(p, r, blad)) return false;
  r.Koniec1X = k[0].x, r.Koniec1Y = k[0].y, r.Koniec2X = k[1].x, r.Koniec2Y = k[1].y;
  return true;
}

bool NowaBlokada(const TPrzybornik& p, TPunkt k, TBLin& b, std::string& blad) {
  b = TBLin{};
  if (!PolaBlokady(p, b, blad)) return false;
  b.PozycjaX = k.x, b.PozycjaY = k.y;
  return true;
}

std::string ZapiszOdcinek(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.Odcinki, [&](TOdcinek& o, std::string& b) { return PolaOdcinka(p, o, 0, b); });
}
std::string ZapiszZwWk(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.ZwrotniceWk, [&](TZwWk& z, std::string& b) { return PolaZwrotnicy(p, z, b); });
}
std::string ZapiszCzujnik(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.Czujniki, [&](TCzujnik& c, std::string& b) {
    b = SprawdzTekstPola(p.Edit15);
    if (!b.empty()) return false;
    c.Nazwa = p.Edit15;
    return true;
  });
}
std::string ZapiszSygn(TEdytor& e, const TPrzybornik& p) {
  std::string wynik = ZapiszJeden(e.Sygnaly, [&](TSygn& s, std::string& b) { return PolaSygnalu(p, s, b); });
  // A new name or Typ can change whether a block symbol refers to this signal, so the flags are
  // derived again once the save has succeeded.
  if (wynik.empty()) OznaczSygnAPO(e);
  return wynik;
}
std::string ZapiszPowt(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.Powtarzacze, [&](TPowt& r, std::string& b) { return PolaPowtarzacza(p, r, b); });
}
std::string ZapiszPrzejazd(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.Przejazdy, [&](TPrzejazd& r, std::string& b) { return PolaPrzejazdu(p, r, b); });
}
std::string ZapiszPrzejazdSz(TEdytor& e, const TPrzybornik& p) {
  return ZapiszJeden(e.PrzejazdySz, [&](TPrzejazdSz& r, std::string& b) { return PolaPrzejazduSz(p, r, b); });
}
std::string ZapiszBLin(TEdytor& e, const TPrzybornik& p) {
  std::string wynik = ZapiszJeden(e.BLinie, [&](TBLin& r, std::string& b) { return PolaBlokady(p, r, b); });
  // The block's type or the signals it names may have changed, which affects signals other than
  // the ones named now.
  if (wynik.empty()) OznaczSygnAPO(e);
  return wynik;
}

namespace {

struct TPresetSygnalu {
  // The order of the flags must match the rows of the table below, which are filled by position.
  bool Poc, Man, Sz, KonP, KonM, BezZatrzymania, BezPowiazania, ToSp;
};

// "sem.", "sem. m.", "Tm", "koniec p.", "koniec m.", "To/Sp".
constexpr TPresetSygnalu kPresetySygnalu[] = {
    {true, false, true, true, true, true, false, false},   {true, true, true, true, true, true, false, false},
    {false, true, false, false, true, false, false, false}, {false, false, false, true, true, false, true, false},
    {false, false, false, false, true, false, false, false}, {false, false, false, false, false, false, false, true},
};

struct TPresetZwrotnicy {
  // Kept as text because they go straight into the edit fields, to be parsed when the element is
  // built.
  const char *Vplus, *Vminus;
};
constexpr TPresetZwrotnicy kPresetyZwrotnicy[] = {{"160", "40"}, {"0", "20"}, {"20", "0"}};

}  // namespace

void PresetSygnalu(TPrzybornik& p, int32_t indeks) {
  // An index outside the table changes nothing on the page.
  if (indeks < 0 || indeks >= static_cast<int32_t>(std::size(kPresetySygnalu))) return;
  const TPresetSygnalu& r = kPresetySygnalu[indeks];
  p.CheckBox3 = r.Poc, p.CheckBox4 = r.Man, p.CheckBox5 = r.Sz, p.CheckBox6 = r.KonP, p.CheckBox7 = r.KonM;
  p.CheckBox9 = r.BezZatrzymania, p.CheckBox15 = r.BezPowiazania, p.CheckBox10 = r.ToSp;
  // From here on the fields that the table does not cover are reset, so values of an earlier
  // element do not slip into the preset. CheckBox14 must be off for the page to make a signal and
  // not a repeater.
  p.edtSygnSp.clear();
  p.ComboBox4 = 0;
  p.edtSDH = "0";
  p.chkKNS = p.CheckBox11 = p.CheckBox12 = p.CheckBox14 = p.chkSygnPrzegl = false;
}

void PresetZwrotnicy(TPrzybornik& p, int32_t indeks) {
  if (indeks < 0 || indeks >= static_cast<int32_t>(std::size(kPresetyZwrotnicy))) return;
  p.Edit13 = kPresetyZwrotnicy[indeks].Vplus;
  p.Edit14 = kPresetyZwrotnicy[indeks].Vminus;
}

// Counts the selected elements over all nine arrays first and touches the toolbox only when there
// is exactly one. Side points of sections are not counted. The values are written so that saving
// the page unchanged gives the same element back for the fields it shows.
int32_t WypelnijPrzybornik(const TEdytor& e, TPrzybornik& p) {
  int32_t ile = 0;
  auto licz = [&](const auto& v) {
    for (const auto& x : v) ile += x.Zaznaczony;
  };
  licz(e.Czujniki), licz(e.Odcinki), licz(e.ZwrotniceWk), licz(e.Sygnaly), licz(e.Powtarzacze);
  licz(e.Przejazdy), licz(e.PrzejazdySz), licz(e.BLinie), licz(e.Obiekty);
  // With none or several selected the page keeps what the user typed there.
  if (ile != 1) return -1;
  // The return type is only deduced from v[0], which is not evaluated, so an empty array simply
  // gives null.
  auto zaznaczony = [](const auto& v) -> decltype(&v[0]) {
    for (const auto& x : v) {
      if (x.Zaznaczony) return &x;
    }
    return nullptr;
  };
  if (const TOdcinek* o = zaznaczony(e.Odcinki)) {
    // An empty IT name is shown as entry 1, the same entry that makes PolaOdcinka store an empty
    // name.
    p.ComboBox1 = o->NazwaIT.empty() ? 1 : 0;
    p.Edit27 = o->NazwaIT, p.Edit7 = o->NazwaToru;
    p.CheckBox1 = o->PokazNumerPociagu, p.CheckBox2 = o->SkrzyzowanieDwupoziomowe;
    p.Edit25 = Liczba(o->Vmax12), p.Edit26 = Liczba(o->Vmax21);
    p.chkOdcPrzegl = o->Pogladowy, p.edtOdcID = Liczba(o->IdPogladu), p.chkOdcNumerWOsi = o->NumerNaOsi;
    p.cbOdcSkos = o->Skos12 ? 1 : o->Skos13 ? 2 : 0;
    return StronaOdcinek;
  }
  if (const TZwWk* z = zaznaczony(e.ZwrotniceWk)) {
    p.ComboBox2 = z->NazwaIT.empty() ? 1 : 0;
    p.Edit28 = z->NazwaIT, p.Edit8 = z->Nazwa, p.Edit9 = z->Sprzezona, p.chkZWOdwrOpis = z->OpisPoDrugiejStronie;
    p.Edit13 = Liczba(z->Vplus), p.Edit14 = Liczba(z->Vminus);
    p.cbZwrSkos = z->Skos12 ? 1 : z->Skos13 ? 2 : 0;
    // The inverse of PrzesuniecieZTekstu: a stored 8 is shown as 0.5 and read back as 8.
    p.edtZwrDX = VUFloatToStrDot(-1, z->PrzesunieciePozycji.x / 16.0);
    p.edtZwrDY = VUFloatToStrDot(-1, z->PrzesunieciePozycji.y / 16.0);
    return StronaZwrotnica;
  }
  if (const TCzujnik* c = zaznaczony(e.Czujniki)) {
    p.Edit15 = c->Nazwa;
    return StronaCzujnik;
  }
  if (const TSygn* s = zaznaczony(e.Sygnaly)) {
    p.Edit16 = s->Nazwa;
    p.CheckBox3 = s->StartPoc, p.CheckBox4 = s->StartMan, p.CheckBox5 = s->Zastepczy;
    p.CheckBox6 = s->KoniecPoc, p.CheckBox7 = s->KoniecMan;
    p.edtSygnSp = s->NazwySp;
    p.ComboBox4 = s->Typ;
    p.CheckBox9 = s->BezZatrzymania;
    p.chkKNS = s->PredkoscSDH == -2;
    // The special value -2 appears as the tick alone; the number field then shows "0" instead of a
    // negative speed.
    p.edtSDH = s->PredkoscSDH == -2 ? "0" : Liczba(s->PredkoscSDH);
    p.CheckBox10 = s->ToSp, p.CheckBox11 = s->Czterostawny, p.CheckBox12 = s->SzlakTorLewy, p.CheckBox13 = s->W24;
    p.CheckBox15 = s->KoniecPocBezPowiazania;
    // Marks the page as a signal's, so that a later add from it does not build a repeater.
    p.CheckBox14 = p.chkSygnPrzegl = false;
    return StronaSygnal;
  }
  if (const TPowt* r = zaznaczony(e.Powtarzacze)) {
    p.Edit16 = r->Nazwa;
    p.chkSygnPrzegl = r->Pogladowy;
    // A repeater has none of these signal properties, so they are cleared rather than left from
    // the signal shown before.
    p.CheckBox3 = p.CheckBox4 = p.CheckBox5 = p.CheckBox6 = p.CheckBox7 = p.CheckBox9 = false;
    p.chkKNS = p.CheckBox10 = p.CheckBox11 = p.CheckBox12 = p.CheckBox13 = p.CheckBox15 = false;
    p.edtSygnSp.clear();
    p.ComboBox4 = 0;
    p.edtSDH = "0";
    p.CheckBox14 = true;
    return StronaSygnal;
  }
  if (const TPrzejazd* r = zaznaczony(e.Przejazdy)) {
    p.Edit19 = r->Nazwa, p.Edit20 = r->Opis;
    p.chkKatASterowany = r->Sterowany, p.chkKatAUzal = r->Uzalezniony, p.chkKatAAutoZmk = r->ZamykaniePrzebiegowe;
    return StronaPrzejazd;
  }
  if (const TPrzejazdSz* r = zaznaczony(e.PrzejazdySz)) {
    p.Edit21 = r->Nazwa, p.Edit22 = r->Opis, p.Edit23 = Liczba(r->LiczbaTorow), p.edtSSPNryTorow = r->NumeryTorow;
    p.edTOP = r->TOP, p.edWSSP = r->WSSP, p.CheckBox23 = r->WszystkieTOP;
    return StronaPrzejazdSz;
  }
  if (const TBLin* b = zaznaczony(e.BLinie)) {
    p.edBLinNazwa = b->Nazwa, p.edBLinNazwaS = b->NazwaDrugiego, p.edBLinPS = b->SygnalPierwszy;
    p.edBLinOS = b->SygnalOstatni, p.cbBLinKier = b->Orientacja, p.cbBLinStan = b->StanPoczatkowy;
    p.chkBLinOdwrOpis = b->OpisPoDrugiejStronie, p.cbSBLTyp = b->TypSBL, p.rbBLinPBL = b->PBL;
    p.edBLinPBLpk = b->SygnalKonca, p.edBLinPBLswj = b->SygnalWjazdowy, p.edBLinPBLit1 = b->NazwaIT1;
    p.edBLinPBLit2 = b->NazwaIT2, p.edBLinPBLItSzl = b->OdcinkiSzlaku;
    return StronaBlokada;
  }
  // Reached when the single selected element is a text or a graphic, for which no page is filled.
  return -1;
}

}  // namespace edytor
