// The toolbox's "Zapisz" of each kind: the selection it needs, the fields it writes, and that a refused
// value leaves the object as it was.
#include <gtest/gtest.h>

#include "dialogi_testowe.h"
#include "editor/przybornik.h"

using namespace edytor;

namespace {

// Puts the eight save functions in one table and runs each twice, first with nothing selected and
// then with a mixed selection, against one model that holds every kind.
TEST(Przybornik, ZapiszBezJednegoZaznaczeniaKazdegoRodzaju) {
  using TZapisz = std::string (*)(TEdytor&, const TPrzybornik&);
  const struct {
    const char* Rodzaj;
    TZapisz Zapisz;
  } strony[] = {{"odc", ZapiszOdcinek},  {"zw", ZapiszZwWk},         {"ct", ZapiszCzujnik}, {"sygn", ZapiszSygn},
                {"powt", ZapiszPowt},    {"prz", ZapiszPrzejazd},    {"przsz", ZapiszPrzejazdSz},
                {"blin", ZapiszBLin}};
  // The second "sygn" line has 1 in token 23, which makes it a repeater and not a second signal.
  TEdytor e = ModelZLinii({"odc a none 0 5 1 5 4 5 5 5 0 0 0", "odc b none 0 6 1 6 4 6 5 6 0 0 0",
                           "zw none Z none none 0 0 1 0 2 0 2 1 160 40", "ct c 0 0 1 1 2 2",
                           "sygn S 0 0 1 0 2 0 1 0 0 0 0 2 none 0 0 0 0 0 0 0 0 0",
                           "sygn S 0 0 1 0 2 0 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 0", "prz P none 0 0 1 1",
                           "przsz X none 0 0 1 1 1", "blin B none none none 1 1 0 0"});
  // Nothing selected, then two sections and one of everything else: only a single one of the page's
  // own kind counts.
  for (bool dwa : {false, true}) {
    if (dwa) {
      // In this round the section page is refused for having two selected, and the signal,
      // repeater, "przsz" and "blin" pages for having none. The switch, sensor and crossing pages
      // each find exactly one and save.
      for (auto& o : e.Odcinki) o.Zaznaczony = true;
      e.ZwrotniceWk[0].Zaznaczony = e.Czujniki[0].Zaznaczony = e.Przejazdy[0].Zaznaczony = true;
    }
    for (const auto& s : strony) {
      TPrzybornik p;
      // Every page's name edit gets the same new name, so an object written by mistake would show
      // it in the checks after the loop.
      p.Edit8 = p.Edit15 = p.Edit16 = p.Edit19 = p.Edit21 = p.edBLinNazwa = "NOWA";
      const std::string wynik = s.Zapisz(e, p);
      const bool jeden = dwa && std::string(s.Rodzaj) != "odc" && std::string(s.Rodzaj) != "sygn" &&
                         std::string(s.Rodzaj) != "powt" && std::string(s.Rodzaj) != "przsz" &&
                         std::string(s.Rodzaj) != "blin";
      EXPECT_EQ(wynik, jeden ? "" : "Nieprawidłowe zaznaczenie") << s.Rodzaj << (dwa ? " with a selection" : "");
    }
  }
  EXPECT_EQ(e.ZwrotniceWk[0].Nazwa, "NOWA");
  EXPECT_EQ(e.Sygnaly[0].Nazwa, "S");
  EXPECT_EQ(e.Odcinki[0].NazwaIT, "a");
}

TEST(Przybornik, ZapiszZwrotnicySprawdzaWszystkoZanimZapisze) {
  TEdytor e = ModelZLinii({"zw Iz1 Z none X 0 0 1 0 2 0 2 1 160 40"});
  e.ZwrotniceWk[0].Zaznaczony = true;
  TPrzybornik p;
  p.Edit28 = "Iz2";
  p.Edit8 = "Nowa";
  // The names above are valid and only this speed is not. That they stay unwritten shows that
  // every field is checked before the first is stored.
  p.Edit13 = "szybko";
  EXPECT_EQ(ZapiszZwWk(e, p), "\"szybko\" nie jest poprawną liczbą całkowitą");
  EXPECT_EQ(e.ZwrotniceWk[0].Nazwa, "Z");
  EXPECT_EQ(e.ZwrotniceWk[0].NazwaIT, "Iz1");
  EXPECT_EQ(e.ZwrotniceWk[0].Pole4, "X");
  p.Edit13 = "-100";
  // Comma and point both serve as the decimal sign. The edits hold cells and the model holds
  // pixels, 16 to a cell: 0.5 gives 8 and 1.5 gives 24.
  p.edtZwrDX = "0,5";
  p.edtZwrDY = "1.5";
  EXPECT_EQ(ZapiszZwWk(e, p), "");
  const TZwWk& z = e.ZwrotniceWk[0];
  EXPECT_EQ(z.Nazwa, "Nowa");
  EXPECT_EQ(z.Vplus, -100);
  EXPECT_EQ(z.Pole4, "");
  EXPECT_EQ(z.PrzesunieciePozycji, (TPunkt{8, 24}));
  EXPECT_EQ(z.WspolnyX, 0);  // points never change
}

TEST(Przybornik, PrzesuniecieZaokraglaneDoParzystejIOgraniczone) {
  // Halves go to the even pixel: 0.03125 * 16 = 0.5 gives 0, and 0.09375 * 16 = 1.5 gives 2.
  // Words, infinity and NaN give 0, and huge numbers stop at the int32_t limits. The lowest limit
  // is written as a subtraction because 2147483648 does not fit an int.
  const std::pair<const char*, int32_t> przypadki[] = {
      {"0,5", 8},   {"1.5", 24}, {"0,03125", 0},     {"0.09375", 2},      {"-0.03125", 0}, {"słowo", 0},
      {"inf", 0},   {"nan", 0},  {"1e300", 2147483647}, {"-1e300", -2147483647 - 1}};
  for (const auto& [tekst, wynik] : przypadki) EXPECT_EQ(PrzesuniecieZTekstu(tekst), wynik) << tekst;
}

TEST(Przybornik, ZapiszOdcinkaISygnalu) {
  TEdytor e = ModelZLinii({"odc a none 0 5 1 5 4 5 5 5 0 0 9 100 100",
                           "sygn S 0 0 1 0 2 0 1 0 0 0 0 7 Tarcza 1 0 0 0 0 0 0 0 0"});
  // Both are selected at once, which is allowed because each page counts only objects of its own
  // kind.
  e.Odcinki[0].Zaznaczony = e.Sygnaly[0].Zaznaczony = true;
  TPrzybornik p;
  p.ComboBox1 = 1;  // "niekontrolowany": no circuit name whatever the edit holds
  p.Edit27 = "It9";
  p.Edit25 = "słowo";
  p.cbOdcSkos = 2;
  EXPECT_EQ(ZapiszOdcinek(e, p), "");
  const TOdcinek& o = e.Odcinki[0];
  EXPECT_EQ(o.NazwaIT, "");
  EXPECT_EQ(o.Vmax12, 0);  // a word saves 0 (a new section takes 160)
  EXPECT_EQ(o.CzasOdcinka, 0);
  EXPECT_TRUE(o.Skos13);
  p.Edit16 = "S2";
  // The blank after the comma is dropped on saving, so the names are stored as "Sp1,Sp2".
  p.edtSygnSp = "Sp1, Sp2";
  p.chkKNS = true;
  p.ComboBox4 = 7;  // a file value the combo box cannot show is kept
  EXPECT_EQ(ZapiszSygn(e, p), "");
  const TSygn& s = e.Sygnaly[0];
  EXPECT_EQ(s.Nazwa, "S2");
  EXPECT_EQ(s.NazwySp, "Sp1,Sp2");
  EXPECT_EQ(s.PredkoscSDH, -2);
  EXPECT_EQ(s.Typ, 7);
  EXPECT_EQ(s.RodzajSygnalizatora, 2);
  EXPECT_EQ(s.NazwaTarczy, "");
  // A name with a quote is refused and changes nothing.
  p.Edit16 = "S\"3";
  EXPECT_NE(ZapiszSygn(e, p), "");
  EXPECT_EQ(e.Sygnaly[0].Nazwa, "S2");
}

TEST(Przybornik, WypelnienieZJedynegoZaznaczenia) {
  // The shift of -8 and 24 pixels is shown in cells, -8 / 16 = -0.5 and 24 / 16 = 1.5, the reverse
  // of what saving the switch does.
  TEdytor e = ModelZLinii({"zw none Z none none 0 0 1 0 2 0 2 1 160 40 0 0 -8 24",
                           "sygn S 0 0 1 0 2 0 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 1"});
  TPrzybornik p;
  EXPECT_EQ(WypelnijPrzybornik(e, p), -1);
  e.ZwrotniceWk[0].Zaznaczony = true;
  EXPECT_EQ(WypelnijPrzybornik(e, p), StronaZwrotnica);
  EXPECT_EQ(p.ComboBox2, 1);
  EXPECT_EQ(p.edtZwrDX, "-0.5");
  EXPECT_EQ(p.edtZwrDY, "1.5");
  // Deselected before the repeater is chosen, because the toolbox is filled from a sole selection.
  // The repeater then opens the signal page, having none of its own.
  e.ZwrotniceWk[0].Zaznaczony = false;
  e.Powtarzacze[0].Zaznaczony = true;
  EXPECT_EQ(WypelnijPrzybornik(e, p), StronaSygnal);
  EXPECT_TRUE(p.CheckBox14);
  EXPECT_TRUE(p.chkSygnPrzegl);
}

TEST(Przybornik, PresetySygnalow) {
  TPrzybornik p;
  p.CheckBox13 = true;  // W24 is left as it is
  p.edtSygnSp = "x";
  PresetSygnalu(p, 2);  // "Tm"
  // The whole set is compared, so boxes that the preset must leave clear are checked along with
  // the two it ticks. The extra parentheses keep the commas from splitting the macro's arguments.
  EXPECT_EQ((std::vector<bool>{p.CheckBox3, p.CheckBox4, p.CheckBox5, p.CheckBox6, p.CheckBox7, p.CheckBox9,
                               p.CheckBox15, p.CheckBox10, p.CheckBox13}),
            (std::vector<bool>{false, true, false, false, true, false, false, false, true}));
  EXPECT_EQ(p.edtSygnSp, "");
  PresetZwrotnicy(p, 1);
  EXPECT_EQ(p.Edit13, "0");
  EXPECT_EQ(p.Edit14, "20");
}

}  // namespace
