// What the GUI-free core asks of the platform. platform/ implements these on Qt;
// tests implement them as fakes. Nothing here may include a Qt header.
#pragma once

#include <cstdint>
#include <string>

// Local wall-clock time, as the original platform's "now" gave it.
struct TCzasLokalny {
  int32_t Rok = 2000, Miesiac = 1, Dzien = 1;
  int32_t Godzina = 0, Minuta = 0, Sekunda = 0, Milisekunda = 0;
};

class IZegar {
 public:
  virtual ~IZegar() = default;
  // Milliseconds since some fixed moment, wrapping at 2^32 (the platform's tick count).
  virtual uint32_t GetTickCount() = 0;
  // Local date and time of the wall clock.
  virtual TCzasLokalny Teraz() = 0;
};

class IKlawiatura {
 public:
  virtual ~IKlawiatura() = default;
  // The key's state as the platform's GetKeyState reports it: bit 15 pressed, bit 0 toggled.
  virtual int16_t GetKeyState(int32_t vk) = 0;
};

// Message-box flags and answers, with the original platform's values (they are stored in callers' code).
namespace MB {
constexpr uint32_t OK = 0x0, OKCANCEL = 0x1, YESNOCANCEL = 0x3, YESNO = 0x4;
constexpr uint32_t ICONERROR = 0x10, ICONQUESTION = 0x20, ICONWARNING = 0x30, ICONINFORMATION = 0x40;
constexpr int32_t IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;
}  // namespace MB

// A built input form: every control's geometry is computed by the core (VUInputDialog), the platform
// only shows it. Tag: 0 closed by the window's close box, 1 OK or Enter, 2 Cancel.
struct TVUInputFormOpis {
  std::string Caption;
  int32_t Width = 0, Height = 0;
  struct Etykieta { std::string Caption; int32_t Left = 0, Top = 0; };
  struct Pole { std::string Text; int32_t Left = 0, Top = 0, Width = 0; bool Password = false; };
  struct Przycisk { std::string Caption; int32_t Left = 0, Top = 0, Width = 0, Height = 0, Tag = 0; };
  Etykieta Label1, Label2;
  Pole Edit1, Edit2;
  bool DrugaPara = false;  // label 2 and edit 2 exist
  Przycisk OK, Cancel;
  bool ZCancel = false;    // the Cancel button exists
};

class IDialogi {
 public:
  virtual ~IDialogi() = default;
  // Modal message box; returns MB::IDOK, MB::IDCANCEL, MB::IDYES or MB::IDNO.
  virtual int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t flags) = 0;
  // Shows the form modally; the edits' texts are written back whatever the outcome. Returns the form's Tag.
  virtual int32_t PokazFormularz(TVUInputFormOpis& form) = 0;
  // Open-file dialog with a filter in the "Opis|*.ext|..." form; false when cancelled.
  virtual bool OtworzPlik(const std::string& filtr, std::string& sciezka) = 0;
};

// The question of a special command as the dialog shows it. The core fills it before each question
// and runs the dialog's button and timer handlers on it (console/potwierdzenie.h); the dialog only
// mirrors it and closes when a handler says so.
struct TStanPotwierdzenia {
  std::string Polecenie;           // lblPolecenie: the command as executed
  bool Potwierdzone = false;       // the operator pressed "Potwierdź"
  bool PrzyciskAktywny = true;     // btnPotw is enabled
  int32_t OdliczanieUzbrojenia = 0;  // ms until btnPotw becomes usable
  int32_t OdliczanieZamkniecia = 0;  // ms until the dialog closes by itself, unconfirmed
  bool Otwarte = false;            // the question is being shown
};

class IPotwierdzenie {
 public:
  virtual ~IPotwierdzenie() = default;
  // Shows the question modally and returns once it has closed. The program's other timers (the step
  // among them) keep running meanwhile, so commands can run inside this call.
  virtual void PokazModalnie(TStanPotwierdzenia& stan) = 0;
};

// Random numbers for the simulated faults of the field. Tests seed their own.
class ILosowe {
 public:
  virtual ~ILosowe() = default;
  // A number drawn uniformly from 0 to zakres - 1 (zakres > 0).
  virtual int32_t Random(int32_t zakres) = 0;
};

// The settings file kvx.ini and its kind: an INI file of sections and keys.
class IUstawienia {
 public:
  virtual ~IUstawienia() = default;
  // The value of `klucz` in `sekcja` of the INI file at `plik`; `domyslny` when the file or the key is
  // missing. Throws std::runtime_error when the file is there but cannot be read.
  virtual std::string CzytajTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                                  const std::string& domyslny) = 0;
  // Writes `wartosc` under `klucz` in `sekcja`, keeping the file's other entries; false when the file
  // could not be written.
  virtual bool ZapiszTekst(const std::string& /*plik*/, const std::string& /*sekcja*/, const std::string& /*klucz*/,
                           const std::string& /*wartosc*/) {
    return false;
  }
};

// The start dialog's choices as the connection set-up reads them (the address and port are kept apart,
// as the link uses them on its own); the dialog only mirrors them.
struct TStanStartu {
  bool rbBezPolaczenia = true;     // no simulator: the test mode
  bool rbMaszynaTCP = false;
  bool rbMaszynaWM = false;
  bool rbTD2TCP = false;
  int32_t cbTerminator = 0;        // 0 LF CR NUL (TD2), 1 CR LF
  bool OK = false;                 // closed with "OK" (the dialog has no other button)
};

class IDialogStartu {
 public:
  virtual ~IDialogStartu() = default;
  // Shows the start dialog modally, centred on the main window; returns once it has closed with the
  // controls written back into `stan` and the server address and port.
  virtual void PokazModalnie(TStanStartu& stan, std::string& edtIP, std::string& edtPort) = 0;
};

// The services one program instance uses. The pointers are not owned.
struct TUslugi {
  IZegar* Zegar = nullptr;
  IKlawiatura* Klawiatura = nullptr;
  IDialogi* Dialogi = nullptr;
  IPotwierdzenie* Potwierdzenie = nullptr;  // none: every special command counts as refused
  ILosowe* Losowe = nullptr;       // none: the field never fails by chance
  IUstawienia* Ustawienia = nullptr;        // none: every setting takes its default
  IDialogStartu* DialogStartu = nullptr;    // none: the start dialog closes at once without "OK"
};

// The process-wide services of the utility unit's dialog and key routines (VUConfirm, VUKeyDown, ...),
// which take no service argument. The program installs its platform services at start; tests their fakes.
TUslugi& VUUslugi();
