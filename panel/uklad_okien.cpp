#include "panel/uklad_okien.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "common/vu_liczby.h"
#include "console/rejestrator.h"
#include "model/nastawnia.h"
#include "panel/obrazy.h"
#include "panel/widoki.h"

namespace {

// A window-layout file holds a line per window; anything much longer is not one, and only its
// beginning is read.
constexpr size_t NajwiekszyPlikUkladu = 1 << 20;
// Faults of one file told one by one; the rest only counted.
constexpr size_t NajwiecejBledowUkladu = 5;
// A window smaller than this could not be found again on the desktop.
constexpr int32_t NajmniejszaSzerokosc = 160, NajmniejszaWysokosc = 120;
constexpr int32_t NajwiekszyBokOkna = 16384;

std::vector<std::string_view> Pola(std::string_view linia) {
  std::vector<std::string_view> pola;
  size_t i = 0;
  while (i < linia.size()) {
    if (linia[i] == ' ') {
      ++i;
      continue;
    }
    const size_t koniec = std::min(linia.find(' ', i), linia.size());
    pola.push_back(linia.substr(i, koniec - i));
    i = koniec;
  }
  return pola;
}

// The fields of one line as the window's values, each that is not what it should be noted with its
// line and field, counted from 1, and the value taken instead.
struct TPolaLinii {
  const std::vector<std::string_view>& p;
  int32_t wiersz;
  std::vector<std::string>& bledy;

  void Blad(size_t i, const std::string& co) const {
    bledy.push_back("wiersz " + std::to_string(wiersz) + ", pole " + std::to_string(i + 1) + ": " + co);
  }
  // A decimal int32; anything else (a word, a number out of range) gives the default.
  int32_t Liczba(size_t i, int32_t domyslna) const {
    int32_t v = domyslna;
    if (VUStrToInt32(p[i], v)) return v;
    Blad(i, "nie jest liczbą, przyjęto " + std::to_string(domyslna));
    return domyslna;
  }
  int32_t Kratka(size_t i) const {
    int32_t c = 16;
    if (!VUStrToInt32(p[i], c)) {
      Blad(i, "nie jest liczbą, przyjęto skalę 16");
      return 16;
    }
    if (c >= NajmniejszaKratkaUkladu && c <= NajwiekszaKratkaUkladu) return c;
    Blad(i, "skala " + std::to_string(c) + " poza zakresem " + std::to_string(NajmniejszaKratkaUkladu) + ".." +
                std::to_string(NajwiekszaKratkaUkladu) + ", przyjęto 16");
    return 16;
  }
  // "1" or "0"; anything else is noted and counts as neither.
  int8_t Flaga(size_t i, const char* zamiast) const {
    if (p[i] == "1") return 1;
    if (p[i] != "0") Blad(i, std::string("nie jest 0 ani 1, ") + zamiast);
    return p[i] == "0" ? 0 : -1;
  }

  // Fields 1 to 7 of every line: the window's place, its screen and whether it is maximized.
  TWpisUkladu Wpis(int32_t domyslneMiejsce) const {
    TWpisUkladu w;
    w.Geometria.Left = Liczba(0, domyslneMiejsce);
    w.Geometria.Top = Liczba(1, domyslneMiejsce);
    w.Geometria.Width = Liczba(2, 800);
    w.Geometria.Height = Liczba(3, 600);
    w.Obraz = {Liczba(4, 0), Liczba(5, 0)};
    w.Geometria.Maksymalne = Flaga(6, "okno nie zmaksymalizowane") == 1;
    return w;
  }
};

int64_t WspolnePole(const TGeometriaOkna& g, const TProstokatEkranu& e) {
  const int64_t l = std::max<int64_t>(g.Left, e.Left), r = std::min<int64_t>(int64_t{g.Left} + g.Width, int64_t{e.Left} + e.Width);
  const int64_t t = std::max<int64_t>(g.Top, e.Top), b = std::min<int64_t>(int64_t{g.Top} + g.Height, int64_t{e.Top} + e.Height);
  return r > l && b > t ? (r - l) * (b - t) : 0;
}

// Puts a window wholly on the monitor it overlaps most (the first one when it overlaps none), no
// larger than that monitor, so that no file can place a window where the operator cannot reach it.
TGeometriaOkna NaEkranie(TGeometriaOkna g, const std::vector<TProstokatEkranu>& ekrany) {
  g.Width = std::clamp(g.Width, NajmniejszaSzerokosc, NajwiekszyBokOkna);
  g.Height = std::clamp(g.Height, NajmniejszaWysokosc, NajwiekszyBokOkna);
  if (ekrany.empty()) return g;
  const TProstokatEkranu* e = &ekrany.front();
  int64_t najwiecej = 0;
  for (const TProstokatEkranu& k : ekrany) {
    const int64_t pole = WspolnePole(g, k);
    if (pole > najwiecej) {
      najwiecej = pole;
      e = &k;
    }
  }
  g.Width = std::min(g.Width, std::max(1, e->Width));
  g.Height = std::min(g.Height, std::max(1, e->Height));
  g.Left = static_cast<int32_t>(std::clamp<int64_t>(g.Left, e->Left, int64_t{e->Left} + e->Width - g.Width));
  g.Top = static_cast<int32_t>(std::clamp<int64_t>(g.Top, e->Top, int64_t{e->Top} + e->Height - g.Height));
  return g;
}

TGeometriaOkna Geometria(Nastawnia& n, int32_t indeks) { return n.OnGeometria ? n.OnGeometria(indeks) : TGeometriaOkna{}; }

void Ustaw(Nastawnia& n, int32_t indeks, const TGeometriaOkna& g) {
  if (n.OnUstawGeometrie) n.OnUstawGeometrie(indeks, g);
}

void DopiszLinie(std::string& tekst, const TGeometriaOkna& g, const TWidokPulpitu& w, const int8_t* rejestrator) {
  tekst += std::to_string(g.Left) + ' ' + std::to_string(g.Top) + ' ' + std::to_string(g.Width) + ' ' +
           std::to_string(g.Height) + ' ' + std::to_string(w.BiezacyObraz.X) + ' ' + std::to_string(w.BiezacyObraz.Y) +
           ' ' + (g.Maksymalne ? '1' : '0');
  if (rejestrator) tekst += std::string(" ") + (*rejestrator ? '1' : '0');
  tekst += ' ' + std::to_string(w.RozmiarKratki) + "\r\n";
}

// A fault of the file read at start-up: an alarm naming the file, so the operator knows why a window
// is not where it was saved.
void BladOdczytu(Nastawnia& n, const std::string& nazwa, const std::string& tekst) {
  Loguj(n, 'A', "Plik układu okien " + nazwa + ", " + tekst);
}

void BladZapisu(Nastawnia& n, const std::string& tekst) {
  if (n.Uslugi.Dialogi) n.Uslugi.Dialogi->MessageBox(TytulPulpitu, tekst, MB::OK | MB::ICONERROR);
}

}  // namespace

TUkladOkien CzytajUkladOkien(std::string_view tekst) {
  TUkladOkien u;
  // A byte-order mark that a text editor put in front is no part of the first field.
  if (tekst.starts_with("\xEF\xBB\xBF")) tekst.remove_prefix(3);
  size_t poczatek = 0;
  for (int32_t i = 0; poczatek <= tekst.size(); ++i) {
    size_t koniec = tekst.find('\n', poczatek);
    if (koniec == std::string_view::npos) koniec = tekst.size();
    std::string_view linia = tekst.substr(poczatek, koniec - poczatek);
    poczatek = koniec + 1;
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    const std::vector<std::string_view> p = Pola(linia);
    const TPolaLinii pola{p, i + 1, u.Bledy};
    // A blank line, as the one after the last line end, holds no window.
    const bool pusta = p.empty() && (i > 0 || tekst.empty());
    const size_t potrzeba = i == 0 ? 8 : 7;
    if (p.size() < potrzeba) {
      if (!pusta)
        u.Bledy.push_back("wiersz " + std::to_string(i + 1) + ": " + std::to_string(p.size()) +
                          " pól zamiast co najmniej " + std::to_string(potrzeba) +
                          (i == 0 ? ", okno główne bez zmian" : ", wiersz pominięty"));
      continue;
    }
    if (i == 0) {
      TWpisUkladu w = pola.Wpis(10);
      w.Rejestrator = pola.Flaga(7, "widok bez zmian");
      w.RozmiarKratki = p.size() >= 9 ? pola.Kratka(8) : 16;
      u.Glowne = w;
      continue;
    }
    if (u.Dodatkowe.size() >= static_cast<size_t>(NajwiecejOkienPulpitu)) {
      u.Bledy.push_back("od wiersza " + std::to_string(i + 1) + ": więcej niż " +
                        std::to_string(NajwiecejOkienPulpitu) + " okien dodatkowych, dalsze wiersze pominięte");
      break;
    }
    TWpisUkladu w = pola.Wpis(10 * i + 10);
    w.RozmiarKratki = p.size() >= 8 ? pola.Kratka(7) : 16;
    u.Dodatkowe.push_back(w);
  }
  return u;
}

std::string TekstUkladuOkien(Nastawnia& n) {
  std::string tekst;
  const int8_t rejestrator = n.RejestratorWidoczny ? 1 : 0;
  DopiszLinie(tekst, Geometria(n, -1), n, &rejestrator);
  for (size_t i = 0; i < n.OknaPulpitu.size(); ++i)
    DopiszLinie(tekst, Geometria(n, static_cast<int32_t>(i)), *n.OknaPulpitu[i], nullptr);
  return tekst;
}

std::string PlikUkladuOkien(const Nastawnia& n) { return n.NazwaStacji.empty() ? std::string() : n.NazwaStacji + ".mon"; }

void WczytajUkladOkien(Nastawnia& n) {
  const std::string nazwa = PlikUkladuOkien(n);
  if (nazwa.empty()) return;
  std::error_code blad;
  const std::filesystem::file_status stan = std::filesystem::status(nazwa, blad);
  if (stan.type() == std::filesystem::file_type::not_found) return;
  // Only a plain file is read: a pipe or device of that name would hold the first step forever.
  if (!std::filesystem::is_regular_file(stan)) {
    BladOdczytu(n, nazwa, blad ? blad.message() : "to nie jest zwykły plik, pominięto");
    return;
  }
  std::ifstream plik(nazwa, std::ios::binary);
  if (!plik) {
    BladOdczytu(n, nazwa, std::string("nie można odczytać: ") + std::strerror(errno));
    return;
  }
  std::string tekst(NajwiekszyPlikUkladu, '\0');
  plik.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
  tekst.resize(static_cast<size_t>(std::max<std::streamsize>(0, plik.gcount())));
  const bool dalej = tekst.size() == NajwiekszyPlikUkladu && plik.peek() != std::char_traits<char>::eof();
  TUkladOkien u = CzytajUkladOkien(tekst);
  if (dalej) u.Bledy.push_back("plik dłuższy niż " + std::to_string(NajwiekszyPlikUkladu >> 20) +
                               " MiB, odczytano tylko początek");
  // A damaged file could hold a fault on every line: a few are told, and how many more there were.
  for (size_t i = 0; i < u.Bledy.size() && i < NajwiecejBledowUkladu; ++i) BladOdczytu(n, nazwa, u.Bledy[i]);
  if (u.Bledy.size() > NajwiecejBledowUkladu)
    BladOdczytu(n, nazwa, "pominięto dalsze błędy: " + std::to_string(u.Bledy.size() - NajwiecejBledowUkladu));
  const std::vector<TProstokatEkranu> ekrany = n.OnEkrany ? n.OnEkrany() : std::vector<TProstokatEkranu>{};

  if (u.Glowne) {
    const TWpisUkladu& w = *u.Glowne;
    Ustaw(n, -1, NaEkranie(w.Geometria, ekrany));
    n.BiezacyObraz = w.Obraz;
    n.PoczatekObrazu = PoczatekObrazuDla(n, w.Obraz);
    UstawObraz(n, w.Obraz.X, w.Obraz.Y, -1, n.RozmiarKratki, n.RozmiarWidoku.Y, n.RozmiarWidoku.X);
    n.RozmiarKratki = w.RozmiarKratki;
    if (w.Rejestrator == 1 && !n.RejestratorWidoczny) Button11Click(n);
    if (w.Rejestrator == 0 && n.RejestratorWidoczny) Button10Click(n);
  }
  for (const TWpisUkladu& w : u.Dodatkowe) {
    const int32_t indeks = OtworzOknoPulpitu(n);
    TOknoPulpitu& okno = *n.OknaPulpitu[static_cast<size_t>(indeks)];
    Ustaw(n, indeks, NaEkranie(w.Geometria, ekrany));
    okno.BiezacyObraz = w.Obraz;
    okno.PoczatekObrazu = PoczatekObrazuDla(n, w.Obraz);
    UstawObraz(n, w.Obraz.X, w.Obraz.Y, indeks, okno.RozmiarKratki, okno.RozmiarWidoku.Y, okno.RozmiarWidoku.X);
    okno.RozmiarKratki = w.RozmiarKratki;
    // Its bars were laid for the zoom before the file's.
    if (n.OnUlozPaski) n.OnUlozPaski(indeks);
  }
  if (n.OnUlozPaski) n.OnUlozPaski(-1);
  n.ZadanieRysowania = 1;
}

bool ZapiszUkladOkien(Nastawnia& n) {
  const std::string nazwa = PlikUkladuOkien(n);
  if (nazwa.empty()) {
    BladZapisu(n, "Nie wczytano stacji: układ okien nie został zapisany.");
    return false;
  }
  const std::string tekst = TekstUkladuOkien(n);
  // Written to a fresh file beside the old one and renamed over it, so a failed write leaves the old
  // layout whole. The fresh name comes from mkstemp: no file or link the operator has is opened.
  std::string tymczasowy = nazwa + ".XXXXXX";
  const int fd = ::mkstemp(tymczasowy.data());
  int blad = fd < 0 ? errno : 0;
  if (fd >= 0) {
    // The file gets the permissions a plain new file would (mkstemp makes it private).
    const mode_t maska = ::umask(0);
    ::umask(maska);
    ::fchmod(fd, 0666 & ~maska);
    size_t zapisano = 0;
    while (blad == 0 && zapisano < tekst.size()) {
      const ssize_t k = ::write(fd, tekst.data() + zapisano, tekst.size() - zapisano);
      if (k > 0) zapisano += static_cast<size_t>(k);
      else if (k < 0 && errno != EINTR) blad = errno;
    }
    if (::close(fd) != 0 && blad == 0) blad = errno;
    if (blad == 0 && std::rename(tymczasowy.c_str(), nazwa.c_str()) == 0) return true;
    if (blad == 0) blad = errno;
    ::unlink(tymczasowy.c_str());
  }
  BladZapisu(n, "Nie można zapisać pliku " + nazwa + ": " + std::strerror(blad));
  return false;
}
