/*
 * Carries out loading, saving, clearing and closing for one layout, asking first where work could
 * be lost. NazwaZapisu is the state that links the actions: a clean load or a successful save sets
 * it, a new layout or a faulty file empties it, and while it is empty "Zapisz" has to ask for a
 * name. Files are read and written by WczytajPlikPulpitu and ZapiszPlikPulpitu.
 */
#include "editor/menu_plik.h"

#include <algorithm>
#include <filesystem>

#include "editor/wczytywanie_edytora.h"
#include "editor/zapis_edytora.h"

namespace edytor {

namespace {

bool PlikIstnieje(const std::string& nazwa) {
  std::error_code blad;
  // The overload with an error code does not throw for a path that cannot be checked; such a path
  // counts as not existing.
  return std::filesystem::exists(nazwa, blad);
}

// Reads a file and makes it the save name; a faulty one is reported and leaves no save name, so that a
// later "Zapisz" asks instead of writing the partly read layout over it.
void WczytajZNazwa(TEdytor& e, IDialogiEdytora& d, const std::string& nazwa) {
  try {
    WczytajPlikPulpitu(e, nazwa);
    // Reached only when the whole file was read, since a fault leaves through the exception.
    e.NazwaZapisu = nazwa;
  } catch (const EBladPulpitu& blad) {
    e.NazwaZapisu.clear();
    d.MessageBox("Błąd", blad.what(), MB::OK | MB::ICONERROR);
  }
}

// Works on its own copy and lowers only A to Z. The extension may stand anywhere in the name, so
// "A.KVX.bak" counts as well.
bool ZawieraKvx(std::string nazwa) {
  for (char& c : nazwa) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return nazwa.find(".kvx") != std::string::npos;
}

// Saves under `nazwa` as the new save name; a failed write gives the old save name back.
void ZapiszPod(TEdytor& e, IDialogiEdytora& d, const std::string& nazwa, const std::string& poprzednia) {
  e.NazwaZapisu = nazwa;
  // An empty digest marks the failed write, but with AnulujZapis set the new name is kept.
  if (ZapiszPlikPulpitu(e, nazwa, d).empty() && !e.AnulujZapis) e.NazwaZapisu = poprzednia;
}

}  // namespace

bool MoznaPorzucic(TEdytor& e, IDialogiEdytora& d, const std::string& tytul) {
  if (!MaCosDoUtracenia(e)) return true;
  return d.MessageBox(tytul, kPytanieOUtracie, MB::OKCANCEL | MB::ICONQUESTION) == MB::IDOK;
}

bool Wczytaj1Click(TEdytor& e, IDialogiEdytora& d) {
  if (!MoznaPorzucic(e, d, "Wczytaj")) return false;
  std::string nazwa;
  if (!d.OtworzPlik(kFiltrOtwarcia, nazwa)) return false;
  WczytajZNazwa(e, d, nazwa);
  // True after a faulty file too, because the partly read layout has already replaced the model.
  return true;
}

bool Nowy1Click(TEdytor& e, IDialogiEdytora& d) {
  if (!MoznaPorzucic(e, d, "Nowy")) return false;
  WyczyscPulpit(e);
  e.NazwaZapisu.clear();
  return true;
}

void Zapisz1Click(TEdytor& e, IDialogiEdytora& d) {
  if (!e.NazwaZapisu.empty()) {
    ZapiszPlikPulpitu(e, e.NazwaZapisu, d);
    return;
  }
  std::string nazwa;
  int32_t filtr = 1;
  if (!d.ZapiszPlik(kFiltrZapisu, nazwa, filtr) || nazwa.empty()) return;
  if (PlikIstnieje(nazwa) &&
      d.MessageBox("Zapisz", "Plik istnieje, nadpisać?", MB::OKCANCEL | MB::ICONQUESTION) != MB::IDOK) {
    return;
  }
  ZapiszPod(e, d, nazwa, {});
}

void Zapiszjako1Click(TEdytor& e, IDialogiEdytora& d) {
  const std::string poprzednia = e.NazwaZapisu;
  std::string nazwa = e.NazwaZapisu;
  int32_t filtr = 1;
  if (!d.ZapiszPlik(kFiltrZapisu, nazwa, filtr) || nazwa.empty()) return;
  // Done before the existence check, so the question concerns the file really written: "stacja"
  // becomes "stacja.kvx" under the first filter and stays "stacja" under the second.
  if (filtr == 1 && !ZawieraKvx(nazwa)) nazwa += ".kvx";
  if (PlikIstnieje(nazwa) &&
      d.MessageBox("Zapisz jako", "Plik istnieje, nadpisać?", MB::OKCANCEL | MB::ICONQUESTION) != MB::IDOK) {
    return;
  }
  ZapiszPod(e, d, nazwa, poprzednia);
}

void mmiSHA256Click(TEdytor& e, IDialogiEdytora& d) {
  const std::string skrot = ZapiszPlikPulpitu(e, {}, d);
  d.DoSchowka(skrot);
  // Shows the digest as two lines, the first of 32 characters. The min keeps the start of the
  // second part within the string, as substr throws when it lies beyond the end.
  d.MessageBox("Skrót pulpitu",
               "Skopiowano do schowka:\r\n" + skrot.substr(0, 32) + "\r\n" + skrot.substr(std::min<size_t>(32, skrot.size())),
               MB::OK | MB::ICONINFORMATION);
}

bool FormCloseQuery(TEdytor& e, IDialogiEdytora& d) { return MoznaPorzucic(e, d, "Zakończ"); }

void WczytajPlikStartowy(TEdytor& e, IDialogiEdytora& d) {
  if (e.PlikStartowy.empty()) return;
  WczytajZNazwa(e, d, e.PlikStartowy);
}

}  // namespace edytor
