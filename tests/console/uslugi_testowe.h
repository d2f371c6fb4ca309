// Fake platform services for the console tests: a wall clock set by hand, a key state set by hand and
// dialogs that record what they were asked to show.
#pragma once

#include <string>
#include <vector>

#include "common/uslugi.h"

class ZegarTestowy : public IZegar {
 public:
  TCzasLokalny Czas;
  uint32_t GetTickCount() override { return 0; }
  TCzasLokalny Teraz() override { return Czas; }
};

class KlawiaturaTestowa : public IKlawiatura {
 public:
  int16_t StanCtrl = 0;
  int16_t GetKeyState(int32_t vk) override { return vk == 0x11 ? StanCtrl : 0; }
};

class DialogiTestowe : public IDialogi {
 public:
  struct Komunikat {
    std::string Tytul, Tekst;
    uint32_t Flagi;
  };
  std::vector<Komunikat> Komunikaty;
  int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t flags) override {
    Komunikaty.push_back({caption, text, flags});
    return MB::IDOK;
  }
  int32_t PokazFormularz(TVUInputFormOpis&) override { return 2; }
  bool OtworzPlik(const std::string&, std::string&) override { return false; }
};
