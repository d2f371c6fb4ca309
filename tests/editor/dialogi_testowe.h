// A fake of the editor's dialogs: set answers, and a record of every question asked.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/dialogi_edytora.h"
#include "editor/model_edytora.h"
#include "editor/wczytywanie_edytora.h"

struct TPytanie {
  std::string Tytul, Tekst;
  uint32_t Flagi;
};

// Each question is recorded first and then answered from the fields below, so a test sets the
// answers beforehand and reads the record afterwards. The defaults agree to questions and warnings
// but cancel both file dialogs.
class DialogiEdytoraTestowe : public edytor::IDialogiEdytora {
 public:
  int32_t Odpowiedz = MB::IDOK;
  std::string PlikDoOtwarcia;  // empty: the open dialog is cancelled
  std::string PlikDoZapisu;    // empty: the save dialog is cancelled
  // Reaches the caller only when PlikDoZapisu is set; a cancelled save leaves the caller's index
  // alone.
  int32_t FiltrZapisu = 1;
  bool KontynuujMimoOstrzezen = true;

  std::vector<TPytanie> Pytania;
  std::vector<std::string> FiltryOtwarcia, FiltryZapisu, PoczatkoweNazwyZapisu;
  std::vector<std::vector<std::string>> PokazaneOstrzezenia;
  std::string Schowek;

  int32_t MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) override {
    Pytania.push_back({caption, tekst, flagi});
    return Odpowiedz;
  }
  bool OtworzPlik(const std::string& filtr, std::string& nazwa) override {
    FiltryOtwarcia.push_back(filtr);
    if (PlikDoOtwarcia.empty()) return false;
    nazwa = PlikDoOtwarcia;
    return true;
  }
  bool ZapiszPlik(const std::string& filtr, std::string& nazwa, int32_t& indeksFiltra) override {
    FiltryZapisu.push_back(filtr);
    // The name is both input and output, so the proposed one has to be stored before the answer
    // overwrites it.
    PoczatkoweNazwyZapisu.push_back(nazwa);
    if (PlikDoZapisu.empty()) return false;
    nazwa = PlikDoZapisu;
    indeksFiltra = FiltrZapisu;
    return true;
  }
  bool PokazOstrzezenia(const std::vector<std::string>& ostrzezenia) override {
    PokazaneOstrzezenia.push_back(ostrzezenia);
    return KontynuujMimoOstrzezen;
  }
  void DoSchowka(const std::string& tekst) override { Schowek = tekst; }
};

// A fresh folder of its own for each test, removed afterwards.
class FolderTestowy {
 public:
  // Must be built inside a running test, since current_test_info() is null elsewhere. The process
  // id keeps parallel runs apart, but two objects in one test would share a path, and the second
  // would empty the first one's folder.
  FolderTestowy() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    sciezka_ = std::filesystem::temp_directory_path() /
               ("edytor_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid()));
    std::filesystem::remove_all(sciezka_);
    std::filesystem::create_directories(sciezka_);
  }
  ~FolderTestowy() { std::filesystem::remove_all(sciezka_); }
  std::string operator/(const std::string& nazwa) const { return (sciezka_ / nazwa).string(); }

 private:
  std::filesystem::path sciezka_;
};

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, just as an empty file does.
inline std::string CzytajPlik(const std::string& nazwa) {
  std::ifstream f(nazwa, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The unnamed stream is closed at the end of the statement, so the text is written out before the
// function returns; earlier content is replaced.
inline void ZapiszPlik(const std::string& nazwa, const std::string& tekst) {
  std::ofstream(nazwa, std::ios::binary) << tekst;
}

// A model read from lines joined by LF.
inline edytor::TEdytor ModelZLinii(const std::vector<std::string>& linie) {
  std::string tekst;
  for (const auto& l : linie) tekst += l + "\n";
  edytor::TEdytor e;
  edytor::WczytajTekstPulpitu(e, tekst);
  return e;
}
