// The confirmation of special commands: commands that bypass the interlocking's protection run only
// after the operator confirms them in a small modal dialog. Its confirm button is usable only after 5 s
// (time to read what is being confirmed) and the dialog closes by itself, unconfirmed, 55 s later. The
// question's state lives in the core (n.frmSPEC); the platform shows it (TUslugi::Potwierdzenie).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/uslugi.h"
#include "model/punkt.h"

struct Nastawnia;

// The element the panel highlights while its command is being confirmed.
struct TWyroznienie {
  enum class TRodzaj : uint8_t {
    Brak,
    WlaczanieNN,  // the setting voltage box of the status bar
    LiniaSBL,     // BLinie[Indeks].Wyrozniony
    Zwrotnica,    // ZwrotniceWk[Indeks].WyroznionaNazwa
    PBL,          // PBLe[Indeks].Wyrozniony
    Sygnal,       // Sygnaly[Indeks].Wyrozniony
    PrzejazdSz,   // PrzejazdySz[Indeks].Wyrozniony
  };
  TRodzaj Rodzaj = TRodzaj::Brak;
  int32_t Indeks = -1;
};

// Asks the operator to confirm the command text (as executed, without its "*") and records
// I "Potwierdzono polecenie specjalne " or I "Anulowano polecenie specjalne " with the text. True when
// confirmed. Without a dialog service, or while another question is open, the command counts as refused.
bool PotwierdzPolecenie(Nastawnia& n, std::string tekst);

// The same with PotwierdzanieSpecjalne and the element's highlight held at 1 while the question is open.
bool PotwierdzPolecenieOznacz(Nastawnia& n, std::string tekst, TWyroznienie wyroznienie);

// The dialog's handlers, run by the platform's dialog on the question it shows. Each returns whether the
// dialog must close now.
bool PotwierdzenieBtnPotwClick(TStanPotwierdzenia& s);    // "Potwierdź" (only while usable)
bool PotwierdzenieBtnAnulujClick(TStanPotwierdzenia& s);  // "Anuluj" and the close box
bool PotwierdzenieTimer1Timer(TStanPotwierdzenia& s);     // every 100 ms

// A window's rectangle on the screen, for placing the dialog.
struct TProstokatOkna {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  bool Widoczne = true;
};

// Where the dialog's top left corner goes: 80 px right of and 100 px below the main window's corner,
// or of the last visible extra panel window (in the order of OknaPulpitu) that holds the cursor.
TPunkt PolozeniePotwierdzenia(TPunkt rogGlownego, const std::vector<TProstokatOkna>& oknaDodatkowe,
                              TPunkt kursor);
