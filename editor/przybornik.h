// The toolbox's controls as plain values: what a new object is made of, what "Zapisz" writes into the
// one selected object, and what a single selection fills back in. The window shows and edits these.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/model_edytora.h"

namespace edytor {

struct TPrzybornik {
  // Page 0, "Odcinek".
  int32_t ComboBox1 = 0;  // 0 "kontrolowany", 1 "niekontrolowany"
  std::string Edit27, Edit7;
  bool CheckBox1 = false, CheckBox2 = false;
  std::string Edit25 = "160", Edit26 = "160";
  int32_t cbOdcSkos = 0;  // 0 "domyślny", 1 "1:2", 2 "1:3"
  bool chkOdcPrzegl = false;
  std::string edtOdcID = "0";
  bool chkOdcNumerWOsi = false;
  // Page 1, "Zw./Wk.".
  int32_t ComboBox2 = 0;
  std::string Edit28, Edit8, Edit9;
  bool chkZWOdwrOpis = false;
  std::string Edit13 = "160", Edit14 = "40";
  int32_t cbZwrSkos = 0;
  std::string edtZwrDX = "0", edtZwrDY = "0";
  // Page 2, "Czujnik".
  std::string Edit15;
  // Page 3, "Sygnalizator".
  std::string Edit16;
  bool CheckBox3 = false, CheckBox4 = false, CheckBox5 = false, CheckBox6 = false, CheckBox7 = false;
  std::string edtSygnSp;
  int32_t ComboBox4 = 0;
  bool CheckBox9 = true;
  std::string edtSDH = "0";
  bool chkKNS = false, CheckBox10 = false, CheckBox11 = false, CheckBox12 = false, CheckBox13 = false;
  bool CheckBox15 = false, CheckBox14 = false, chkSygnPrzegl = false;
  // Page 4, "Przejazd kat. A".
  std::string Edit19, Edit20;
  bool chkKatASterowany = true, chkKatAUzal = true, chkKatAAutoZmk = false;
  // Page 5, "Przejazd ssp".
  std::string Edit21, Edit22, Edit23 = "1", edtSSPNryTorow = "1";
  std::array<std::string, 8> edTOP, edWSSP;
  bool CheckBox23 = false;
  // Page 6, "Grafika".
  std::string Edit6;
  int32_t ListBox1 = -1;  // the chosen symbol, -1 none
  // Page 7, "Symbol BL".
  std::string edBLinNazwa, edBLinNazwaS;
  int32_t cbBLinKier = 0;
  bool chkBLinOdwrOpis = false;
  bool rbBLinPBL = false;  // the SBL radio is its negation
  int32_t cbSBLTyp = 0;
  std::string edBLinPS, edBLinOS;
  int32_t cbBLinStan = 0;
  std::string edBLinPBLpk, edBLinPBLswj, edBLinPBLit1, edBLinPBLit2, edBLinPBLItSzl;
};

// The toolbox pages by index.
enum TStronaPrzybornika : int32_t {
  StronaOdcinek = 0, StronaZwrotnica = 1, StronaCzujnik = 2, StronaSygnal = 3, StronaPrzejazd = 4,
  StronaPrzejazdSz = 5, StronaGrafika = 6, StronaBlokada = 7, StronaUstawienia = 8,
};

// The graphic code of the symbol list's entry (from 0): 1-7, 10-18, 20-28, 30-38.
uint8_t KodGrafiki(int32_t indeks);

// A text that would be cut into more tokens of its line (a blank, a quote): the message refusing it,
// empty when it is fine.
std::string SprawdzTekstPola(const std::string& tekst);

// A symbol shift in cells as typed ("0,5", "1.5") in sixteenths, halves to even; what is not a number
// gives 0, and a number beyond the integers is held to them.
int32_t PrzesuniecieZTekstu(const std::string& tekst);

// New objects from the toolbox and the click points. Every field is checked first: on a failure the
// message comes back and nothing is made.
bool NowyOdcinek(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TOdcinek& o, std::string& blad);
bool NowaZwrotnica(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TZwWk& z, std::string& blad);
bool NowyCzujnik(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TCzujnik& c, std::string& blad);
bool NowySygnal(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TSygn& s, std::string& blad);
bool NowyPowtarzacz(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPowt& r, std::string& blad);
bool NowyPrzejazd(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPrzejazd& r, std::string& blad);
bool NowyPrzejazdSz(const TPrzybornik& p, const std::array<TPunkt, 4>& k, TPrzejazdSz& r, std::string& blad);
bool NowaBlokada(const TPrzybornik& p, TPunkt k, TBLin& b, std::string& blad);

// "Zapisz" of a page into the one selected object of its kind. Unless exactly one is selected:
// "Nieprawidłowe zaznaczenie". Every field is checked before any is written, so a refused save
// changes nothing. Empty when saved, else the message to show.
std::string ZapiszOdcinek(TEdytor& e, const TPrzybornik& p);
std::string ZapiszZwWk(TEdytor& e, const TPrzybornik& p);
std::string ZapiszCzujnik(TEdytor& e, const TPrzybornik& p);
std::string ZapiszSygn(TEdytor& e, const TPrzybornik& p);
std::string ZapiszPowt(TEdytor& e, const TPrzybornik& p);
std::string ZapiszPrzejazd(TEdytor& e, const TPrzybornik& p);
std::string ZapiszPrzejazdSz(TEdytor& e, const TPrzybornik& p);
std::string ZapiszBLin(TEdytor& e, const TPrzybornik& p);

// The signal page's presets ("sem.", "sem. m.", "Tm", "koniec p.", "koniec m.", "To/Sp") by index, and
// the switch page's ("zw.", "Wk. zmk.", "Wk. otw.").
void PresetSygnalu(TPrzybornik& p, int32_t indeks);
void PresetZwrotnicy(TPrzybornik& p, int32_t indeks);

// When exactly one object (side points aside) is selected and it is not a text or graphic: its values
// into the toolbox, and the page to show; -1 otherwise.
int32_t WypelnijPrzybornik(const TEdytor& e, TPrzybornik& p);

}  // namespace edytor
