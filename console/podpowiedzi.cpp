/*
 * Explains menu captions in the status line and works out how a menu item is painted. AppHint
 * turns a caption into a table key, adding a suffix taken from the current selection where needed,
 * and puts the text found into the status fields of Nastawnia. WygladPozycji is independent of
 * that path: it reads only the item's state and the menu colours it is given.
 */
#include "console/podpowiedzi.h"

#include <algorithm>
#include <cmath>

#include "model/nastawnia.h"

// Keys are captions without "*"; the endings /S, /T, /Z and /B are added by AppHint. The array
// size must follow the rows: one row too many does not compile, and one too few leaves an empty
// entry that OpisPolecenia would still compare.
const std::array<TOpisPolecenia, 64> OpisyPolecen{{
    {"Pociag", "Nastawienie przebiegu pociągowego"},
    {"Manewr", "Nastawienie przebiegu manewrowego"},
    {"Anuluj", "Przerwanie nastawiania przebiegu"},
    {"Stoj", "Ustawienie sygnału \"Stój\""},
    {"Stop/S", "Zastopowanie sygnalizatora (ustawienie sygnału zezwalającego niemożliwe)"},
    {"oStop/S", "Odwołanie zastopowania sygnalizatora"},
    {"SZ", "Ustawienie sygnału zastępczego"},
    {"NSZ", "Ustawienie sygnału zastępczego ze wskaźnikiem W24"},
    {"ZCZ", "Zwalnianie czasowe przebiegu do/od sygnalizatora"},
    {"oZCZ", "Odwołanie zwalniania czasowego przebiegu"},
    {"ZDP", "Zwolnienie doraźne przebiegu do/od sygnalizatora (natychmiastowe)"},
    {"Zmk/T", "Zamknięcie ruchowe toru (przebieg przez tor niemożliwy)"},
    {"oZmk/T", "Odwołanie zamknięcia ruchowego toru"},
    {"Numer...", "Wprowadzenie numeru pociągu na torze"},
    {"Plus", "Przestawienie do położenia zasadniczego"},
    {"Minus", "Przestawienie do położenia zmienionego"},
    {"Stop/Z", "Zastopowanie zwrotnicy (przestawienie niemożliwe)"},
    {"oStop/Z", "Odwołanie zastopowania zwrotnicy"},
    {"Zmk/Z", "Zamknięcie ruchowe rozjazdu (przebieg przez rozjazd niemożliwy)"},
    {"oZmk/Z", "Odwołanie zamknięcia ruchowego rozjazdu"},
    {"PlusBZ", "Przestawienie do położenia zasadniczego przy wykazywaniu zajętości"},
    {"MinusBZ", "Przestawienie do położenia zmienionego przy wykazywaniu zajętości"},
    {"KSR", "Kasowanie sygnalizacji rozprucia"},
    {"ZDS", "Zwolnienie doraźne utwierdzenia w sekcji przebiegu"},
    {"Wbl", "Żądanie ustawienia kierunku blokady na wyjazd"},
    {"Zwbl", "Zwolnienie kierunku blokady"},
    {"Poz", "Pozwolenie na ustawienie kierunku blokady"},
    {"oWbl", "Odwołanie żądania ustawienia kierunku blokady"},
    {"Pzk", "Pozwolenie na włączenie kierunku blokady"},
    {"ZKB", "Żądanie zmiany kierunku blokady na wyjazd"},
    {"oZKB", "Odwołanie żądania zmiany kierunku blokady"},
    {"AZK", "Awaryjna zmiana kierunku blokady na przyjazd"},
    {"PozA", "Pozwolenie na awaryjne ustawienie kierunku blokady"},
    {"Awbl", "Awaryjne żądanie ustawienia kierunku blokady na wyjazd"},
    {"Azwbl", "Awaryjne zwolnienie kierunku blokady"},
    {"Ko", "Potwierdzenie przyjazdu pociągu z sygnałami końca"},
    {"dPo", "Doraźne stwierdzenie wyjazdu pociągu"},
    {"dKo", "Przygotowanie blokady na wjazd na Sz lub rozkaz pisemny"},
    {"Stop/B", "Zastopowanie blokady (wyjazd niemożliwy)"},
    {"oStop/B", "Odwołanie zastopowania blokady"},
    {"Zamk", "Zamknięcie przejazdu kolejowo-drogowego"},
    {"Otw", "Otwarcie przejazdu kolejowo-drogowego"},
    {"ZDPr", "Zwolnienie doraźne utwierdzenia przejazdu kolejowo-drogowego"},
    {"WylCT1", "Wyłączenie czujników w torze 1"},
    {"WlCT1", "Włączenie czujników w torze 1"},
    {"WylCT2", "Wyłączenie czujników w torze 2"},
    {"WlCT2", "Włączenie czujników w torze 2"},
    {"WylCT3", "Wyłączenie czujników w torze 3"},
    {"WlCT3", "Włączenie czujników w torze 3"},
    {"WylCT4", "Wyłączenie czujników w torze 4"},
    {"WlCT4", "Włączenie czujników w torze 4"},
    {"AwSSP1P", "Awaryjne włączenie SSP tor 1, kier. zasadniczy"},
    {"AwSSP1N", "Awaryjne włączenie SSP tor 1, kier. przeciwny do zasadniczego"},
    {"AwSSP2P", "Awaryjne włączenie SSP tor 2, kier. zasadniczy"},
    {"AwSSP2N", "Awaryjne włączenie SSP tor 2, kier. przeciwny do zasadniczego"},
    {"AwSSP3P", "Awaryjne włączenie SSP tor 3, kier. zasadniczy"},
    {"AwSSP3N", "Awaryjne włączenie SSP tor 3, kier. przeciwny do zasadniczego"},
    {"AwSSP4P", "Awaryjne włączenie SSP tor 4, kier. zasadniczy"},
    {"AwSSP4N", "Awaryjne włączenie SSP tor 4, kier. przeciwny do zasadniczego"},
    {"Zeruj", "Wyzerowanie przejazdu (doraźne otwarcie)"},
    {"Sm", "Włączenie samoczynności (ponowne wyświetlanie sygnału zezwalającego)"},
    {"oSm", "Wyłączenie samoczynności"},
    {"TD2Pol >", "Połącz szlak w TD2"},
    {"TD2Rozl", "Rozłącz szlak w TD2"},
}};

// Matches exactly, including case; a caption that has no row gives nullptr, which AppHint takes as
// nothing to explain.
const char* OpisPolecenia(std::string_view klucz) {
  for (const TOpisPolecenia& o : OpisyPolecen)
    if (klucz == o.Klucz) return o.Opis;
  return nullptr;
}

void AppHint(Nastawnia& n, const std::string& tekst) {
  std::string klucz = tekst;
  // The same caption names different commands on different kinds: the selection tells which.
  if (klucz == "Stop" || klucz == "oStop") {
    // With a switch selected, "Stop" becomes "Stop/Z". With none of the three selected the key
    // stays bare, has no row and so finds no description.
    klucz += !n.WybranaZwrotnica.empty() ? "/Z" : !n.WybranyBLin.empty() ? "/B" : !n.WybranySygnal.empty() ? "/S" : "";
  } else if (klucz == "Zmk" || klucz == "oZmk") {
    klucz += !n.WybranaZwrotnica.empty() ? "/Z" : !n.WybranyOdcinek.empty() ? "/T" : "";
  }
  if (const char* opis = OpisPolecenia(klucz)) {
    // Returning here leaves the countdown as it is and avoids a repaint when the same caption is
    // reported again.
    if (n.TekstStatusu == opis) return;
    n.TekstStatusu = opis;
    n.CzasStatusu = 20000;
    n.StatusPodpowiedz = 1;
    n.ZadanieRysowania = 1;
  } else if (n.StatusPodpowiedz && n.CzasStatusu > 0) {
    // Lets the countdown end the hint instead of erasing it here. The condition spares messages
    // that are not hints and does not revive one already expired.
    n.CzasStatusu = 1;
  }
}

// Blends each of the three bytes on its own, so no channel carries into the next: t 0 gives c1, t
// 1 gives c2, and 0x80 with 0xF0 at 0.5 gives 128 + 56 = 184. The clamp holds the byte in range
// for a t outside 0 to 1.
uint32_t LiczKolorPosredni(uint32_t c1, uint32_t c2, float t) {
  uint32_t w = 0;
  for (int przes = 0; przes <= 16; przes += 8) {
    const int32_t a = int32_t((c1 >> przes) & 0xFF), b = int32_t((c2 >> przes) & 0xFF);
    const int32_t k = std::clamp(a + int32_t(std::nearbyint(float(b - a) * t)), 0, 255);
    w |= uint32_t(k) << przes;
  }
  return w;
}

TWygladPozycji WygladPozycji(const TStanPozycji& s, const TKoloryMenu& k) {
  // Red sits in the lowest byte and blue in the highest, so 0x0000FF is red.
  constexpr uint32_t Czerwony = 0x0000FF, Bialy = 0xFFFFFF;
  TWygladPozycji w;
  w.Tekst = s.Caption;
  // The star is a mark, not text: "KSR*" is painted as "KSR" with red in its colours. The empty
  // test must come first, as back() on an empty string is undefined.
  const bool specjalna = !w.Tekst.empty() && w.Tekst.back() == '*';
  if (specjalna) w.Tekst.pop_back();
  w.Pogrubiona = s.Akcja;
  if (!s.Wlaczona) {
    // A disabled item with an action still answers the highlight, half way between grey and the
    // form colour.
    w.Tlo = s.Akcja && s.Zaznaczona ? LiczKolorPosredni(0x808080, k.clForm, 0.5f) : k.clForm;
    w.KolorTekstu = specjalna ? LiczKolorPosredni(k.clGrayText, Czerwony, 0.3f) : k.clGrayText;
  } else if ((s.Akcja || s.Gorna) && s.Zaznaczona) {
    w.Tlo = specjalna ? Czerwony : k.clMenuHighlight;
    w.KolorTekstu = specjalna ? Bialy : k.clHighlightText;
  } else {
    w.Tlo = k.clForm;
    w.KolorTekstu = specjalna ? Czerwony : k.clMenuText;
  }
  w.Separator = s.Separator;
  // Overrides the text colour chosen above, so it has to come after those branches.
  if (w.Separator) w.KolorTekstu = k.clGrayText;
  w.TekstX = s.Gorna ? 5 : 18;
  return w;
}
