/*
 * Puts questions to the user through the dialog and keyboard services, fetched from VUUslugi() on
 * each call. Input runs in layers: VUInputFormOpis computes the form, VUInputDialog shows it and
 * reads the texts back, VUInputBox reduces the outcome to one string. A null service gives the
 * negative answer: not confirmed, not entered, key up.
 */
#include "common/vu_dialogi.h"

#include <algorithm>

bool VUConfirm(const std::string& caption, const std::string& tekst, uint32_t flagi) {
  IDialogi* d = VUUslugi().Dialogi;
  if (d == nullptr) return false;
  const int32_t odp = d->MessageBox(caption.empty() ? "Potwierdzenie" : caption, tekst, flagi);
  // No and Cancel both give false, so a caller using YESNOCANCEL cannot tell them apart.
  return odp == MB::IDYES || odp == MB::IDOK;
}

void VUMessage(const std::string& caption, const std::string& tekst, uint32_t flagi) {
  IDialogi* d = VUUslugi().Dialogi;
  if (d == nullptr) return;
  std::string tytul = caption;
  if (tytul.empty()) {
    tytul = flagi == MB::ICONERROR ? "Błąd" : flagi == MB::ICONWARNING ? "Uwaga" : "Informacja";
  }
  d->MessageBox(tytul, tekst, flagi);
}

TVUInputFormOpis VUInputFormOpis(const std::string& caption, const std::string& label1,
                                 const std::string& label2, const std::string& tekst1,
                                 const std::string& tekst2, bool zAnuluj, int32_t szerokosc, bool haslo) {
  TVUInputFormOpis f;
  f.Caption = caption.empty() ? "Wprowadź treść" : caption;
  // At 118 the edit spans 8 to 110, exactly the two 51-wide buttons side by side.
  const int32_t w = std::max(szerokosc, 118);
  f.Label1 = {label1, 8, 8};
  f.Edit1 = {tekst1, 8, 24, w - 16, false};
  int32_t przesuniecie = 0;
  f.DrugaPara = !label2.empty();
  if (f.DrugaPara) {
    f.Label2 = {label2, 8, 52};
    // With two pairs only the second edit hides its characters.
    f.Edit2 = {tekst2, 8, 70, w - 16, haslo};
    // The second pair moves the buttons' top from 56 to 100 and the height from 90 to 134.
    przesuniecie = 44;
  } else {
    f.Edit1.Password = haslo;
  }
  f.ZCancel = zAnuluj;
  if (zAnuluj) {
    f.OK = {"OK", w / 2 - 51, przesuniecie + 56, 51, 25, 1};
    f.Cancel = {"Anuluj", w / 2, przesuniecie + 56, 51, 25, 2};
  } else {
    f.OK = {"OK", w / 2 - 33, przesuniecie + 56, 67, 25, 1};
  }
  f.Width = w;
  f.Height = przesuniecie + 90;
  return f;
}

bool VUInputDialog(const std::string& caption, const std::string& label1, const std::string& label2,
                   const std::string& tekst1Poczatkowy, const std::string& tekst2Poczatkowy, bool zAnuluj,
                   int32_t szerokosc, bool haslo, std::string& tekst1, std::string& tekst2) {
  TVUInputFormOpis f = VUInputFormOpis(caption, label1, label2, tekst1Poczatkowy, tekst2Poczatkowy,
                                       zAnuluj, szerokosc, haslo);
  IDialogi* d = VUUslugi().Dialogi;
  // Without dialog services the form closes at once as by its close box: the texts stay as given.
  const int32_t tag = d != nullptr ? d->PokazFormularz(f) : 0;
  // f holds its own copies, so a caller may pass one string as both initial and returned text.
  tekst1 = f.Edit1.Text;
  tekst2 = f.DrugaPara ? f.Edit2.Text : std::string();
  return tag == 1;
}

std::string VUInputBox(const std::string& caption, const std::string& prompt, const std::string& tekst,
                       bool zAnuluj, int32_t szerokosc, bool haslo, const std::string& tekstPrzyAnuluj) {
  std::string wynik, pomijany;
  // The empty label2 leaves out the second pair, so pomijany comes back empty.
  if (VUInputDialog(caption, prompt, "", tekst, "", zAnuluj, szerokosc, haslo, wynik, pomijany)) {
    return wynik;
  }
  return tekstPrzyAnuluj;
}

bool VUKeyDown(int32_t vk) {
  IKlawiatura* k = VUUslugi().Klawiatura;
  if (k == nullptr) return false;
  const int16_t stan = k->GetKeyState(vk);
  // Bit 15 makes a pressed key negative as int16_t, -32768 or, when toggled, -32767, and both
  // pass.
  return stan != 0 && stan != 1;
}
