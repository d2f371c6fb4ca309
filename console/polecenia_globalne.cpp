// The bare keywords, which name no element, and the clock command "czas".
#include <string>

#include "common/czas_dnia.h"
#include "console/obiekty_wspolne.h"
#include "console/polecenia_grupy.h"
#include "console/potwierdzenie.h"
#include "console/rejestrator.h"
#include "model/nastawnia.h"

namespace {

using namespace obiekty;

// "stoj": every lit station signal is put to stop, each by its own command (with its own "P" line).
// The signal is taken by index and the array read anew after each command, which may open nothing but
// runs the whole executor.
void StojWszystkie(Nastawnia& n) {
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    if (s.Typ >= 2 || !(s.WolnaDrogaPoc || s.WolnaDrogaMan || s.ZastepczyWlaczony)) continue;
    const std::string tekst = s.Nazwa + " Stoj";
    WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Wykonawca);
  }
}

// "anuluj": every route selection and every route being set is dropped, with what waits for the step.
void AnulujWybory(Nastawnia& n) {
  for (TSygn& s : n.Sygnaly) {
    s.WybranyStartPoc = s.WybranyStartMan = s.WybranyKoniec = 0;
    s.NastawianiePoc = s.NastawianieMan = s.NastawianieKoniec = 0;
    if (s.IndeksPBL >= 0 && s.IndeksPBL < int32_t(n.PBLe.size())) n.PBLe[s.IndeksPBL].NastawianieDoBlokady = 0;
  }
  n.ZwrotniceDoPrzestawienia.clear();
  n.PrzebiegiOczekujace.clear();
}

}  // namespace

void PolecenieBezObiektu(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  const std::string& l = p.L;
  if (p.Sprawdzanie) {
    const bool znane = l == "nn" || l == "onn" || l == "oanp" || l == "potwierdz" || l == "stoj" ||
                       l == "ozcz" || l == "anuluj" || (l == "anp" && !n.ANPPlan.empty());
    kod = znane ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
    return;
  }
  kod = KodWyniku::Wykonane;
  if (l == "nn") {
    n.ZadanieRysowania = 1;
    // Refused or not, the command itself ends as done: the dialog has recorded the refusal.
    if (PotwierdzPolecenieOznacz(n, p.T, {TWyroznienie::TRodzaj::WlaczanieNN, -1})) n.NapiecieNastawcze = 1;
  } else if (l == "onn") {
    n.ZadanieRysowania = 1;
    n.NapiecieNastawcze = 0;
  } else if (l == "anp") {
    if (n.ANPPlan.empty())
      kod = KodWyniku::Niewykonalne;
    else
      n.OdliczanieANP = 10000;
  } else if (l == "oanp") {
    n.OdliczanieANP = 0;
  } else if (l == "potwierdz") {
    PotwierdzAlarm(n);
  } else if (l == "stoj") {
    StojWszystkie(n);
  } else if (l == "ozcz") {
    for (TOdcinek& o : n.Odcinki) o.CzasZwolnienia = 0;
    for (TZwWk& z : n.ZwrotniceWk) z.CzasZwolnienia = 0;
  } else if (l == "anuluj") {
    if (n.Sygnaly.empty()) kod = KodWyniku::Niewykonalne;
    AnulujWybory(n);
  } else {
    kod = KodWyniku::Niewykonalne;
  }
}

void PolecenieCzas(Nastawnia& n, TPolecenie& p, int32_t& kod) {
  if (p.KluczObiektu != "czas") return;
  double czas = 0.0;
  const bool godzina = CzytajCzasDnia(p.Slowo, czas);
  if (p.Sprawdzanie) {
    kod = godzina || p.Slowo == "stop" || p.Slowo == "start" ? KodWyniku::Wykonane : KodWyniku::Odrzucone;
    return;
  }
  kod = KodWyniku::Wykonane;
  if (!PotwierdzPolecenie(n, p.T)) {
    kod = KodWyniku::BrakPotwierdzenia;
    return;
  }
  if (godzina)
    n.CzasSymulacji = czas;
  else if (p.Slowo == "stop")
    n.ZegarWlaczony = 0;
  else if (p.Slowo == "start")
    n.ZegarWlaczony = 1;
  else
    kod = KodWyniku::BlednePolecenie;
}
