// Hostile layout files, made in code at any size: what a careless or malicious file can hold that no
// drawn station does. The benchmarks load them; small versions sit in the fuzzing corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wrogie {

inline std::string Sygn(const std::string& nazwa, int32_t przedX, int32_t x, int32_t zaX, int32_t y, bool startPoc,
                        bool koniecPoc) {
  const auto l = [](int32_t v) { return std::to_string(v); };
  return "sygn " + nazwa + " " + l(przedX) + " " + l(y) + " " + l(x) + " " + l(y) + " " + l(zaX) + " " + l(y) + " " +
         (startPoc ? "1" : "0") + " 0 0 " + (koniecPoc ? "1" : "0") + " 0 2 none 0 0 0 0 0 0 0 0 0\r\n";
}

// k signals of one name, each in its own row: every one raises an alarm per earlier namesake.
inline std::string TeSameNazwy(int32_t k) {
  std::string t;
  for (int32_t i = 0; i < k; ++i) t += Sygn("X", 1, 2, 3, i, true, true);
  return t;
}

// A start signal, a ladder of diamonds (two switches joined by two sections each, so 2^n routes
// through n of them), then `koncow` end signals all standing at one point.
inline std::string DrabinaRombow(int32_t rombow, int32_t koncow) {
  const auto l = [](int32_t v) { return std::to_string(v); };
  std::string t = Sygn("S", -2, -1, 0, 0, true, false);
  for (int32_t i = 0; i < rombow; ++i) {
    const int32_t x = 3 * i;
    const std::string r = "r" + l(i);
    t += "zw " + r + "a " + r + "za none 0 " + l(x - 1) + " 0 " + l(x) + " 0 " + l(x + 1) + " 0 " + l(x + 1) +
         " 1 100 40\r\n";
    t += "odc " + r + "g none " + l(x) + " 0 " + l(x + 1) + " 0 " + l(x + 1) + " 0 " + l(x + 2) + " 0 0 0 0 160 160\r\n";
    t += "odc " + r + "p none " + l(x) + " 0 " + l(x + 1) + " 1 " + l(x + 1) + " 1 " + l(x + 2) + " 0 0 0 0 160 160\r\n";
    t += "zw " + r + "b " + r + "zb none 0 " + l(x + 3) + " 0 " + l(x + 2) + " 0 " + l(x + 1) + " 0 " + l(x + 1) +
         " 1 100 40\r\n";
  }
  const int32_t x = 3 * rombow;
  for (int32_t k = 0; k < koncow; ++k) t += Sygn("E" + l(k), x - 1, x, x + 1, 0, false, true);
  return t;
}

// A text whose size tag holds `bajtow` digits (zeros, then 12).
inline std::string DlugiZnacznik(size_t bajtow) {
  return "obj 1 5 5 Peron[s=" + std::string(bajtow > 2 ? bajtow - 2 : 0, '0') + "12]\r\n";
}

// A section line of `bajtow` bytes whose third token opens a quote that nothing closes: the rest of the
// line is one token and the line is short of tokens.
inline std::string NiedomknietyCudzyslow(size_t bajtow) {
  std::string t = "odc it \"";
  t.append(bajtow > t.size() ? bajtow - t.size() : 0, 'x');
  return t + "\r\n";
}

}  // namespace wrogie
