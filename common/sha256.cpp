/*
 * Feeds text to one OpenSSL context and renders the digest as hexadecimal, throwing when OpenSSL
 * fails. Pieces go in text order, and the result is taken once, last, because that finalises the
 * context.
 */
#include "common/sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

struct TSHA256::TKontekst {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  ~TKontekst() { EVP_MD_CTX_free(ctx); }
};

namespace {

[[noreturn]] void BladSHA() { throw std::runtime_error("SHA-256 niedostępny"); }

}  // namespace

TSHA256::TSHA256() : kontekst_(std::make_unique<TKontekst>()) {
  if (!kontekst_->ctx || EVP_DigestInit_ex(kontekst_->ctx, EVP_sha256(), nullptr) != 1) BladSHA();
}

// Defined here, where TKontekst is complete, because the unique_ptr has to delete it.
TSHA256::~TSHA256() = default;

void TSHA256::Dodaj(std::string_view kawalek) {
  // Empty pieces leave pusty_ set, so adding nothing else still gives the empty result.
  if (kawalek.empty()) return;
  pusty_ = false;
  if (EVP_DigestUpdate(kontekst_->ctx, kawalek.data(), kawalek.size()) != 1) BladSHA();
}

std::string TSHA256::Wynik() {
  if (pusty_) return {};
  unsigned char skrot[EVP_MAX_MD_SIZE];
  unsigned int dlugosc = 0;
  if (EVP_DigestFinal_ex(kontekst_->ctx, skrot, &dlugosc) != 1) BladSHA();
  static constexpr char kCyfry[] = "0123456789abcdef";
  std::string wynik;
  wynik.reserve(dlugosc * 2);
  for (unsigned int i = 0; i < dlugosc; ++i) {
    // High half first: byte 0xA7 becomes "a7".
    wynik.push_back(kCyfry[skrot[i] >> 4]);
    wynik.push_back(kCyfry[skrot[i] & 0x0F]);
  }
  return wynik;
}

std::string LiczSHA256(std::string_view tekst) {
  TSHA256 s;
  s.Dodaj(tekst);
  return s.Wynik();
}
