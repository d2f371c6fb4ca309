// The mouse on the panel: hit tests, popups per element kind, double clicks, route selection by clicks,
// plates, screen links and the test mode's occupancy clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/menu_popup.h"
#include "console/mysz.h"
#include "console/wybor_przebiegu.h"
#include "interlocking/obj_sbl.h"
#include "link/pbl_td2.h"
#include "tests/console/obiekty_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

namespace {

using namespace obiekty_test;

// A point in the middle of grid cell (x, y) of the main window at 16 px a cell, screen 0.
TPunktMyszy Kom(int32_t x, int32_t y) {
  TPunktMyszy p;
  p.Komorka = p.KomorkaWidoku = {x, y};
  p.c = 16;
  // Half of the 16-pixel cell is added, so cell (5, 3) becomes the point (88, 56).
  p.X = x * 16 + 8;
  p.Y = y * 16 + 8;
  // 1024 by 656 pixels make a window of 64 by 41 cells; the 64 comes back as the origin of the
  // second screen in the screens test.
  p.W = 1024;
  p.H = 656;
  return p;
}

// Keeps the "-" separators and the "*" marks, so one comparison covers an entire popup with its
// grouping and order.
std::vector<std::string> Podpisy(const TMenuPopup& m) {
  std::vector<std::string> w;
  for (const TPozycjaMenu& p : m) w.push_back(p.Caption);
  return w;
}

// Drives the mouse handlers by grid cell on top of the command fixture. Left clicks are sent as
// presses, right clicks as releases, since the release is what opens a popup. An opened popup
// leaves its element selected in n, and while that lasts no second popup opens, so tests call
// Zamknij between two of them.
struct Mysz : Obiekty {
  void Nacisnij(int32_t x, int32_t y) { ObsluzNacisniecieMyszy(n, TPrzycisk::Lewy, Kom(x, y)); }
  // A double click as the original platform gave it: the second press, then the double click.
  void Dwuklik(int32_t x, int32_t y) {
    Nacisnij(x, y);
    ObsluzDwuklik(n, Kom(x, y));
  }
  TOtwarcieMenu Prawy(int32_t x, int32_t y) { return ObsluzZwolnienieMyszy(n, TPrzycisk::Prawy, Kom(x, y)); }
  // What the step does once a popup has closed.
  void Zamknij() {
    // The close handler runs while the selection still stands; only then are the fields emptied.
    // Pointers are listed so that the loop clears the fields of n and not copies.
    PopupMenu1Close(n);
    for (std::string* s : {&n.WybranyOdcinek, &n.WybranaZwrotnica, &n.WybranySygnal, &n.WybranyPrzejazd,
                           &n.WybranyPrzejazdSz, &n.WybranyBLin, &n.WybranyPBL})
      s->clear();
  }
  // Keeps the recorded commands only, so "I" lines written along with them do not disturb the
  // comparison.
  std::vector<std::string> PLinie() const {
    std::vector<std::string> w;
    for (const std::string& l : Wpisy())
      if (l.starts_with("P ")) w.push_back(l);
    return w;
  }
};

TEST_F(Mysz, SwitchIsHitWithinTenSixteenthsOfItsPointOnly) {
  const int32_t z = Zwrotnica("Z1", "z1");
  n.ZwrotniceWk[size_t(z)].PozycjaX = 5;
  n.ZwrotniceWk[size_t(z)].PozycjaY = 3;
  struct Przypadek {
    int32_t dx, dy;  // drawing offset, sixteenths of a cell
    TPunkt komorka;
    bool trafiona;
  };
  // The limit holds for each axis apart and 10 is already outside: (9, -9) hits. With offset 10
  // cell 5 is missed, but the point then lies 16 - 10 = 6 from cell 6, which is hit instead.
  for (const Przypadek& p : {Przypadek{0, 0, {5, 3}, true}, Przypadek{9, -9, {5, 3}, true},
                             Przypadek{10, 0, {5, 3}, false}, Przypadek{0, -10, {5, 3}, false},
                             Przypadek{10, 0, {6, 3}, true}, Przypadek{-7, 6, {5, 3}, true}}) {
    n.ZwrotniceWk[size_t(z)].PrzesunieciePozycji = {p.dx, p.dy};
    EXPECT_EQ(TrafionaZwrotnica(n, p.komorka) == z, p.trafiona) << p.dx << "," << p.dy;
  }
  // Back in the middle, so that only the empty circuit name can explain the miss.
  n.ZwrotniceWk[size_t(z)].PrzesunieciePozycji = {0, 0};
  n.ZwrotniceWk[size_t(z)].NazwaIT.clear();  // a switch without a circuit is not worked by the mouse
  EXPECT_EQ(TrafionaZwrotnica(n, {5, 3}), -1);
}

TEST_F(Mysz, TextObjectsAreHitOverTheirWidthByAlignment) {
  TObiekt o;
  o.PozycjaX = 10;
  o.PozycjaY = 2;
  struct Przypadek {
    int32_t wyrownanie, szerokosc, od, do_;
  };
  // Centred text reaches half its width, rounded up, to both sides: width 5 gives 10 ± 3, width 4
  // gives 10 ± 2 and width 0 just its own cell. With 1 the text starts at its position, 10 to 14;
  // with -1 it ends there, 6 to 10.
  for (const Przypadek& p : {Przypadek{0, 5, 7, 13}, Przypadek{0, 0, 10, 10}, Przypadek{0, 4, 8, 12},
                             Przypadek{1, 5, 10, 14}, Przypadek{-1, 5, 6, 10}}) {
    o.Wyrownanie = p.wyrownanie;
    o.SzerokoscTekstu = p.szerokosc;
    for (int32_t x = 0; x < 20; ++x)
      EXPECT_EQ(TrafionyObiekt(o, {x, 2}), x >= p.od && x <= p.do_) << p.wyrownanie << "/" << p.szerokosc << " x" << x;
    EXPECT_FALSE(TrafionyObiekt(o, {10, 3}));
  }
}

TEST_F(Mysz, TrackPopupOnlyByItsLabelWhileTrackNamesShow) {
  const int32_t o = Odcinek("It2", "2");
  n.Odcinki[size_t(o)].NumerX = 5 * 16 + 8;  // the label's centre in sixteenths
  n.Odcinki[size_t(o)].NumerY = 3 * 16 + 8;
  n.Odcinki[size_t(o)].NumerPociagu = "12345";
  TOtwarcieMenu m = Prawy(5, 3);
  ASSERT_TRUE(m.Otworz);
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"It2", "-", "Zmk", "oZmk", "-", "Numer..."}));
  // Opening the popup selects the section and copies its train number to NumerPoczatkowy.
  EXPECT_EQ(n.WybranyOdcinek, "It2");
  EXPECT_EQ(n.NumerPoczatkowy, "12345");
  EXPECT_EQ(m.Pozycje.back().Polecenie, "It2 Numer:");
  // Without this the held selection alone would keep the next popup shut, and the hidden names
  // would not be tested.
  Zamknij();
  n.PokazNumeryTorow = 0;
  EXPECT_FALSE(Prawy(5, 3).Otworz);
}

TEST_F(Mysz, SwitchAndSignalPopupsByTheirTablesAndAllGreyWithTheLinkDown) {
  // Puts a small station into n, with all that the tests click on in row 0: signal A in cell 0,
  // switch Z1 in 4, signal W1 in 7 and signal E1 in 11.
  stacja::TStacjaPrzebiegow s(n);
  TOtwarcieMenu m = Prawy(4, 0);
  ASSERT_TRUE(m.Otworz);
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"Z1", "-", "Plus", "Minus", "-", "Stop", "oStop", "Zmk", "oZmk", "-",
                                        "PlusBZ*", "MinusBZ*", "KSR*", "ZDS*"}));
  EXPECT_EQ(m.Pozycje[3].Polecenie, "Z1 Minus");
  EXPECT_TRUE(m.Pozycje[3].Enabled);
  EXPECT_FALSE(m.Pozycje[2].Enabled);  // it lies plus already
  // Indexes count the header and the separators, so 10 is "PlusBZ*". The hint drops the star that
  // the caption carries.
  EXPECT_EQ(m.Pozycje[10].Hint, "PlusBZ");
  // The popup's corner: the lower right corner of the cell.
  EXPECT_EQ(m.X % 16, 0);
  EXPECT_TRUE(Prawy(7, 0).Pozycje.empty()) << "no second popup while a selection is held";
  Zamknij();
  m = Prawy(7, 0);
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"W1", "-", "Anuluj", "-", "Stoj", "-", "Stop", "oStop", "-", "Sm", "oSm", "-",
                                        "SZ*", "NSZ*", "-", "ZCZ", "oZCZ", "ZDP*"}));
  EXPECT_FALSE(m.Pozycje[2].Enabled);  // nothing is being set
  Zamknij();
  // With the link down the popup still lists its items, but none of them can be chosen.
  n.BrakTransmisji = 1;
  m = Prawy(4, 0);
  for (const TPozycjaMenu& p : m.Pozycje) EXPECT_FALSE(p.Enabled) << p.Caption;
}

TEST_F(Mysz, SignalPopupDuringASelectionOffersTheEndKindsThePointsAllow) {
  stacja::TStacjaPrzebiegow s(n);
  n.Sygnaly[size_t(s.A)].StartMan = 0;  // A starts train routes only
  Nacisnij(0, 0);
  EXPECT_EQ(n.WyborPrzebieguPoc, "A");
  // While a route is being selected, a signal's popup offers the ways to end it there in place of
  // its usual commands.
  TOtwarcieMenu m = Prawy(11, 0);
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"E1", "-", "Pociag", "Manewr"}));
  EXPECT_TRUE(m.Pozycje[2].Enabled);
  EXPECT_FALSE(m.Pozycje[3].Enabled);  // A cannot start a shunting route
  UruchomPozycjeMenu(n, m.Pozycje[2]);
  // The command is put together from the selection so far, the end and the kind: "A", "E1",
  // "Pociąg". The caption has no Polish letters, the command does.
  EXPECT_EQ(PLinie(), (Linie{"P A E1 Pociąg"}));
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty());
  // The forced kind must not outlast its route, or it would decide the next one too.
  EXPECT_FALSE(n.WymuszonyPociag);
}

TEST_F(Mysz, SspPopupOffersEmergencyItemsBySlotAndTracksByCount) {
  TPrzejazdSz p;
  p.Opis = "km 12";
  p.Koniec1X = 3;
  p.Koniec2X = 3;
  p.Koniec2Y = 2;
  p.LiczbaTorow = 2;
  p.WSSP[3].Do.push_back(0);  // the fourth slot: track 2 against the main direction
  n.PrzejazdySz.push_back(p);
  // The click lands on the second end of the crossing, which opens the popup as well.
  const TOtwarcieMenu m = Prawy(3, 2);
  // Two tracks give two WlCT and WylCT pairs, and the one filled slot gives the single AwSSP item.
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"km 12", "-", "WlCT1*", "WylCT1*", "WlCT2*", "WylCT2*", "AwSSP2N*", "-",
                                        "Zeruj*"}));
  // The command is not the caption: it has the Polish "ł" and no star.
  EXPECT_EQ(m.Pozycje[2].Polecenie, "km 12 WłCT1");
  EXPECT_EQ(m.Pozycje[6].Polecenie, "km 12 AwSSP2N");
  EXPECT_TRUE(m.Pozycje[6].Enabled);
}

TEST_F(Mysz, LineBlockPopupByTheBlockKind) {
  struct Przypadek {
    int32_t rodzaj;
    Linie pozycje;
  };
  const Przypadek przypadki[] = {
      {0, {"L1", "-", "Wbl", "oWbl", "Pzk", "Zwbl", "-", "Stop", "-", "AZK*"}},
      {1, {"L1", "-", "Wbl", "oWbl", "Pzk", "Zwbl", "ZKB", "oZKB", "Poz", "-", "Stop", "oStop", "-", "AZK*"}},
      {2, {"L1", "-", "Wbl", "oWbl", "Poz", "Zwbl", "-", "Stop", "oStop", "-", "PozA*", "Awbl*", "Azwbl*"}},
  };
  for (const Przypadek& p : przypadki) {
    TObjSBL sbl;
    sbl.Rodzaj = p.rodzaj;
    n.BLinie.clear();
    TBLin b;
    b.Nazwa = "L1";
    b.PozycjaX = 2;
    b.ObiektSBL = &sbl;
    n.BLinie.push_back(b);
    // The popup of the previous round left this line selected, which would keep the next one from
    // opening.
    n.WybranyBLin.clear();
    const TOtwarcieMenu m = Prawy(2, 0);
    EXPECT_EQ(Podpisy(m.Pozycje), p.pozycje) << p.rodzaj;
    EXPECT_EQ(m.Pozycje.back().Polecenie, "L1 " + m.Pozycje.back().Caption);  // the "*" goes along
    // The entry points to sbl, which ends with this round, so it must leave n first.
    n.BLinie.clear();
  }
}

TEST_F(Mysz, DoubleClickOnASwitchThrowsItTheOtherWay) {
  const int32_t z = Zwrotnica("Z7", "z7");
  struct Przypadek {
    uint8_t plus, minus;
    Linie polecenia;
  };
  // With neither position reported there is no other way to throw the switch, so no command is
  // given.
  for (const Przypadek& p : {Przypadek{1, 0, {"P Z7 Minus"}}, Przypadek{0, 1, {"P Z7 Plus"}}, Przypadek{0, 0, {}}}) {
    Czysc();
    n.ZwrotniceWk[size_t(z)].LezyPlus = p.plus;
    n.ZwrotniceWk[size_t(z)].LezyMinus = p.minus;
    // Every round clicks the same cell, and the guard against repeated presses would ignore the
    // press. A last click far away makes it count as new.
    n.OstatniKlik = {-1000, -1000};
    Dwuklik(0, 0);
    EXPECT_EQ(PLinie(), p.polecenia) << int(p.plus) << int(p.minus);
  }
  // Nothing while a popup's selection is held, nor with the link down.
  Czysc();
  n.ZwrotniceWk[size_t(z)].LezyPlus = 1;
  n.ZwrotniceWk[size_t(z)].LezyMinus = 0;
  n.WybranySygnal = "X";
  Dwuklik(0, 0);
  // Released before the link goes down, so that the second double click can be stopped by the link
  // alone.
  n.WybranySygnal.clear();
  n.BrakTransmisji = 1;
  Dwuklik(0, 0);
  EXPECT_TRUE(PLinie().empty());
}

TEST_F(Mysz, DoubleClickOnASemiAutomaticBlockEndByItsState) {
  TPBL b;
  b.Nazwa = "Lipno";
  b.PozycjaX = 30;
  b.PozycjaY = 4;
  n.PBLe.push_back(b);
  struct Przypadek {
    int32_t stan;
    Linie polecenia;
  };
  // The state picks the order: 0 asks for the block, 7 and 12 give Poz and Ko, and in 2 and 5
  // there is nothing to send.
  for (const Przypadek& p : {Przypadek{0, {"P Lipno Wbl"}}, Przypadek{7, {"P Lipno Poz"}},
                             Przypadek{12, {"P Lipno Ko"}}, Przypadek{2, {}}, Przypadek{5, {}}}) {
    Czysc();
    n.PBLe[0].StanPBL = p.stan;
    n.OstatniKlik = {-1000, -1000};
    Dwuklik(30, 4);
    EXPECT_EQ(PLinie(), p.polecenia) << p.stan;
    EXPECT_TRUE(n.WybranyPBL.empty());
  }
  // In state 2 it finishes a train route being selected at the block end.
  Czysc();
  // State 2 gave nothing in the loop above; what differs here is the train route already begun at
  // A.
  n.PBLe[0].StanPBL = 2;
  n.WyborPrzebieguPoc = "A";
  Dwuklik(30, 4);
  EXPECT_EQ(PLinie(), (Linie{"P A Lipno Pociąg"}));
}

TEST_F(Mysz, Td2ItemsJoinAndPartTheLineOfTheEnd) {
  n.TrybLacza.TD2TCP = 1;
  n.pPBLTD2 = std::make_unique<TPBLTD2>();
  std::vector<std::string> wyslane;
  // Texts meant for the TD2 side are collected here instead of being sent.
  n.pPBLTD2->OnTxKom = [&](const std::string& s) { wyslane.push_back(s); };
  TPBL b;
  b.Nazwa = "Lipno";
  b.PozycjaX = 30;
  b.Zewnetrzna = 1;
  b.StanPBL = 5;
  n.PBLe.push_back(b);
  // The first number ties the line to its block end: 0 is the index of Lipno in PBLe.
  n.pPBLTD2->DodajLinie(0, "Lipno", 1);
  n.pPBLTD2->LinieWlasne[0].signalBlockUID = "uid7";
  TOtwarcieMenu m = Prawy(30, 0);
  ASSERT_GE(m.Pozycje.size(), 3u);
  EXPECT_EQ(m.Pozycje[m.Pozycje.size() - 2].Caption, "TD2Pol >");
  EXPECT_EQ(m.Pozycje.back().Caption, "TD2Rozl");
  UruchomPozycjeMenu(n, m.Pozycje.back());
  EXPECT_EQ(wyslane, (Linie{"/bl rozłącz uid7"}));
  // Parting the line also takes the block end from state 5 back to 0.
  EXPECT_EQ(n.PBLe[0].StanPBL, 0);
  // An automatic block end is line 1000 + its index, and joining it asks its block again.
  TObjSBL sbl;
  TBLin l;
  l.Nazwa = "Borek";
  l.PozycjaX = 2;
  l.LiniaTD2 = 1;
  l.ObiektSBL = &sbl;
  n.BLinie.push_back(l);
  n.pPBLTD2->DodajLinie(1000, "Borek", 1);
  Zamknij();
  wyslane.clear();
  m = Prawy(2, 0);
  ASSERT_EQ(m.Pozycje.back().Caption, "TD2Rozl");
  UruchomPozycjeMenu(n, m.Pozycje[m.Pozycje.size() - 2]);
  EXPECT_TRUE(sbl.PonowWBL);
  EXPECT_EQ(wyslane, (Linie{"/bl linie", "/bl stany"})) << "the remote lines are asked for";
  wyslane.clear();
  UruchomPozycjeMenu(n, m.Pozycje.back());
  // Borek was given no signalBlockUID, so nothing follows the space.
  EXPECT_EQ(wyslane, (Linie{"/bl rozłącz "}));
  // sbl is local while n belongs to the fixture and lives longer, so the pointer is taken out
  // here.
  n.BLinie.clear();
}

// A start with StartPoc only, a press on switch Z1 and a double click on E1. Qt gives the first press
// and then the double click in place of the second press; the original platform gave both presses.
void Mysz_TrasaZPrzelacznikiem(Mysz& t, bool drugieNacisniecie) {
  Nastawnia& n = t.n;
  stacja::TStacjaPrzebiegow s(n);
  // A can then start train routes only, so the end at E1 needs no question about the kind.
  n.Sygnaly[size_t(s.A)].StartMan = 0;
  t.Nacisnij(0, 0);  // A
  t.Nacisnij(4, 0);  // Z1 as a via point
  EXPECT_EQ(n.WybraneZwrotnice, (TVUArrayOfString{"Z1"}));
  EXPECT_TRUE(n.MenuZamkniete);
  // No step runs in this test, so the flag and the switch selection are reset by hand before the
  // next click.
  n.MenuZamkniete = 0;
  n.WybranaZwrotnica.clear();
  t.Nacisnij(11, 0);
  // Both sequences must name E1 once: the repeated press falls on the same cell within the guard,
  // and the double click must not append an end already chosen.
  if (drugieNacisniecie) t.Nacisnij(11, 0);
  ObsluzDwuklik(n, Kom(11, 0));
  EXPECT_EQ(t.PLinie(), (Linie{"P A Z1 E1 Pociąg"}));
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty());
  EXPECT_TRUE(n.WybraneSygnaly.empty());
  EXPECT_TRUE(n.WybraneZwrotnice.empty());
}

TEST_F(Mysz, RouteChosenByClicksWithAViaSwitchRunsOneCommand) { Mysz_TrasaZPrzelacznikiem(*this, true); }
TEST_F(Mysz, RouteChosenByClicksTheSameWhenTheDoubleClickReplacesThePress) {
  Mysz_TrasaZPrzelacznikiem(*this, false);
}

TEST_F(Mysz, SecondPressOnTheSameCellWithinTheGuardAddsNothing) {
  stacja::TStacjaPrzebiegow s(n);
  Nacisnij(0, 0);
  Nacisnij(7, 0);
  Nacisnij(7, 0);
  EXPECT_EQ(n.WyborPrzebieguPoc, "A W1");
  EXPECT_EQ(n.CzasOstatniegoKliku, 1000);
  // A far-off last cell stands for the elapsed time; the same press now counts, and W1 enters the
  // selection again.
  n.OstatniKlik = {-1000, -1000};  // the guard's time ran out
  Nacisnij(7, 0);
  EXPECT_EQ(n.WyborPrzebieguPoc, "A W1 W1");
}

TEST_F(Mysz, KindPopupWhenBothKindsMayEndAndTheChoiceRunsIt) {
  stacja::TStacjaPrzebiegow s(n);
  std::vector<std::string> pytania;
  // Takes the place of the question popup and records for which end it was asked.
  n.OnPytajORodzaj = [&](const std::string& koniec) { pytania.push_back(koniec); };
  Nacisnij(0, 0);
  EXPECT_TRUE(n.StartDwaRodzaje);
  Dwuklik(11, 0);
  EXPECT_EQ(pytania, (Linie{"E1"}));
  EXPECT_EQ(n.WyborPrzebieguPoc, "A E1");  // still in progress with its end
  // Closing the question without a choice keeps the route "A E1" in progress, so it can be
  // finished later.
  pmRodzajPrzebClose(n);
  n.WybranySygnal = "E1";
  ZakonczPrzebieg(n);  // a later finish does not append the end again
  n.WybranySygnal.clear();
  EXPECT_EQ(n.WyborPrzebieguPoc, "A E1");
  // Finishing again asks again, yet E1 is still there once and not as "A E1 E1".
  EXPECT_EQ(pytania, (Linie{"E1", "E1"}));
  pmiRPManewrClick(n);
  EXPECT_EQ(PLinie(), (Linie{"P A E1 Manewr"}));
  EXPECT_FALSE(n.StartDwaRodzaje);
  // A point that cannot start shunting routes makes it a train route without asking.
  n.Sygnaly[size_t(s.W1)].StartMan = 0;
  n.OstatniKlik = {-1000, -1000};
  Czysc();
  Nacisnij(0, 0);
  Nacisnij(7, 0);
  Dwuklik(11, 0);
  EXPECT_EQ(pytania.size(), 2u);
  EXPECT_EQ(PLinie(), (Linie{"P A W1 E1 Pociąg"}));
}

TEST_F(Mysz, FinishComparesWholeNames) {
  Sygnal("A");
  Sygnal("B12");
  Sygnal("B1");
  // "B1" is contained in "B12", so a plain text search would take the end as already chosen and
  // leave it out.
  n.WyborPrzebieguPoc = "A B12";
  n.WybranySygnal = "B1";
  ZakonczPrzebieg(n);
  EXPECT_EQ(PLinie(), (Linie{"P A B12 B1 Pociąg"}));
  Czysc();
  // Here the selection does end in B1, and the command names it once. Being held in
  // WyborPrzebieguMan, it runs as Manewr.
  n.WyborPrzebieguMan = "A B1";
  ZakonczPrzebieg(n);
  EXPECT_EQ(PLinie(), (Linie{"P A B1 Manewr"}));
}

TEST_F(Mysz, DoubleClickOnALitSignalStopsItAndCancelsTheSelection) {
  stacja::TStacjaPrzebiegow s(n);
  // The first press of the double click begins a route at A. The double click then finds the
  // signal lit, orders Stoj and has to undo that beginning.
  n.Sygnaly[size_t(s.A)].WolnaDrogaPoc = 1;
  Dwuklik(0, 0);
  EXPECT_EQ(PLinie(), (Linie{"P A Stoj"}));
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty());
  EXPECT_TRUE(n.WybraneSygnaly.empty());
}

TEST_F(Mysz, RightClickOnAnEmptyPlaceCancelsASelectionThenOffersTheScreens) {
  stacja::TStacjaPrzebiegow s(n);
  n.Obrazy.push_back(TObraz{0, 0, "Glowica A"});
  n.Obrazy.push_back(TObraz{1, 0, "Glowica B"});
  n.LiczbaObrazow = {2, 1};
  n.ZadanieRysowania = 0;
  Nacisnij(0, 0);
  n.ZadanieRysowania = 0;
  // The first right click only cancels the selection; the screens are offered by the next one.
  EXPECT_FALSE(Prawy(30, 10).Otworz);
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty());
  EXPECT_TRUE(n.WybraneSygnaly.empty());
  n.ZadanieRysowania = 0;  // the step painted
  const TOtwarcieMenu m = Prawy(30, 10);
  ASSERT_TRUE(m.Otworz);
  EXPECT_EQ(Podpisy(m.Pozycje), (Linie{"Glowica A", "Glowica B"}));
  EXPECT_EQ(n.WybranyObraz, -1);
  UruchomPozycjeMenu(n, m.Pozycje[1]);
  EXPECT_EQ(n.BiezacyObraz, (TPunkt{1, 0}));
  // One screen to the right begins 64 cells further, the width of the window.
  EXPECT_EQ(n.PoczatekObrazu, (TPunkt{64, 0}));
}

TEST_F(Mysz, CtrlClickInTheTestModeReportsOccupancyAlsoOnASectionDrawnBackwards) {
  const int32_t o = Odcinek("It5");
  TOdcinek& t = n.Odcinki[size_t(o)];
  // The first end has the larger X, so a test for P1X <= x <= P2X would never hit; cells 6, 7 and
  // 8 must count all the same.
  t.P1X = 9, t.P1Y = 4, t.P2X = 5, t.P2Y = 4;  // drawn right to left
  t.NumerPociagu.clear();
  Nacisnij(7, 4);  // without Ctrl nothing happens
  EXPECT_TRUE(n.Odcinki[size_t(o)].NumerPociagu.empty());
  // The top bit says that the key is held down, as with GetKeyState.
  klawiatura.StanCtrl = int16_t(0x8000);
  n.OstatniKlik = {-1000, -1000};
  Nacisnij(7, 4);
  EXPECT_FALSE(n.Odcinki[size_t(o)].NumerPociagu.empty()) << "It5_zaj";
  n.OstatniKlik = {-1000, -1000};
  // A second click on the occupied section reports it free again, so the click works as a toggle.
  Nacisnij(6, 4);
  EXPECT_TRUE(n.Odcinki[size_t(o)].NumerPociagu.empty()) << "It5_zwl";
  // Outside the test mode the Ctrl click does nothing. Cell 8 is a new cell, so the guard cannot
  // be what stops it.
  n.GeneratorMeldunkow = 0;
  Nacisnij(8, 4);
  EXPECT_TRUE(n.Odcinki[size_t(o)].NumerPociagu.empty());
}

TEST_F(Mysz, PlatesAreRemovedAndDraggedAndAScreenLinkShowsItsScreen) {
  TObiekt t;
  t.Tekst = "UWAGA";
  t.PozycjaX = 10;
  t.PozycjaY = 5;
  t.SzerokoscTekstu = 5;
  t.Tabliczka = 1;
  n.Obiekty.push_back(t);
  // A drag from column 8 to column 12, two rows down.
  Nacisnij(8, 5);
  EXPECT_TRUE(n.PrzesuwanieTabliczki);
  ObsluzZwolnienieMyszy(n, TPrzycisk::Lewy, Kom(12, 7));
  // The plate moves by the length of the drag and does not jump to the cursor: 10 + (12 - 8) = 14
  // and 5 + (7 - 5) = 7.
  EXPECT_EQ(n.Obiekty[0].PozycjaX, 14);
  EXPECT_EQ(n.Obiekty[0].PozycjaY, 7);
  EXPECT_FALSE(n.PrzesuwanieTabliczki);
  mmiTablUsunClick(n);
  EXPECT_EQ(n.TekstStatusu, "Wskaż tabliczkę do usunięcia");
  // One click removes the plate under it and ends the removal mode together with its status text.
  Nacisnij(14, 7);
  EXPECT_TRUE(n.Obiekty.empty());
  EXPECT_TRUE(n.TekstStatusu.empty());
  EXPECT_FALSE(n.UsuwanieTabliczki);

  n.Obrazy.push_back(TObraz{0, 0, "Glowa"});
  n.Obrazy.push_back(TObraz{1, 0, "Ogon"});
  n.LiczbaObrazow = {2, 1};
  TObiekt l;
  // The part after the colon is the caption of the screen to show.
  l.Tekst = "obraz>:Ogon";
  l.PozycjaX = 3;
  l.LaczeObrazu = 1;
  l.SzerokoscTekstu = 3;
  n.Obiekty.push_back(l);
  n.BrakTransmisji = 1;  // links work with the link down
  Nacisnij(4, 0);
  EXPECT_EQ(n.BiezacyObraz, (TPunkt{1, 0}));
}

}  // namespace
