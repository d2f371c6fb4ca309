/*
 * Compares and searches lowered copies of the texts but cuts replacements from the original, so
 * what lies outside a match keeps its case. Both replacing functions share Zamien and differ only
 * in the search they pass to it.
 */
#include "link/teksty_lacza.h"

namespace {

char MalaAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MalaAscii(a[i]) != MalaAscii(b[i])) return false;
  return true;
}

// Copies the stretch before each match, then nowy: for "a_plus." with "_plus." and ":+", i is 1,
// od becomes 7 and the result is "a:+".
template <typename Szukaj>
void Zamien(std::string& tekst, std::string_view wzor, std::string_view nowy, Szukaj szukaj) {
  // An empty pattern would match without moving od, and the loop would not end.
  if (wzor.empty()) return;
  std::string wynik;
  size_t od = 0;
  for (size_t i = szukaj(tekst, od); i != std::string::npos; i = szukaj(tekst, od)) {
    wynik.append(tekst, od, i - od);
    wynik.append(nowy);
    od = i + wzor.size();
  }
  // Any match, even at position 0, leaves od above zero.
  if (od == 0) return;
  wynik.append(tekst, od);
  tekst = std::move(wynik);
}

}  // namespace

std::string MaleAscii(std::string_view tekst) {
  std::string wynik(tekst);
  for (char& c : wynik) c = MalaAscii(c);
  return wynik;
}

bool KonczySieBezWielkosci(std::string_view tekst, std::string_view koncowka) {
  // The size test must come first, or the subtraction would wrap around.
  return tekst.size() >= koncowka.size() && RowneBezWielkosci(tekst.substr(tekst.size() - koncowka.size()), koncowka);
}

bool ZaczynaSieBezWielkosci(std::string_view tekst, std::string_view poczatek) {
  return tekst.size() >= poczatek.size() && RowneBezWielkosci(tekst.substr(0, poczatek.size()), poczatek);
}

void ZamienWszystkieBezWielkosci(std::string& tekst, std::string_view wzor, std::string_view nowy) {
  // Lowering keeps every byte in its place, so positions found in the lowered copy hold in the text.
  const std::string maly = MaleAscii(wzor);
  const std::string maleTekst = MaleAscii(tekst);
  Zamien(tekst, wzor, nowy, [&](const std::string&, size_t od) { return maleTekst.find(maly, od); });
}

void ZamienWszystkie(std::string& tekst, std::string_view wzor, std::string_view nowy) {
  Zamien(tekst, wzor, nowy, [&](const std::string& t, size_t od) { return t.find(wzor, od); });
}

bool NazwaWykolejnicy(std::string_view tekst) {
  const std::string male = MaleAscii(tekst);
  // "wk12" passes; "wk1" is one character short.
  return male.find("_wk") != std::string::npos ||
         (male.compare(0, 2, "wk") == 0 && male.size() >= 4 && male[2] >= '1' && male[2] <= '9');
}
