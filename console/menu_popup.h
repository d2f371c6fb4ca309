// The panel's popup menu as data: the items offered for the element under the cursor, each with its
// caption, enabling, hint key and action. The window turns the list into a menu and hands a chosen
// item back to UruchomPozycjeMenu before the next step runs, so the item still sees its selection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Nastawnia;

// What choosing an item does.
enum class TAkcjaMenu : uint8_t {
  Brak,       // the header line and separators
  Polecenie,  // runs Polecenie through the executor
  Numer,      // the train-number dialog, captioned Polecenie, preset to NumerPoczatkowy
  Pociag,     // finishes the route selection as a train route
  Manewr,     // finishes it as a shunting route
  Anuluj,     // cancels the route selection
  Obraz,      // shows screen Tag (an index into Obrazy) in the window WybranyObraz
  TD2Polacz,  // the TD2 line-block component joins the line
  TD2Rozlacz, // and parts it
};

struct TPozycjaMenu {
  std::string Caption;  // "-" a separator; a special command ends with "*"
  bool Enabled = true;
  std::string Hint;     // the key of the hint table: the caption without "*"
  int32_t Tag = 0;
  TAkcjaMenu Akcja = TAkcjaMenu::Brak;
  std::string Polecenie;
  friend bool operator==(const TPozycjaMenu&, const TPozycjaMenu&) = default;
};
using TMenuPopup = std::vector<TPozycjaMenu>;

// One item: the caption with "*" when special, enabled only while the link is confirmed.
TPozycjaMenu UtworzPozycjeMenu(const Nastawnia& n, const std::string& caption, bool enabled, TAkcjaMenu akcja,
                               bool specjalna);

// The popups of the element kinds, for the element at index i of its array. Each sets its selection
// first (the track's also NumerPoczatkowy) and begins with the header and a separator.
TMenuPopup MenuOdcinka(Nastawnia& n, int32_t i);
TMenuPopup MenuZwrotnicy(Nastawnia& n, int32_t i);
TMenuPopup MenuSygnalu(Nastawnia& n, int32_t i);
TMenuPopup MenuPrzejazdu(Nastawnia& n, int32_t i);
TMenuPopup MenuPrzejazduSz(Nastawnia& n, int32_t i);
TMenuPopup MenuBLinii(Nastawnia& n, int32_t i);
TMenuPopup MenuPBL(Nastawnia& n, int32_t i);
// The screens popup: one item per named screen, WybranyObraz := okno.
TMenuPopup MenuObrazow(Nastawnia& n, int32_t okno);

// A chosen item's action (not the train-number dialog, which the window shows and whose "OK" runs
// its caption and text through the executor).
void UruchomPozycjeMenu(Nastawnia& n, const TPozycjaMenu& p);
// The popup closed: the next step empties the selections and the route selection by clicks.
void PopupMenu1Close(Nastawnia& n);
