// The settings file on Qt: an INI file read through QSettings.
#pragma once

#include "common/uslugi.h"

class TUstawieniaQt : public IUstawienia {
 public:
  std::string CzytajTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                          const std::string& domyslny) override;
  bool ZapiszTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                   const std::string& wartosc) override;
};
