// The loader's reader of the lines, shared by the files that hold its parts: the element lines in
// model/wczytywanie.cpp, the route entries and dependency definitions in model/wczytywanie_wpisy.cpp.
// Private to the loader; model/wczytywanie.h is what the rest of the program sees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/ten_sam_punkt.h"
#include "common/tokenizer_pulpitu.h"
#include "common/vu_liczby.h"
#include "model/indeks_nazw.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace wczytywanie {

inline bool NoneDowolnie(std::string_view s) {
  if (s.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "none"[i]) return false;
  }
  return true;
}

// The non-empty items of a comma list.
inline std::vector<std::string> Lista(std::string_view s) {
  std::vector<std::string> wynik;
  if (!s.empty()) wynik.reserve(static_cast<size_t>(std::count(s.begin(), s.end(), ',')) + 1);
  DlaKazdejPozycji(s, [&](std::string_view pozycja) { wynik.emplace_back(pozycja); });
  return wynik;
}

// A text field of a record being read takes its token. The field is fresh and empty, so appending
// gives it the same text as assigning would, by the library's shorter path: an assignment has to allow
// for a source lying inside its own target, and that costs a copy of every name and number of a file.
inline void Wpisz(std::string& pole, std::string_view tekst) {
  if (pole.empty()) {
    pole.append(tekst);
  } else {
    pole.assign(tekst);
  }
}

// One-byte and "none" tokens are compared by hand: the library's compare of a view with a literal is
// not inlined, and the loader asks it of nearly every line.
inline bool JedenZnak(std::string_view s, char c) { return s.size() == 1 && s[0] == c; }
inline bool None(std::string_view s) { return s.size() == 4 && s[0] == 'n' && s[1] == 'o' && s[2] == 'n' && s[3] == 'e'; }

// After this many alarms of one load the rest are only counted.
constexpr size_t NajwiecejAlarmowWczytywania = 1000;

// A line or token quoted in a message the operator reads: a line of a megabyte would make the message
// box wider than any screen and cost seconds to lay out. Its first bytes say well enough which one it is.
constexpr size_t NajdluzszyCytat = 200;

inline void DopiszCytat(std::string& cel, std::string_view tekst) {
  if (tekst.size() <= NajdluzszyCytat) {
    cel.append(tekst);
    return;
  }
  size_t dlugosc = NajdluzszyCytat;
  // not inside a UTF-8 character: its continuation bytes are 10xxxxxx
  while (dlugosc > 0 && (static_cast<unsigned char>(tekst[dlugosc]) & 0xC0) == 0x80) --dlugosc;
  cel.append(tekst.substr(0, dlugosc)).append("...");
}

// Kept out of line so that the readers of every token stay small enough to be inlined.
[[noreturn, gnu::noinline, gnu::cold]] inline void BladLiczby(std::string_view token) {
  std::string tekst = "'";
  DopiszCytat(tekst, token);
  throw EBladWczytywania(tekst + "' nie jest prawidłową liczbą całkowitą");
}

[[noreturn, gnu::noinline, gnu::cold]] inline void BrakElementow(size_t jest, size_t potrzeba) {
  throw EBladWczytywania("Za mało elementów linii: " + std::to_string(jest) + " zamiast co najmniej " +
                         std::to_string(potrzeba));
}

// The tokens of one line with the reading rules of the layout file. koniecTekstu is the end of the
// file's text that the tokens point into: numbers are read a word at a time up to it.
class TTokeny {
 public:
  TTokeny(const std::vector<std::string_view>& t, const char* koniecTekstu)
      : t_(t.data()), liczba_(t.size()), koniecTekstu_(koniecTekstu) {}

  size_t Liczba() const { return liczba_; }
  std::string_view operator[](size_t i) const { return t_[i]; }

  // A line that lacks a mandatory token aborts the loading.
  void Wymagaj(size_t liczba) const {
    if (liczba_ < liczba) BrakElementow(liczba_, liczba);
  }
  // A strict integer: any other token aborts the loading.
  [[gnu::always_inline]] int32_t Calk(size_t i) const {
    int32_t v = 0;
    if (!VUStrToInt32WBuforze(t_[i], koniecTekstu_, v)) BladLiczby(t_[i]);
    return v;
  }
  [[gnu::always_inline]] int32_t CalkDomyslna(size_t i, int32_t domyslna) const {
    int32_t v = domyslna;
    return VUStrToInt32WBuforze(t_[i], koniecTekstu_, v) ? v : domyslna;
  }
  [[gnu::always_inline]] uint8_t Flaga(size_t i) const { return JedenZnak(t_[i], '1'); }
  [[gnu::always_inline]] bool Znak(size_t i, char c) const { return JedenZnak(t_[i], c); }
  // Texts as views, so that a record's text is assigned in place.
  [[gnu::always_inline]] std::string_view Tekst(size_t i) const { return t_[i]; }
  // "none" in any mix of letter case means an empty text.
  [[gnu::always_inline]] std::string_view TekstBezNone(size_t i) const { return NoneDowolnie(t_[i]) ? std::string_view() : t_[i]; }
  // Only "none" exactly means an empty text.
  [[gnu::always_inline]] std::string_view TekstBezNoneDokladnie(size_t i) const { return None(t_[i]) ? std::string_view() : t_[i]; }

 private:
  // Held as plain values and handed to the readers by value, so that they stay in registers: a flag
  // stored into a record could otherwise alias them, and every token would be fetched anew.
  const std::string_view* t_;
  size_t liczba_;
  const char* koniecTekstu_;
};

// Reads the lines of one load into the model, keeping the name indexes the later lines look up.
class TWczytywanie {
 public:
  TWczytywanie(Nastawnia& n, std::string_view tekst) : n_(n), koniecTekstu_(tekst.data() + tekst.size()), nazwy_(n) {}

  // Room for every element at once; returns the kind of every line.
  std::vector<TRodzajLiniiPulpitu> Zarezerwuj(const std::vector<std::string_view>& linie);
  void Linia(std::string_view linia, TRodzajLiniiPulpitu rodzaj);
  // The stage names the line being read. It is written out only where someone can see it: before a
  // recorder line and when a line fails, which saves a copy of every line of a large file.
  void UstawEtap() {
    n_.EtapWczytywania.assign("wczytywanie \"");
    DopiszCytat(n_.EtapWczytywania, linia_);
    n_.EtapWczytywania.push_back('"');
  }

 private:
  void Odc(TTokeny t);
  void Zw(TTokeny t);
  void Sygn(TTokeny t);
  void Prz(TTokeny t);
  void Przsz(TTokeny t);
  void Blin(TTokeny t);
  void Pbl(TTokeny t);
  void Obj(TTokeny t);
  void Czas(TTokeny t);
  void Ekrany(TTokeny t);
  void Obraz(TTokeny t);
  void Przebieg(TTokeny t, std::vector<TPrzebieg>& tabela, bool zwrotnicaBezNone);
  void PrzebiegBZ(TTokeny t, uint8_t rodzaj);
  void Zamien(TTokeny t);
  void DefOB(TTokeny t);
  void DefDo(TTokeny t);
  void DefZwTO(TTokeny t, std::string_view rodzaj);
  void DefSDH(TTokeny t);

  void Alarm(const std::string& tekst) {
    if (n_.AlarmyWczytywania < NajwiecejAlarmowWczytywania) UstawEtap();
    AlarmWczytywania(n_, tekst);
  }
  // One alarm per earlier element of the same name (or label). The text is put together only when
  // there is an alarm to raise.
  void Powtorzenia(int32_t ile, std::string_view poczatek, std::string_view rodzaj, const std::string& nazwa) {
    if (ile <= 0) return;
    std::string tekst;
    tekst.append(poczatek).append(rodzaj).append(nazwa);
    if (n_.AlarmyWczytywania < NajwiecejAlarmowWczytywania) UstawEtap();
    AlarmWczytywania(n_, tekst, static_cast<size_t>(ile));
  }
  // The indexes that only some lines need are brought up to date when such a line comes: the signals
  // by name key for the SSP slots, the sections by circuit for the dependency entries.
  const TIndeksNazw& KluczeSygnalow();
  const TNazwyElementow& NazwyDlaZaleznosci();

  // The name, label and road ends of a station crossing or an SSP.
  template <typename TP>
  static void CzytajKonce(TTokeny t, TP& p) {
    Wpisz(p.Nazwa, t.Tekst(1));
    Wpisz(p.Opis, t.TekstBezNone(2));
    p.Koniec1X = t.Calk(3);
    p.Koniec1Y = t.Calk(4);
    p.Koniec2X = t.Calk(5);
    p.Koniec2Y = t.Calk(6);
  }
  // The name and the three cells (before, position, after) of a signal or a repeater.
  template <typename TS>
  static void CzytajKomorki(TTokeny t, TS& s) {
    Wpisz(s.Nazwa, t.Tekst(1));
    s.PrzedX = t.Calk(2);
    s.PrzedY = t.Calk(3);
    s.PozycjaX = t.Calk(4);
    s.PozycjaY = t.Calk(5);
    s.ZaX = t.Calk(6);
    s.ZaY = t.Calk(7);
  }
  // A signal or repeater whose cell before or after is its own cell points nowhere.
  template <typename TS>
  static bool KomorkiNieprawidlowe(const TS& s) {
    return TenSamPunkt(s.PrzedX, s.PrzedY, s.PozycjaX, s.PozycjaY) || TenSamPunkt(s.ZaX, s.ZaY, s.PozycjaX, s.PozycjaY);
  }
  // Earlier crossings of the same name and label. Crossings without a label are no namesakes.
  template <typename TP>
  void PowtorzeniaPrzejazdu(TIndeksNazw& wgNazwy, TIndeksNazw& wgEtykiety, const TP& p, int32_t indeks,
                            std::string_view rodzaj) {
    Powtorzenia(wgNazwy.Dodaj(indeks, p.Nazwa), "Powtórzona nazwa ", rodzaj, p.Nazwa);
    if (!p.Opis.empty()) Powtorzenia(wgEtykiety.Dodaj(indeks, p.Opis), "Powtórzona etykieta ", rodzaj, p.Opis);
  }

  Nastawnia& n_;
  const char* koniecTekstu_;
  std::string_view linia_;
  TNazwyElementow nazwy_;
  size_t odcinkiWIndeksie_ = 0;
  size_t sygnalyWgKlucza_ = 0;  // signals in nazwy_.SygnalyWgKlucza
  // By signal, the SSP slot list that last took the signals of its key (see Przsz).
  std::vector<uint32_t> znakiSygnalow_;
  uint32_t znakListy_ = 0;
  std::vector<std::string_view> tokeny_;
};

}  // namespace wczytywanie
