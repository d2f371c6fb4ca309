/*
 * Runs the automatic programme over the panel's state held in Nastawnia. Choosing a plan file
 * leads to CzytajPlanANP, which swaps in freshly parsed rule lists; ObsluzANP then works through
 * those lists but does not read the file itself. Rules find trains through ZnajdzNumerNaOdcinku,
 * which also leaves the circuit found and the number's age in DopasowanaNazwa and DopasowanyWiek,
 * so these must be used before the next search. Start entries and renumbering write train numbers
 * directly, while block releases go out as commands through WykonajPolecenieANP.
 */
#include "interlocking/anp_program.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/klucz_nazwy.h"
#include "common/vu_czas.h"
#include "common/vu_liczby.h"
#include "common/vu_polskie.h"
#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "interlocking/anp_przebiegi.h"
#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"

namespace {

constexpr const char* FiltrPlanu = "*.anp|*.anp";
constexpr int32_t OkresRezerwacji = 10000;  // a reservation falls by one cycle's time at each cycle

// A fault of the plan is told when it differs from the one told last: the cycle meets it every 10 s.
void ZglosBladPlanu(Nastawnia& n, const std::string& tekst) {
  if (tekst == n.BladPlanuANP) return;
  n.BladPlanuANP = tekst;
  Loguj(n, 'I', tekst);
}

bool JestPlikiem(const std::string& sciezka) {
  // With the error code given, a path that cannot be examined yields false instead of an
  // exception; a directory is refused too.
  std::error_code e;
  return !sciezka.empty() && std::filesystem::is_regular_file(sciezka, e);
}

// Reads the whole file, at most one byte beyond the bound (which shows the file too big).
bool CzytajPlik(const std::string& sciezka, std::string& tekst) {
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) return false;
  tekst.assign(MaksRozmiarPlanuANP + 1, '\0');
  plik.read(tekst.data(), std::streamsize(tekst.size()));
  // A file shorter than the buffer ends the read with the eof and fail bits set, which is the
  // normal case; only bad() means a read error. gcount() then gives the true length.
  if (plik.bad()) return false;
  tekst.resize(size_t(plik.gcount()));
  return true;
}

bool TenSam(const Nastawnia& n, const std::string& a, const std::string& b) { return TenSamKlucz(a, b, n.RozrWielZn); }

// The sections, then the switches, of the circuit get the number.
void NadajNumer(Nastawnia& n, const std::string& obwod, const std::string& numer, bool zerujWiek) {
  for (TOdcinek& o : n.Odcinki)
    if (TenSam(n, o.NazwaIT, obwod)) {
      o.NumerPociagu = numer;
      // Clearing the age makes a rule's Postoj count from the renumbering. Start entries keep the
      // age, so a train that has already stood long enough can be served by a route rule in the
      // same cycle.
      if (zerujWiek) o.WiekNumeru = 0;
    }
  for (TZwWk& z : n.ZwrotniceWk)
    if (TenSam(n, z.NazwaIT, obwod)) z.NumerPociagu = numer;
  n.ZadanieRysowania = 1;
}

bool CyfryDziesietne(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The distance to a time of day, within half a day either way; a time that is no number is never near.
double Odleglosc(double d) {
  // Whole days are taken off: 0.75 becomes -0.25, and -0.9 becomes 0.1. Exactly half a day stays
  // as it is on either side.
  if (d > 0.5) d -= std::ceil(d - 0.5);
  if (d < -0.5) d += std::ceil(-d - 0.5);
  return d;
}

}  // namespace

bool WykonajPolecenieANP(Nastawnia& n, const std::string& polecenie, const std::string& wpis) {
  if (!SprawdzPolecenie(n, polecenie)) return false;
  Loguj(n, 'I', wpis);
  n.MiganieANP = 10000;
  WykonajPolecenie(n, polecenie, false, TZrodloPolecenia::ANP);
  return true;
}

// Only the last digit is computed with, so a long number cannot overflow. "0" is even; an empty
// text, "12a" or a state such as "utw" is neither even nor odd.
bool NumerParzysty(const std::string& numer) { return CyfryDziesietne(numer) && (numer.back() - '0') % 2 == 0; }
bool NumerNieparzysty(const std::string& numer) { return CyfryDziesietne(numer) && (numer.back() - '0') % 2 == 1; }

bool OknoCzasoweANP(const std::string& czasOd, const std::string& czasDo, double czasSymulacji) {
  // The end is not looked at here: a window from "-" to 06:00 is open all day.
  if (czasOd == "-") return true;
  const double od = VUTextToDayFraction(czasOd);
  double d = od - czasSymulacji;
  if (!std::isfinite(d)) return false;
  d = Odleglosc(d);
  if (czasDo != "-") {
    double l = VUTextToDayFraction(czasDo) - od;
    if (!std::isfinite(l)) return false;
    // A window past midnight gets its true length: 23:00 to 01:00 gives -22/24, then 2/24.
    if (l < 0) l += std::ceil(-l);
    // d <= 0 means the start has passed; once the whole length has passed too, the window is
    // closed, the end itself excluded. Equal ends give length 0 and a window that does not open.
    // The second branch serves windows longer than half a day, whose start wraps round to look
    // ahead: for 06:00 to 22:00 at 20:00, d is 0.417, above 1 - 0.667, so it is open; at 23:00, d
    // is 0.292 and it stays closed.
    if (d <= 0 && d <= -l)
      d = 1;
    else if (d > 0 && d > 1 - l)
      d = 0;
  }
  return d <= 0;
}

std::string ZnajdzNumerNaOdcinku(Nastawnia& n, const std::string& nazwa, const std::string& strona, bool zeStanem) {
  n.DopasowanaNazwa = nazwa;
  const std::string s = VUPolishUpperCase(strona);
  std::string wynik;
  if (nazwa.empty()) return wynik;
  bool trafiony = false;
  auto przejdz = [&](bool poTorze) {
    for (const TOdcinek& o : n.Odcinki) {
      if (!TenSam(n, poTorze ? o.NazwaToru : o.NazwaIT, nazwa)) continue;
      trafiony = true;
      // When several sections match, the last one with a number decides the result, even over a
      // state found earlier. A state is taken only while the result is empty, so the first state
      // found stays.
      if (!o.NumerPociagu.empty()) {
        if (poTorze) n.DopasowanaNazwa = o.NazwaIT;
        wynik = s == "L" ? PobierzNumerPociagu(o.NumerPociagu, false)
                : s == "P" ? PobierzNumerPociagu(o.NumerPociagu, true)
                           : o.NumerPociagu;
        // The age is left untouched when no number is found, so callers that test it set it to 0
        // first.
        if (!wynik.empty()) n.DopasowanyWiek = o.WiekNumeru;
      } else if (wynik.empty() && zeStanem) {
        const bool trzymany = o.UtwierdzonyPoc || o.UtwierdzonyMan || o.IndeksZaleznosci != -1;
        if (o.Zamkniety)
          wynik = "zmk";
        else if (trzymany && !o.NumerPrzebiegu.empty())
          wynik = "utw:" + o.NumerPrzebiegu;
        else if (trzymany || o.Zarezerwowany)
          wynik = "utw";
      }
    }
  };
  przejdz(false);
  // Track names are tried only when no circuit bears the name; a matching circuit that is merely
  // empty ends the search.
  if (!trafiony) przejdz(true);
  return wynik;
}

bool CzytajPlanANP(Nastawnia& n) {
  if (n.ANPPlan.empty()) {
    ZglosBladPlanu(n, "ANP: Nie wybrano planu; obowiązują dotychczasowe reguły");
    return false;
  }
  if (!JestPlikiem(n.ANPPlan)) {
    ZglosBladPlanu(n, "ANP: Brak pliku planu " + n.ANPPlan + "; obowiązują dotychczasowe reguły");
    return false;
  }
  std::string tekst;
  if (!CzytajPlik(n.ANPPlan, tekst)) {
    ZglosBladPlanu(n, "ANP: Nie można odczytać planu " + n.ANPPlan + "; obowiązują dotychczasowe reguły");
    return false;
  }
  if (tekst.size() > MaksRozmiarPlanuANP) {
    ZglosBladPlanu(n, "ANP: Plan " + n.ANPPlan + " jest większy niż " + std::to_string(MaksRozmiarPlanuANP) +
                          " bajtów; obowiązują dotychczasowe reguły");
    return false;
  }
  if (const size_t w = DlugaLiniaPlanuANP(tekst)) {
    ZglosBladPlanu(n, "ANP: Wiersz " + std::to_string(w) + " planu " + n.ANPPlan + " jest dłuższy niż " +
                          std::to_string(MaksDlugoscLiniiPlanuANP) + " znaków; obowiązują dotychczasowe reguły");
    return false;
  }
  // The held lists are replaced only after every check has passed. The new entries start with
  // their done flags false, so a start entry can act again after each reading.
  TPlanANP plan = RozbierzPlanANP(tekst);
  n.ANPStarty = std::move(plan.Starty);
  n.ANPPrzebiegi = std::move(plan.Przebiegi);
  n.ANPZmiany = std::move(plan.Zmiany);
  n.BladPlanuANP.clear();
  return true;
}

bool mmiProgramClick(Nastawnia& n) {
  // Cleared before the dialog, so cancelling or declining leaves no plan chosen, though the rules
  // already held remain.
  n.ANPPlan.clear();
  bool wybrany = false;
  std::string sciezka;
  if (n.Uslugi.Dialogi && n.Uslugi.Dialogi->OtworzPlik(FiltrPlanu, sciezka) && JestPlikiem(sciezka)) {
    const std::string plik = VUPolishLowerCase(std::filesystem::path(sciezka).filename().string());
    const std::string stacja = VUPolishLowerCase(n.NazwaStacji);
    // Every name begins with an empty text, so without a station name the question must be asked
    // explicitly.
    const bool zgodna = !stacja.empty() && plik.starts_with(stacja);
    if (zgodna ||
        n.Uslugi.Dialogi->MessageBox("Niezgodna nazwa",
                                     "Nazwa pliku *.anp nie zaczyna się od nazwy pliku *.kvx, co może oznaczać "
                                     "wybór niewłaściwego pliku. Kontynuować?",
                                     MB::YESNO) == MB::IDYES) {
      n.ANPPlan = sciezka;
      Loguj(n, 'I', "ANP: Ustawiono plan " + sciezka);
      wybrany = true;
    }
  }
  if (!n.ANPPlan.empty()) {
    n.BladPlanuANP.clear();  // a plan chosen again tells its faults again
    CzytajPlanANP(n);
  }
  return wybrany;
}

void ObsluzANPZmiana(Nastawnia& n, const TANPZmiana& r) {
  if (!OknoCzasoweANP(r.CzasOd, r.CzasDo, n.CzasSymulacji)) return;
  for (const std::string& s : r.OdcinkiZmiany) {
    n.DopasowanyWiek = 0;
    const std::string numer = ZnajdzNumerNaOdcinku(n, s, "", false);
    // The age is in milliseconds: a Postoj of 2 needs at least 120000.
    if (numer != r.StaryNumer || n.DopasowanyWiek / 60000.0 < r.Postoj) continue;
    const std::string k = n.DopasowanaNazwa;
    bool gdzieIndziej = false;
    for (const TOdcinek& o : n.Odcinki)
      if (!TenSam(n, o.NazwaIT, k) && o.NumerPociagu == r.StaryNumer) gdzieIndziej = true;
    for (const TZwWk& z : n.ZwrotniceWk)
      if (!TenSam(n, z.NazwaIT, k) && z.NumerPociagu == r.StaryNumer) gdzieIndziej = true;
    // While the old number also shows on another circuit, renaming here would leave one train with
    // two numbers; the rule waits for a later cycle.
    if (gdzieIndziej) continue;
    NadajNumer(n, k, r.NowyNumer, true);
    Loguj(n, 'I', "ANP: Zmieniono numer " + r.StaryNumer + " na " + r.NowyNumer + " na odcinku " + s);
  }
}

void ObsluzANP(Nastawnia& n) {
  // Counts cycles, not time: 3 skips three calls, and the line reservations do not run down during
  // them.
  if (n.WstrzymanieANP > 0) {
    --n.WstrzymanieANP;
    return;
  }
  for (TBLin& b : n.BLinie)
    if (VUCountDownReached(b.CzasRezerwacjiANP, OkresRezerwacji)) b.RezerwacjaANP.clear();

  // The lists are the cycle's own: a command below may open a dialog under which the plan is chosen
  // again, so each entry is taken by index and copied before it acts.
  for (size_t i = 0; i < n.ANPStarty.size(); ++i) {
    if (n.ANPStarty[i].Wykonany) continue;
    const TANPStart s = n.ANPStarty[i];
    if (ZnajdzNumerNaOdcinku(n, s.Odcinek, "", false) != "????") continue;
    // The circuit found, which for a track name is not the name written in the plan.
    NadajNumer(n, n.DopasowanaNazwa, s.Numer, false);
    n.ANPStarty[i].Wykonany = true;
  }
  for (size_t i = 0; i < n.ANPZmiany.size(); ++i) {
    const TANPZmiana z = n.ANPZmiany[i];
    ObsluzANPZmiana(n, z);
  }
  for (size_t i = 0; i < n.ANPPrzebiegi.size(); ++i) {
    if (n.ANPPrzebiegi[i].Wykonany) continue;
    const TANPPrzebieg r = n.ANPPrzebiegi[i];
    ObsluzANPPrzebieg(n, r);
  }
  for (size_t i = 0; i < n.PBLe.size(); ++i) {
    const TPBL& p = n.PBLe[i];
    // The debt was noted on this end by PrzygotujBlokade. State 12 is the one from which the KO
    // move of the block's table starts; a refused command leaves the debt for the next cycle.
    if (!p.ZarezerwowanyANP || p.OdcinkiSzlaku.empty() || p.StanPBL != 12) continue;
    const std::string nazwa = p.Nazwa;
    if (WykonajPolecenieANP(n, nazwa + " Ko", "ANP: " + nazwa + " Ko")) n.PBLe[i].ZarezerwowanyANP = 0;
  }
  for (size_t i = 0; i < n.BLinie.size(); ++i) {
    const TBLin& b = n.BLinie[i];
    // The release waits until the reservation has run out, and a route rule asking again for the
    // same number renews it, so the line is not given back while it is still wanted.
    if (!b.ZarezerwowanyANP || b.CzasRezerwacjiANP != 0) continue;
    const std::string nazwa = b.Nazwa;
    if (WykonajPolecenieANP(n, nazwa + " Zwbl", "ANP: " + nazwa + " Zwbl")) n.BLinie[i].ZarezerwowanyANP = 0;
  }
}
