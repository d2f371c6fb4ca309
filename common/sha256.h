// The layout digest both programs compute and the simulator compares, so it must match byte for byte.
#pragma once

#include <memory>
#include <string>
#include <string_view>

// SHA-256 of the bytes of `tekst` as 64 lower-case hexadecimal digits, two per byte in digest order.
// An empty text gives an empty result (no digest is computed).
std::string LiczSHA256(std::string_view tekst);

// The same digest taken piece by piece, for a text that is never put together in one string.
class TSHA256 {
 public:
  TSHA256();
  ~TSHA256();
  TSHA256(const TSHA256&) = delete;
  TSHA256& operator=(const TSHA256&) = delete;

  void Dodaj(std::string_view kawalek);
  // The digest of everything added, as LiczSHA256 gives it (empty when nothing was).
  std::string Wynik();

 private:
  struct TKontekst;
  std::unique_ptr<TKontekst> kontekst_;
  bool pusty_ = true;
};
