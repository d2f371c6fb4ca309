/*
 * Collects clicked names into one blank-separated text and turns it into a route command. A train
 * or still undecided route and a shunting route have separate texts, and the first takes
 * precedence when both are filled. Starting sets the text, each further point appends to it, and
 * the finish adds the end and the kind word, clears the selection and runs the command. If the
 * kind is still open, the text waits for the popup's handlers or a cancel.
 */
#include "console/wybor_przebiegu.h"

#include "console/polecenia.h"
#include "model/nastawnia.h"

namespace {

void Wykonaj(Nastawnia& n, const std::string& tekst) {
  WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Klikniecie);
}

// The forced kind flags are not part of the selection and keep their values.
void Wyczysc(Nastawnia& n) {
  n.WyborPrzebieguPoc.clear();
  n.WyborPrzebieguMan.clear();
  n.WybraneSygnaly.clear();
  n.WybraneZwrotnice.clear();
  n.StartDwaRodzaje = 0;
}

// The end of a finish is appended unless the selection already holds it as a whole name: a point
// "B12" must not swallow an end "B1".
void DopiszKoniec(std::string& tekst, const std::string& koniec) {
  if (!koniec.empty() && !ZawieraSlowo(tekst, koniec)) tekst += " " + koniec;
}

// Falls back to the shunting text even when both are empty, so callers test WyborWToku first.
std::string& TekstWUzyciu(Nastawnia& n) {
  return !n.WyborPrzebieguPoc.empty() ? n.WyborPrzebieguPoc : n.WyborPrzebieguMan;
}

}  // namespace

bool WyborWToku(const Nastawnia& n) { return !n.WyborPrzebieguPoc.empty() || !n.WyborPrzebieguMan.empty(); }

bool ZawieraSlowo(const std::string& tekst, const std::string& nazwa) {
  // The added blanks let the first and last words match too: " A B12 " contains " A " and " B12 ".
  // An empty nazwa would match an empty tekst, so the callers here rule it out beforehand.
  return (" " + tekst + " ").find(" " + nazwa + " ") != std::string::npos;
}

bool SygnalWybranyLubNastawiany(const Nastawnia& n) {
  for (const TSygn& s : n.Sygnaly)
    if (s.WybranyStartPoc || s.WybranyStartMan || s.WybranyKoniec || s.NastawianiePoc || s.NastawianieMan ||
        s.NastawianieKoniec)
      return true;
  return false;
}

void MozliweKonce(const Nastawnia& n, int32_t koniec, bool& pociag, bool& manewr) {
  pociag = manewr = false;
  if (koniec < 0 || size_t(koniec) >= n.Sygnaly.size()) return;
  pociag = n.Sygnaly[size_t(koniec)].KoniecPoc != 0;
  manewr = n.Sygnaly[size_t(koniec)].KoniecMan != 0;
  for (size_t i = 0; i < n.Sygnaly.size(); ++i) {
    const TSygn& s = n.Sygnaly[i];
    // ZakonczPrzebieg has already appended the end to the text, so it is skipped by index;
    // otherwise its own start flags would narrow the result.
    if (int32_t(i) == koniec || s.Nazwa.empty()) continue;
    if (!ZawieraSlowo(n.WyborPrzebieguPoc, s.Nazwa) && !ZawieraSlowo(n.WyborPrzebieguMan, s.Nazwa)) continue;
    // One signal is enough to rule a kind out: if the end allows both and a selected signal has
    // only StartMan, just manewr stays true.
    if (!s.StartPoc) pociag = false;
    if (!s.StartMan) manewr = false;
  }
}

void ZacznijPrzebiegPoc(Nastawnia& n) {
  n.WyborPrzebieguPoc = n.WybranySygnal;
  n.WybraneSygnaly.push_back(n.WybranySygnal);
}

void ZacznijPrzebiegMan(Nastawnia& n) {
  n.WyborPrzebieguMan = n.WybranySygnal;
  n.WybraneSygnaly.push_back(n.WybranySygnal);
}

void DodajPunktPrzebiegu(Nastawnia& n) {
  if (WyborWToku(n)) TekstWUzyciu(n) += " " + n.WybranySygnal;
  n.WybraneSygnaly.push_back(n.WybranySygnal);
}

void DodajZwrotnicePrzebiegu(Nastawnia& n) {
  if (WyborWToku(n)) TekstWUzyciu(n) += " " + n.WybranaZwrotnica;
  n.WybraneZwrotnice.push_back(n.WybranaZwrotnica);
}

void ZakonczPrzebieg(Nastawnia& n) {
  if (!n.WyborPrzebieguPoc.empty()) {
    const std::string koniec = !n.WybranyBLin.empty() ? n.WybranyBLin
                               : !n.WybranyPBL.empty() ? n.WybranyPBL
                                                       : n.WybranySygnal;
    DopiszKoniec(n.WyborPrzebieguPoc, koniec);
    bool manewr = false;
    if (n.WymuszonyPociag || n.WymuszonyManewr) {
      manewr = n.WymuszonyManewr != 0;
    } else if (n.StartDwaRodzaje) {
      // With no signal of that name, k stays -1 and MozliweKonce allows neither kind; manewr is
      // then false and the route runs as a train.
      int32_t k = -1;
      for (size_t i = 0; i < n.Sygnaly.size(); ++i)
        if (n.Sygnaly[i].Nazwa == n.WybranySygnal) k = int32_t(i);
      bool pociag = false;
      MozliweKonce(n, k, pociag, manewr);
      if (pociag && manewr) {
        // The operator decides; the selection, its end appended, waits for the kind popup.
        if (n.OnPytajORodzaj) n.OnPytajORodzaj(koniec);
        return;
      }
    }
    // Start "A", switch "Z3" and end "B" give "A Z3 B Pociąg". The text is copied because the
    // selection is cleared before the command runs, so the command finds none in progress.
    const std::string tekst = n.WyborPrzebieguPoc + (manewr ? " Manewr" : " Pociąg");
    Wyczysc(n);
    Wykonaj(n, tekst);
  } else if (!n.WyborPrzebieguMan.empty()) {
    DopiszKoniec(n.WyborPrzebieguMan, n.WybranySygnal);
    const std::string tekst = n.WyborPrzebieguMan + " Manewr";
    Wyczysc(n);
    Wykonaj(n, tekst);
  }
}

void AnulujWyborPrzebiegu(Nastawnia& n) {
  if (SygnalWybranyLubNastawiany(n)) WykonajPolecenie(n, "Anuluj", false, TZrodloPolecenia::Operator);
  Wyczysc(n);
}

namespace {
void WybierzRodzaj(Nastawnia& n, const char* slowo) {
  // The selection may be gone by the time an item is clicked. Otherwise its text already holds the
  // end, and only the kind word is added.
  if (n.WyborPrzebieguPoc.empty()) return;
  const std::string tekst = n.WyborPrzebieguPoc + slowo;
  Wyczysc(n);
  Wykonaj(n, tekst);
}
}  // namespace

void pmiRPPociagClick(Nastawnia& n) { WybierzRodzaj(n, " Pociąg"); }
void pmiRPManewrClick(Nastawnia& n) { WybierzRodzaj(n, " Manewr"); }
// Leaves the route texts alone, so an item's handler that runs after the close still finds its
// selection.
void pmRodzajPrzebClose(Nastawnia& n) { n.MenuZamkniete = 1; }
