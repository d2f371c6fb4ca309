// Editing with the mouse, on grid points: adds click by click, the selection rule with its modifiers,
// the summary, moves, shifts, deletes and the right button; then a station drawn from nothing.
#include <gtest/gtest.h>

#include "dialogi_testowe.h"
#include "editor/edycja.h"
#include "editor/menu_plik.h"
#include "editor/przybornik.h"
#include "editor/zapis_edytora.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

using namespace edytor;

namespace {

using edytor::TPunkt;
using edytor::TSygn;
using edytor::TOdcinek;

// Clicks of an add started from a toolbox page.
void Dodaj(TEdytor& e, const TPrzybornik& p, int32_t strona, std::vector<TPunkt> klikniecia) {
  ASSERT_TRUE(RozpocznijDodawanie(e, p, strona));
  for (TPunkt k : klikniecia) EXPECT_EQ(MyszWcisnieta(e, p, k), "");
  EXPECT_EQ(e.TrybEdycji, 0);
}

// A drag from a to b in the select mode.
int32_t Zaznacz(TEdytor& e, TPrzybornik& p, TPunkt a, TPunkt b, TModyfikatory m = {}) {
  MyszWcisnieta(e, p, a);
  MyszRuch(e, b);
  return MyszPuszczona(e, p, m, b);
}

TEST(Edycja, OdcinekOdPrawejDoLewejZapisanyOdwrotnie) {
  TEdytor e;
  TPrzybornik p;
  p.Edit27 = "It1";
  p.Edit25 = "100";
  p.Edit26 = "60";
  ASSERT_TRUE(RozpocznijDodawanie(e, p, StronaOdcinek));
  EXPECT_EQ(e.Podpowiedz, "Odcinek (s. 1)");
  const std::vector<std::pair<TPunkt, const char*>> klikniecia = {
      {{9, 5}, "Odcinek (p. 1)"}, {{8, 5}, "Odcinek (p. 2)"}, {{3, 5}, "Odcinek (s. 2)"}, {{2, 5}, ""}};
  for (const auto& [k, podpowiedz] : klikniecia) {
    MyszWcisnieta(e, p, k);
    EXPECT_EQ(e.Podpowiedz, podpowiedz);
  }
  ASSERT_EQ(e.Odcinki.size(), 1u);
  const TOdcinek& o = e.Odcinki[0];
  EXPECT_EQ((std::vector<int32_t>{o.S1X, o.P1X, o.P2X, o.S2X}), (std::vector<int32_t>{2, 3, 8, 9}));
  EXPECT_EQ(o.Vmax12, 60);
  EXPECT_EQ(o.Vmax21, 100);
  EXPECT_EQ(e.PunktyKlikniec[0], BrakPunktu);

  // Vertical: s.1 on the cell right of p.1 is exchanged, on the cell left it is kept.
  Dodaj(e, p, StronaOdcinek, {{6, 1}, {5, 1}, {5, 4}, {5, 5}});
  EXPECT_EQ(e.Odcinki[1].P1Y, 4);
  Dodaj(e, p, StronaOdcinek, {{4, 1}, {5, 1}, {5, 4}, {5, 5}});
  EXPECT_EQ(e.Odcinki[2].P1Y, 1);
}

TEST(Edycja, NieudanaKonwersjaNieDodajeNiczego) {
  TEdytor e;
  TPrzybornik p;
  p.Edit13 = "szybko";
  ASSERT_TRUE(RozpocznijDodawanie(e, p, StronaZwrotnica));
  for (TPunkt k : {TPunkt{1, 1}, TPunkt{2, 1}, TPunkt{3, 1}}) MyszWcisnieta(e, p, k);
  EXPECT_EQ(MyszWcisnieta(e, p, {3, 2}), "\"szybko\" nie jest poprawną liczbą całkowitą");
  EXPECT_TRUE(e.ZwrotniceWk.empty());
  EXPECT_EQ(e.TrybEdycji, 0);
  EXPECT_EQ(e.PunktyKlikniec[3], (TPunkt{3, 2}));  // still shown until a cancel or the next add
  // A name that would split its line is refused too.
  p = TPrzybornik{};
  p.Edit8 = "Z 1";
  ASSERT_TRUE(RozpocznijDodawanie(e, p, StronaZwrotnica));
  for (TPunkt k : {TPunkt{1, 1}, TPunkt{2, 1}, TPunkt{3, 1}}) MyszWcisnieta(e, p, k);
  EXPECT_EQ(MyszWcisnieta(e, p, {3, 2}),
            "Tekst \"Z 1\" zawiera odstęp lub cudzysłów, a te dzielą wiersz pliku pulpitu");
  EXPECT_TRUE(e.ZwrotniceWk.empty());
}

TEST(Edycja, TekstIGrafika) {
  TEdytor e;
  TPrzybornik p;
  EXPECT_FALSE(RozpocznijDodawanie(e, p, DodajTekst));  // nothing typed
  EXPECT_FALSE(RozpocznijDodawanie(e, p, StronaGrafika));  // nothing chosen
  p.Edit6 = "Peron_1[c=y]";
  Dodaj(e, p, DodajTekst, {{4, 4}});
  EXPECT_EQ(e.Obiekty[0].Tekst, "Peron 1[c=y]");
  EXPECT_EQ(e.Obiekty[0].TekstWyswietlany, "Peron 1");
  const std::pair<int32_t, uint8_t> kody[] = {{0, 1}, {6, 7}, {7, 10}, {16, 20}, {25, 30}, {33, 38}};
  for (const auto& [indeks, kod] : kody) EXPECT_EQ(KodGrafiki(indeks), kod) << indeks;
  p.ListBox1 = 7;
  Dodaj(e, p, StronaGrafika, {{5, 5}});
  EXPECT_EQ(e.Obiekty[1].Typ, 10);
  EXPECT_EQ(e.Obiekty[1].Tekst, "none");
}

TEST(Edycja, ZaznaczanieZModyfikatoramiIPodsumowanie) {
  TEdytor e = ModelZLinii({"odc It1 1 4 5 5 5 8 5 9 5 0 0 0 160 160", "sygn A 0 2 1 2 2 2 1 0 1 1 0 2 none 0 0 0 0 0 0 0 0 0",
                           "sygn B 0 8 1 8 2 8 1 0 1 1 0 2 none 0 0 0 0 0 0 0 0 0"});
  TPrzybornik p;
  struct TKrok {
    const char* Opis;
    TPunkt Od, Do;
    TModyfikatory M;
    std::vector<bool> Oczekiwane;  // A, B, the section
  };
  const TKrok kroki[] = {
      {"a band over A", {0, 0}, {3, 3}, {}, {true, false, false}},
      {"a plain click elsewhere clears it", {9, 9}, {9, 9}, {}, {false, false, false}},
      {"a band over both signals", {0, 0}, {3, 9}, {}, {true, true, false}},
      {"Shift over B deselects it and keeps A", {1, 8}, {1, 8}, {true, false, false}, {true, false, false}},
      {"Ctrl adds the section and keeps A", {5, 5}, {5, 5}, {false, true, false}, {true, false, true}},
      {"Alt: only the first object whose flag changes", {0, 0}, {9, 9}, {false, false, true}, {true, true, true}},
      {"Alt outside: A changes first, the rest keep theirs", {20, 20}, {20, 20}, {false, false, true},
       {false, true, true}},
  };
  for (const auto& k : kroki) {
    Zaznacz(e, p, k.Od, k.Do, k.M);
    EXPECT_EQ((std::vector<bool>{e.Sygnaly[0].Zaznaczony, e.Sygnaly[1].Zaznaczony, e.Odcinki[0].Zaznaczony}),
              k.Oczekiwane)
        << k.Opis;
  }
  EXPECT_EQ(e.Podsumowanie, "Zaznaczono: 1 torów, 1 sygn./powt.");
  // A band over a side point only: the summary stays empty and nothing fills the toolbox.
  EXPECT_EQ(Zaznacz(e, p, {4, 5}, {4, 5}), -1);
  EXPECT_TRUE(e.Odcinki[0].ZaznaczonyS1);
  EXPECT_EQ(e.Podsumowanie, "");
  // The section and one of its side points: the section fills the toolbox.
  EXPECT_EQ(Zaznacz(e, p, {4, 5}, {5, 5}), StronaOdcinek);
  EXPECT_EQ(e.Podsumowanie, "Zaznaczono: 1 torów, 1 pól s. torów");
  EXPECT_EQ(p.Edit27, "It1");
  EXPECT_EQ(p.Edit7, "1");
}

TEST(Edycja, PrzesuwanieIRozlaczanie) {
  TEdytor e = ModelZLinii({"odc It1 none 0 5 1 5 4 5 5 5 0 0 0 160 160", "sygn A 0 2 1 2 2 2 1 0 1 1 0 2 none 0 0 0 0 0 0 0 0 0"});
  TPrzybornik p;
  e.Odcinki[0].Zaznaczony = true;
  Przesu1Click(e);
  EXPECT_EQ(e.Podpowiedz, "Przesunięcie");
  MyszWcisnieta(e, p, {2, 5});
  MyszRuch(e, {3, 5});
  MyszRuch(e, {4, 7});
  MyszPuszczona(e, p, {}, {4, 7});
  EXPECT_EQ(e.TrybEdycji, 0);
  EXPECT_EQ(e.Podpowiedz, "Zaznaczanie");
  const TOdcinek& o = e.Odcinki[0];
  EXPECT_EQ((std::vector<int32_t>{o.S1X, o.S1Y, o.P1X, o.P2X, o.S2X}), (std::vector<int32_t>{2, 7, 3, 6, 7}));
  EXPECT_EQ(e.Sygnaly[0].PozycjaX, 1);

  // "z rozłączeniem": only the selected side point moves.
  e.Odcinki[0].Zaznaczony = false;
  e.Odcinki[0].ZaznaczonyS2 = true;
  Przesubezs1Click(e);
  PrzesunObiekty(e, 1, 0);
  EXPECT_EQ((std::vector<int32_t>{o.S1X, o.P1X, o.P2X, o.S2X}), (std::vector<int32_t>{2, 3, 6, 8}));

  // A view to the right after "Przesuń wszystkie..." moves everything.
  DialogiEdytoraTestowe d;
  PrzesunOObraz(e, d, 1, 0);
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tekst, "Jest tylko jeden ekran w poziomie.");
  EXPECT_EQ(o.S2X, 8);
  e.LiczbaObrazow = {2, 1};
  Przesuwszystkie1Click(e);
  PrawyPrzycisk(e);
  PrzesunOObraz(e, d, 1, 0);
  EXPECT_EQ(o.S1X, 82);
  EXPECT_EQ(e.Sygnaly[0].PozycjaX, 81);
}

TEST(Edycja, UsuwanieIPrawyPrzycisk) {
  TEdytor e = ModelZLinii({"odc a none 0 5 1 5 4 5 5 5 0 0 0", "odc b none 0 6 1 6 4 6 5 6 0 0 0", "ct c 0 0 1 1 2 2"});
  e.Odcinki[0].Zaznaczony = true;
  e.Odcinki[1].ZaznaczonyS1 = true;  // a side point alone removes nothing
  DialogiEdytoraTestowe d;
  d.Odpowiedz = MB::IDCANCEL;
  Usu1Click(e, d);
  EXPECT_EQ(e.Odcinki.size(), 2u);
  ASSERT_EQ(d.Pytania.size(), 1u);
  EXPECT_EQ(d.Pytania[0].Tytul, "Usuń");
  EXPECT_EQ(d.Pytania[0].Tekst, "Usunąć zaznaczone obiekty?");
  d.Odpowiedz = MB::IDOK;
  Usu1Click(e, d);
  ASSERT_EQ(e.Odcinki.size(), 1u);
  EXPECT_EQ(e.Odcinki[0].NazwaIT, "b");
  EXPECT_EQ(e.Czujniki.size(), 1u);

  // The start prompt is cleared by the first right click; the second opens the menu.
  TEdytor nowy;
  EXPECT_FALSE(PrawyPrzycisk(nowy));
  EXPECT_EQ(nowy.Podpowiedz, "");
  EXPECT_TRUE(PrawyPrzycisk(nowy));
  // A right click cancels an add with its click points.
  TPrzybornik p;
  RozpocznijDodawanie(nowy, p, StronaSygnal);
  MyszWcisnieta(nowy, p, {1, 1});
  EXPECT_FALSE(PrawyPrzycisk(nowy));
  EXPECT_EQ(nowy.TrybEdycji, 0);
  EXPECT_EQ(nowy.PunktyKlikniec[0], BrakPunktu);
}

TEST(Edycja, PunktSiatkiOdPoczatkuObrazu) {
  TEdytor e;
  e.PoczatekObrazu = {80, 34};
  EXPECT_EQ(PunktSiatki(e, 0, 0), (TPunkt{80, 34}));
  EXPECT_EQ(PunktSiatki(e, 15, 31), (TPunkt{80, 35}));
  EXPECT_EQ(PunktSiatki(e, 16, 32), (TPunkt{81, 36}));
}

// Two signals, a switch and three sections drawn with the editing functions alone, saved, and loaded by
// nastawnia: no alarm, and the train route from A to B is in B's route table.
TEST(Edycja, StacjaNarysowanaOdZeraWczytujeSieWNastawni) {
  TEdytor e;
  TPrzybornik p;
  p.Edit27 = "T1";
  p.Edit7 = "1";
  Dodaj(e, p, StronaOdcinek, {{0, 5}, {1, 5}, {5, 5}, {6, 5}});
  p.Edit27 = "Z1";  // the switch's circuit, on both its legs
  p.Edit7 = "";
  Dodaj(e, p, StronaOdcinek, {{6, 5}, {7, 5}, {10, 5}, {11, 5}});

  Dodaj(e, p, StronaOdcinek, {{6, 5}, {7, 4}, {9, 2}, {10, 2}});
  p.Edit28 = "Z1";
  p.Edit8 = "1";
  PresetZwrotnicy(p, 0);
  Dodaj(e, p, StronaZwrotnica, {{5, 5}, {6, 5}, {7, 5}, {7, 4}});
  PresetSygnalu(p, 0);
  p.Edit16 = "A";
  Dodaj(e, p, StronaSygnal, {{-1, 5}, {0, 5}, {1, 5}});
  p.Edit16 = "B";
  Dodaj(e, p, StronaSygnal, {{10, 5}, {11, 5}, {12, 5}});

  FolderTestowy f;
  DialogiEdytoraTestowe d;
  d.PlikDoZapisu = f / "nowa";
  Zapiszjako1Click(e, d);
  EXPECT_TRUE(d.PokazaneOstrzezenia.empty());
  Nastawnia n;
  WczytajPulpit(n, f / "nowa.kvx");
  EXPECT_EQ(n.memLogAlarmy, std::vector<std::string>{});
  ASSERT_EQ(n.Sygnaly.size(), 2u);
  bool zAdoB = false;
  for (const TPozycjaPrzebiegu& r : n.Sygnaly[1].Przebiegi) zAdoB |= r.Rodzaj == 1 && r.SygnalStartowy == 0;
  EXPECT_TRUE(zAdoB) << CzytajPlik(f / "nowa.kvx");
}

}  // namespace

namespace {

TEST(Edycja, DodajSprawdzaStroneZanimZaczna) {
  edytor::TPrzybornik p;
  EXPECT_EQ(SprawdzStrone(p, StronaSygnal), "");
  p.Edit16 = "A B";
  EXPECT_EQ(SprawdzStrone(p, StronaSygnal), "Tekst \"A B\" zawiera odstęp lub cudzysłów, a te dzielą wiersz pliku pulpitu");
  p.edtOdcID = "x";
  EXPECT_EQ(SprawdzStrone(p, StronaOdcinek), "\"x\" nie jest poprawną liczbą całkowitą");
  // A text object's text may hold blanks: it is written with "_" for them.
  p.Edit6 = "Peron 1";
  EXPECT_EQ(SprawdzStrone(p, DodajTekst), "");
}

}  // namespace
