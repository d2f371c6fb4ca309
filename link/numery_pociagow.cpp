// Train-number texts: one or more numbers separated by single blanks.
#include <string>

#include "link/obsluga_meldunkow.h"

std::string PobierzNumerPociagu(const std::string& tekst, bool ostatni) {
  if (ostatni) {
    const size_t spacja = tekst.rfind(' ');
    return spacja == std::string::npos ? tekst : tekst.substr(spacja + 1);
  }
  // With no blank, find gives npos and substr returns the whole text, so a lone number counts as
  // both first and last.
  return tekst.substr(0, tekst.find(' '));
}

void UsunNumerPociagu(std::string& tekst, bool ostatni) {
  if (ostatni) {
    const size_t spacja = tekst.rfind(' ');
    tekst.erase(spacja == std::string::npos ? 0 : spacja);
  } else {
    // Takes the number but leaves its separator: "12 34" becomes " 34" and the trim below drops
    // the blank; a lone number leaves an empty text.
    tekst.erase(0, tekst.find(' '));
  }
  if (!tekst.empty() && tekst.back() == ' ') tekst.pop_back();
  if (!tekst.empty() && tekst.front() == ' ') tekst.erase(0, 1);
}

namespace {

// The number is one of the blank-separated words of the text.
bool MaSlowo(const std::string& tekst, const std::string& numer) {
  size_t i = 0;
  while (i <= tekst.size()) {
    const size_t koniec = std::min(tekst.find(' ', i), tekst.size());
    // Whole words are compared, so "12" is not found in "123".
    if (tekst.compare(i, koniec - i, numer) == 0) return true;
    i = koniec + 1;
  }
  return false;
}

}  // namespace

void DodajNumerPociagu(std::string& tekst, const std::string& numer, bool naKoncu) {
  if (tekst.empty() || tekst == "????") {
    tekst = numer;
    return;
  }
  if (numer == "????" || MaSlowo(tekst, numer)) return;
  tekst = naKoncu ? tekst + " " + numer : numer + " " + tekst;
}
