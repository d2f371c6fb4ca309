#include "editor/zapis_edytora.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/sha256.h"
#include "common/vu_czas.h"
#include "editor/sprawdzanie_edytora.h"

namespace edytor {

namespace {

// One line being built: the keyword, then each token after one blank.
class TLiniaZapisu {
 public:
  explicit TLiniaZapisu(std::string_view slowo) : s_(slowo) {}
  TLiniaZapisu& L(int32_t v) { return Dodaj(std::to_string(v)); }
  TLiniaZapisu& F(bool v) { return Dodaj(v ? "1" : "0"); }
  TLiniaZapisu& T(std::string_view v) { return Dodaj(JakoToken(v)); }
  // An empty text is written as "none".
  TLiniaZapisu& N(std::string_view v) { return v.empty() ? Dodaj("none") : T(v); }
  TLiniaZapisu& P(int32_t x, int32_t y) { return L(x).L(y); }
  TLiniaZapisu& Surowo(std::string_view v) {
    s_ += v;
    return *this;
  }
  std::string Koniec() { return std::move(s_); }

 private:
  TLiniaZapisu& Dodaj(std::string_view v) {
    s_ += ' ';
    s_ += v;
    return *this;
  }
  std::string s_;
};

const char* Skos(bool skos12, bool skos13) { return skos12 ? "2" : skos13 ? "3" : "0"; }

}  // namespace

std::string JakoToken(std::string_view tekst) {
  // The tokeniser's quote rule: a quote opens a stretch that the same quote closes, a doubled one
  // standing for itself.
  char otwarty = 0;
  for (size_t i = 0; i < tekst.size(); ++i) {
    const char c = tekst[i];
    if (otwarty == 0) {
      if (c == '"' || c == '\'') otwarty = c;
    } else if (c == otwarty) {
      if (i + 1 < tekst.size() && tekst[i + 1] == c) {
        ++i;
      } else {
        otwarty = 0;
      }
    }
  }
  std::string wynik(tekst);
  if (otwarty != 0) wynik += otwarty;
  return wynik;
}

std::vector<std::string> LiniePulpitu(const TEdytor& e) {
  const TUstawienia& u = e.Ustawienia;
  std::vector<std::string> linie;
  linie.push_back("czas " + VUDayFractionToText(e.CzasPoczatkowy));
  linie.push_back(TLiniaZapisu("ekrany")
                      .P(e.LiczbaObrazow.x, e.LiczbaObrazow.y)
                      .P(e.DomyslnyObraz.x, e.DomyslnyObraz.y)
                      .P(e.RozmiarBazowy.x, e.RozmiarBazowy.y)
                      .T(u.Skala.empty() ? std::string_view("16") : std::string_view(u.Skala))
                      .F(u.SymbSygnKPIe104).F(u.SymbSygnKMIe104).F(u.SymbSygnX2).F(u.RozrWielZn)
                      .Koniec());
  for (const TOdcinek& o : e.Odcinki) {
    linie.push_back(TLiniaZapisu("odc")
                        .N(o.NazwaIT).N(o.NazwaToru)
                        .P(o.S1X, o.S1Y).P(o.P1X, o.P1Y).P(o.P2X, o.P2Y).P(o.S2X, o.S2Y)
                        .F(o.PokazNumerPociagu).F(o.SkrzyzowanieDwupoziomowe)
                        .L(o.CzasOdcinka).L(o.Vmax12).L(o.Vmax21)
                        .F(o.Pogladowy).L(o.IdPogladu).T(Skos(o.Skos12, o.Skos13)).F(o.NumerNaOsi)
                        .Koniec());
  }
  for (const TZwWk& z : e.ZwrotniceWk) {
    linie.push_back(TLiniaZapisu("zw")
                        .N(z.NazwaIT).N(z.Nazwa).N(z.Sprzezona).N(z.Pole4)
                        .P(z.WspolnyX, z.WspolnyY).P(z.PozycjaX, z.PozycjaY)
                        .P(z.PlusX, z.PlusY).P(z.MinusX, z.MinusY)
                        .L(z.Vplus).L(z.Vminus).F(z.OpisPoDrugiejStronie).T(Skos(z.Skos12, z.Skos13))
                        .P(z.PrzesunieciePozycji.x, z.PrzesunieciePozycji.y)
                        .Koniec());
  }
  for (const TCzujnik& c : e.Czujniki) {
    linie.push_back(TLiniaZapisu("ct")
                        .N(c.Nazwa).P(c.S1X, c.S1Y).P(c.PozycjaX, c.PozycjaY).P(c.S2X, c.S2Y)
                        .Koniec());
  }
  for (const TSygn& s : e.Sygnaly) {
    linie.push_back(TLiniaZapisu("sygn")
                        .N(s.Nazwa).P(s.PrzedX, s.PrzedY).P(s.PozycjaX, s.PozycjaY).P(s.ZaX, s.ZaY)
                        .F(s.StartPoc).F(s.StartMan).F(s.Zastepczy).F(s.KoniecPoc).F(s.KoniecMan)
                        .L(s.RodzajSygnalizatora).N(s.NazwaTarczy).F(s.RodzajTarczy).L(s.Typ)
                        .F(s.BezZatrzymania).L(s.PredkoscSDH)
                        .F(s.ToSp).F(s.Czterostawny).F(s.SzlakTorLewy).F(s.W24)
                        .T("0").F(s.KoniecPocBezPowiazania).N(s.NazwySp).T("0")
                        .Koniec());
  }
  for (const TPowt& p : e.Powtarzacze) {
    linie.push_back(TLiniaZapisu("sygn")
                        .N(p.Nazwa).P(p.PrzedX, p.PrzedY).P(p.PozycjaX, p.PozycjaY).P(p.ZaX, p.ZaY)
                        .Surowo(" 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 ")
                        .Surowo(p.Pogladowy ? "1" : "0")
                        .Koniec());
  }
  for (const TPrzejazd& p : e.Przejazdy) {
    linie.push_back(TLiniaZapisu("prz")
                        .N(p.Nazwa).N(p.Opis).P(p.Koniec1X, p.Koniec1Y).P(p.Koniec2X, p.Koniec2Y)
                        .F(p.Sterowany).F(p.Uzalezniony).F(p.ZamykaniePrzebiegowe)
                        .Koniec());
  }
  for (const TPrzejazdSz& p : e.PrzejazdySz) {
    TLiniaZapisu l("przsz");
    l.N(p.Nazwa).N(p.Opis).P(p.Koniec1X, p.Koniec1Y).P(p.Koniec2X, p.Koniec2Y).L(p.LiczbaTorow);
    for (const std::string& t : p.TOP) l.N(t);
    l.F(p.WszystkieTOP);
    for (const std::string& t : p.WSSP) l.N(t);
    l.N(p.NumeryTorow);
    linie.push_back(l.Koniec());
  }
  for (const TBLin& b : e.BLinie) {
    if (b.PBL) {
      linie.push_back(TLiniaZapisu("pbl")
                          .N(b.Nazwa).N(b.NazwaDrugiego).P(b.PozycjaX, b.PozycjaY).L(b.Orientacja)
                          .F(b.OpisPoDrugiejStronie)
                          .N(b.SygnalKonca).N(b.SygnalWjazdowy).N(b.NazwaIT1).N(b.NazwaIT2)
                          .N(b.OdcinkiSzlaku)
                          .Koniec());
    } else {
      linie.push_back(TLiniaZapisu("blin")
                          .N(b.Nazwa).N(b.NazwaDrugiego).N(b.SygnalPierwszy).N(b.SygnalOstatni)
                          .P(b.PozycjaX, b.PozycjaY).L(b.Orientacja).L(b.StanPoczatkowy)
                          .F(b.OpisPoDrugiejStronie).L(b.TypSBL)
                          .Koniec());
    }
  }
  for (const TObiekt& o : e.Obiekty) {
    // The text is the line's last token: a quote in it may stay open, it only runs to the line's end.
    std::string tekst = o.Tekst;
    for (char& c : tekst) {
      if (c == ' ') c = '_';
    }
    // An empty text stays empty: the line then ends with a blank.
    linie.push_back(TLiniaZapisu("obj").L(o.Typ).P(o.PozycjaX, o.PozycjaY).Surowo(" ").Surowo(tekst).Koniec());
  }
  for (const std::string& w : u.InneWpisy) {
    if (!w.empty()) linie.push_back(w);
  }
  return linie;
}

std::string TekstPulpitu(const TEdytor& e) {
  std::string tekst;
  for (const std::string& l : LiniePulpitu(e)) {
    tekst += l;
    tekst += "\r\n";
  }
  return tekst;
}

bool ZapiszPlikAtomowo(const std::string& nazwaPliku, std::string_view bajty, std::string& blad) {
  auto niePowiodloSie = [&](const std::string& tmp, int kod) {
    blad = "Nie można zapisać pliku " + nazwaPliku + ": " + std::strerror(kod);
    if (!tmp.empty()) ::unlink(tmp.c_str());
    return false;
  };
  // A save through a symbolic link goes to the file it points to, as a plain write would: renaming over
  // the link would replace the link itself and leave the file it names as it was.
  std::filesystem::path cel = nazwaPliku;
  for (int i = 0; i < 40; ++i) {
    std::error_code b;
    if (!std::filesystem::is_symlink(cel, b)) break;
    const std::filesystem::path wskazany = std::filesystem::read_symlink(cel, b);
    if (b) break;
    cel = wskazany.is_absolute() ? wskazany : cel.parent_path() / wskazany;
  }
  const std::string docelowy = cel.string();
  struct stat st {};
  // A file replaced keeps its permissions; a new one gets those the user's umask allows.
  mode_t tryb = 0666;
  if (::stat(docelowy.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return niePowiodloSie("", EISDIR);
    // A file the user may not write stays as it is, as it would for a plain write: the rename below
    // needs only the folder's permission and would replace a write-protected file.
    if (::access(docelowy.c_str(), W_OK) != 0) return niePowiodloSie("", errno);
    tryb = st.st_mode & 07777;
  } else {
    const mode_t maska = ::umask(0);
    ::umask(maska);
    tryb &= ~maska;
  }
  // The new text goes to a fresh file beside the old one and replaces it by a rename, which is atomic:
  // a full disk or a fault halfway leaves the old file whole.
  std::string tmp = docelowy + ".XXXXXX";
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return niePowiodloSie("", errno);
  ::fchmod(fd, tryb);
  size_t zapisano = 0;
  while (zapisano < bajty.size()) {
    const ssize_t n = ::write(fd, bajty.data() + zapisano, bajty.size() - zapisano);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int kod = errno;
      ::close(fd);
      return niePowiodloSie(tmp, kod);
    }
    zapisano += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) return niePowiodloSie(tmp, errno);
  if (std::rename(tmp.c_str(), docelowy.c_str()) != 0) return niePowiodloSie(tmp, errno);
  return true;
}

std::string ZapiszPlikPulpitu(TEdytor& e, const std::string& nazwaPliku, IDialogiEdytora& dialogi) {
  const std::vector<std::string> ostrzezenia = SprawdzPulpit(e);
  e.AnulujZapis = false;
  if (!ostrzezenia.empty() && !nazwaPliku.empty()) e.AnulujZapis = !dialogi.PokazOstrzezenia(ostrzezenia);
  if (e.AnulujZapis) return {};
  const std::string tekst = TekstPulpitu(e);
  if (!nazwaPliku.empty()) {
    std::string blad;
    if (!ZapiszPlikAtomowo(nazwaPliku, tekst, blad)) {
      dialogi.MessageBox("Błąd zapisu", blad, MB::OK | MB::ICONERROR);
      return {};
    }
    e.InneWpisyZapisane = e.Ustawienia.InneWpisy;
  }
  return LiczSHA256(tekst);
}

}  // namespace edytor
