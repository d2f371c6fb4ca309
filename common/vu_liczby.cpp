#include "common/vu_liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool Bialy(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Shortest text of v with at most `precyzja` significant digits, in the general form of the number
// formatting the layout files were written with: fixed while the exponent is in -5..precyzja-1,
// otherwise mantissa, "E" and the exponent without padding ("1.5E-7", "1E20").
std::string OgolnyZapis(double v, int precyzja) {
  if (v == 0) return "0";
  char bufor[64];
  // Digits and exponent after rounding to the precision.
  auto r = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, precyzja - 1);
  std::string nauk(bufor, r.ptr);
  const size_t e = nauk.find('e');
  const int wykladnik = std::stoi(nauk.substr(e + 1));
  std::string mantysa = nauk.substr(0, e);
  if (wykladnik >= -5 && wykladnik < precyzja) {
    r = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed,
                      std::max(0, precyzja - 1 - wykladnik));
    std::string staly(bufor, r.ptr);
    if (staly.find('.') != std::string::npos) {
      while (staly.back() == '0') staly.pop_back();
      if (staly.back() == '.') staly.pop_back();
    }
    return staly;
  }
  if (mantysa.find('.') != std::string::npos) {
    while (mantysa.back() == '0') mantysa.pop_back();
    if (mantysa.back() == '.') mantysa.pop_back();
  }
  return mantysa + "E" + std::to_string(wykladnik);
}

}  // namespace

bool VUStrToInt32Dlugie(const char* p, const char* koniec, bool ujemna, int32_t& wynik) {
  int64_t wartosc = 0;
  for (; p != koniec; ++p) {
    if (*p < '0' || *p > '9') return false;
    wartosc = wartosc * 10 + (*p - '0');
    if (wartosc > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
  }
  if (ujemna) wartosc = -wartosc;
  if (wartosc > std::numeric_limits<int32_t>::max()) return false;
  wynik = static_cast<int32_t>(wartosc);
  return true;
}

bool VUStrToInt32Ogolnie(std::string_view tekst, int32_t& wynik) { return VUStrToInt32(tekst, wynik); }

bool VUIsInteger(std::string_view tekst) {
  int32_t pomijana;
  return VUStrToInt32(tekst, pomijana);
}

double VUStrToFloatDef(const std::string& tekst, double domyslna) {
  size_t od = 0, do_ = tekst.size();
  while (od < do_ && Bialy(tekst[od])) ++od;
  while (do_ > od && Bialy(tekst[do_ - 1])) --do_;
  std::string t = tekst.substr(od, do_ - od);
  std::replace(t.begin(), t.end(), ',', '.');
  const char* p = t.data();
  const char* koniec = p + t.size();
  // from_chars takes no leading "+"; a sign after it ("+-1") is still refused below.
  if (p != koniec && *p == '+') {
    ++p;
    if (p != koniec && (*p == '-' || *p == '+')) return domyslna;
  }
  if (p == koniec) return domyslna;
  double wartosc = 0;
  const auto r = std::from_chars(p, koniec, wartosc, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != koniec || !std::isfinite(wartosc)) return domyslna;
  return wartosc;
}

std::string VUFloatToStrDot(int32_t cyfry, double wartosc) {
  if (!std::isfinite(wartosc)) return std::isnan(wartosc) ? "NAN" : (wartosc > 0 ? "INF" : "-INF");
  if (cyfry < 0) return OgolnyZapis(wartosc, 15);
  constexpr int kPrecyzja = 10;
  cyfry = std::min(cyfry, 18);
  char bufor[400];
  int calkowite = 1;  // digits before the decimal point after rounding to the precision
  if (wartosc != 0) {
    auto r = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::scientific,
                           kPrecyzja - 1);
    const std::string nauk(bufor, r.ptr);
    calkowite = std::stoi(nauk.substr(nauk.find('e') + 1)) + 1;
  }
  if (calkowite > kPrecyzja) return OgolnyZapis(wartosc, kPrecyzja);
  // Beyond the precision the decimals are zeros, as the digits were never there.
  const int znaczace = std::clamp(kPrecyzja - calkowite, 0, cyfry);
  auto r = std::to_chars(bufor, bufor + sizeof bufor, wartosc, std::chars_format::fixed, znaczace);
  std::string wynik(bufor, r.ptr);
  if (cyfry > znaczace) {
    if (znaczace == 0) wynik += '.';
    wynik.append(static_cast<size_t>(cyfry - znaczace), '0');
  }
  // A value that rounds to zero prints without a sign.
  if (wynik[0] == '-' && wynik.find_first_not_of("-0.") == std::string::npos) wynik.erase(0, 1);
  return wynik;
}

int32_t VUPtToPx(float punkty) {
  const double px = std::nearbyint(static_cast<double>(punkty) * 96.0 / 72.0);
  if (std::isnan(px)) return 0;
  if (px < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (px > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(px);
}

void VUSwapInt(int32_t& a, int32_t& b) { std::swap(a, b); }

void VUCountDown(int32_t& licznik, int32_t dt) {
  if (licznik <= 0) return;
  const int64_t nowy = int64_t{licznik} - dt;  // 64-bit so that a negative dt cannot overflow
  licznik = static_cast<int32_t>(std::clamp<int64_t>(nowy, 0, std::numeric_limits<int32_t>::max()));
}

bool VUCountDownReached(int32_t& licznik, int32_t dt) {
  const bool biegl = licznik > 0;
  VUCountDown(licznik, dt);
  return biegl && licznik == 0;
}
