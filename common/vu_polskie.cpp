#include "common/vu_polskie.h"

#include <array>
#include <cstdint>

namespace {

// One Polish letter in its three byte forms, with its plain letter. Lower case precedes upper case.
struct TLitera {
  uint8_t Utf8[2];
  uint8_t Cp1250;
  uint8_t Iso88592;
  char Prosta;
};

constexpr std::array<TLitera, 18> kLitery = {{
    {{0xC4, 0x85}, 0xB9, 0xB1, 'a'}, {{0xC4, 0x84}, 0xA5, 0xA1, 'A'},  // ą Ą
    {{0xC4, 0x87}, 0xE6, 0xE6, 'c'}, {{0xC4, 0x86}, 0xC6, 0xC6, 'C'},  // ć Ć
    {{0xC4, 0x99}, 0xEA, 0xEA, 'e'}, {{0xC4, 0x98}, 0xCA, 0xCA, 'E'},  // ę Ę
    {{0xC5, 0x82}, 0xB3, 0xB3, 'l'}, {{0xC5, 0x81}, 0xA3, 0xA3, 'L'},  // ł Ł
    {{0xC5, 0x84}, 0xF1, 0xF1, 'n'}, {{0xC5, 0x83}, 0xD1, 0xD1, 'N'},  // ń Ń
    {{0xC3, 0xB3}, 0xF3, 0xF3, 'o'}, {{0xC3, 0x93}, 0xD3, 0xD3, 'O'},  // ó Ó
    {{0xC5, 0x9B}, 0x9C, 0xB6, 's'}, {{0xC5, 0x9A}, 0x8C, 0xA6, 'S'},  // ś Ś
    {{0xC5, 0xBC}, 0xBF, 0xBF, 'z'}, {{0xC5, 0xBB}, 0xAF, 0xAF, 'Z'},  // ż Ż
    {{0xC5, 0xBA}, 0x9F, 0xBC, 'z'}, {{0xC5, 0xB9}, 0x8F, 0xAC, 'Z'},  // ź Ź
}};

// Code points of code page 1250 bytes 0x80-0xFF; U+FFFD where the code page defines nothing.
constexpr std::array<uint16_t, 128> kCp1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

uint8_t B(char c) { return static_cast<uint8_t>(c); }

// Index into kLitery of the UTF-8 Polish letter at tekst[i], -1 when there is none.
int IndeksUtf8(const std::string& tekst, size_t i) {
  if (i + 1 >= tekst.size()) return -1;
  const uint8_t a = B(tekst[i]), b = B(tekst[i + 1]);
  if (a < 0xC3 || a > 0xC5) return -1;
  for (size_t k = 0; k < kLitery.size(); ++k) {
    if (kLitery[k].Utf8[0] == a && kLitery[k].Utf8[1] == b) return static_cast<int>(k);
  }
  return -1;
}

// Length of the well-formed UTF-8 sequence at tekst[i], 0 when the bytes there are not one.
size_t DlugoscUtf8(const std::string& tekst, size_t i) {
  const uint8_t a = B(tekst[i]);
  if (a < 0x80) return 1;
  size_t n;
  uint8_t min2 = 0x80, max2 = 0xBF;  // the second byte's range excludes overlongs and surrogates
  if (a >= 0xC2 && a <= 0xDF) {
    n = 2;
  } else if (a >= 0xE0 && a <= 0xEF) {
    n = 3;
    if (a == 0xE0) min2 = 0xA0;
    if (a == 0xED) max2 = 0x9F;
  } else if (a >= 0xF0 && a <= 0xF4) {
    n = 4;
    if (a == 0xF0) min2 = 0x90;
    if (a == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  if (i + n > tekst.size()) return 0;
  if (B(tekst[i + 1]) < min2 || B(tekst[i + 1]) > max2) return 0;
  for (size_t k = 2; k < n; ++k) {
    if ((B(tekst[i + k]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

void DopiszUtf8(std::string& wynik, uint32_t kod) {
  if (kod < 0x80) {
    wynik += static_cast<char>(kod);
  } else if (kod < 0x800) {
    wynik += static_cast<char>(0xC0 | (kod >> 6));
    wynik += static_cast<char>(0x80 | (kod & 0x3F));
  } else {
    wynik += static_cast<char>(0xE0 | (kod >> 12));
    wynik += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    wynik += static_cast<char>(0x80 | (kod & 0x3F));
  }
}

// Byte maps of the single-byte passes, built once. Each entry is the byte after all passes of its kind
// have run in order (code page 1250 first, then ISO-8859-2).
struct TMapyBajtow {
  std::array<uint8_t, 256> NaMale{}, NaWielkie{};
  std::array<char, 256> Prosta{};  // 0: the byte is no Polish letter
  TMapyBajtow() {
    for (int b = 0; b < 256; ++b) NaMale[b] = NaWielkie[b] = static_cast<uint8_t>(b);
    auto przemapuj = [](std::array<uint8_t, 256>& mapa, uint8_t z, uint8_t na) {
      for (auto& m : mapa) {
        if (m == z) m = na;
      }
    };
    for (size_t k = 0; k < kLitery.size(); k += 2) {
      przemapuj(NaMale, kLitery[k + 1].Cp1250, kLitery[k].Cp1250);
      przemapuj(NaWielkie, kLitery[k].Cp1250, kLitery[k + 1].Cp1250);
    }
    for (size_t k = 0; k < kLitery.size(); k += 2) {
      przemapuj(NaMale, kLitery[k + 1].Iso88592, kLitery[k].Iso88592);
      przemapuj(NaWielkie, kLitery[k].Iso88592, kLitery[k + 1].Iso88592);
    }
    for (const auto& l : kLitery) Prosta[l.Cp1250] = l.Prosta;
    for (const auto& l : kLitery) {
      if (Prosta[l.Iso88592] == 0) Prosta[l.Iso88592] = l.Prosta;
    }
  }
};

const TMapyBajtow& Mapy() {
  static const TMapyBajtow mapy;
  return mapy;
}

// Shared by both directions of case folding. The UTF-8 letters are folded in place (their bytes are
// never touched by the single-byte passes); single-byte Polish letters only in text that is not UTF-8,
// because in valid UTF-8 those byte values are parts of other characters.
std::string Zmien(const std::string& tekst, bool naMale) {
  const bool jednobajtowe = !VUIsValidUTF8(tekst);
  const auto& mapa = naMale ? Mapy().NaMale : Mapy().NaWielkie;
  std::string wynik = tekst;
  for (size_t i = 0; i < wynik.size(); ++i) {
    const uint8_t b = B(wynik[i]);
    if (b < 0x80) {
      if (naMale && b >= 'A' && b <= 'Z') wynik[i] = static_cast<char>(b + 32);
      if (!naMale && b >= 'a' && b <= 'z') wynik[i] = static_cast<char>(b - 32);
      continue;
    }
    const int k = IndeksUtf8(wynik, i);
    if (k >= 0) {
      const size_t cel = naMale ? (k & ~1) : (k | 1);
      wynik[i] = static_cast<char>(kLitery[cel].Utf8[0]);
      wynik[i + 1] = static_cast<char>(kLitery[cel].Utf8[1]);
      ++i;
      continue;
    }
    if (jednobajtowe) wynik[i] = static_cast<char>(mapa[b]);
  }
  return wynik;
}

}  // namespace

bool VUIsValidUTF8(const std::string& tekst) {
  for (size_t i = 0; i < tekst.size();) {
    const size_t n = DlugoscUtf8(tekst, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool VUHasPolishUTF8(const std::string& tekst) {
  for (size_t i = 0; i + 1 < tekst.size(); ++i) {
    if (IndeksUtf8(tekst, i) >= 0) return true;
  }
  return false;
}

bool VUHasPolishCP1250(const std::string& tekst) {
  for (char c : tekst) {
    for (const auto& l : kLitery) {
      if (l.Cp1250 == B(c)) return true;
    }
  }
  return false;
}

std::string VUUTF8ToCP1250(const std::string& tekst) {
  std::string wynik;
  wynik.reserve(tekst.size());
  for (size_t i = 0; i < tekst.size();) {
    const int k = IndeksUtf8(tekst, i);
    if (k >= 0) {
      wynik += static_cast<char>(kLitery[k].Cp1250);
      i += 2;
      continue;
    }
    const size_t n = DlugoscUtf8(tekst, i);
    const size_t ile = n == 0 ? 1 : n;  // a stray byte is copied alone, as it is
    wynik.append(tekst, i, ile);
    i += ile;
  }
  return wynik;
}

std::string VUCP1250ToUTF8(const std::string& tekst) {
  std::string wynik;
  wynik.reserve(tekst.size() + tekst.size() / 2);
  for (char c : tekst) {
    const uint8_t b = B(c);
    if (b < 0x80) {
      wynik += c;
    } else {
      DopiszUtf8(wynik, kCp1250[b - 0x80]);
    }
  }
  return wynik;
}

std::string VUPolishLowerCase(const std::string& tekst) { return Zmien(tekst, true); }

std::string VUPolishUpperCase(const std::string& tekst) { return Zmien(tekst, false); }

std::string VUStripPolish(const std::string& tekst) {
  const bool jednobajtowe = !VUIsValidUTF8(tekst);
  std::string wynik;
  wynik.reserve(tekst.size());
  for (size_t i = 0; i < tekst.size(); ++i) {
    const int k = IndeksUtf8(tekst, i);
    if (k >= 0) {
      wynik += kLitery[k].Prosta;
      ++i;
      continue;
    }
    const char prosta = jednobajtowe ? Mapy().Prosta[B(tekst[i])] : 0;
    wynik += prosta != 0 ? prosta : tekst[i];
  }
  return wynik;
}
