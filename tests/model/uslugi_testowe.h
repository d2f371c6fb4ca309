// Fake platform services for the start-up tests: a clock set by hand, and dialogs with set answers
// that record what they were asked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/console/uslugi_testowe.h"

class ZegarStartu : public ZegarTestowy {
 public:
  uint32_t Takty = 0;
  uint32_t GetTickCount() override { return Takty; }
};

class DialogiStartu : public DialogiTestowe {
 public:
  int32_t OdpowiedzNaPytanie = MB::IDOK;
  // The file the open dialog returns; empty: the dialog is cancelled.
  std::string WybranyPlik;
  std::function<void()> PrzyOtwieraniu;  // runs inside the open dialog (to throw from it)
  std::vector<std::string> Filtry;       // one per open dialog shown

  int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t flags) override {
    DialogiTestowe::MessageBox(caption, text, flags);
    return OdpowiedzNaPytanie;
  }
  bool OtworzPlik(const std::string& filtr, std::string& sciezka) override {
    Filtry.push_back(filtr);
    if (PrzyOtwieraniu) PrzyOtwieraniu();
    if (WybranyPlik.empty()) return false;
    sciezka = WybranyPlik;
    return true;
  }
};
