/*
 * Turns the bytes of a layout file into the editor's model. The text is split into lines and each
 * line into tokens; token 0, the keyword, picks a reader, which for an element builds one record
 * and appends it to its array. Tokens towards the end of many lines are optional, so a shorter
 * line still loads. A broken line throws and ends the reading. Lines and tokens are views into the
 * caller's text, which has to stay alive until the reading ends.
 */
#include "editor/wczytywanie_edytora.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "common/atrybuty_tekstu.h"
#include "common/czas_dnia.h"
#include "common/tokenizer_pulpitu.h"
#include "common/vu_liczby.h"

namespace edytor {

namespace {

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

// Folds only A to Z, so the result does not depend on the locale: "None" and "NONE" match, a text
// of any other length does not.
bool JestNoneDowolnie(std::string_view t) {
  if (t.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    char c = t[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != "none"[i]) return false;
  }
  return true;
}

// A token quoted in an error message: a hostile file's megabyte-long token would otherwise fill the
// message box. At most 200 bytes, cut before a UTF-8 continuation byte, then "...".
std::string Cytat(std::string_view token) {
  constexpr size_t Najdluzszy = 200;
  if (token.size() <= Najdluzszy) return std::string(token);
  // Index 200 exists here, as the token is longer than 200 bytes. A two-byte character at bytes
  // 199 and 200 moves the cut back to 199, so no half of it reaches the message.
  size_t dlugosc = Najdluzszy;
  while (dlugosc > 0 && (static_cast<unsigned char>(token[dlugosc]) & 0xC0) == 0x80) --dlugosc;
  return std::string(token.substr(0, dlugosc)) + "...";
}

// One line's tokens with the reading rules of their encodings; a broken rule throws with the line's
// number, so that the message says where the file is wrong.
class TLinia {
 public:
  TLinia(const std::vector<std::string_view>& tokeny, size_t numer) : t_(tokeny), numer_(numer) {}

  size_t Ile() const { return t_.size(); }
  // The count includes the keyword: a "ct" line of 7 tokens fails Wymagaj(8) and is reported as
  // lacking field [7]. The accessors below index without a check, so a reader calls this or
  // compares Ile() before it touches a token.
  void Wymagaj(size_t ile) const {
    if (t_.size() < ile) {
      throw EBladPulpitu("Linia " + std::to_string(numer_) + " (" + std::string(t_[0]) + "): brak pola [" +
                         std::to_string(t_.size()) + "], wymagane jest " + std::to_string(ile) + " pól");
    }
  }
  int32_t Liczba(size_t i) const {
    int32_t v = 0;
    if (!VUStrToInt32(t_[i], v)) {
      throw EBladPulpitu("Linia " + std::to_string(numer_) + " (" + std::string(t_[0]) + "): \"" +
                         Cytat(t_[i]) + "\" w polu [" + std::to_string(i) +
                         "] nie jest liczbą całkowitą");
    }
    return v;
  }
  // Exactly "1" is true; "0", "2", "01" and "true" are all false, and unlike Liczba this never
  // throws.
  bool Flaga(size_t i) const { return t_[i] == "1"; }
  std::string Tekst(size_t i) const { return std::string(t_[i]); }
  // "none" in any mix of letter case is an empty text.
  std::string TekstNone(size_t i) const { return JestNoneDowolnie(t_[i]) ? std::string() : Tekst(i); }
  // Only the lower-case "none" is an empty text.
  std::string TekstNoneDokladnie(size_t i) const { return t_[i] == "none" ? std::string() : Tekst(i); }
  std::string_view operator[](size_t i) const { return t_[i]; }

 private:
  // A reference, not a copy: the object is usable only until the vector is refilled with the next
  // line's tokens.
  const std::vector<std::string_view>& t_;
  size_t numer_;
};

// Any token but "2" and "3" clears both flags, so the two are never true together.
void UstawSkos(std::string_view token, bool& skos12, bool& skos13) {
  skos12 = token == "2";
  skos13 = token == "3";
}

void CzytajOdc(TEdytor& e, const TLinia& l) {
  l.Wymagaj(14);
  // The record stays local until the push_back, so a throw halfway through the line adds nothing
  // to the model. The other element readers work the same way.
  TOdcinek o;
  o.NazwaIT = l.TekstNone(1);
  o.NazwaToru = l.TekstNone(2);
  o.S1X = l.Liczba(3), o.S1Y = l.Liczba(4);
  o.P1X = l.Liczba(5), o.P1Y = l.Liczba(6);
  o.P2X = l.Liczba(7), o.P2Y = l.Liczba(8);
  o.S2X = l.Liczba(9), o.S2Y = l.Liczba(10);
  o.PokazNumerPociagu = l.Flaga(11);
  o.SkrzyzowanieDwupoziomowe = l.Flaga(12);
  o.CzasOdcinka = l.Liczba(13);
  // Optional tokens are taken in whole groups: a line of 15 tokens has Vmax12 but no Vmax21, so
  // both keep their defaults.
  if (l.Ile() >= 16) o.Vmax12 = l.Liczba(14), o.Vmax21 = l.Liczba(15);
  if (l.Ile() >= 18) o.Pogladowy = l.Flaga(16), o.IdPogladu = l.Liczba(17);
  if (l.Ile() >= 19) UstawSkos(l[18], o.Skos12, o.Skos13);
  // Without token 19 the flag follows Pogladowy, which therefore has to be read first.
  o.NumerNaOsi = l.Ile() >= 20 ? l.Flaga(19) : o.Pogladowy;
  e.Odcinki.push_back(std::move(o));
}

void CzytajZw(TEdytor& e, const TLinia& l) {
  l.Wymagaj(15);
  TZwWk z;
  z.NazwaIT = l.TekstNone(1);
  z.Nazwa = l.Tekst(2);
  z.Sprzezona = l.TekstNone(3);
  z.Pole4 = l.TekstNone(4);
  z.WspolnyX = l.Liczba(5), z.WspolnyY = l.Liczba(6);
  z.PozycjaX = l.Liczba(7), z.PozycjaY = l.Liczba(8);
  z.PlusX = l.Liczba(9), z.PlusY = l.Liczba(10);
  z.MinusX = l.Liczba(11), z.MinusY = l.Liczba(12);
  z.Vplus = l.Liczba(13), z.Vminus = l.Liczba(14);
  if (l.Ile() >= 16) z.OpisPoDrugiejStronie = l.Flaga(15);
  // Tokens 16 to 18 count only together; a line of 17 or 18 tokens keeps the default slant and
  // shift.
  if (l.Ile() >= 19) {
    UstawSkos(l[16], z.Skos12, z.Skos13);
    z.PrzesunieciePozycji = {l.Liczba(17), l.Liczba(18)};
  }
  e.ZwrotniceWk.push_back(std::move(z));
}

void CzytajCt(TEdytor& e, const TLinia& l) {
  l.Wymagaj(8);
  TCzujnik c;
  c.Nazwa = l.Tekst(1);
  c.S1X = l.Liczba(2), c.S1Y = l.Liczba(3);
  c.PozycjaX = l.Liczba(4), c.PozycjaY = l.Liczba(5);
  c.S2X = l.Liczba(6), c.S2Y = l.Liczba(7);
  e.Czujniki.push_back(std::move(c));
}

// The name and the three cells (before, position, after) of a signal or a repeater.
template <typename TS>
void CzytajKomorki(const TLinia& l, TS& s) {
  // Reads up to token 7 with no length check of its own; CzytajSygn has already required 24.
  s.Nazwa = l.Tekst(1);
  s.PrzedX = l.Liczba(2), s.PrzedY = l.Liczba(3);
  s.PozycjaX = l.Liczba(4), s.PozycjaY = l.Liczba(5);
  s.ZaX = l.Liczba(6), s.ZaY = l.Liczba(7);
}

void CzytajSygn(TEdytor& e, const TLinia& l) {
  l.Wymagaj(24);
  // Token 23 decides between a repeater and a signal. For a repeater tokens 8 to 22 are not
  // parsed, so a malformed number among them raises no error.
  if (l[23] == "1") {
    TPowt p;
    CzytajKomorki(l, p);
    if (l.Ile() >= 27) p.Pogladowy = l.Flaga(26);
    e.Powtarzacze.push_back(std::move(p));
    return;
  }
  TSygn s;
  CzytajKomorki(l, s);
  s.StartPoc = l.Flaga(8), s.StartMan = l.Flaga(9), s.Zastepczy = l.Flaga(10);
  s.KoniecPoc = l.Flaga(11), s.KoniecMan = l.Flaga(12);
  s.RodzajSygnalizatora = l.Liczba(13);
  s.NazwaTarczy = l.TekstNone(14);
  s.RodzajTarczy = l.Flaga(15);
  s.Typ = l.Liczba(16);
  s.BezZatrzymania = l.Flaga(17);
  s.PredkoscSDH = l.Liczba(18);
  s.ToSp = l.Flaga(19), s.Czterostawny = l.Flaga(20), s.SzlakTorLewy = l.Flaga(21), s.W24 = l.Flaga(22);
  if (l.Ile() >= 25) s.KoniecPocBezPowiazania = l.Flaga(24);
  if (l.Ile() >= 26) s.NazwySp = l.TekstNoneDokladnie(25);
  e.Sygnaly.push_back(std::move(s));
}

// The name, label and road ends of a station crossing or an SSP.
template <typename TP>
void CzytajKonce(const TLinia& l, TP& p) {
  p.Nazwa = l.Tekst(1);
  p.Opis = l.TekstNone(2);
  p.Koniec1X = l.Liczba(3), p.Koniec1Y = l.Liczba(4);
  p.Koniec2X = l.Liczba(5), p.Koniec2Y = l.Liczba(6);
}

void CzytajPrz(TEdytor& e, const TLinia& l) {
  l.Wymagaj(7);
  TPrzejazd p;
  CzytajKonce(l, p);
  // The three flags are read together or not at all: a line of 7 to 9 tokens sets all of them to
  // true, whatever tokens 7 and 8 say.
  if (l.Ile() >= 10) {
    p.Sterowany = l.Flaga(7), p.Uzalezniony = l.Flaga(8), p.ZamykaniePrzebiegowe = l.Flaga(9);
  } else {
    p.Sterowany = p.Uzalezniony = p.ZamykaniePrzebiegowe = true;
  }
  e.Przejazdy.push_back(std::move(p));
}

void CzytajPrzsz(TEdytor& e, const TLinia& l) {
  l.Wymagaj(8);
  TPrzejazdSz p;
  CzytajKonce(l, p);
  // Out-of-range counts are pulled in, not refused: 0 becomes 1 and 7 becomes 4. The texts below
  // are read for all eight places whatever this count is.
  p.LiczbaTorow = std::clamp(l.Liczba(7), 1, 4);
  for (size_t n = 1; n <= 8; ++n) {
    if (l.Ile() >= 8 + n) p.TOP[n - 1] = l.TekstNoneDokladnie(7 + n);
  }
  if (l.Ile() >= 17) p.WszystkieTOP = l.Flaga(16);
  // The flag at token 16 shifts this block: n = 1 reads token 17 and needs 18 tokens, n = 8 reads
  // token 24 and needs 25.
  for (size_t n = 1; n <= 8; ++n) {
    if (l.Ile() >= 17 + n) p.WSSP[n - 1] = l.TekstNoneDokladnie(16 + n);
  }
  if (l.Ile() >= 26) p.NumeryTorow = l.TekstNoneDokladnie(25);
  e.PrzejazdySz.push_back(std::move(p));
}

void CzytajBlin(TEdytor& e, const TLinia& l) {
  l.Wymagaj(9);
  TBLin b;
  b.Nazwa = l.Tekst(1);
  b.NazwaDrugiego = l.Tekst(2);
  b.SygnalPierwszy = l.Tekst(3);
  b.SygnalOstatni = l.Tekst(4);
  b.PozycjaX = l.Liczba(5), b.PozycjaY = l.Liczba(6);
  b.Orientacja = l.Liczba(7);
  b.StanPoczatkowy = l.Liczba(8);
  if (l.Ile() >= 10) b.OpisPoDrugiejStronie = l.Flaga(9);
  if (l.Ile() >= 11) b.TypSBL = l.Liczba(10);
  e.BLinie.push_back(std::move(b));
}

void CzytajPbl(TEdytor& e, const TLinia& l) {
  l.Wymagaj(12);
  TBLin b;
  // "blin" and "pbl" records share BLinie; the writer chooses the keyword and the set of fields by
  // this flag.
  b.PBL = true;
  b.Nazwa = l.Tekst(1);
  b.NazwaDrugiego = l.TekstNoneDokladnie(2);
  b.PozycjaX = l.Liczba(3), b.PozycjaY = l.Liczba(4);
  b.Orientacja = l.Liczba(5);
  b.OpisPoDrugiejStronie = l.Flaga(6);
  b.SygnalKonca = l.Tekst(7);
  b.SygnalWjazdowy = l.TekstNoneDokladnie(8);
  b.NazwaIT1 = l.TekstNoneDokladnie(9);
  b.NazwaIT2 = l.TekstNoneDokladnie(10);
  b.OdcinkiSzlaku = l.TekstNoneDokladnie(11);
  e.BLinie.push_back(std::move(b));
}

void CzytajObj(TEdytor& e, const TLinia& l) {
  l.Wymagaj(4);
  TObiekt o;
  // Only the low eight bits stay: 256 becomes type 0 and 257 becomes type 1.
  o.Typ = static_cast<uint8_t>(l.Liczba(1));  // a byte, as nastawnia stores it
  o.PozycjaX = l.Liczba(2), o.PozycjaY = l.Liczba(3);
  if (l.Ile() >= 5) {
    o.Tekst = l.Tekst(4);
    // The file holds blanks as underscores to keep the text one token, and the writer turns them
    // back. A real underscore cannot be told apart, so it becomes a blank too.
    for (char& c : o.Tekst) {
      if (c == '_') c = ' ';
    }
  }
  UstawTekstWyswietlany(o);
  e.Obiekty.push_back(std::move(o));
}

void CzytajCzas(TEdytor& e, const TLinia& l) {
  double czas = 0;
  // An unreadable time gives 0 instead of an error. Token 1 needs no Wymagaj, since the reading
  // loop skips lines of fewer than two tokens.
  if (!CzytajCzasDnia(l[1], czas)) czas = 0;
  e.CzasPoczatkowy = czas;
}

void CzytajEkrany(TEdytor& e, const TLinia& l) {
  l.Wymagaj(5);
  e.LiczbaObrazow = {l.Liczba(1), l.Liczba(2)};
  e.DomyslnyObraz = {l.Liczba(3), l.Liczba(4)};
  // The size needs both tokens: with 6 tokens, number 5 is not even parsed and 80 by 34 is used.
  e.RozmiarBazowy = l.Ile() >= 7 ? TPunkt{l.Liczba(5), l.Liczba(6)} : TPunkt{80, 34};
  TUstawienia& u = e.Ustawienia;
  if (l.Ile() > 10) {
    u.Skala = l.Tekst(7);
    u.SymbSygnKPIe104 = l.Flaga(8);
    u.SymbSygnKMIe104 = l.Flaga(9);
    u.SymbSygnX2 = l.Flaga(10);
  }
  // A line without token 11 switches this off, whereas the four settings above are left as they
  // stand.
  u.RozrWielZn = l.Ile() >= 12 && l.Flaga(11);
  e.BiezacyObraz = e.DomyslnyObraz;
  // The origin is derived from the current view and the base size, so both have to be set before
  // this.
  e.PoczatekObrazu = {PoczatekOsi(e.BiezacyObraz.x, e.RozmiarBazowy.x),
                      PoczatekOsi(e.BiezacyObraz.y, e.RozmiarBazowy.y)};
}

}  // namespace

// Starts from Tekst and resets every attribute, so a repeated call keeps nothing of the previous
// one. Tekst itself is not altered, and it is what a save writes.
void UstawTekstWyswietlany(TObiekt& o) {
  o.TekstWyswietlany = o.Tekst;
  o.Kolor = -1;
  o.Rozmiar = -1;
  o.Wyrownanie = 0;
  if (o.Typ == 0) UstawAtrybutyTekstu(o.TekstWyswietlany, o.Kolor, o.Wyrownanie, o.Rozmiar);
}

void WczytajTekstPulpitu(TEdytor& e, std::string_view tekst) {
  WyczyscPulpit(e);
  // A byte-order mark some text editors put in front is no part of the first keyword: without this the
  // first element line would become an extra entry, written back where nastawnia no longer skips it.
  if (tekst.starts_with(kBOM)) tekst.remove_prefix(kBOM.size());
  std::vector<std::string_view> linie, tokeny;
  PodzielNaLiniePulpitu(tekst, linie);
  // Whatever is read before a faulty line stays: the extra entries and the APO flags included.
  struct TKoniec {
    TEdytor& e;
    // A destructor, so that it runs both at the normal end and when a faulty line's exception
    // leaves the function.
    ~TKoniec() {
      e.InneWpisyZapisane = e.Ustawienia.InneWpisy;
      OznaczSygnAPO(e);
    }
  } koniec{e};
  for (size_t i = 0; i < linie.size(); ++i) {
    PodzielLiniePulpitu(linie[i], tokeny);
    if (tokeny.size() < 2) continue;
    const TLinia l(tokeny, i + 1);
    switch (RozpoznajSlowoKluczowe(tokeny[0])) {
      case TRodzajLiniiPulpitu::Ct: CzytajCt(e, l); break;
      case TRodzajLiniiPulpitu::Odc: CzytajOdc(e, l); break;
      case TRodzajLiniiPulpitu::Zw: CzytajZw(e, l); break;
      case TRodzajLiniiPulpitu::Sygn: CzytajSygn(e, l); break;
      case TRodzajLiniiPulpitu::Prz: CzytajPrz(e, l); break;
      case TRodzajLiniiPulpitu::Przsz: CzytajPrzsz(e, l); break;
      case TRodzajLiniiPulpitu::Blin: CzytajBlin(e, l); break;
      case TRodzajLiniiPulpitu::Pbl: CzytajPbl(e, l); break;
      case TRodzajLiniiPulpitu::Obj: CzytajObj(e, l); break;
      case TRodzajLiniiPulpitu::Czas: CzytajCzas(e, l); break;
      case TRodzajLiniiPulpitu::Ekrany: CzytajEkrany(e, l); break;
      // The whole untokenised line is copied, because the view would dangle once the caller's text
      // is gone.
      default: e.Ustawienia.InneWpisy.emplace_back(linie[i]); break;
    }
  }
}

void WczytajPlikPulpitu(TEdytor& e, const std::string& nazwaPliku) {
  WyczyscPulpit(e);
  // Only a plain file is a layout: opening a named pipe would wait for a writer for ever, and a folder
  // has no text to read.
  std::error_code blad;
  // This overload reports through `blad` instead of throwing. A missing path passes the test below
  // and fails at the opening.
  const std::filesystem::file_status stan = std::filesystem::status(nazwaPliku, blad);
  if (std::filesystem::exists(stan) && !std::filesystem::is_regular_file(stan)) {
    throw EBladPulpitu("Nie można otworzyć pliku " + nazwaPliku + ": to nie jest zwykły plik");
  }
  std::ifstream plik(nazwaPliku, std::ios::binary);
  if (!plik) throw EBladPulpitu("Nie można otworzyć pliku " + nazwaPliku);
  plik.seekg(0, std::ios::end);
  const std::streamoff rozmiar = plik.tellg();
  if (rozmiar < 0) throw EBladPulpitu("Nie można odczytać pliku " + nazwaPliku);
  // Tested before the buffer is allocated; a file of exactly the limit is still accepted.
  if (static_cast<uint64_t>(rozmiar) > MaksymalnyRozmiarPliku) {
    throw EBladPulpitu("Plik " + nazwaPliku + " jest za duży na plik pulpitu");
  }
  std::string tekst(static_cast<size_t>(rozmiar), '\0');
  plik.seekg(0, std::ios::beg);
  // A read that delivers fewer bytes than measured fails the stream, so a file shortened meanwhile
  // is an error, not a partial layout.
  if (!plik.read(tekst.data(), rozmiar)) throw EBladPulpitu("Nie można odczytać pliku " + nazwaPliku);
  WczytajTekstPulpitu(e, tekst);
}

}  // namespace edytor
