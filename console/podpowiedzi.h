// The descriptions shown on the message line while a menu item is highlighted, and the look of the
// owner-drawn menus (the panel popup, the main menu and the route kind popup).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Nastawnia;

struct TOpisPolecenia {
  const char* Klucz;
  const char* Opis;
};
extern const std::array<TOpisPolecenia, 64> OpisyPolecen;

// The description of a hint key, nullptr when none.
const char* OpisPolecenia(std::string_view klucz);

// The application's hint changed to klucz (the highlighted item's caption without "*"; empty off the
// menu): a description goes to the message line as a hint for 20 s; no description ends a hint shown.
void AppHint(Nastawnia& n, const std::string& klucz);

// Colour c1 moved by t towards c2, channel by channel (0x00BBGGRR).
uint32_t LiczKolorPosredni(uint32_t c1, uint32_t c2, float t);

// The platform's menu colours, resolved to 0x00BBGGRR.
struct TKoloryMenu {
  uint32_t clForm = 0xF0F0F0, clGrayText = 0x6D6D6D, clMenuHighlight = 0xFF9933, clHighlightText = 0xFFFFFF,
           clMenuText = 0x000000;
};

// One menu item's state as drawing sees it.
struct TStanPozycji {
  std::string Caption;
  bool Gorna = false;       // one of the menu bar's five items
  bool Akcja = false;       // the item has a handler
  bool Wlaczona = true;
  bool Zaznaczona = false;  // highlighted under the mouse or keyboard
  bool Separator = false;
};

struct TWygladPozycji {
  std::string Tekst;        // the caption without a special command's "*"
  bool Pogrubiona = false;
  uint32_t Tlo = 0, KolorTekstu = 0;
  int32_t TekstX = 0;       // text offset from the item's left edge
  bool Separator = false;   // a grey line from left + 5 to right - 5 at mid height, nothing else
};

TWygladPozycji WygladPozycji(const TStanPozycji& s, const TKoloryMenu& k);
