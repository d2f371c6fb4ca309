/*
 * Turns the text of a layout file into the arrays of the station model. The text is cut into
 * lines, each line is classified once to reserve room, and the reader of its kind then fills a
 * fresh element in place. Duplicate names and bad coordinates raise alarms and keep the element,
 * while a missing token or a bad integer throws and ends the load. Lines are read in file order,
 * so a line that looks up names finds the elements of earlier lines. The digest is taken from the
 * same lines, on a second thread for a large text, and linking follows a complete read.
 */
#include "model/wczytywanie.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "common/atrybuty_tekstu.h"
#include "common/czas_dnia.h"
#include "common/sha256.h"
#include "common/ten_sam_punkt.h"
#include "common/tokenizer_pulpitu.h"
#include "common/vu_liczby.h"
#include "console/rejestrator.h"
#include "interlocking/obj_przej.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/sbl_zdarzenia.h"
#include "model/indeks_nazw.h"
#include "model/laczenie.h"
#include "model/nastawnia.h"
#include "model/wczytywanie_klasa.h"
#include "panel/odcinki_dane.h"
#include "panel/sygnaly_dane.h"

namespace wczytywanie {
namespace {

// Removes a trailing end marker "/1" or "/2" of a line-block end's name; returns the marker's digit
// (1 or 2), or 0 when there is none.
int32_t ZdejmijZnacznikKonca(std::string& nazwa) {
  // "A/2" becomes "A" and gives 2, while "A/3" stays whole and gives 0. A bare "/1" is accepted
  // too and leaves an empty name.
  if (nazwa.size() < 2 || nazwa[nazwa.size() - 2] != '/') return 0;
  const char c = nazwa.back();
  if (c != '1' && c != '2') return 0;
  nazwa.resize(nazwa.size() - 2);
  return c - '0';
}

// |v| without the overflow of the most negative value.
int32_t Modul(int32_t v) {
  if (v == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
  return v < 0 ? -v : v;
}

// The product of two 32-bit values fits in 64 bits, so it is clamped before it is narrowed:
// 2000000000 * 2 gives 2147483647 instead of wrapping.
int32_t NasyconyIloczyn(int32_t a, int32_t b) {
  const int64_t w = int64_t{a} * int64_t{b};
  return static_cast<int32_t>(std::clamp<int64_t>(w, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A fresh element appended to its array and filled in place by its line; when the line turns out to
// be faulty (an exception leaves before Zatwierdz) it is taken off again.
template <typename T>
class TNowyElement {
 public:
  // The reference stays valid only while the array does not grow, and the destructor removes
  // whatever is last. Nothing else may therefore be appended to the same array while this object
  // lives.
  explicit TNowyElement(std::vector<T>& tablica) : tablica_(tablica), element_(tablica.emplace_back()) {}
  ~TNowyElement() {
    if (!zatwierdzony_) tablica_.pop_back();
  }
  TNowyElement(const TNowyElement&) = delete;
  TNowyElement& operator=(const TNowyElement&) = delete;

  T& operator*() const { return element_; }
  int32_t Indeks() const { return static_cast<int32_t>(tablica_.size() - 1); }
  void Zatwierdz() { zatwierdzony_ = true; }

 private:
  std::vector<T>& tablica_;
  T& element_;
  bool zatwierdzony_ = false;
};

}  // namespace

void TWczytywanie::Linia(std::string_view linia, TRodzajLiniiPulpitu rodzaj) {
  // Noted before the kind is checked, so that the stage text can also name a skipped line when it
  // is the last one read.
  linia_ = linia;
  using R = TRodzajLiniiPulpitu;
  if (rodzaj == R::Nieznana || rodzaj == R::Ct) return;
  PodzielLiniePulpitu(linia, tokeny_);
  // A bare keyword is skipped without an alarm. From here on t[1] exists, which lets Czas read it
  // without a Wymagaj of its own.
  if (tokeny_.size() < 2) return;
  const TTokeny t(tokeny_, koniecTekstu_);
  switch (rodzaj) {
    case R::Odc: Odc(t); break;
    case R::Zw: Zw(t); break;
    case R::Sygn: Sygn(t); break;
    case R::Prz: Prz(t); break;
    case R::Przsz: Przsz(t); break;
    case R::Blin: Blin(t); break;
    case R::Pbl: Pbl(t); break;
    case R::Obj: Obj(t); break;
    case R::Wariant: Przebieg(t, n_.WariantyPrzebiegow, false); break;
    case R::PrzebBZ: PrzebiegBZ(t, 0); break;
    case R::PrzebBZm: PrzebiegBZ(t, 1); break;
    case R::Zakaz: Przebieg(t, n_.ZakazyPrzebiegow, true); break;
    case R::Zamien: Zamien(t); break;
    case R::Obraz: Obraz(t); break;
    case R::Czas: Czas(t); break;
    case R::Ekrany: Ekrany(t); break;
    case R::DefOB: DefOB(t); break;
    case R::DefDo: DefDo(t); break;
    case R::DefZwTO: DefZwTO(t, "ZWTO"); break;
    case R::DefZwTOm: DefZwTO(t, "ZWTOm"); break;
    case R::DefSDH: DefSDH(t); break;
    case R::Ct:  // sensors are the editor's own
    case R::Nieznana: break;
  }
}

// Room for every element at once: a large station would otherwise move its big records several times
// while the arrays grow.
std::vector<TRodzajLiniiPulpitu> TWczytywanie::Zarezerwuj(const std::vector<std::string_view>& linie) {
  std::vector<TRodzajLiniiPulpitu> rodzaje;
  rodzaje.reserve(linie.size());
  // Indexed by line kind, with its size taken from DefSDH: no kind may have a higher value than
  // that one, or the counting below would write past the end.
  std::array<size_t, static_cast<size_t>(TRodzajLiniiPulpitu::DefSDH) + 1> liczby{};
  for (std::string_view linia : linie) {
    rodzaje.push_back(RodzajLiniiPulpitu(linia));
    ++liczby[static_cast<size_t>(rodzaje.back())];
  }
  auto ile = [&](TRodzajLiniiPulpitu r) { return liczby[static_cast<size_t>(r)]; };
  using R = TRodzajLiniiPulpitu;
  n_.Odcinki.reserve(ile(R::Odc));
  n_.ZwrotniceWk.reserve(ile(R::Zw));
  n_.Sygnaly.reserve(ile(R::Sygn));
  n_.Przejazdy.reserve(ile(R::Prz));
  n_.PrzejazdySz.reserve(ile(R::Przsz));
  // The owning list is not emptied at the start of a load, so the room asked for includes what it
  // already holds; the same goes for ObiektySBL and Obiekty below.
  n_.ObiektyPrzej.reserve(n_.ObiektyPrzej.size() + ile(R::Prz) + ile(R::Przsz));
  n_.BLinie.reserve(ile(R::Blin));
  n_.ObiektySBL.reserve(n_.ObiektySBL.size() + ile(R::Blin));
  n_.PBLe.reserve(ile(R::Pbl));
  n_.Obiekty.reserve(n_.Obiekty.size() + ile(R::Obj));
  nazwy_.Odcinki.Zarezerwuj(ile(R::Odc));
  nazwy_.Zwrotnice.Zarezerwuj(ile(R::Zw));
  nazwy_.Sygnaly.Zarezerwuj(ile(R::Sygn));
  // This index is filled by KluczeSygnalow, which the SSP lines call, so a layout without such
  // lines needs no room in it.
  if (ile(R::Przsz) > 0) {
    nazwy_.SygnalyWgKlucza.Zarezerwuj(ile(R::Sygn));
  }
  nazwy_.Przejazdy.Zarezerwuj(ile(R::Prz));
  nazwy_.EtykietyPrzejazdow.Zarezerwuj(ile(R::Prz));
  nazwy_.PrzejazdySz.Zarezerwuj(ile(R::Przsz));
  nazwy_.EtykietyPrzejazdowSz.Zarezerwuj(ile(R::Przsz));
  return rodzaje;
}

void TWczytywanie::Odc(TTokeny t) {
  t.Wymagaj(16);
  TNowyElement nowy(n_.Odcinki);
  TOdcinek& o = *nowy;
  // "A,B,C" gives NazwaIT "A" and the two other names "B" and "C"; "none,B" keeps "none" as a real
  // name.
  if (t[1].find(',') != std::string_view::npos) {
    // Only the whole token "none" means no name; as the first of several it is a circuit name.
    bool pierwsza = true;
    DlaKazdejPozycji(t[1], [&](std::string_view nazwa) {
      if (pierwsza) {
        o.NazwaIT = nazwa;
        pierwsza = false;
      } else {
        o.InneNazwyIT.emplace_back(nazwa);
      }
    });
  } else {
    Wpisz(o.NazwaIT, t.TekstBezNone(1));
  }
  // Runs parallel to InneNazwyIT, one state per further name, each starting at 1.
  if (!o.InneNazwyIT.empty()) o.StanyInnychNazw.assign(o.InneNazwyIT.size(), 1);
  Wpisz(o.NazwaToru, t.TekstBezNone(2));
  o.S1X = t.Calk(3);
  o.S1Y = t.Calk(4);
  o.P1X = t.Calk(5);
  o.P1Y = t.Calk(6);
  o.P2X = t.Calk(7);
  o.P2Y = t.Calk(8);
  o.S2X = t.Calk(9);
  o.S2Y = t.Calk(10);
  o.PokazNumerPociagu = t.Flaga(11);
  o.NumerDoWpisania = o.PokazNumerPociagu;
  o.SkrzyzowanieDwupoziomowe = t.Flaga(12);
  t.Calk(13);  // a time in minutes the interlocking does not use; still a strict integer
  o.Vmax12 = t.CalkDomyslna(14, 160);
  o.Vmax21 = t.CalkDomyslna(15, 160);
  // Tokens 16 and 17 count only as a pair: a line of 17 tokens leaves both fields at their start
  // values.
  if (t.Liczba() >= 18) {
    o.Pogladowy = t.Flaga(16);
    o.IdPogladu = t.Calk(17);
  }
  if (t.Liczba() >= 19) {
    o.Skos12 = t.Znak(18, '2');
    o.Skos13 = t.Znak(18, '3');
  }
  // A line of fewer than 20 tokens takes the value of Pogladowy, so that field has to be settled
  // first.
  o.NumerNaOsi = t.Liczba() >= 20 ? t.Flaga(19) : o.Pogladowy;

  // Committed before the check: a section with wrong coordinates stays in the model and raises an
  // alarm. The alarm is for a P point lying on an S point, and sections without a name are not
  // checked.
  nowy.Zatwierdz();
  if (!o.NazwaIT.empty() &&
      (TenSamPunkt(o.P1X, o.P1Y, o.S1X, o.S1Y) || TenSamPunkt(o.P2X, o.P2Y, o.S2X, o.S2Y) ||
       TenSamPunkt(o.P1X, o.P1Y, o.S2X, o.S2Y) || TenSamPunkt(o.P2X, o.P2Y, o.S1X, o.S1Y))) {
    Alarm("Nieprawidłowe współrzędne odc.: " + o.NazwaIT + " (" + std::to_string(o.P1X) + "," +
          std::to_string(o.P1Y) + ")");
  }
}

void TWczytywanie::Zw(TTokeny t) {
  t.Wymagaj(15);
  // The hash is handed to Dodaj further down, so it must be taken from the same token that becomes
  // z.Nazwa.
  const uint32_t hasz = nazwy_.Zwrotnice.Przygotuj(t[2]);
  TNowyElement nowy(n_.ZwrotniceWk);
  TZwWk& z = *nowy;
  Wpisz(z.NazwaIT, t.TekstBezNone(1));
  Wpisz(z.Nazwa, t.Tekst(2));
  Wpisz(z.Sprzezona, t.TekstBezNone(3));
  // Token 4 is passed over: it counts towards the 15 required but is neither stored nor checked.
  z.WspolnyX = t.Calk(5);
  z.WspolnyY = t.Calk(6);
  z.PozycjaX = t.Calk(7);
  z.PozycjaY = t.Calk(8);
  z.PlusX = t.Calk(9);
  z.PlusY = t.Calk(10);
  z.MinusX = t.Calk(11);
  z.MinusY = t.Calk(12);
  // The sign of a speed carries a flag of its own: -40 for plus gives Vplus 40 and sets
  // PlusTylkoPoc. A minus speed of 0 marks the element as Wykolejnica.
  const int32_t plus = t.Calk(13), minus = t.Calk(14);
  z.Vplus = Modul(plus);
  z.Vminus = Modul(minus);
  z.PlusTylkoPoc = plus < 0;
  z.MinusTylkoPoc = minus < 0;
  z.Wykolejnica = z.Vminus == 0;
  if (t.Liczba() >= 16) z.OpisPoDrugiejStronie = t.Flaga(15);
  // The slant and both offsets come together, so a line of 17 or 18 tokens ignores them. One
  // offset serves all four points.
  if (t.Liczba() >= 19) {
    z.Skos12 = t.Znak(16, '2');
    z.Skos13 = t.Znak(16, '3');
    const TPunkt przesuniecie{t.Calk(17), t.Calk(18)};
    z.PrzesunieciePozycji = z.PrzesuniecieWspolnego = z.PrzesunieciePlus = z.PrzesuniecieMinus = przesuniecie;
  }

  nowy.Zatwierdz();
  // Dodaj gives the number of earlier elements of that name, so the third switch named alike
  // raises two alarms. The index is stored for good, hence the commit before it.
  Powtorzenia(nazwy_.Zwrotnice.Dodaj(nowy.Indeks(), z.Nazwa, hasz), "Powtórzona nazwa zw./wk.: ", {}, z.Nazwa);
  if (TenSamPunkt(z.PozycjaX, z.PozycjaY, z.WspolnyX, z.WspolnyY) ||
      TenSamPunkt(z.PozycjaX, z.PozycjaY, z.PlusX, z.PlusY) ||
      TenSamPunkt(z.PozycjaX, z.PozycjaY, z.MinusX, z.MinusY)) {
    Alarm("Nieprawidłowe współrzędne zw./wk.: " + z.Nazwa);
  }
}

void TWczytywanie::Sygn(TTokeny t) {
  t.Wymagaj(24);
  // A "1" in token 23 makes the line a repeater. Repeaters go to their own array and into no name
  // index, so they raise no duplicate alarm and SSP slots do not find them.
  if (t.Znak(23, '1')) {
    TNowyElement nowy(n_.Powtarzacze);
    TPowt& p = *nowy;
    CzytajKomorki(t, p);
    if (t.Liczba() >= 27) p.Pogladowy = t.Flaga(26);
    nowy.Zatwierdz();
    if (KomorkiNieprawidlowe(p)) Alarm("Nieprawidłowe współrzędne powt.: " + p.Nazwa);
    return;
  }
  const uint32_t hasz = nazwy_.Sygnaly.Przygotuj(t[1]);
  TNowyElement nowy(n_.Sygnaly);
  TSygn& s = *nowy;
  CzytajKomorki(t, s);
  s.StartPoc = t.Flaga(8);
  s.StartMan = t.Flaga(9);
  s.Zastepczy = t.Flaga(10);
  s.KoniecPoc = t.Flaga(11);
  s.KoniecMan = t.Flaga(12);
  s.RodzajSygnalizatora = t.Calk(13);
  Wpisz(s.NazwaTarczy, t.TekstBezNone(14));
  s.RodzajTarczy = t.Flaga(15);
  s.Typ = t.Calk(16);
  s.BezZatrzymania = t.Flaga(17);
  // The value -2 is a code and no speed: it sets KolejnoscNastawiania and leaves PredkoscSDH at 0.
  // With 60 the flag is 0 and the speed 60.
  const int32_t sdh = t.Calk(18);
  s.KolejnoscNastawiania = sdh == -2;
  s.PredkoscSDH = sdh == -2 ? 0 : sdh;
  s.ToSp = t.Flaga(19);
  s.Czterostawny = t.Flaga(20);
  s.SzlakTorLewy = t.Flaga(21);
  s.W24 = t.Flaga(22);
  if (t.Liczba() >= 25) s.KoniecPocBezPowiazania = t.Flaga(24);
  // "none" is how the editor writes no further repeaters; it names none.
  if (t.Liczba() >= 26 && !None(t[25])) s.NazwySp = Lista(t[25]);
  // Typ 2 with StartPoc set gives both flags, Typ 3 with it gives WjazdSBL alone, and Typ 1 gives
  // neither.
  s.SamoczynnySBL = s.Typ == 2;
  s.WjazdSBL = s.Typ > 1 && s.StartPoc;

  nowy.Zatwierdz();
  const int32_t indeks = nowy.Indeks();
  Powtorzenia(nazwy_.Sygnaly.Dodaj(indeks, s.Nazwa, hasz), "Powtórzona nazwa sygn.: ", {}, s.Nazwa);
  if (KomorkiNieprawidlowe(s)) Alarm("Nieprawidłowe współrzędne sygn.: " + s.Nazwa);
}

void TWczytywanie::Prz(TTokeny t) {
  t.Wymagaj(7);
  TNowyElement nowy(n_.Przejazdy);
  TPrzejazd& p = *nowy;
  CzytajKonce(t, p);
  // The three flags count only together: with 8 or 9 tokens those present are ignored and all
  // three become 1.
  const bool flagi = t.Liczba() >= 10;
  p.Sterowany = flagi ? t.Flaga(7) : 1;
  p.Uzalezniony = flagi ? t.Flaga(8) : 1;
  p.ZamykaniePrzebiegowe = flagi ? t.Flaga(9) : 1;

  nowy.Zatwierdz();
  const int32_t indeks = nowy.Indeks();
  PowtorzeniaPrzejazdu(nazwy_.Przejazdy, nazwy_.EtykietyPrzejazdow, p, indeks, "przej.: ");
  // The object refers to its crossing by index, here the sixth argument, while an SSP passes its
  // index as the fifth. It is made after the commit, so a faulty line leaves no object pointing at
  // a removed crossing.
  n_.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>(p.Nazwa, true, true, true, -1, indeks, p.Sterowany != 0));
}

void TWczytywanie::Przsz(TTokeny t) {
  t.Wymagaj(8);
  TNowyElement nowy(n_.PrzejazdySz);
  TPrzejazdSz& p = *nowy;
  CzytajKonce(t, p);
  // A number out of range is pulled in, 0 to 1 and 9 to 4, but a token that is no integer still
  // aborts the load.
  p.LiczbaTorow = std::clamp(t.Calk(7), 1, 4);
  // Tokens 8 to 15 fill TOP, 16 is a flag, 17 to 24 are the signal slots and 25 lists the track
  // numbers. A shorter line leaves the remaining slots as they started.
  for (size_t i = 0; i < 8 && 8 + i < t.Liczba(); ++i) Wpisz(p.TOP[i], t.TekstBezNoneDokladnie(8 + i));
  if (t.Liczba() >= 17) p.WszystkieTOP = t.Flaga(16);
  // No signal is added while the line is read: one update of the key index serves all its slots.
  const TIndeksNazw* klucze = t.Liczba() > 17 ? &KluczeSygnalow() : nullptr;
  // Signals read since the last SSP line get mark 0, which no list carries, because the list
  // number is raised before its first use.
  if (klucze) znakiSygnalow_.resize(n_.Sygnaly.size(), 0);
  for (size_t i = 0; i < 8 && 17 + i < t.Liczba(); ++i) {
    // A slot reads "from-to;delay": "A,B-C;30" puts the signals of A and B in Od, those of C in Do
    // and 30 in Opoznienie. The first ';' and the first '-' divide, so "A-B-C" takes "B-C" as its
    // second part.
    const std::string_view slot = t[17 + i];
    std::string_view sygnaly = slot;
    if (const size_t srednik = slot.find(';'); srednik != std::string_view::npos) {
      sygnaly = slot.substr(0, srednik);
      const std::string_view opoznienie = slot.substr(srednik + 1);
      if (!opoznienie.empty()) {
        int32_t v = 0;
        // Unlike the strict integers of the line, a delay that cannot be read becomes 0 and the
        // load goes on.
        p.WSSP[i].Opoznienie = VUStrToInt32(opoznienie, v) ? v : 0;
      }
    }
    std::string_view od = sygnaly, do_;
    if (const size_t kreska = sygnaly.find('-'); kreska != std::string_view::npos) {
      od = sygnaly.substr(0, kreska);
      do_ = sygnaly.substr(kreska + 1);
    }
    // Each key's signals are taken once however often the list names it: a list repeating one name
    // would otherwise multiply the work and the memory by the number of signals of that name.
    auto rozwiaz = [&](std::string_view lista, std::vector<int32_t>& cel) {
      ++znakListy_;
      DlaKazdejPozycji(lista, [&](std::string_view nazwa) {
        // The first signal of a key stands for the whole key. For "A,A" with three signals of that
        // key the second item finds the mark and returns, so the list gets 3 entries and not 6.
        const int32_t pierwszy = klucze->Pierwszy(nazwa);
        if (pierwszy < 0 || znakiSygnalow_[size_t(pierwszy)] == znakListy_) return;
        znakiSygnalow_[size_t(pierwszy)] = znakListy_;
        klucze->DlaKazdego(nazwa, [&](int32_t s) { cel.push_back(s); });
      });
      // Puts the signals in model order, whatever order the slot named them in.
      std::sort(cel.begin(), cel.end());
    };
    // Each call takes a new list number, so a signal may stand in both Od and Do. Without a '-'
    // the second list is empty and so is Do.
    rozwiaz(od, p.WSSP[i].Od);
    rozwiaz(do_, p.WSSP[i].Do);
  }
  if (t.Liczba() >= 26) p.NumeryTorow = Lista(t[25]);

  nowy.Zatwierdz();
  const int32_t indeks = nowy.Indeks();
  PowtorzeniaPrzejazdu(nazwy_.PrzejazdySz, nazwy_.EtykietyPrzejazdowSz, p, indeks, "przej. sz.: ");
  n_.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>(p.Nazwa, true, true, true, indeks, -1, true));
}

void TWczytywanie::Blin(TTokeny t) {
  t.Wymagaj(9);
  TNowyElement nowy(n_.BLinie);
  TBLin& b = *nowy;
  Wpisz(b.Nazwa, t.Tekst(1));
  // "L/2" gives the name "L", end 2 and LiniaTD2 set; plain "L" gives end 1 without it. The number
  // of the end alone therefore does not tell "L/1" from "L".
  const int32_t znacznik = ZdejmijZnacznikKonca(b.Nazwa);
  b.NumerKonca = znacznik == 2 ? 2 : 1;
  b.LiniaTD2 = znacznik != 0;
  Wpisz(b.NazwaDrugiego, t.Tekst(2));
  // The digit is not needed here; the marker is cut so that both names are stored in the same
  // form.
  ZdejmijZnacznikKonca(b.NazwaDrugiego);
  Wpisz(b.SygnalPierwszy, t.Tekst(3));
  Wpisz(b.SygnalOstatni, t.Tekst(4));
  b.PozycjaX = t.Calk(5);
  b.PozycjaY = t.Calk(6);
  b.Orientacja = t.Calk(7);
  b.StanPoczatkowy = t.Calk(8);
  if (t.Liczba() >= 10) b.OpisPoDrugiejStronie = t.Flaga(9);
  b.KierunekSBL = b.StanPoczatkowy;
  b.Niepolaczony = b.LiniaTD2;

  auto obiekt = std::make_unique<TObjSBL>();
  // The line and its object point at each other, by index one way and by plain pointer the other.
  // The object sits behind a unique_ptr, so its address holds while ObiektySBL grows.
  obiekt->IndeksBLin = nowy.Indeks();
  if (t.Liczba() >= 11) {
    const std::string_view rodzaj = t[10];
    if (JedenZnak(rodzaj, '0')) obiekt->Rodzaj = 0;
    if (JedenZnak(rodzaj, '1')) obiekt->Rodzaj = 1;
    // Token '3' is stored as kind 2 with WariantAPO added. Any other token than these four leaves
    // the object's start values.
    if (JedenZnak(rodzaj, '2') || JedenZnak(rodzaj, '3')) obiekt->Rodzaj = 2;
    if (JedenZnak(rodzaj, '3')) obiekt->WariantAPO = true;
  }
  // An initial state of 1 sets Wyjazd, 2 sets Przyjazd, and another value sets neither.
  obiekt->Wyjazd = b.KierunekSBL == 1;
  obiekt->Przyjazd = b.KierunekSBL == 2;
  // The callbacks outlive this reader, so they capture the station itself and not the reader. The
  // station must stay at the same address as long as they can be called.
  Nastawnia& n = n_;
  obiekt->OnKomunikat = [&n](TObjSBL& s, const std::string& tekst) { SBLOnKomunikat(n, s, tekst); };
  obiekt->OnPozwolenie = [&n](TObjSBL& s, const std::string& tekst) { return SBLOnPozwolenie(n, s, tekst); };
  obiekt->OnPrzycisk = [&n](TObjSBL& s, const std::string& kod) { SBLOnPrzycisk(n, s, kod); };
  obiekt->OnAlarm = [&n](TObjSBL& s, const std::string& tekst) { SBLOnAlarm(n, s, tekst); };
  b.ObiektSBL = obiekt.get();
  // Every strict token has been read by now, so a faulty line leaves neither the object nor the
  // line behind.
  n_.ObiektySBL.push_back(std::move(obiekt));
  nowy.Zatwierdz();
}

void TWczytywanie::Pbl(TTokeny t) {
  t.Wymagaj(12);
  TNowyElement nowy(n_.PBLe);
  TPBL& p = *nowy;
  Wpisz(p.Nazwa, t.Tekst(1));
  const int32_t znacznik = ZdejmijZnacznikKonca(p.Nazwa);
  p.NumerKonca = znacznik == 2 ? 2 : 1;
  Wpisz(p.NazwaDrugiego, t.TekstBezNoneDokladnie(2));
  p.PozycjaX = t.Calk(3);
  p.PozycjaY = t.Calk(4);
  p.Orientacja = t.Calk(5);
  p.OpisPoDrugiejStronie = t.Flaga(6);
  Wpisz(p.SygnalKonca, t.Tekst(7));
  Wpisz(p.SygnalWjazdowy, t.Tekst(8));
  Wpisz(p.NazwaIT1, t.Tekst(9));
  Wpisz(p.NazwaIT2, t.Tekst(10));
  p.OdcinkiSzlaku = Lista(t[11]);
  // With a marker the block is external even if the line names a second object; that raises an
  // alarm and the element stays. Without one it is external exactly when no second object is
  // named.
  if (znacznik != 0) {
    p.Zewnetrzna = 1;
    if (!p.NazwaDrugiego.empty()) {
      Alarm("Blokada Eap zewnętrzna " + p.Nazwa + " nie może mieć drugiego obiektu strzałki");
    }
  } else {
    p.Zewnetrzna = p.NazwaDrugiego.empty();
  }
  p.Niepolaczony = p.Zewnetrzna;
  nowy.Zatwierdz();
}

void TWczytywanie::Obj(TTokeny t) {
  t.Wymagaj(4);
  TNowyElement nowy(n_.Obiekty);
  TObiekt& o = *nowy;
  o.Typ = static_cast<uint8_t>(t.Calk(1));
  o.PozycjaX = t.Calk(2);
  o.PozycjaY = t.Calk(3);
  if (t.Liczba() >= 5) {
    // A status key is kept with its underscores, while in ordinary text they are turned into
    // spaces below.
    if (t[4].starts_with("statusszl_")) {
      Wpisz(o.KluczStatusu, t.Tekst(4));
    } else {
      Wpisz(o.Tekst, t.Tekst(4));
    }
  }
  std::replace(o.Tekst.begin(), o.Tekst.end(), '_', ' ');
  o.LaczeObrazu = o.Tekst.starts_with("obraz:") || o.Tekst.starts_with("obraz>:") || o.Tekst.starts_with("<obraz:");
  UstawAtrybutyTekstu(o.Tekst, o.Kolor, o.Wyrownanie, o.Rozmiar);
  nowy.Zatwierdz();
}

void TWczytywanie::Czas(TTokeny t) {
  double czas = 0.0;
  // A time that cannot be read becomes 0.0 and does not stop the load.
  n_.CzasSymulacji = CzytajCzasDnia(t[1], czas) ? czas : 0.0;
}

void TWczytywanie::Ekrany(TTokeny t) {
  t.Wymagaj(5);
  // A screen count or size below 1 would leave the panel nothing to show and divide by zero later.
  n_.LiczbaObrazow = {std::max(t.Calk(1), 1), std::max(t.Calk(2), 1)};
  n_.BiezacyObraz = {t.Calk(3), t.Calk(4)};
  if (t.Liczba() >= 7) {
    n_.RozmiarBazowy = {std::max(t.Calk(5), 1), std::max(t.Calk(6), 1)};
    n_.RozmiarWidoku = n_.RozmiarBazowy;
  }
  // Tokens 7 to 10 take effect only when the line has all four of them.
  if (t.Liczba() >= 11) {
    n_.RozmiarKratki = std::clamp(t.Calk(7), 10, 32);
    n_.SymbSygnKPIe104 = t.Flaga(8);
    n_.SymbSygnKMIe104 = t.Flaga(9);
    n_.SymbSygnX2 = t.Flaga(10);
  }
  // The old value is kept to see below whether this line changed the option.
  const uint8_t rozrWielZn = n_.RozrWielZn;
  if (t.Liczba() >= 12) n_.RozrWielZn = t.Flaga(11);
  // Screen number times view size: screen 2 with a view 120 wide starts at 240. It comes after the
  // size is read, and the product saturates because the screen numbers have no bounds here.
  n_.PoczatekObrazu = {NasyconyIloczyn(n_.BiezacyObraz.X, n_.RozmiarWidoku.X),
                       NasyconyIloczyn(n_.BiezacyObraz.Y, n_.RozmiarWidoku.Y)};
  if (n_.RozrWielZn != rozrWielZn) {
    // Keys taken before the option changed are keys of another rule.
    nazwy_.SygnalyWgKlucza.Wyczysc();
    // With the count at 0 the next KluczeSygnalow sets the rule again and refills the index from
    // the first signal.
    sygnalyWgKlucza_ = 0;
  }
}

const TIndeksNazw& TWczytywanie::KluczeSygnalow() {
  // The index compares by the name key of the option in force when it is filled (see Ekrany).
  if (sygnalyWgKlucza_ == 0) nazwy_.SygnalyWgKlucza.UstawBezWielkosciAscii(n_.RozrWielZn == 0);
  // Adds just the signals read since the last call: with 40 indexed and 55 in the model, numbers
  // 40 to 54 go in.
  nazwy_.SygnalyWgKlucza.DodajKolejne(static_cast<int32_t>(sygnalyWgKlucza_), static_cast<int32_t>(n_.Sygnaly.size()));
  sygnalyWgKlucza_ = n_.Sygnaly.size();
  return nazwy_.SygnalyWgKlucza;
}

const TNazwyElementow& TWczytywanie::NazwyDlaZaleznosci() {
  // Sections are not indexed as they are read, so those added since the last call are caught up
  // here. Switches and signals enter their indexes with their own lines.
  nazwy_.Odcinki.DodajKolejne(static_cast<int32_t>(odcinkiWIndeksie_), static_cast<int32_t>(n_.Odcinki.size()));
  odcinkiWIndeksie_ = n_.Odcinki.size();
  return nazwy_;
}

}  // namespace wczytywanie

namespace {

using wczytywanie::NajwiecejAlarmowWczytywania;

constexpr std::string_view kBOM = "\xEF\xBB\xBF";

void OproznijTablice(Nastawnia& n) {
  n.Odcinki.clear();
  n.ZwrotniceWk.clear();
  n.Sygnaly.clear();
  n.Powtarzacze.clear();
  n.Przejazdy.clear();
  n.BLinie.clear();
  n.PBLe.clear();
  n.WariantyPrzebiegow.clear();
  n.PrzebiegiBZ.clear();
  n.ZakazyPrzebiegow.clear();
  n.ZamianyRozkazow.clear();
  n.RozjazdyRkpd.clear();
  n.Obrazy.clear();
  n.PowiekszeniaObrazow.clear();
  // The list of pictures is empty now, so no index into it is valid.
  n.WybranyObraz = -1;
}

// The digest of the text as the editor writes it: every line followed by CR LF. Where the file already
// ends its lines so, whole runs of it go in at once.
std::string SkrotLinii(std::string_view tekst, const std::vector<std::string_view>& linie) {
  // Lines lying one after another with CR LF between them are gathered into one run. For "a\r\nb"
  // the run holds 3 bytes; "b" lacks its ending, so the run goes in first, then "b" and an added
  // CR LF.
  TSHA256 skrot;
  const char* ciag = nullptr;
  size_t dlugoscCiagu = 0;
  for (std::string_view linia : linie) {
    // The offset is computed from addresses, so each view must point into this very text.
    const size_t koniec = static_cast<size_t>(linia.data() - tekst.data()) + linia.size();
    if (tekst.substr(koniec, 2) == "\r\n") {
      // True for the first line and after a line whose ending had to be added: the old run is
      // handed over and a new one starts here.
      if (ciag + dlugoscCiagu != linia.data()) {
        skrot.Dodaj(std::string_view(ciag, dlugoscCiagu));
        ciag = linia.data();
        dlugoscCiagu = 0;
      }
      dlugoscCiagu += linia.size() + 2;
    } else {
      skrot.Dodaj(std::string_view(ciag, dlugoscCiagu));
      ciag = nullptr;
      dlugoscCiagu = 0;
      skrot.Dodaj(linia);
      skrot.Dodaj("\r\n");
    }
  }
  skrot.Dodaj(std::string_view(ciag, dlugoscCiagu));
  return skrot.Wynik();
}

}  // namespace

void PodsumujAlarmyWczytywania(Nastawnia& n) {
  if (n.PominieteAlarmyWczytywania == 0) return;
  // Written straight to the log, past the bound on alarms, so that it appears even when that bound
  // is used up. The reset below lets a later summary count only what came after.
  Loguj(n, 'A', "Pominięto dalsze alarmy wczytywania: " + std::to_string(n.PominieteAlarmyWczytywania));
  n.PominieteAlarmyWczytywania = 0;
}

void AlarmWczytywania(Nastawnia& n, const std::string& tekst, size_t ile) {
  // With 998 alarms recorded and 5 more to raise, 2 are written and 3 only counted. The inner min
  // keeps the unsigned subtraction from wrapping.
  const size_t zapisac = std::min(ile, NajwiecejAlarmowWczytywania - std::min(n.AlarmyWczytywania, NajwiecejAlarmowWczytywania));
  n.PominieteAlarmyWczytywania += ile - zapisac;
  for (size_t i = 0; i < zapisac; ++i) Loguj(n, 'A', tekst);
  n.AlarmyWczytywania += zapisac;
}

void WczytajLiniePulpitu(Nastawnia& n, std::string_view tekst) {
  OproznijTablice(n);
  n.AlarmyWczytywania = n.PominieteAlarmyWczytywania = 0;
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(tekst, linie);
  // The digest of a large file is taken beside the reading of its lines: it reads only the text and
  // the line views, which stay untouched until it is joined.
  std::future<std::string> skrot;
  if (tekst.size() >= (256u << 10)) {
    try {
      // The task refers to local variables. Its future is declared after the lines and so
      // destroyed before them, and the destructor waits for the task, so an early exit leaves it
      // no dangling views.
      skrot = std::async(std::launch::async, [&tekst, &linie] { return SkrotLinii(tekst, linie); });
    } catch (const std::system_error&) {
      // No thread to be had: the digest is taken here instead, the load goes on.
    }
  }
  // No task exists either because the text is under 256 KiB or because no thread could be started.
  if (!skrot.valid()) n.SkrotPulpitu = SkrotLinii(tekst, linie);
  // A byte-order mark some text editors put in front is no part of the first keyword (the digest
  // keeps it).
  std::vector<std::string_view> bezBOM;
  const std::vector<std::string_view>* czytane = &linie;
  if (!linie.empty() && linie.front().starts_with(kBOM)) {
    // The mark is cut from a copy, because the digest task may be reading the original views at
    // this moment and has to see the mark.
    bezBOM = linie;
    bezBOM.front().remove_prefix(kBOM.size());
    czytane = &bezBOM;
  }
  wczytywanie::TWczytywanie w(n, tekst);
  try {
    const std::vector<TRodzajLiniiPulpitu> rodzaje = w.Zarezerwuj(*czytane);
    for (size_t i = 0; i < czytane->size(); ++i) w.Linia((*czytane)[i], rodzaje[i]);
  } catch (...) {
    // Set while the reader still knows the failing line, since the caller takes the stage for its
    // message. The alarm summary and the digest are completed as well before the error goes on.
    w.UstawEtap();
    PodsumujAlarmyWczytywania(n);
    if (skrot.valid()) n.SkrotPulpitu = skrot.get();
    throw;
  }
  // A text without lines leaves the stage as it was.
  if (!linie.empty()) w.UstawEtap();  // the last line read
  PodsumujAlarmyWczytywania(n);
  if (skrot.valid()) n.SkrotPulpitu = skrot.get();
}

void WczytajPulpitZTekstu(Nastawnia& n, std::string_view tekst) {
  WczytajLiniePulpitu(n, tekst);
  // Changed before the linking, so that a failure there is not blamed on the last line read.
  n.EtapWczytywania = "inicjalizacja po wczytaniu";
  PolaczPoWczytaniu(n);
  // What the painter works out once from the linked layout, so that no paint has to.
  PrzygotujRysowanieOdcinkow(n);
  PrzygotujRysowanieSygnalow(n);
}

void WczytajPulpit(Nastawnia& n, const std::string& sciezka) {
  // Emptied before the file is opened, so that a file that cannot be read does not leave the
  // previous layout in the arrays.
  OproznijTablice(n);
  // Binary mode keeps the CR bytes the digest looks for and makes the end position the size in
  // bytes.
  std::ifstream plik(sciezka, std::ios::binary);
  if (!plik) throw EBladWczytywania("Nie można otworzyć pliku " + sciezka);
  plik.seekg(0, std::ios::end);
  const std::streamoff rozmiar = plik.tellg();
  if (rozmiar < 0) throw EBladWczytywania("Nie można odczytać pliku " + sciezka);
  // Checked before the buffer is allocated; a file of exactly the limit is still accepted.
  if (static_cast<uint64_t>(rozmiar) > MaksymalnyRozmiarPulpitu) {
    throw EBladWczytywania("Plik " + sciezka + " jest za duży na plik pulpitu");
  }
  std::string tekst(static_cast<size_t>(rozmiar), '\0');
  plik.seekg(0, std::ios::beg);
  if (!plik.read(tekst.data(), rozmiar)) throw EBladWczytywania("Nie można odczytać pliku " + sciezka);
  WczytajPulpitZTekstu(n, tekst);
}
