/*
 * Strips bracketed tags from a text and turns their values into colour, alignment and size. One
 * pass from right to left collects each value, and at every "[" the letter after it picks the
 * output to set. The leftmost tag of a kind is applied last and so wins: "[s=12][s=8]" gives 12.
 */
#include "common/atrybuty_tekstu.h"

#include "common/vu_liczby.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct TKolorZnacznika {
  std::string_view Wartosc;
  int32_t Kolor;  // 0x00BBGGRR
};

// Blue sits in the high byte: "o" is red 255, green 128, blue 0.
constexpr std::array<TKolorZnacznika, 7> kKolory{{
    {"r", 0x0000FF}, {"g", 0x00FF00}, {"b", 0xFFFF00}, {"y", 0x00FFFF},
    {"w", 0xFFFFFF}, {"m", 0xFF00FF}, {"o", 0x0080FF},
}};

void ZastosujZnacznik(char litera, std::string_view wartosc, int32_t& kolor, int32_t& wyrownanie,
                      int32_t& rozmiar) {
  switch (litera) {
    case 'c':
      for (const auto& k : kKolory) {
        if (k.Wartosc == wartosc) kolor = k.Kolor;
      }
      break;
    case 's': {
      int32_t v = 0;
      rozmiar = VUStrToInt32(wartosc, v) ? v : -1;
      break;
    }
    case 'a':
      if (wartosc == "l") wyrownanie = 1;
      if (wartosc == "r") wyrownanie = -1;
      break;
    default:
      break;
  }
}

}  // namespace

void UstawAtrybutyTekstu(std::string& tekst, int32_t& kolor, int32_t& wyrownanie, int32_t& rozmiar) {
  // Scanned from the end, so that a value is collected between its "]" and its "=". Its characters come
  // last first: they are appended and turned round once at its "[", which keeps a long value linear.
  std::string wartosc;
  bool zbieranie = false;
  size_t pierwszyNawias = std::string::npos;
  for (size_t i = tekst.size(); i-- > 0;) {
    const char c = tekst[i];
    if (c == ']') {
      zbieranie = true;
    } else if (c == '=') {
      zbieranie = false;
    } else if (c == '[') {
      // An empty value, as in "[s=]", sets nothing, so the caller's size stays instead of becoming
      // -1.
      if (!wartosc.empty()) {
        std::reverse(wartosc.begin(), wartosc.end());
        // Only the value is lowered: "[c=Y]" sets the colour, "[C=y]" is ignored.
        for (char& z : wartosc) {
          if (z >= 'A' && z <= 'Z') z = static_cast<char>(z - 'A' + 'a');
        }
        const char litera = i + 1 < tekst.size() ? tekst[i + 1] : '\0';
        ZastosujZnacznik(litera, wartosc, kolor, wyrownanie, rozmiar);
      }
      wartosc.clear();
      zbieranie = false;
      pierwszyNawias = i;
    } else if (zbieranie) {
      wartosc.push_back(c);
    }
  }
  if (pierwszyNawias != std::string::npos) tekst.erase(pierwszyNawias);
}
