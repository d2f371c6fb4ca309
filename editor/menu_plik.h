// The main window's "Plik" menu and its close question, as plain functions over the model and the
// dialogs, so that the window only forwards to them. The caller redraws after each.
#pragma once

#include <string>

#include "editor/dialogi_edytora.h"
#include "editor/model_edytora.h"

namespace edytor {

inline constexpr const char* kFiltrOtwarcia = "Plik *.kvx|*.kvx|Plik *.stc|*.stc|*.*|*.*";
inline constexpr const char* kFiltrZapisu = "Plik *.kvx|*.kvx|*.*|*.*";
inline constexpr const char* kPytanieOUtracie = "Ewentualne niezapisane zmiany zostaną utracone. Kontynuować?";

// The question before the model is replaced or the window closes, asked when something would be lost
// (MaCosDoUtracenia); true when the caller may go on.
bool MoznaPorzucic(TEdytor& e, IDialogiEdytora& d, const std::string& tytul);

// "Wczytaj": the question, the open dialog, the reading. A faulty file leaves what was read before the
// fault, an error box and an empty save name. True when the model was replaced.
bool Wczytaj1Click(TEdytor& e, IDialogiEdytora& d);
// "Nowy": the question, then an empty layout and no save name. True when the model was replaced.
bool Nowy1Click(TEdytor& e, IDialogiEdytora& d);
// "Zapisz": to the save name; without one the save dialog asks for a name (taken as typed) and an
// existing file is overwritten only when the user agrees.
void Zapisz1Click(TEdytor& e, IDialogiEdytora& d);
// "Zapisz jako...": the save dialog, ".kvx" appended under the first filter, the question before an
// existing file is overwritten.
void Zapiszjako1Click(TEdytor& e, IDialogiEdytora& d);
// "Kopiuj skrót SHA256 do schowka": the digest of the file "Zapisz" would write now, to the clipboard.
void mmiSHA256Click(TEdytor& e, IDialogiEdytora& d);
// The close question; true when the window may close.
bool FormCloseQuery(TEdytor& e, IDialogiEdytora& d);

// The file named on the command line, read at start; its name becomes the save name unless it is faulty.
void WczytajPlikStartowy(TEdytor& e, IDialogiEdytora& d);

}  // namespace edytor
