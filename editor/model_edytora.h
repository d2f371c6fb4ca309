// The editor's own model of one station layout: the element records as the layout file carries them,
// the selection flags and the few fields the renderer derives, and the main window's view and editing
// state. It is apart from nastawnia's station model (model/), hence its own namespace.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace edytor {

// A grid point in cells of the whole layout.
struct TPunkt {
  int32_t x = 0, y = 0;
  bool operator==(const TPunkt&) const = default;
};

// The grid point that stands for "no point".
inline constexpr TPunkt BrakPunktu{-10000, -10000};

struct TOdcinek {
  int32_t P1X = 0, P1Y = 0, P2X = 0, P2Y = 0;
  int32_t S1X = 0, S1Y = 0, S2X = 0, S2Y = 0;
  std::string NazwaIT, NazwaToru;
  bool PokazNumerPociagu = false, SkrzyzowanieDwupoziomowe = false;
  int32_t CzasOdcinka = 0;
  int32_t Vmax12 = 160, Vmax21 = 160;
  bool Zaznaczony = false, ZaznaczonyS1 = false, ZaznaczonyS2 = false;
  bool Pogladowy = false, NumerNaOsi = false;
  int32_t IdPogladu = 0;
  bool Skos12 = false, Skos13 = false;
};

struct TZwWk {
  std::string NazwaIT, Nazwa, Sprzezona, Pole4;
  int32_t PozycjaX = 0, PozycjaY = 0, WspolnyX = 0, WspolnyY = 0;
  int32_t PlusX = 0, PlusY = 0, MinusX = 0, MinusY = 0;
  int32_t Vplus = 160, Vminus = 40;  // signed as written: negative means train routes only
  bool Zaznaczony = false, OpisPoDrugiejStronie = false;
  bool Skos12 = false, Skos13 = false;
  TPunkt PrzesunieciePozycji;  // sixteenths of a cell
  // Drawing offsets in sixteenths of a cell, derived before each drawing; never in the file.
  TPunkt RysPozycja, RysWspolny, RysPlus, RysMinus;
};

struct TCzujnik {
  std::string Nazwa;
  int32_t PozycjaX = 0, PozycjaY = 0, S1X = 0, S1Y = 0, S2X = 0, S2Y = 0;
  bool Zaznaczony = false;
};

struct TSygn {
  std::string Nazwa, NazwaTarczy, NazwySp;
  int32_t PozycjaX = 0, PozycjaY = 0, PrzedX = 0, PrzedY = 0, ZaX = 0, ZaY = 0;
  bool StartPoc = false, StartMan = false, Zastepczy = false, KoniecPoc = false, KoniecMan = false;
  bool NaprzeciwKonca = false;  // derived by the renderer
  bool RodzajTarczy = false, ToSp = false, BezZatrzymania = false, Czterostawny = false;
  bool SzlakTorLewy = false, W24 = false, KoniecPocBezPowiazania = false;
  int32_t RodzajSygnalizatora = 2;
  int32_t Typ = 0;
  int32_t PredkoscSDH = 0;  // -2: the order of setting ("kolejność")
  bool Zaznaczony = false;
  bool SygnalAPO = false;  // derived by OznaczSygnAPO
};

struct TPowt {
  std::string Nazwa;
  int32_t PozycjaX = 0, PozycjaY = 0, PrzedX = 0, PrzedY = 0, ZaX = 0, ZaY = 0;
  bool Pogladowy = false, Zaznaczony = false;
};

struct TPrzejazd {
  std::string Nazwa, Opis;
  int32_t Koniec1X = 0, Koniec1Y = 0, Koniec2X = 0, Koniec2Y = 0;
  bool Zaznaczony = false;
  bool Sterowany = true, Uzalezniony = true, ZamykaniePrzebiegowe = false;
};

struct TPrzejazdSz {
  std::string Nazwa, Opis;
  int32_t Koniec1X = 0, Koniec1Y = 0, Koniec2X = 0, Koniec2Y = 0;
  std::array<std::string, 8> TOP, WSSP;
  bool WszystkieTOP = false;
  int32_t LiczbaTorow = 1;
  std::string NumeryTorow;
  bool Zaznaczony = false;
};

// A line-block symbol: automatic (SBL, "blin") or semi-automatic (PBL, "pbl") in one record.
struct TBLin {
  std::string Nazwa, NazwaDrugiego, SygnalPierwszy, SygnalOstatni;
  int32_t Orientacja = 0, StanPoczatkowy = 0;
  int32_t PozycjaX = 0, PozycjaY = 0;
  bool Zaznaczony = false, OpisPoDrugiejStronie = false;
  int32_t TypSBL = 0;
  bool PBL = false;
  std::string SygnalKonca, SygnalWjazdowy, NazwaIT1, NazwaIT2, OdcinkiSzlaku;
};

struct TObiekt {
  std::string Tekst;  // with its tags and with blanks (the file holds "_")
  uint8_t Typ = 0;    // 0 text, else a graphic code
  int32_t PozycjaX = 0, PozycjaY = 0;
  bool Zaznaczony = false;
  std::string TekstWyswietlany;
  int32_t Kolor = -1, Rozmiar = -1, Wyrownanie = 0;
};

// What the toolbox's settings page holds besides the model: written to the "ekrany" line and after the
// element lines. The extra entries are byte strings, one per line, exactly as read or typed.
struct TUstawienia {
  std::string Skala = "16";  // "ekrany" token [7], kept as read
  bool SymbSygnKPIe104 = true, SymbSygnKMIe104 = true, SymbSygnX2 = false, RozrWielZn = false;
  std::vector<std::string> InneWpisy;
};

// The whole editing model of the main window.
struct TEdytor {
  std::vector<TCzujnik> Czujniki;
  std::vector<TOdcinek> Odcinki;
  std::vector<TZwWk> ZwrotniceWk;
  std::vector<TSygn> Sygnaly;
  std::vector<TPowt> Powtarzacze;
  std::vector<TPrzejazd> Przejazdy;
  std::vector<TPrzejazdSz> PrzejazdySz;
  std::vector<TBLin> BLinie;
  std::vector<TObiekt> Obiekty;

  TUstawienia Ustawienia;

  bool AnulujZapis = false;
  std::string ZajetyOdcinek;
  bool PokazNumeryZw = true, PokazNumeryTorow = true, PokazNumeryTm = true, PokazNumeryCzujnikow = true;
  bool PokazSiatke = true, RysujSkosy = true, PokazNumeryPociagow = false;
  bool PrzesunWszystkie = false, PrzesunZRozlaczeniem = false;
  int32_t TrybEdycji = 0;
  TPunkt PoczatekObrazu{0, 0};
  TPunkt LiczbaObrazow{1, 1};
  TPunkt BiezacyObraz{0, 0};
  TPunkt DomyslnyObraz{0, 0};
  TPunkt RozmiarBazowy{80, 34};
  TPunkt PunktZaczepienia = BrakPunktu;
  TPunkt OstatniPunkt = BrakPunktu;
  double CzasPoczatkowy = 0;
  std::array<TPunkt, 4> PunktyKlikniec{BrakPunktu, BrakPunktu, BrakPunktu, BrakPunktu};
  std::string PlikStartowy;

  // The file name the save dialog holds: "Zapisz" writes to it without asking.
  std::string NazwaZapisu;
  // The extra entries as last read, saved or emptied, so that closing or replacing the model asks
  // when only they have changed.
  std::vector<std::string> InneWpisyZapisane;

  // The status bar's panels: the prompt of the mode, the grid point under the mouse, the selection.
  std::string Podpowiedz = "Zaznaczanie";
  std::string PunktMyszy = "0, 0";
  std::string Podsumowanie;
  // The rubber band of a selection being dragged, between these two grid points; none when not dragging.
  TPunkt RamkaOd = BrakPunktu, RamkaDo = BrakPunktu;
};

// True when any of the nine arrays holds an element.
bool MaElementy(const TEdytor& e);
// True when the model holds something that closing or replacing it would lose unasked: an element, or
// extra entries changed since they were last read or saved.
bool MaCosDoUtracenia(const TEdytor& e);

// Empties the nine arrays and sets the layout's settings and views to those of a new layout (the
// toolbox's case, cell-size and symbol options keep their state).
void WyczyscPulpit(TEdytor& e);

// The editor's name key: the case option of the settings page decides.
std::string KluczNazwyEdytora(const TEdytor& e, const std::string& nazwa);

// The shown text of an object: the text itself for a graphic; for a text the text cut at its tags, with
// the colour, size and alignment the tags give (defaults -1, -1 and 0 otherwise).
void UstawTekstWyswietlany(TObiekt& o);

// The grid origin of view `indeks` on an axis of views `rozmiar` cells long. The numbers come from a file
// and may be anything; their product wraps instead of overflowing.
inline int32_t PoczatekOsi(int32_t indeks, int32_t rozmiar) {
  return static_cast<int32_t>(static_cast<uint32_t>(indeks) * static_cast<uint32_t>(rozmiar));
}

// Derives every signal's SygnalAPO: a block signal (Typ 2 or more) named, byte for byte, as the first or
// last signal of a block symbol of type "CBL2010/APO".
void OznaczSygnAPO(TEdytor& e);

}  // namespace edytor
