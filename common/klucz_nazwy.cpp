/*
 * Copies the name and lowers capitals in place, so its length stays.
 */
#include "common/klucz_nazwy.h"

std::string KluczNazwy(std::string_view nazwa, bool rozrWielZn) {
  std::string klucz(nazwa);
  if (!rozrWielZn) {
    for (char& c : klucz) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return klucz;
}
