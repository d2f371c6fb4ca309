#include "common/sha256.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

std::string LiczSHA256(std::string_view tekst) {
  if (tekst.empty()) return {};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned char skrot[EVP_MAX_MD_SIZE];
  unsigned int dlugosc = 0;
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), tekst.data(), tekst.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), skrot, &dlugosc) != 1) {
    throw std::runtime_error("SHA-256 niedostępny");
  }
  static constexpr char kCyfry[] = "0123456789abcdef";
  std::string wynik;
  wynik.reserve(dlugosc * 2);
  for (unsigned int i = 0; i < dlugosc; ++i) {
    wynik.push_back(kCyfry[skrot[i] >> 4]);
    wynik.push_back(kCyfry[skrot[i] & 0x0F]);
  }
  return wynik;
}
