#include "model/nazwa_stacji.h"

namespace {

void UsunPierwsze(std::string& tekst, std::string_view co) {
  const size_t p = tekst.find(co);
  if (p != std::string::npos) tekst.erase(p, co.size());
}

}  // namespace

std::string NazwaStacjiZeSciezki(std::string_view sciezka) {
  std::string nazwa(sciezka);
  for (char& c : nazwa) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  // The folders go first, so that a folder named like "x.kvx.d" cannot lose its ".kvx" in place of
  // the file's extension.
  const size_t ukosnik = nazwa.find_last_of("/\\");
  if (ukosnik != std::string::npos) nazwa.erase(0, ukosnik + 1);
  UsunPierwsze(nazwa, ".stc");
  UsunPierwsze(nazwa, ".kvx");
  return nazwa;
}
