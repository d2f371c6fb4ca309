// Repeaters show the state of the signal of the same name at their own place.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/plotno_zapis.h"
#include "panel/sygnaly_dane.h"
#include "panel/sygnaly_rys.h"
#include "tests/panel/ramki.h"

namespace {

// A panel of 16 px cells seen from its origin. The signal sits in cell (2, 2) and the repeater in
// (20, 10), so their centres fall near (40, 40) and (328, 168), and the coordinates in an
// expectation tell at which of the two places something was drawn.
struct Scena {
  Scena() : plotno(1024, 1024), widok{0, 0, 64, 37, 16, 0.5f, 0.5f} {}
  Nastawnia n;
  TPlotnoZapis plotno;
  TWidokRysowania widok;

  // Przed lies to the left and Za to the right, which makes the signal face +x. The tests finish
  // with the returned reference before adding another signal, because growing the list may move
  // its elements.
  TSygn& DodajSygnal(const std::string& nazwa) {
    TSygn& s = n.Sygnaly.emplace_back();
    s.Nazwa = nazwa;
    s.PozycjaX = 2, s.PozycjaY = 2, s.PrzedX = 1, s.PrzedY = 2, s.ZaX = 3, s.ZaY = 2;
    return s;
  }
  TPowt& DodajPowtarzacz(const std::string& nazwa, bool pogladowy = false) {
    TPowt& r = n.Powtarzacze.emplace_back();
    r.Nazwa = nazwa;
    r.PozycjaX = 20, r.PozycjaY = 10, r.PrzedX = 19, r.PrzedY = 10, r.ZaX = 21, r.ZaY = 10;
    r.Pogladowy = pogladowy;
    return r;
  }
  // Clears the recording first, so the result holds one paint only. Just the repeaters are
  // painted, so no recorded line or text can come from the signal itself. The context is built on
  // each call, so SymbSygnX2 has to be set before it. PrzygotujRysowanieSygnalow is not called, so
  // the painter is expected to match the names without it.
  std::vector<TOperacjaPlotna> Rysuj() {
    plotno.Operacje.clear();
    KontekstRysowania k(plotno, widok, &n.PoprawkiPikseli[0][0], n.SymbSygnX2);
    RysujPowtarzacze(n, k, KolorTla);
    return plotno.Operacje;
  }
};

// An unmatched repeater leaves no trace at all, not even its own name.
TEST(RysowaniePowtarzaczy, ARepeaterWithoutItsSignalIsNotDrawn) {
  Scena s;
  s.DodajSygnal("S1");
  s.DodajPowtarzacz("S2");
  s.DodajPowtarzacz("s1");  // names compare exactly here
  EXPECT_TRUE(s.Rysuj().empty());
}

TEST(RysowaniePowtarzaczy, PlainRepeaterIsAClosedArrowInTheSignalsAspect) {
  struct Przypadek {
    const char* opis;
    // Turns a fresh signal, which shows stop, into the aspect under test.
    void (*ustaw)(TSygn&);
    // Matters for the substitution aspect, which alternates between white and the background
    // colour. The approach aspect is tried in the dark phase to show that it stays green there.
    bool faza;
    uint32_t kolor;
  } przypadki[] = {
      {"stop", [](TSygn&) {}, true, KolorSzary},
      {"train proceed", [](TSygn& s) { s.WolnaDrogaPoc = 1; }, true, KolorZielony},
      {"train proceed waiting for an SSP", [](TSygn& s) { s.WolnaDrogaPoc = 1; s.CzasOczekiwaniaSSP = 10; }, true,
       KolorSzary},
      {"approach proceed", [](TSygn& s) { s.Ostrzegawczy = 1; }, false, KolorZielony},
      {"shunting proceed", [](TSygn& s) { s.WolnaDrogaMan = 1; }, true, KolorZolty},
      {"substitution, phase on", [](TSygn& s) { s.ZastepczyWlaczony = 1; }, true, KolorBialy},
      {"substitution, phase off", [](TSygn& s) { s.ZastepczyWlaczony = 1; }, false, KolorTla},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    p.ustaw(s.DodajSygnal("st_S1"));
    s.DodajPowtarzacz("st_S1");
    s.n.FazaMigania = p.faza;
    // With the switch off, the name expected below cannot depend on it.
    s.n.PokazNumeryTm = 0;
    const auto ops = s.Rysuj();
    const auto linie = s.plotno.Tylko(TRodzajOperacji::Linia);
    ASSERT_EQ(linie.size(), 3u);  // two strokes and the closing line
    for (const TOperacjaPlotna& l : linie) EXPECT_EQ(l.Pioro.Kolor, p.kolor);
    // The closing line starts where the first stroke ended, so the arrow has no gap there.
    EXPECT_EQ(linie[2].Punkty[0], linie[0].Punkty[1]);
    // The repeater's own name, yellow, always shown, centred 13 units below the track.
    const auto teksty = s.plotno.Tylko(TRodzajOperacji::Tekst);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].Tekst, "S1");
    EXPECT_EQ(teksty[0].Czcionka.Kolor, KolorZolty);
    EXPECT_TRUE(s.plotno.Tylko(TRodzajOperacji::Prostokat).empty());
  }
}

// The first S1 would give a green arrow and the second a yellow one, so yellow proves that the
// later signal wins.
TEST(RysowaniePowtarzaczy, TheLastSignalOfTheNameIsShown) {
  Scena s;
  s.DodajSygnal("S1").WolnaDrogaPoc = 1;
  s.DodajSygnal("S1").WolnaDrogaMan = 1;
  s.DodajPowtarzacz("S1");
  s.Rysuj();
  EXPECT_EQ(s.plotno.Tylko(TRodzajOperacji::Linia).at(0).Pioro.Kolor, KolorZolty);
}

// The shown name loses both the part up to the underscore and the letters Tm: st_Tm12 becomes 12.
TEST(RysowaniePowtarzaczy, OverviewRepeaterDrawsTheSignalsHeadAndName) {
  Scena s;
  TSygn& sg = s.DodajSygnal("st_Tm12");
  sg.StartPoc = 1;
  sg.WolnaDrogaPoc = 1;
  s.DodajPowtarzacz("st_Tm12", true);
  s.Rysuj();
  const auto wielokaty = s.plotno.Tylko(TRodzajOperacji::Wielokat);
  ASSERT_EQ(wielokaty.size(), 1u);  // the K2 wedge, at the repeater
  EXPECT_EQ(wielokaty[0].Pedzel.Kolor, KolorZielony);
  // This point is close to the repeater's centre at (328, 168), far from the signal's own cell.
  EXPECT_EQ(wielokaty[0].Punkty[0], (TPunktCalk{326, 162}));
  const auto teksty = s.plotno.Tylko(TRodzajOperacji::Tekst);
  ASSERT_EQ(teksty.size(), 1u);
  EXPECT_EQ(teksty[0].Tekst, "12");
  EXPECT_EQ(teksty[0].Czcionka.Nazwa, "Small fonts");
  EXPECT_EQ(teksty[0].Czcionka.Kolor, KolorZolty);
  EXPECT_TRUE(teksty[0].Pedzel.Przezroczysty);
}

TEST(RysowaniePowtarzaczy, OverviewNameSitsBehindTheHeadByItsLength) {
  // Centred at P + 14 unit(a + 0.83 pi) - 3k t, k = characters - 2, one more for a signal that is a
  // shunting start besides a train one. P = (327.5, 167.5); Small fonts 6 is 8 px high and 5 px a
  // character on the recording canvas, so the text starts half its width left of the centre.
  struct Przypadek {
    // The length that counts is that of the text shown, not of the whole name. For st_Tm1234 the
    // text is 1234, so k = 4 - 2 = 2 and the centre moves 6 px further left, from 315.45 to
    // 309.45, which rounds to 309. Four characters are 20 px wide, so the text starts at 299.
    const char* nazwa;
    void (*ustaw)(TSygn&);
    // Facing -x turns the offset by pi: the centre becomes 327.5 + 12.05 = 339.55 and 167.5 - 7.13
    // = 160.37, rounded to (340, 160).
    bool wstecz;
    const char* tekst;
    TPunktCalk poczatek;
  } przypadki[] = {
      {"st_Tm12", [](TSygn& s) { s.StartPoc = 1; }, false, "12", {315 - 5, 175 - 4}},  // (315.45, 174.63), k = 0
      {"st_Tm1234", [](TSygn& s) { s.StartPoc = 1; }, false, "1234", {309 - 10, 175 - 4}},  // k = 2
      {"AB", [](TSygn& s) { s.StartPoc = s.StartMan = 1; }, false, "AB", {312 - 5, 175 - 4}},  // k = 0 + 1
      {"AB", [](TSygn& s) { s.Zastepczy = s.StartMan = 1; }, false, "AB", {312 - 5, 175 - 4}},
      {"AB", [](TSygn& s) { s.KoniecPoc = s.StartMan = 1; }, false, "AB", {312 - 5, 175 - 4}},
      {"AB", [](TSygn& s) { s.KoniecPoc = s.KoniecMan = 1; }, false, "AB", {315 - 5, 175 - 4}},
      {"st_Tm12", [](TSygn& s) { s.StartPoc = 1; }, true, "12", {340 - 5, 160 - 4}},  // facing -x: above, right
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.nazwa) + (p.wstecz ? " facing -x" : ""));
    Scena s;
    p.ustaw(s.DodajSygnal(p.nazwa));
    TPowt& r = s.DodajPowtarzacz(p.nazwa, true);
    // Both neighbours share one y, so swapping the x values is enough to turn the repeater round.
    if (p.wstecz) std::swap(r.PrzedX, r.ZaX);
    s.Rysuj();
    const auto teksty = s.plotno.Tylko(TRodzajOperacji::Tekst);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].Tekst, p.tekst);
    EXPECT_EQ(teksty[0].Punkty[0], p.poczatek);
  }
}

TEST(RysowaniePowtarzaczy, LongSymbolsAtARepeater) {
  // A plain repeater's arrow takes the long pair (3, +2) / (1, -2) but never a plate; an overview
  // repeater of a horizontal K1 signal lies on a plate doubled about its centre, like the signal.
  struct Przypadek {
    const char* opis;
    bool pogladowy, x2, wstecz;
    // The long symbol stretches the stroke along the track only: from x 331..325 to 333..321,
    // which is 6 px to 12 px, while y still runs from 167 to 173. Facing -x gives the same
    // lengths, mirrored.
    std::vector<TPunktCalk> kreska;  // the first stroke of a plain repeater's arrow
    // The plate is 30 px wide and 15 px high, twice as wide as the 15 px frame of a repeater. It
    // is the same for both directions.
    std::vector<TPunktCalk> tabliczka;  // the plate; empty: none
  } przypadki[] = {
      {"plain", false, false, false, {{331, 167}, {325, 173}}, {}},
      {"plain, long", false, true, false, {{333, 167}, {321, 173}}, {}},
      {"plain, facing -x", false, false, true, {{324, 168}, {330, 162}}, {}},
      {"plain, facing -x, long", false, true, true, {{322, 168}, {334, 162}}, {}},
      {"overview", true, false, false, {}, {}},
      {"overview, long", true, true, false, {}, {{313, 161}, {343, 176}}},
      {"overview, facing -x, long", true, true, true, {}, {{313, 161}, {343, 176}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    s.n.SymbSygnX2 = p.x2;
    TSygn& sg = s.DodajSygnal("S1");
    // One signal serves all the cases, so only the repeater's kind, the option and the direction
    // can change the result.
    sg.StartPoc = sg.StartMan = 1;
    TPowt& r = s.DodajPowtarzacz("S1", p.pogladowy);
    if (p.wstecz) std::swap(r.PrzedX, r.ZaX);
    s.Rysuj();
    const auto prostokaty = s.plotno.Tylko(TRodzajOperacji::Prostokat);
    if (p.tabliczka.empty()) {
      EXPECT_TRUE(prostokaty.empty());
    } else {
      ASSERT_EQ(prostokaty.size(), 1u);
      EXPECT_EQ(prostokaty[0].Punkty, p.tabliczka);
      EXPECT_EQ(prostokaty[0].Pedzel.Kolor, KolorTla);
    }
    // The overview cases leave the stroke empty, as they are judged by the plate alone.
    if (!p.kreska.empty()) {
      EXPECT_EQ(s.plotno.Tylko(TRodzajOperacji::Linia).at(0).Punkty, p.kreska);
    }
  }
}

// A signal that is only a shunting start has its name hidden while PokazNumeryTm is 0, unlike the
// name under a plain repeater.
TEST(RysowaniePowtarzaczy, OverviewNameOfAShuntingSignalFollowsTheSwitch) {
  for (uint8_t pokaz : {0, 1}) {
    Scena s;
    s.DodajSygnal("M1").StartMan = 1;
    s.DodajPowtarzacz("M1", true);
    s.n.PokazNumeryTm = pokaz;
    s.Rysuj();
    EXPECT_EQ(s.plotno.Teksty().size(), pokaz ? 1u : 0u);
  }
}

TEST(RysowaniePowtarzaczy, FramesOfRouteSettingAndSelection) {
  struct Przypadek {
    const char* opis;
    // Takes the Nastawnia as well, because selection is kept there as a list of names and not in
    // the signal.
    void (*ustaw)(TSygn&, Nastawnia&);
    bool faza;
    // The colours expected at the repeater's frame. The selected case uses the dark phase, so its
    // blue frame has to show without the help of blinking.
    std::vector<uint32_t> ramki;
  } przypadki[] = {
      {"nothing", [](TSygn&, Nastawnia&) {}, true, {}},
      {"route being set", [](TSygn& s, Nastawnia&) { s.NastawianiePoc = 1; }, true, {KolorBlekitny}},
      {"setting alarm", [](TSygn& s, Nastawnia&) { s.NastawianiePoc = 1; s.CzasNastawiania = 120000; }, false,
       {KolorCzerwony}},
      {"no feedback is not shown here", [](TSygn& s, Nastawnia&) { s.CzasKontroli = 1; }, true, {}},
      {"selected", [](TSygn&, Nastawnia& n) { n.WybraneSygnaly = {"S1"}; }, false, {KolorBlekitny}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    p.ustaw(s.DodajSygnal("S1"), s.n);
    s.DodajPowtarzacz("S1");
    s.n.FazaMigania = p.faza;
    // The frame is a 15 px square within the repeater's cell, which spans 320 to 336 across and
    // 160 to 176 down.
    EXPECT_EQ(Ramki(s.Rysuj(), {{321, 161}, {336, 176}}), p.ramki);
    // A filled rectangle would be a plate or would cover the arrow, so each one must be an
    // outline.
    for (const TOperacjaPlotna& op : s.plotno.Tylko(TRodzajOperacji::Prostokat)) EXPECT_TRUE(op.Pedzel.Przezroczysty);
  }
}

// The results are indices into the lists of the Nastawnia, so they hold only as long as those
// lists keep their order. A repeater gets the last signal of its name, while a signal gets the
// first named section with an end at its Przed point, or a switch standing there.
TEST(RysowaniePowtarzaczy, MatchAndNeighbourAreFoundOnceAfterLoading) {
  Nastawnia n;
  n.Sygnaly.resize(3);
  n.Sygnaly[0].Nazwa = "A";
  n.Sygnaly[1].Nazwa = "B";
  n.Sygnaly[2].Nazwa = "A";
  n.Sygnaly[0].PrzedX = 4, n.Sygnaly[0].PrzedY = 4;
  n.Sygnaly[1].PrzedX = 7, n.Sygnaly[1].PrzedY = 1;
  n.Sygnaly[2].PrzedX = 30, n.Sygnaly[2].PrzedY = 30;
  n.Powtarzacze.resize(3);
  n.Powtarzacze[0].Nazwa = "A";
  n.Powtarzacze[1].Nazwa = "C";
  n.Powtarzacze[2].Nazwa = "B";
  n.Odcinki.resize(3);
  n.Odcinki[0].P2X = 4, n.Odcinki[0].P2Y = 4;  // unnamed: skipped
  n.Odcinki[1].NazwaIT = "it", n.Odcinki[1].P1X = 4, n.Odcinki[1].P1Y = 4;
  // This section also ends at (4, 4), but the one before it already matches, so index 1 is
  // expected and not 2.
  n.Odcinki[2].NazwaIT = "it2", n.Odcinki[2].P2X = 4, n.Odcinki[2].P2Y = 4;
  n.ZwrotniceWk.resize(1);
  n.ZwrotniceWk[0].NazwaIT = "z", n.ZwrotniceWk[0].PozycjaX = 7, n.ZwrotniceWk[0].PozycjaY = 1;
  PrzygotujRysowanieSygnalow(n);
  const TDaneRysowaniaSygnalow& d = n.DaneRysowaniaSygnalow;
  // Repeater A takes signal 2 rather than 0, C has no signal and gets -1, and B takes signal 1.
  EXPECT_EQ(d.SygnalPowtarzacza, (std::vector<int32_t>{2, -1, 1}));
  ASSERT_EQ(d.ElementPrzed.size(), 3u);
  // Kind 0 is a track section and kind 1 a switch, and each index counts within its own list.
  EXPECT_EQ(d.ElementPrzed[0].Rodzaj, 0);
  EXPECT_EQ(d.ElementPrzed[0].Indeks, 1);
  EXPECT_EQ(d.ElementPrzed[1].Rodzaj, 1);
  EXPECT_EQ(d.ElementPrzed[1].Indeks, 0);
  // Nothing lies at (30, 30), and the kind -1 says so.
  EXPECT_EQ(d.ElementPrzed[2].Rodzaj, -1);
}

}  // namespace
