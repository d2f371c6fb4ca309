#include "console/archiwum.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "model/nastawnia.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* TytulBledu = "Zapis archiwum";

// The export holds the three main panes under the captions they have on screen. The alarm pane is left
// out: its lines are in the first pane already.
void DopiszPanel(std::string& tresc, const char* naglowek, const std::vector<std::string>& linie,
                 bool pierwszy) {
  auto wiersz = [&tresc](const std::string& s) {
    // A text that carries its own line breaks still leaves the file with CR LF line ends only.
    for (size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      if (c == '\r' || c == '\n') {
        if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
        tresc += "\r\n";
      } else {
        tresc += c;
      }
    }
    tresc += "\r\n";
  };
  if (!pierwszy) wiersz("");
  wiersz(naglowek);
  wiersz("");
  for (const std::string& l : linie) wiersz(l);
}

std::string TrescArchiwum(const Nastawnia& n) {
  std::string tresc;
  DopiszPanel(tresc, "Polecenia, komunikaty, alarmy:", n.memLogInfo, true);
  DopiszPanel(tresc, "Rozkazy dla urządzeń wykonawczych:", n.memLogRoz, false);
  DopiszPanel(tresc, "Meldunki od urządzeń wykonawczych:", n.memLogMeld, false);
  return tresc;
}

// Only a plain file name is taken: the typed text must not reach outside the program's folder.
bool ZwyklaNazwaPliku(const std::string& nazwa) {
  if (nazwa == "." || nazwa == "..") return false;
  bool tylkoSpacje = true;
  for (unsigned char c : nazwa) {
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    if (c != ' ') tylkoSpacje = false;
  }
  return !tylkoSpacje;
}

fs::path WFolderzeProgramu(const Nastawnia& n, const std::string& nazwa) {
  return fs::path(n.FolderProgramu) / fs::path(nazwa);
}

// Writes the bytes to a fresh file beside the target and moves it over the target in one step, so that
// a failed write leaves a file of that name as it was. Returns an empty text or the reason of failure.
std::string ZapiszAtomowo(const fs::path& cel, const std::string& tresc) {
  fs::path tymczasowy;
  std::FILE* f = nullptr;
  for (int i = 0; i < 100 && !f; ++i) {
    tymczasowy = cel.parent_path() / (".archiwum_zapis_" + std::to_string(i) + ".tmp");
    f = std::fopen(tymczasowy.c_str(), "wbx");  // never opens a file that exists already
    if (!f && errno != EEXIST) return std::strerror(errno);
  }
  if (!f) return std::strerror(EEXIST);
  bool dobrze = std::fwrite(tresc.data(), 1, tresc.size(), f) == tresc.size();
  int blad = dobrze ? 0 : errno;
  if (std::fflush(f) != 0 && dobrze) { dobrze = false; blad = errno; }
  if (std::fclose(f) != 0 && dobrze) { dobrze = false; blad = errno; }
  std::error_code ec;
  if (dobrze) {
    fs::rename(tymczasowy, cel, ec);
    if (!ec) return {};
  }
  std::error_code pomin;
  fs::remove(tymczasowy, pomin);
  if (ec) return ec.message();
  return std::strerror(blad ? blad : EIO);
}

}  // namespace

TWynikZapisu ZapiszArchiwum(Nastawnia& n, const std::string& nazwa) {
  TWynikZapisu w;
  if (nazwa.empty()) {
    w.Kod = TKodZapisu::PustaNazwa;
    return w;
  }
  if (!ZwyklaNazwaPliku(nazwa)) {
    w.Kod = TKodZapisu::ZlaNazwa;
    w.Komunikat = "Nie zapisano archiwum: \"" + nazwa +
                  "\" nie jest nazwą pliku. Podaj samą nazwę pliku (bez folderów, \"/\", \"\\\" i \"..\"); "
                  "archiwum zostanie zapisane w folderze programu.";
  } else if (n.FolderProgramu.empty()) {
    w.Kod = TKodZapisu::BladZapisu;
    w.Komunikat = "Nie zapisano archiwum: nie jest znany folder programu.";
  } else {
    const fs::path cel = WFolderzeProgramu(n, nazwa);
    w.Sciezka = cel.string();
    std::string blad = ZapiszAtomowo(cel, TrescArchiwum(n));
    if (blad.empty()) {
      w.Kod = TKodZapisu::Zapisano;
      return w;
    }
    w.Kod = TKodZapisu::BladZapisu;
    w.Komunikat = "Nie można zapisać archiwum do pliku " + w.Sciezka + ": " + blad;
  }
  // The dialog runs the step meanwhile; nothing here is held across it.
  if (n.Uslugi.Dialogi) n.Uslugi.Dialogi->MessageBox(TytulBledu, w.Komunikat, MB::OK | MB::ICONERROR);
  return w;
}

std::string WybierzNazweEksportu(const Nastawnia& n) {
  TCzasLokalny dzis;
  if (n.Uslugi.Zegar) dzis = n.Uslugi.Zegar->Teraz();
  char data[16];
  std::snprintf(data, sizeof data, "%04d%02d%02d", static_cast<int>(dzis.Rok),
                static_cast<int>(dzis.Miesiac), static_cast<int>(dzis.Dzien));
  for (int32_t numer = 1;; ++numer) {
    char nr[16];
    std::snprintf(nr, sizeof nr, "%02d", static_cast<int>(numer));
    std::string nazwa = std::string("log_") + data + "_" + nr + ".txt";
    // Any entry of that name counts as taken, a dangling link too.
    std::error_code ec;
    fs::file_status st = fs::symlink_status(WFolderzeProgramu(n, nazwa), ec);
    if (!fs::exists(st)) return nazwa;
  }
}
