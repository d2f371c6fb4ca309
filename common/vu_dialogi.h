// Dialog routines and the key-state rule of the utility unit. They ask the process-wide platform
// services (VUUslugi()) and run on the main thread only; the dialogs are modal.
#pragma once

#include <cstdint>
#include <string>

#include "common/uslugi.h"

// Message box with Windows message-box flags; true when answered Yes or OK.
// An empty caption becomes "Potwierdzenie". Without dialog services the answer is no.
bool VUConfirm(const std::string& caption, const std::string& tekst, uint32_t flagi);
// Message box whose answer is ignored. An empty caption becomes "Błąd" for flags exactly MB::ICONERROR,
// "Uwaga" for exactly MB::ICONWARNING, otherwise "Informacja".
void VUMessage(const std::string& caption, const std::string& tekst, uint32_t flagi);

// The input form's geometry: one label and edit, a second pair when label2 is not empty, OK and
// optionally Cancel. VUInputDialog shows exactly this.
TVUInputFormOpis VUInputFormOpis(const std::string& caption, const std::string& label1,
                                 const std::string& label2, const std::string& tekst1,
                                 const std::string& tekst2, bool zAnuluj, int32_t szerokosc, bool haslo);
// Shows the input form; true when it ended with OK or Enter in an edit (Tag 1). The texts are read back
// whatever the outcome; without a second pair tekst2 comes back empty.
bool VUInputDialog(const std::string& caption, const std::string& label1, const std::string& label2,
                   const std::string& tekst1Poczatkowy, const std::string& tekst2Poczatkowy, bool zAnuluj,
                   int32_t szerokosc, bool haslo, std::string& tekst1, std::string& tekst2);
// One label and edit; the edited text after OK, otherwise tekstPrzyAnuluj.
std::string VUInputBox(const std::string& caption, const std::string& prompt, const std::string& tekst,
                       bool zAnuluj, int32_t szerokosc, bool haslo, const std::string& tekstPrzyAnuluj);

// True when the key is down by the platform's key state: the states 0 (up) and 1 (up, toggled) give
// false, every other state true. Without key services every key is up.
bool VUKeyDown(int32_t vk);
