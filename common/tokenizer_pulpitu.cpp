#include "common/tokenizer_pulpitu.h"

#include <algorithm>
#include <array>

void PodzielNaLiniePulpitu(std::string_view tekst, std::vector<std::string_view>& linie) {
  linie.clear();
  size_t poczatek = 0;
  const size_t n = tekst.size();
  size_t i = 0;
  while (i < n) {
    const char c = tekst[i];
    if (c == '\r' || c == '\n') {
      linie.push_back(tekst.substr(poczatek, i - poczatek));
      i += (c == '\r' && i + 1 < n && tekst[i + 1] == '\n') ? 2 : 1;
      poczatek = i;
    } else {
      ++i;
    }
  }
  if (poczatek < n) linie.push_back(tekst.substr(poczatek));
}

std::string TekstLiniiPulpitu(const std::vector<std::string_view>& linie) {
  size_t dlugosc = 0;
  for (auto l : linie) dlugosc += l.size() + 2;
  std::string wynik;
  wynik.reserve(dlugosc);
  for (auto l : linie) {
    wynik.append(l);
    wynik.append("\r\n");
  }
  return wynik;
}

void PodzielLiniePulpitu(std::string_view linia, std::vector<std::string_view>& tokeny) {
  tokeny.clear();
  const size_t n = linia.size();
  size_t i = 0;
  while (i < n) {
    while (i < n && linia[i] == ' ') ++i;
    if (i >= n) break;
    const size_t poczatek = i;
    while (i < n && linia[i] != ' ') {
      const char c = linia[i++];
      if (c != '"' && c != '\'') continue;
      // Inside a quoted stretch: up to the closing quote, a doubled quote being a literal one.
      while (i < n) {
        if (linia[i] == c) {
          if (i + 1 < n && linia[i + 1] == c) {
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        ++i;
      }
    }
    tokeny.push_back(linia.substr(poczatek, i - poczatek));
  }
}

std::vector<std::string> TokenyLiniiPulpitu(std::string_view linia) {
  std::vector<std::string_view> widoki;
  PodzielLiniePulpitu(linia, widoki);
  return std::vector<std::string>(widoki.begin(), widoki.end());
}

namespace {

struct TSlowoKluczowe {
  std::string_view Slowo;  // as it matches; lower case for the keywords that match in any case
  bool DowolnaWielkosc;
  TRodzajLiniiPulpitu Rodzaj;
};

using R = TRodzajLiniiPulpitu;
constexpr std::array<TSlowoKluczowe, 22> kSlowaKluczowe{{
    {"odc", false, R::Odc},         {"zw", false, R::Zw},           {"ct", false, R::Ct},
    {"sygn", false, R::Sygn},       {"prz", false, R::Prz},         {"przsz", false, R::Przsz},
    {"blin", false, R::Blin},       {"pbl", false, R::Pbl},         {"obj", false, R::Obj},
    {"czas", false, R::Czas},       {"ekrany", false, R::Ekrany},   {"obraz", false, R::Obraz},
    {"wariant", false, R::Wariant}, {"zakaz", false, R::Zakaz},     {"zamien", false, R::Zamien},
    {"przebbz", true, R::PrzebBZ},  {"przebbzm", true, R::PrzebBZm}, {"defob", true, R::DefOB},
    {"defdo", true, R::DefDo},      {"defzwto", true, R::DefZwTO},  {"defzwtom", true, R::DefZwTOm},
    {"defsdh", true, R::DefSDH},
}};

char MalaAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool RowneBezWielkosciAscii(std::string_view a, std::string_view male) {
  if (a.size() != male.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != male[i]) return false;
  }
  return true;
}

}  // namespace

TRodzajLiniiPulpitu RozpoznajSlowoKluczowe(std::string_view slowo) {
  if (slowo.empty()) return R::Nieznana;
  const char pierwsza = MalaAscii(slowo[0]);
  for (const auto& s : kSlowaKluczowe) {
    // The first letter and the length sort out nearly every keyword before the bytes are compared.
    if (s.Slowo[0] != pierwsza || s.Slowo.size() != slowo.size()) continue;
    if (s.DowolnaWielkosc ? RowneBezWielkosciAscii(slowo, s.Slowo) : slowo == s.Slowo) return s.Rodzaj;
  }
  return R::Nieznana;
}

TRodzajLiniiPulpitu RodzajLiniiPulpitu(std::string_view linia) {
  const size_t od = linia.find_first_not_of(' ');
  if (od == std::string_view::npos) return R::Nieznana;
  const size_t do_ = std::min(linia.find(' ', od), linia.size());
  return RozpoznajSlowoKluczowe(linia.substr(od, do_ - od));
}
