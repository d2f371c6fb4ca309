#include "common/tokenizer_pulpitu.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "common/klucz_nazwy.h"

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

using R = TRodzajLiniiPulpitu;

struct TSlowoKluczowe {
  std::string_view Slowo;  // as it matches; lower case for the keywords that match in any case
  bool DowolnaWielkosc;
  TRodzajLiniiPulpitu Rodzaj;
};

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

// The kind of every line of a file is asked for, so a keyword is found without comparing texts: every
// keyword has two to eight letters, a word of up to eight bytes is packed into one 64-bit number (its
// first byte lowest, the rest zero) and that number picks one place of a small table by a
// multiplicative hash under which no two keywords meet. No keyword holds a zero byte, so a word with
// one matches none, and the packed number of any other word tells its length too.
constexpr size_t kNajdluzszeSlowo = 8;
constexpr uint64_t kMnoznik = 0xd75fe9f84b4fc51fu;
constexpr unsigned kBityMiejsca = 5;

constexpr uint64_t Pakuj(std::string_view slowo) {
  uint64_t w = 0;
  for (size_t i = 0; i < slowo.size(); ++i) w |= uint64_t{static_cast<unsigned char>(slowo[i])} << (8 * i);
  return w;
}

constexpr size_t Miejsce(uint64_t w) { return static_cast<size_t>((w * kMnoznik) >> (64 - kBityMiejsca)); }

struct TMiejsce {
  uint64_t Slowo = 0;  // packed; 0 (the empty word, which is no keyword) for a free place
  TRodzajLiniiPulpitu Rodzaj = R::Nieznana;
  bool DowolnaWielkosc = false;
};

constexpr std::array<TMiejsce, size_t{1} << kBityMiejsca> ZbudujMiejsca() {
  std::array<TMiejsce, size_t{1} << kBityMiejsca> miejsca{};
  for (const auto& s : kSlowaKluczowe) miejsca[Miejsce(Pakuj(s.Slowo))] = {Pakuj(s.Slowo), s.Rodzaj, s.DowolnaWielkosc};
  return miejsca;
}
constexpr auto kMiejsca = ZbudujMiejsca();

constexpr bool KazdeSlowoNaSwoimMiejscu() {
  for (const auto& s : kSlowaKluczowe) {
    if (s.Slowo.size() < 2 || s.Slowo.size() > kNajdluzszeSlowo) return false;
    if (kMiejsca[Miejsce(Pakuj(s.Slowo))].Rodzaj != s.Rodzaj) return false;
  }
  return true;
}
static_assert(KazdeSlowoNaSwoimMiejscu(), "two keywords share a place of the table: choose another kMnoznik");

constexpr uint64_t kJedynki = 0x0101010101010101u;
constexpr uint64_t kGorneBity = 0x8080808080808080u;

// The bytes equal to b have their high bit set in the result, exactly so from the lowest byte up to
// and including the first such byte; a byte above that one may be marked wrongly.
uint64_t BajtyRowne(uint64_t w, unsigned char b) {
  const uint64_t x = w ^ (kJedynki * b);
  return (x - kJedynki) & ~x & kGorneBity;
}

// The kind of a packed word without zero bytes.
TRodzajLiniiPulpitu Szukaj(uint64_t w) {
  // As written: the exact keywords, and the lower-case spelling of the others.
  const TMiejsce& m = kMiejsca[Miejsce(w)];
  if (m.Slowo == w) return m.Rodzaj;
  const uint64_t male = MaleAsciiWSlowie(w);
  if (male == w) return R::Nieznana;
  const TMiejsce& bezWielkosci = kMiejsca[Miejsce(male)];
  return bezWielkosci.Slowo == male && bezWielkosci.DowolnaWielkosc ? bezWielkosci.Rodzaj : R::Nieznana;
}

uint64_t MaskaBajtow(size_t bajty) { return bajty >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * bajty)) - 1; }

}  // namespace

TRodzajLiniiPulpitu RozpoznajSlowoKluczowe(std::string_view slowo) {
  if (slowo.size() > kNajdluzszeSlowo || slowo.find('\0') != std::string_view::npos) return R::Nieznana;
  return Szukaj(Pakuj(slowo));
}

TRodzajLiniiPulpitu RodzajLiniiPulpitu(std::string_view linia) {
  const size_t n = linia.size();
  size_t od = 0;
  while (od < n && linia[od] == ' ') ++od;
  const size_t reszta = n - od;
  if (reszta < 8 || std::endian::native != std::endian::little) {
    return RozpoznajSlowoKluczowe(linia.substr(od, std::min(linia.find(' ', od), n) - od));
  }
  // The first eight bytes of the word at once: the word ends at the first blank among them, or is
  // eight bytes long when the line ends or a blank follows them, or is longer and no keyword.
  const char* p = linia.data() + od;
  uint64_t w;
  std::memcpy(&w, p, 8);
  const uint64_t blanki = BajtyRowne(w, ' ');
  size_t dlugosc = 8;
  if (blanki != 0) {
    dlugosc = static_cast<size_t>(std::countr_zero(blanki)) / 8;
  } else if (reszta > 8 && p[8] != ' ') {
    return R::Nieznana;
  }
  const uint64_t maska = MaskaBajtow(dlugosc);
  if ((BajtyRowne(w, 0) & maska) != 0) return R::Nieznana;
  return Szukaj(w & maska);
}
