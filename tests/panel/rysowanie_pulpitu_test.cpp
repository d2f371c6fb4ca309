/*
 * Paints whole panels onto recording canvases and checks the operations left behind: the status
 * bar's boxes, squares and clock, the bitmaps the frame is composed from, and the extra work of
 * the first paint. Each scene holds the station model, the view and the buffers; a test sets model
 * fields, calls Rysuj and reads the layout, bar and frame through L, S and F. Rysuj empties the
 * recordings before it paints, so they describe the latest paint alone. Painting also writes to
 * the model, clearing flags and marks and filling in points, so its state after a paint is checked
 * too.
 */
#include "panel/rysowanie_pulpitu.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "common/vu_czas.h"
#include "panel/odswiezanie.h"
#include "panel/kolory.h"
#include "scena_pulpitu.h"

namespace {

// Text colour and box fill, the two things a state changes. The defaulted comparison lets
// EXPECT_EQ compare whole optionals, so a box that is not drawn (nullopt) differs from one drawn
// in the background colour.
struct TPoleNaPasku {
  uint32_t Kolor, Wypelnienie;
  bool operator==(const TPoleNaPasku&) const = default;
};

// The box of the given text on the status bar: the rectangle drawn just before the text.
std::optional<TPoleNaPasku> Pole(const TPlotnoZapis& s, const std::string& tekst) {
  // Starts at 1 because the box is looked up at i - 1. The first text that matches exactly ends
  // the search.
  for (size_t i = 1; i < s.Operacje.size(); ++i) {
    const TOperacjaPlotna& op = s.Operacje[i];
    if (op.Rodzaj != TRodzajOperacji::Tekst || op.Tekst != tekst) continue;
    const TOperacjaPlotna& r = s.Operacje[i - 1];
    EXPECT_EQ(r.Rodzaj, TRodzajOperacji::Prostokat);
    EXPECT_EQ(r.Pioro.Kolor, op.Czcionka.Kolor) << tekst << ": the pen takes the text colour";
    // The text is drawn without a background of its own, so the fill of the box under it stays
    // visible.
    EXPECT_TRUE(op.Pedzel.Przezroczysty) << tekst;
    return TPoleNaPasku{op.Czcionka.Kolor, r.Pedzel.Kolor};
  }
  return std::nullopt;
}

// Each row changes a fresh default scene, so a row with an empty lambda pins down what the
// defaults show: voltage on, link not confirmed, ANP off.
TEST(PasekStanu, BoxesFollowTheirStateInBothBlinkPhases) {
  struct Przypadek {
    const char* opis;
    std::function<void(Nastawnia&)> ustaw;
    const char* pole;
    std::optional<TPoleNaPasku> wlaczona, wylaczona;  // blink phase on, off; nullopt: not drawn
  };
  const std::optional<TPoleNaPasku> brak;
  const std::vector<Przypadek> przypadki = {
      {"voltage on", [](Nastawnia&) {}, "V", TPoleNaPasku{KolorBialy, 0x00C000}, TPoleNaPasku{KolorBialy, 0x00C000}},
      {"voltage being switched on",
       [](Nastawnia& n) {
         // Voltage still off but being switched on: only the fill differs from plain off, orange
         // instead of the background, and it does not blink.
         n.NapiecieNastawcze = 0;
         n.WlaczanieNN = 1;
       },
       "V", TPoleNaPasku{KolorSzary, KolorPomaranczowy}, TPoleNaPasku{KolorSzary, KolorPomaranczowy}},
      {"voltage off", [](Nastawnia& n) { n.NapiecieNastawcze = 0; }, "V", TPoleNaPasku{KolorSzary, KolorTla},
       TPoleNaPasku{KolorSzary, KolorTla}},
      {"all switches in position", [](Nastawnia& n) { n.ZwrotniceWk.resize(2); }, "A",
       TPoleNaPasku{KolorSzary, KolorTla}, TPoleNaPasku{KolorSzary, KolorTla}},
      {"a switch in neither position",
       [](Nastawnia& n) {
         n.ZwrotniceWk.resize(2);
         // A default switch counts as lying in position, as the row before shows. The faulty one
         // is the second, so the check has to look past the first switch.
         n.ZwrotniceWk[1].LezyPlus = 0;
       },
       "A", TPoleNaPasku{KolorBialy, KolorCzerwony}, TPoleNaPasku{KolorBialy, KolorCzerwony}},
      {"no route being set", [](Nastawnia&) {}, "PRZEB", brak, brak},
      {"a route part waits", [](Nastawnia& n) { n.PrzebiegiOczekujace.push_back("A B"); }, "PRZEB",
       TPoleNaPasku{KolorZolty, KolorTla}, brak},
      {"a signal sets a route",
       [](Nastawnia& n) {
         n.Sygnaly.resize(1);
         n.Sygnaly[0].NastawianieMan = 1;
       },
       "PRZEB", TPoleNaPasku{KolorZolty, KolorTla}, brak},
      {"a timed release runs on a switch",
       [](Nastawnia& n) {
         n.ZwrotniceWk.resize(1);
         n.ZwrotniceWk[0].CzasZwolnienia = 100;
       },
       "ZCZ", TPoleNaPasku{KolorPurpurowy, KolorTla}, brak},
      {"a timed release runs on a section",
       [](Nastawnia& n) {
         n.Odcinki.resize(1);
         n.Odcinki[0].CzasZwolnienia = 1;
       },
       "ZCZ", TPoleNaPasku{KolorPurpurowy, KolorTla}, brak},
      {"no release running", [](Nastawnia& n) { n.Odcinki.resize(1); }, "ZCZ", brak, brak},
      {"a derailer in neither position",
       [](Nastawnia& n) {
         n.ZwrotniceWk.resize(1);
         // A zero Vplus marks a derailer; it must light the box just as an ordinary switch does.
         n.ZwrotniceWk[0].Vplus = 0;
         n.ZwrotniceWk[0].LezyPlus = 0;
       },
       "A", TPoleNaPasku{KolorBialy, KolorCzerwony}, TPoleNaPasku{KolorBialy, KolorCzerwony}},
      {"ANP acted, not held off",
       [](Nastawnia& n) {
         // Three ANP rows belong together: the countdown alone gives steady green, a running
         // MiganieANP makes the box blink, and WstrzymanieANP on top of that turns it yellow.
         n.OdliczanieANP = 5000;
         n.MiganieANP = 3000;
       },
       "ANP", TPoleNaPasku{KolorZielony, KolorTla}, brak},
      {"an alarm waits", [](Nastawnia& n) { n.AlarmyNiepotwierdzone = 1; }, "ALARM",
       TPoleNaPasku{KolorCzerwony, KolorTla}, brak},
      {"link not confirmed", [](Nastawnia&) {}, "POŁ", TPoleNaPasku{KolorCzerwony, KolorTla},
       TPoleNaPasku{KolorCzerwony, KolorTla}},
      {"link confirmed", [](Nastawnia& n) { n.BrakTransmisji = 0; }, "POŁ", TPoleNaPasku{KolorZielony, KolorTla},
       TPoleNaPasku{KolorZielony, KolorTla}},
      {"no TCP link mode", [](Nastawnia&) {}, "TSRK", brak, brak},
      {"MaSzyna over TCP", [](Nastawnia& n) { n.TrybLacza.MaszynaTCP = 1; }, "TSRK",
       TPoleNaPasku{KolorZielony, KolorTla}, TPoleNaPasku{KolorZielony, KolorTla}},
      {"MaSzyna over TCP connecting",
       [](Nastawnia& n) {
         n.TrybLacza.MaszynaTCP = 1;
         // While connecting, the off phase still draws the box, but with text, pen and fill in the
         // background colour. That is why this row expects a value and not brak, unlike the other
         // blinking boxes.
         n.LaczenieTCP = 1;
       },
       "TSRK", TPoleNaPasku{KolorBialy, KolorTla}, TPoleNaPasku{KolorTla, KolorTla}},
      {"test mode", [](Nastawnia& n) { n.GeneratorMeldunkow = 1; }, "TEST", TPoleNaPasku{KolorZolty, KolorTla},
       TPoleNaPasku{KolorZolty, KolorTla}},
      {"ANP off", [](Nastawnia&) {}, "ANP", brak, brak},
      {"ANP on", [](Nastawnia& n) { n.OdliczanieANP = 5000; }, "ANP", TPoleNaPasku{KolorZielony, KolorTla},
       TPoleNaPasku{KolorZielony, KolorTla}},
      {"ANP acted, held off",
       [](Nastawnia& n) {
         n.OdliczanieANP = 5000;
         n.MiganieANP = 3000;
         n.WstrzymanieANP = 2;
       },
       "ANP", TPoleNaPasku{KolorZolty, KolorTla}, brak},
  };
  for (const Przypadek& p : przypadki) {
    for (bool faza : {true, false}) {
      // A new scene for each phase, since a paint changes the model and would otherwise pass its
      // effects on to the next one.
      TScenaPulpitu s;
      p.ustaw(s.n);
      s.n.FazaMigania = faza;
      s.Rysuj();
      EXPECT_EQ(Pole(s.S(), p.pole), faza ? p.wlaczona : p.wylaczona)
          << p.opis << (faza ? ", phase on" : ", phase off") << "\n"
          << Opis(s.S());
    }
  }
}

TEST(PasekStanu, BoxesLieAtTheirPlacesWithCentredTexts) {
  TScenaPulpitu s;
  // The route, release and alarm boxes are drawn only in the on phase; with the phase off the
  // count of rectangles below would fall short.
  s.n.FazaMigania = 1;
  s.n.AlarmyNiepotwierdzone = 1;
  // Every box lit at once: a route being set, a timed release, the TCP link mode, test mode, ANP.
  s.n.PrzebiegiOczekujace.push_back("A B");
  s.n.Odcinki.resize(1);
  s.n.Odcinki[0].CzasZwolnienia = 100;
  s.n.TrybLacza.MaszynaTCP = 1;
  s.n.GeneratorMeldunkow = 1;
  s.n.OdliczanieANP = 5000;
  s.Rysuj();
  struct TMiejsce {
    std::string tekst;
    int32_t x, w;
  };
  // Left edge and width of each box, with 8 px between neighbours: V ends at 16 + 16 = 32 and A
  // begins at 40. The escaped bytes are the UTF-8 form of the letter Ł, so a change of encoding
  // shows up as a failure.
  const std::vector<TMiejsce> miejsca = {{"V", 16, 16},     {"A", 40, 16},      {"PRZEB", 64, 48},
                                         {"ZCZ", 120, 32},  {"ALARM", 160, 56}, {"PO\xC5\x81", 224, 40},
                                         {"TSRK", 272, 40}, {"TEST", 320, 40},  {"ANP", 368, 40}};
  const auto prostokaty = s.S().Tylko(TRodzajOperacji::Prostokat);
  std::vector<std::string> teksty;
  for (const TOperacjaPlotna& t : s.S().Tylko(TRodzajOperacji::Tekst)) teksty.push_back(t.Tekst);
  // Only the rectangles are counted: the clock is one more text on the bar, drawn last and without
  // a box, so the first texts still pair with the boxes by index.
  ASSERT_EQ(prostokaty.size(), miejsca.size()) << Opis(s.S());
  for (size_t i = 0; i < miejsca.size(); ++i) {
    EXPECT_EQ(teksty[i], miejsca[i].tekst) << "the boxes in their order, texts byte for byte";
    EXPECT_EQ(prostokaty[i].Punkty, (std::vector<TPunktCalk>{{miejsca[i].x, 16}, {miejsca[i].x + miejsca[i].w, 32}}))
        << miejsca[i].tekst;
  }
  for (const TOperacjaPlotna& t : s.S().Tylko(TRodzajOperacji::Tekst)) {
    if (t.Tekst != "ALARM") continue;
    // The recording canvas makes "ALARM" 5 x 8 = 40 px wide and 13 px high in the status font.
    EXPECT_EQ(t.Punkty[0], (TPunktCalk{160 + 28 - 20, 16 + 8 - 6}));
    EXPECT_EQ(t.Czcionka, (TCzcionka{"Verdana", -13, true, KolorCzerwony}));
  }
}

// Odd seconds leave out one square in turn: second 1 the red, 3 the green, 5 the third colour, and
// 7 the red again, so the pattern repeats every six seconds. Second 0 shows all three.
TEST(PasekStanu, HeartbeatSquaresDropOneColourEveryOtherSecond) {
  struct Przypadek {
    int32_t sekunda;
    std::vector<uint32_t> kolory;
  } przypadki[] = {
      {0, {KolorCzerwony, KolorZielony, 0xFF0000}}, {1, {KolorZielony, 0xFF0000}},
      {3, {KolorCzerwony, 0xFF0000}},               {5, {KolorCzerwony, KolorZielony}},
      {7, {KolorZielony, 0xFF0000}},
  };
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    // Simulation time is a fraction of a day, so seconds since midnight are divided by 86400. The
    // 10:20:00 base is a multiple of six seconds and does not shift the pattern.
    s.n.CzasSymulacji = (10 * 3600 + 20 * 60 + p.sekunda) / 86400.0;
    s.Rysuj();
    std::vector<uint32_t> kolory;
    const int32_t R = 1224 - 16;
    for (const TOperacjaPlotna& op : s.S().Tylko(TRodzajOperacji::Wypelnienie)) {
      // The bar's background is a fill as well; only the squares have their top at 16.
      if (op.Punkty[0].Y != 16) continue;
      kolory.push_back(op.Pedzel.Kolor);
      // Every colour has a fixed place: red at 1208 - 64 = 1144, green at 1160, the third at 1176.
      // A square left out leaves a gap and the others do not move up.
      const int32_t od = op.Pedzel.Kolor == KolorCzerwony ? 64 : op.Pedzel.Kolor == KolorZielony ? 48 : 32;
      EXPECT_EQ(op.Punkty, (std::vector<TPunktCalk>{{R - od, 16}, {R - od + 16, 32}}));
    }
    EXPECT_EQ(kolory, p.kolory) << "second " << p.sekunda;
  }
}

TEST(PasekStanu, ClockShowsTheSimulationTimeWhiteOrRedWhenStopped) {
  for (uint8_t wlaczony : {1, 0}) {
    TScenaPulpitu s;
    // 29109 / 86400 has no exact binary value, so the clock text must not slip to 08:05:08 when
    // the fraction is turned back into seconds.
    s.n.CzasSymulacji = (8 * 3600 + 5 * 60 + 9) / 86400.0;
    s.n.ZegarWlaczony = wlaczony;
    s.Rysuj();
    const auto teksty = s.S().Tylko(TRodzajOperacji::Tekst);
    ASSERT_FALSE(teksty.empty());
    const TOperacjaPlotna& zegar = teksty.back();
    EXPECT_EQ(zegar.Tekst, "08:05:09");
    EXPECT_EQ(zegar.Punkty[0], (TPunktCalk{1208 - 135, 16}));
    EXPECT_EQ(zegar.Czcionka.Kolor, wlaczony ? KolorBialy : KolorCzerwony);
    // Unlike the box texts, the clock is drawn with an opaque background.
    EXPECT_FALSE(zegar.Pedzel.Przezroczysty);
    const auto obrazy = s.S().Tylko(TRodzajOperacji::Obraz);
    ASSERT_EQ(obrazy.size(), 1u);
    // The bar's only image shares the clock's left edge, 1073, and starts 20 px below its top.
    EXPECT_EQ(obrazy[0].Punkty[0], (TPunktCalk{1208 - 135, 36}));
  }
}

// Index 0 holds a switch and a section that are merely marked, index 1 ones that are also locked.
// A paint with no route being set may clear the first pair but has to leave the locked pair alone.
TEST(RysujPulpit, RouteMarksAreClearedOnlyWhileNoRouteIsBeingSet) {
  for (bool przebieg : {false, true}) {
    TScenaPulpitu s;
    s.n.ZwrotniceWk.resize(2);
    s.n.ZwrotniceWk[0].UlozonaDoPrzebiegu = 1;
    s.n.ZwrotniceWk[0].ZnacznikMinus = 1;
    s.n.ZwrotniceWk[0].ZnacznikPrzebiegu = 1;
    s.n.ZwrotniceWk[1].UlozonaDoPrzebiegu = 1;
    s.n.ZwrotniceWk[1].UtwierdzonaMan = 1;
    s.n.Odcinki.resize(2);
    s.n.Odcinki[0].Zarezerwowany = 1;
    s.n.Odcinki[1].Zarezerwowany = 1;
    s.n.Odcinki[1].UtwierdzonyPoc = 1;
    // One switch name waiting in this list is enough to count as a route being set.
    if (przebieg) s.n.ZwrotniceDoPrzestawienia.push_back("z1");
    s.Rysuj();
    // The marks were set to 1, so comparing with the flag means kept while a route is being set
    // and cleared otherwise.
    EXPECT_EQ(s.n.ZwrotniceWk[0].UlozonaDoPrzebiegu, przebieg);
    EXPECT_EQ(s.n.ZwrotniceWk[0].ZnacznikMinus, przebieg);
    EXPECT_EQ(s.n.ZwrotniceWk[0].ZnacznikPrzebiegu, przebieg);
    EXPECT_EQ(s.n.ZwrotniceWk[1].UlozonaDoPrzebiegu, 1) << "a locked switch keeps its position mark";
    EXPECT_EQ(s.n.Odcinki[0].Zarezerwowany, przebieg);
    EXPECT_EQ(s.n.Odcinki[1].Zarezerwowany, 1);
  }
}

TEST(RysujPulpit, SpecialConfirmationDarkensTheWholePanel) {
  for (uint8_t potwierdzanie : {0, 1}) {
    TScenaPulpitu s;
    s.n.PotwierdzanieSpecjalne = potwierdzanie;
    s.Rysuj();
    const uint32_t tlo = potwierdzanie ? 0x283838 : 0x000000;
    // The layout, the bar and the frame are separate bitmaps, and each must begin with its own
    // fill reaching to its far corner; one left out would show the ordinary background in its part
    // of the panel.
    for (TPlotnoZapis* b : {&s.L(), &s.S(), &s.F()}) {
      ASSERT_FALSE(b->Operacje.empty());
      const TOperacjaPlotna& pierwsza = b->Operacje.front();
      EXPECT_EQ(pierwsza.Rodzaj, TRodzajOperacji::Wypelnienie);
      EXPECT_EQ(pierwsza.Pedzel.Kolor, tlo);
      EXPECT_EQ(pierwsza.Punkty[1], (TPunktCalk{b->Szerokosc(), b->Wysokosc()}));
    }
  }
}

TEST(RysujPulpit, TheFrameComposesTheLayoutTheStatusBarAndTheMessageLine) {
  TScenaPulpitu s;
  s.widok.CellPx = 32;  // 2048 x 1184: larger than the paint box
  s.widok.HFrac = 0.0f;
  s.n.TekstStatusu = "ALARM: test";
  s.Rysuj();
  EXPECT_EQ(s.L().Szerokosc(), 2048);
  EXPECT_EQ(s.L().Wysokosc(), 1184);
  EXPECT_EQ(s.S().Szerokosc(), 1224);
  EXPECT_EQ(s.S().Wysokosc(), 64);
  const auto kopie = s.F().Tylko(TRodzajOperacji::Kopia);
  ASSERT_EQ(kopie.size(), 2u);
  int32_t x = 0, y = 0;
  // The expected place comes from the panel's own conversion, so this checks that the layout is
  // copied to that place, not the conversion's arithmetic.
  PrzeliczNaEkran(64, 1224, 756, s.widok, x, y);
  EXPECT_EQ(kopie[0].Zrodlo, &s.L());
  EXPECT_EQ(kopie[0].Punkty[0], (TPunktCalk{x, y}));
  EXPECT_EQ(kopie[1].Zrodlo, &s.S());
  EXPECT_EQ(kopie[1].Punkty[0], (TPunktCalk{0, 0})) << "the status bar lies over the top of the layout";
  const auto teksty = s.F().Tylko(TRodzajOperacji::Tekst);
  ASSERT_EQ(teksty.size(), 1u);
  EXPECT_EQ(teksty[0].Punkty[0], (TPunktCalk{10, 756 - 36}));
  EXPECT_EQ(teksty[0].Czcionka, (TCzcionka{"Verdana", 10, true, KolorCzerwony}));
  // The paint box receives a single operation whose source is the finished frame; the layout, the
  // bar and the message meet in the frame and not on the box.
  ASSERT_EQ(s.pole.Operacje.size(), 1u);
  EXPECT_EQ(s.pole.Operacje[0].Zrodlo, &s.F());
}

// A time of 0 means the message lasts and is red whatever the hint flag says. Only with time left
// does the flag choose, grey for a hint and yellow for a passing message.
TEST(RysujPulpit, MessageLineColourTellsALastingMessageAHintAndAPassingOne) {
  struct Przypadek {
    int32_t czas;
    uint8_t podpowiedz;
    uint32_t kolor;
  } przypadki[] = {{0, 0, KolorCzerwony}, {0, 1, KolorCzerwony}, {8000, 1, KolorSzary}, {8000, 0, KolorZolty}};
  for (const Przypadek& p : przypadki) {
    TScenaPulpitu s;
    s.n.TekstStatusu = "komunikat";
    s.n.CzasStatusu = p.czas;
    s.n.StatusPodpowiedz = p.podpowiedz;
    s.Rysuj();
    const auto teksty = s.F().Tylko(TRodzajOperacji::Tekst);
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].Czcionka.Kolor, p.kolor);
    EXPECT_EQ(teksty[0].Pedzel, (TPedzel{KolorTla, false}));
  }
  TScenaPulpitu s;
  s.Rysuj();
  EXPECT_TRUE(s.F().Tylko(TRodzajOperacji::Tekst).empty()) << "no message, no line";
}

TEST(RysujPulpit, BitmapsAreKeptBetweenPaintsAndResizedOnlyWhenNeeded) {
  TScenaPulpitu s;
  s.Rysuj();
  // The addresses are kept to show that later paints reuse the same canvas objects. The change
  // from 16 to 20 px per cell then has to resize the layout in place, to 64 * 20 = 1280 px wide.
  IPlotno* L = s.bufory.Warstwa.get();
  IPlotno* F = s.bufory.Ramka.get();
  s.Rysuj();
  EXPECT_EQ(s.bufory.Warstwa.get(), L);
  EXPECT_EQ(s.bufory.Ramka.get(), F);
  s.widok.CellPx = 20;
  s.Rysuj();
  EXPECT_EQ(s.bufory.Warstwa.get(), L);
  EXPECT_EQ(L->Szerokosc(), 64 * 20);
}

// Zero and negative cell sizes are treated as 1, so the layout is 64 x 37 px. The section is there
// so that drawing, and not only sizing, runs at that scale.
TEST(RysujPulpit, ACellSizeBelowOneIsPaintedAsOnePixel) {
  for (int32_t cell : {0, -3}) {
    TScenaPulpitu s;
    s.n.Odcinki.resize(1);
    s.n.Odcinki[0].P2X = 3;
    s.widok.CellPx = cell;
    s.Rysuj();
    EXPECT_EQ(s.L().Szerokosc(), 64);
    EXPECT_EQ(s.L().Wysokosc(), 37);
  }
}

// 2000000000 columns of 32 px make 64000000000, far beyond 32 bits, so the width has to be limited
// without the product overflowing. A negative row count gives height 0.
TEST(RysujPulpit, WildScreenSizesAreHeldToABoundedBitmap) {
  TScenaPulpitu s;
  s.widok.Cols = 2000000000;
  s.widok.Rows = -5;
  s.widok.CellPx = 32;
  s.Rysuj();
  EXPECT_EQ(s.L().Szerokosc(), NajwiekszyBokBitmapy);
  EXPECT_EQ(s.L().Wysokosc(), 0);
}

TEST(RysujPulpit, DebugGridDrawsSixtyFiveLinesEachWayOf1024Pixels) {
  TScenaPulpitu s;
  s.n.PokazSiatke = 1;
  // At 32 px per cell the layout is 2048 px wide, yet the grid lines still end at 1024: the grid
  // does not grow with the zoom.
  s.widok.CellPx = 32;
  s.Rysuj();
  int32_t pionowe = 0, poziome = 0;
  for (const TOperacjaPlotna& op : s.Linie()) {
    if (op.Pioro.Kolor != 0x303030) continue;
    if (op.Punkty[0].X == op.Punkty[1].X && op.Punkty[1].Y == 1024) ++pionowe;
    if (op.Punkty[0].Y == op.Punkty[1].Y && op.Punkty[1].X == 1024) ++poziome;
  }
  EXPECT_EQ(pionowe, 65);
  EXPECT_EQ(poziome, 65);
}

TEST(RysujPulpit, FirstPaintDrawsEverySectionAndAsksForOneMorePaint) {
  TScenaPulpitu s;
  s.n.PierwszeRysowanie = 1;
  s.n.ZadanieRysowania = 0;
  s.n.Odcinki.resize(1);
  TOdcinek& o = s.n.Odcinki[0];
  o.NazwaToru = "12";
  // Columns 199 to 205 lie beyond the 64 in view, so an ordinary paint would skip this section.
  o.S1X = 199, o.S1Y = 100, o.P1X = 200, o.P1Y = 100, o.P2X = 204, o.P2Y = 100, o.S2X = 205, o.S2Y = 100;
  s.Rysuj();
  EXPECT_EQ(s.n.PierwszeRysowanie, 0);
  // The first paint clears its own flag and raises a request, which OdswiezPulpity later turns
  // into an invalidation of the panels.
  EXPECT_EQ(s.n.ZadanieRysowania, 1);
  EXPECT_NE(s.n.Odcinki[0].NumerX, -1000.0f) << "the label point of a track outside the view";
  EXPECT_FALSE(s.Linie().empty());
  s.Rysuj();
  EXPECT_TRUE(s.Linie().empty()) << "later paints draw only what is in view";
}

TEST(RysujPulpit, FirstPaintFindsAVerticalRoadAcrossAHorizontalTrack) {
  TScenaPulpitu s;
  s.n.PierwszeRysowanie = 1;
  s.n.Odcinki.resize(1);
  TOdcinek& o = s.n.Odcinki[0];
  o.NazwaIT = "it1";
  o.S1X = 1, o.S1Y = 5, o.P1X = 2, o.P1Y = 5, o.P2X = 8, o.P2Y = 5, o.S2X = 9, o.S2Y = 5;
  s.n.Przejazdy.resize(1);
  s.n.Przejazdy[0].Koniec1X = 5, s.n.Przejazdy[0].Koniec1Y = 3;
  s.n.Przejazdy[0].Koniec2X = 5, s.n.Przejazdy[0].Koniec2Y = 7;
  s.n.PrzejazdySz.resize(1);
  s.n.PrzejazdySz[0].Koniec1X = 7, s.n.PrzejazdySz[0].Koniec1Y = 2;
  s.n.PrzejazdySz[0].Koniec2X = 7, s.n.PrzejazdySz[0].Koniec2Y = 8;
  s.n.PrzejazdySz[0].NumeryTorow = {"1"};
  s.Rysuj();
  ASSERT_EQ(s.n.Przejazdy[0].PunktyPrzeciecia.size(), 1u);
  // The road in column 5 meets the track in row 5, and the point is the middle of that cell: 5 *
  // 16 + 8 = 88 both ways. The second road, in column 7, gives 7 * 16 + 8 = 120 in the same way.
  EXPECT_EQ(s.n.Przejazdy[0].PunktyPrzeciecia[0], (TPunktD{88, 88}));
  ASSERT_EQ(s.n.PrzejazdySz[0].PunktyCzujnikow.size(), 1u);
  EXPECT_DOUBLE_EQ(s.n.PrzejazdySz[0].PunktyCzujnikow[0].X, 120);
  EXPECT_EQ(s.n.PrzejazdySz[0].PunktyCzujnikow[0].Nazwa, "1");
}

TEST(RysujPulpit, SensorPointsOfAnUncrossedSspAreSpreadAndNamedTopToBottom) {
  TScenaPulpitu s;
  s.n.PierwszeRysowanie = 1;
  s.n.PrzejazdySz.resize(2);
  // The references are taken after the resize, which may move the elements; they are read again
  // after the paint, so the list must keep its size in between.
  TPrzejazdSz& pion = s.n.PrzejazdySz[0];
  pion.Koniec1X = 3, pion.Koniec1Y = 8, pion.Koniec2X = 3, pion.Koniec2Y = 0;  // drawn upwards
  pion.NumeryTorow = {"1", "2", "3"};
  TPrzejazdSz& poziom = s.n.PrzejazdySz[1];
  poziom.Koniec1X = 10, poziom.Koniec1Y = 4, poziom.Koniec2X = 4, poziom.Koniec2Y = 4;
  poziom.NumeryTorow = {"a", "b", "c", "d", "e"};
  s.Rysuj();
  ASSERT_EQ(pion.PunktyCzujnikow.size(), 3u);
  // Points from end 1 (y 136) up to end 2 (y 8): 104, 72, 40; the topmost gets the first number.
  EXPECT_DOUBLE_EQ(pion.PunktyCzujnikow[0].Y, 104);
  EXPECT_EQ(pion.PunktyCzujnikow[0].Nazwa, "3");
  EXPECT_EQ(pion.PunktyCzujnikow[2].Nazwa, "1");
  // Of five track names the first four are used and "e" is dropped. This road runs from right to
  // left, so its first point is the rightmost and takes "d".
  ASSERT_EQ(poziom.PunktyCzujnikow.size(), 4u) << "at most four tracks";
  EXPECT_EQ(poziom.PunktyCzujnikow[0].Nazwa, "d") << "named left to right along a horizontal road";
  EXPECT_EQ(poziom.PunktyCzujnikow[3].Nazwa, "a");
}

}  // namespace

namespace {

TEST(OdswiezPulpity, ARequestBecomesOneInvalidationAndIsCleared) {
  Nastawnia n;
  int32_t uniewaznienia = 0;
  n.OnUniewaznijPulpity = [&] { ++uniewaznienia; };
  n.ZadanieRysowania = 1;
  OdswiezPulpity(n);
  // The first call cleared the request, so this one finds nothing to do and the count stays at 1.
  OdswiezPulpity(n);
  EXPECT_EQ(uniewaznienia, 1) << "a burst of requests costs one paint";
  EXPECT_EQ(n.ZadanieRysowania, 0);
  n.OnUniewaznijPulpity = nullptr;
  n.ZadanieRysowania = 1;
  OdswiezPulpity(n);  // no window yet: the request is simply dropped
  EXPECT_EQ(n.ZadanieRysowania, 0);
}

}  // namespace

namespace {

// Coordinates near the 32-bit limit overflow when scaled by the cell size, and the distance from
// -Daleko to Daleko, 4000000000, does not fit either. Signed overflow is undefined in C++, so such
// sums need a wider type or a limit first.
TEST(RysujPulpit, FarAwayElementsAndWildViewsPaintWithoutOverflow) {
  constexpr int32_t Daleko = 2000000000;
  for (int32_t cell : {32, 100000}) {
    TScenaPulpitu s;
    s.n.PierwszeRysowanie = 1;  // every section is drawn, wherever it lies
    s.n.Odcinki.resize(2);
    TOdcinek& o = s.n.Odcinki[0];
    o.NazwaIT = "a", o.NazwaToru = "1", o.PokazNumerPociagu = 1, o.Zamkniety = 1, o.Skos12 = 1;
    o.S1X = -Daleko, o.S1Y = Daleko, o.P1X = Daleko, o.P1Y = -Daleko, o.P2X = -Daleko, o.P2Y = Daleko;
    o.S2X = Daleko, o.S2Y = Daleko;
    s.n.Odcinki[1].S1X = Daleko, s.n.Odcinki[1].P1X = Daleko, s.n.Odcinki[1].S2Y = -Daleko;
    s.n.ZwrotniceWk.resize(2);
    TZwWk& z = s.n.ZwrotniceWk[0];
    z.PozycjaX = 3, z.PozycjaY = 3, z.WspolnyX = Daleko, z.WspolnyY = -Daleko, z.PlusX = Daleko, z.PlusY = Daleko;
    z.MinusX = -Daleko, z.Vplus = 1, z.Vminus = 1, z.ZnacznikPlus = 1;
    z.PrzesunieciePozycji = {Daleko, Daleko}, z.PrzesuniecieWspolnego = {Daleko, -Daleko};
    // The copy keeps the far legs and offsets; a zero Vplus then sends it down the derailer's
    // path, and column 4 sets it apart from the first switch.
    s.n.ZwrotniceWk[1] = z;
    s.n.ZwrotniceWk[1].Vplus = 0;
    s.n.ZwrotniceWk[1].PozycjaX = 4;
    s.n.Przejazdy.resize(1);
    s.n.Przejazdy[0].Koniec1X = Daleko, s.n.Przejazdy[0].Koniec2Y = -Daleko;
    s.widok = {Daleko, -Daleko, 64, 37, cell, 0.5f, 0.5f};
    s.Rysuj();
    // The first paint had the view's origin far away too. With it back at zero, the switches in
    // columns 3 and 4 are in view while their legs still end far outside it.
    s.widok.OriginX = s.widok.OriginY = 0;
    s.Rysuj();
    EXPECT_LE(s.L().Szerokosc(), NajwiekszyBokBitmapy);
  }
}

}  // namespace
