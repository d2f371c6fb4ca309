// Signal heads and the signal pass, as the recording canvas sees them.
#include "panel/sygnaly_rys.h"
#include "tests/panel/ramki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/nastawnia.h"
#include "panel/kolory.h"
#include "panel/kontekst_rysowania.h"
#include "panel/plotno_zapis.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// A signal at grid point (x, y) facing along +x (from a point before on the left to one after on the right)
// or, with wstecz, along -x.
TSygn Sygnal(int32_t x, int32_t y, bool wstecz = false) {
  TSygn s;
  s.Nazwa = "A";
  s.PozycjaX = x;
  s.PozycjaY = y;
  s.PrzedX = wstecz ? x + 1 : x - 1;
  s.PrzedY = y;
  s.ZaX = wstecz ? x - 1 : x + 1;
  s.ZaY = y;
  return s;
}

// One paint of the signal pass on a recording canvas with its own correction table.
struct Scena {
  explicit Scena(int32_t cellPx = 16) : plotno(1024, 1024), widok{0, 0, 64, 37, cellPx, 0.5f, 0.5f} {}
  Nastawnia n;
  TPlotnoZapis plotno;
  TWidokRysowania widok;

  int32_t& Poprawka(int32_t wiersz, int32_t kolumna) {
    return n.PoprawkiPikseli[wiersz - PoprawkiPikseliPierwszyWiersz][kolumna];
  }
  KontekstRysowania Kontekst() { return KontekstRysowania(plotno, widok, &n.PoprawkiPikseli[0][0], n.SymbSygnX2); }
  std::vector<TOperacjaPlotna> Rysuj() {
    plotno.Operacje.clear();
    KontekstRysowania k = Kontekst();
    RysujSygnaly(n, k, KolorTla);
    return plotno.Operacje;
  }
  std::vector<TOperacjaPlotna> RysujGlowice(int32_t i = 0) {
    plotno.Operacje.clear();
    KontekstRysowania k = Kontekst();
    const TSygn& s = n.Sygnaly[i];
    const float kat = std::atan2(static_cast<float>(s.ZaY - s.PrzedY), static_cast<float>(s.ZaX - s.PrzedX));
    RysujGlowiceSygnalu(n, k, KolorTla, i, 16.0f * s.PozycjaX + 7.5f, 16.0f * s.PozycjaY + 7.5f, kat);
    return plotno.Operacje;
  }
};

std::string Opis(const std::vector<TOperacjaPlotna>& ops) {
  std::string t;
  for (const TOperacjaPlotna& op : ops) t += OpisOperacji(op) + "\n";
  return t;
}

struct PrzypadekGlowicy {
  const char* opis;
  void (*ustaw)(TSygn&, Nastawnia&);
  TRodzajGlowicy rodzaj;
  // The operation whose first coordinate carries the correction base, and that base (0: none).
  size_t operacja;
  int32_t baza;
};

const PrzypadekGlowicy PrzypadkiGlowic[] = {
    {"K1 arrow", [](TSygn& s, Nastawnia&) { s.StartPoc = s.StartMan = 1; }, TRodzajGlowicy::K1, 0, 21},
    {"K1 wedge", [](TSygn& s, Nastawnia&) { s.Zastepczy = s.StartMan = 1; }, TRodzajGlowicy::K1, 2, 11},
    {"K2", [](TSygn& s, Nastawnia&) { s.StartPoc = 1; }, TRodzajGlowicy::K2, 0, 1},
    {"K3 bar", [](TSygn& s, Nastawnia&) { s.StartMan = s.KoniecPoc = 1; }, TRodzajGlowicy::K3, 0, 31},
    {"K3 arrow", [](TSygn& s, Nastawnia&) { s.StartMan = s.KoniecPoc = 1; }, TRodzajGlowicy::K3, 1, 41},
    {"K4", [](TSygn& s, Nastawnia&) { s.StartMan = 1; }, TRodzajGlowicy::K4, 0, 51},
    {"K5a", [](TSygn& s, Nastawnia& n) { s.KoniecPoc = 1; n.SymbSygnKPIe104 = 1; }, TRodzajGlowicy::K5a, 0, 0},
    {"K5b", [](TSygn& s, Nastawnia& n) { s.KoniecMan = 1; n.SymbSygnKMIe104 = 1; }, TRodzajGlowicy::K5b, 0, 71},
    {"K5c train end facing a start", [](TSygn& s, Nastawnia& n) { s.KoniecPoc = s.NaprzeciwKonca = 1; n.SymbSygnKPIe104 = 1; },
     TRodzajGlowicy::K5c, 0, 61},
    {"K5c shunting end without Ie-104", [](TSygn& s, Nastawnia&) { s.KoniecMan = 1; }, TRodzajGlowicy::K5c, 0, 61},
    {"K5c both ends", [](TSygn& s, Nastawnia& n) { s.KoniecMan = s.KoniecPoc = 1; n.SymbSygnKMIe104 = 1; },
     TRodzajGlowicy::K5c, 0, 61},
    {"K6", [](TSygn&, Nastawnia&) {}, TRodzajGlowicy::K6, 0, 51},
};

TEST(RysowanieSygnalow, EachHeadKindTakesItsCorrectionBase) {
  for (const PrzypadekGlowicy& p : PrzypadkiGlowic) {
    SCOPED_TRACE(p.opis);
    Scena bez;
    bez.n.Sygnaly.push_back(Sygnal(10, 5));
    p.ustaw(bez.n.Sygnaly[0], bez.n);
    EXPECT_EQ(RodzajGlowicy(bez.n, bez.n.Sygnaly[0]), p.rodzaj);
    const auto zwykle = bez.RysujGlowice();

    // The base's cell of the 16 px row (angle 0) moves the first x of its part by one pixel.
    Scena z;
    z.n.Sygnaly.push_back(Sygnal(10, 5));
    p.ustaw(z.n.Sygnaly[0], z.n);
    for (int32_t c = 1; c <= 100; ++c)
      if (c != p.baza) z.Poprawka(17, c) = 1;  // the row for angle pi must not be read
    if (p.baza != 0) z.Poprawka(16, p.baza) = 1;
    const auto poprawione = z.RysujGlowice();

    ASSERT_EQ(zwykle.size(), poprawione.size()) << Opis(poprawione);
    for (size_t i = 0; i < zwykle.size(); ++i) {
      for (size_t j = 0; j < zwykle[i].Punkty.size(); ++j) {
        const int32_t dx = poprawione[i].Punkty[j].X - zwykle[i].Punkty[j].X;
        const int32_t dy = poprawione[i].Punkty[j].Y - zwykle[i].Punkty[j].Y;
        const bool nosiciel = p.baza != 0 && i == p.operacja && j == 0;
        EXPECT_EQ(dx, nosiciel ? 1 : 0) << "op " << i << " point " << j << "\n" << Opis(poprawione);
        EXPECT_EQ(dy, 0) << "op " << i << " point " << j;
      }
    }
  }
}

TEST(RysowanieSygnalow, HeadShapesAtSixteenPixels) {
  // Signal at (10, 5) facing +x: P = (167.5, 87.5), R = P + 0.01.
  struct Przypadek {
    const char* opis;
    void (*ustaw)(TSygn&, Nastawnia&);
    std::vector<TRodzajOperacji> rodzaje;
    std::vector<TPunktCalk> pierwsza;  // points of the first operation
  } przypadki[] = {
      // The wedge of K2 from R + 5.5n - 1.5t (n points up, to -y) to its tip at R + 3.5t.
      {"K2", [](TSygn& s, Nastawnia&) { s.StartPoc = 1; }, {TRodzajOperacji::Wielokat},
       {{166, 82}, {166, 93}, {171, 88}, {171, 87}}},
      // K4's arrow head: tip half a unit beyond 3 units ahead, strokes back 7 units at 135 degrees
      // (the first one on the +y side).
      {"K4", [](TSygn& s, Nastawnia&) { s.StartMan = 1; }, {TRodzajOperacji::Linia, TRodzajOperacji::Linia},
       {{171, 87}, {165, 93}}},
      {"K5a dotted frame", [](TSygn& s, Nastawnia& n) { s.KoniecPoc = 1; n.SymbSygnKPIe104 = 1; },
       {TRodzajOperacji::Wielokat}, {{164, 82}, {164, 93}, {171, 93}, {171, 82}}},
      {"K6 arrow and dot", [](TSygn&, Nastawnia&) {},
       {TRodzajOperacji::Linia, TRodzajOperacji::Linia, TRodzajOperacji::Prostokat}, {{171, 87}, {165, 93}}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    s.n.Sygnaly.push_back(Sygnal(10, 5));
    p.ustaw(s.n.Sygnaly[0], s.n);
    const auto ops = s.RysujGlowice();
    ASSERT_EQ(ops.size(), p.rodzaje.size()) << Opis(ops);
    for (size_t i = 0; i < ops.size(); ++i) EXPECT_EQ(ops[i].Rodzaj, p.rodzaje[i]) << Opis(ops);
    EXPECT_EQ(ops[0].Punkty, p.pierwsza) << Opis(ops);
  }
}

TEST(RysowanieSygnalow, Ie104MarksAreDottedOutlinesWithoutFill) {
  Scena s;
  s.n.SymbSygnKPIe104 = 1;
  s.n.Sygnaly.push_back(Sygnal(10, 5));
  s.n.Sygnaly[0].KoniecPoc = 1;
  const auto ops = s.RysujGlowice();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].Pioro.Styl, TStylPiora::Kropki);
  EXPECT_EQ(ops[0].Pioro.Grubosc, 2);
  EXPECT_TRUE(ops[0].Pedzel.Przezroczysty);
}

TEST(RysowanieSygnalow, K5bRedrawsTheTrackInTheColourOfTheElementBefore) {
  struct Przypadek {
    const char* opis;
    bool odcinek;
    void (*ustaw)(TOdcinek&);
    uint32_t kolor;
    int32_t grubosc;
  } przypadki[] = {
      {"occupied section", true, [](TOdcinek& o) { o.NumerPociagu = "1234"; }, KolorCzerwony, 2},
      {"free section in a shunting route", true, [](TOdcinek& o) { o.NumerPociagu.clear(); o.UtwierdzonyMan = 1; },
       KolorZolty, 2},
      {"unnamed section counts as nothing", true, [](TOdcinek& o) { o.NazwaIT.clear(); }, KolorSzary, 1},
      {"no element", false, nullptr, KolorSzary, 1},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s(32);
    s.n.SymbSygnKMIe104 = 1;
    s.n.Sygnaly.push_back(Sygnal(10, 5));
    s.n.Sygnaly[0].KoniecMan = 1;
    if (p.odcinek) {
      TOdcinek o;
      o.NazwaIT = "it1";
      o.P1X = 5, o.P1Y = 5, o.P2X = 9, o.P2Y = 5;
      p.ustaw(o);
      s.n.Odcinki.push_back(o);
    }
    const auto ops = s.RysujGlowice();
    ASSERT_EQ(ops.size(), 2u) << Opis(ops);
    EXPECT_EQ(ops[0].Rodzaj, TRodzajOperacji::Wielokat);
    EXPECT_EQ(ops[1].Rodzaj, TRodzajOperacji::Linia);
    EXPECT_EQ(ops[1].Pioro.Kolor, p.kolor);
    // At 32 px per cell the found element's 2 px widen to 4; the grey fallback keeps 1 px.
    EXPECT_EQ(ops[1].Pioro.Grubosc, p.grubosc * (p.grubosc == 2 ? 2 : 1));
    // From the middle of the cells before and at the signal to the middle of those at and after it.
    EXPECT_EQ(ops[1].Punkty, (std::vector<TPunktCalk>{{320, 176}, {352, 176}})) << Opis(ops);
    EXPECT_EQ(ops[1].Pioro.Styl, TStylPiora::Ciagly);
  }
}

TEST(RysowanieSygnalow, K5bSwitchOnTheBranchNotLaidIsGrey) {
  Scena s;
  s.n.SymbSygnKMIe104 = 1;
  s.n.Sygnaly.push_back(Sygnal(10, 5));
  s.n.Sygnaly[0].KoniecMan = 1;
  TZwWk z;
  z.NazwaIT = "z1";
  z.PozycjaX = 9, z.PozycjaY = 5, z.PlusX = 10, z.PlusY = 5, z.MinusX = 10, z.MinusY = 6;
  z.Vplus = 100, z.Vminus = 40;
  z.UtwierdzonaMan = 1;
  z.NumerPociagu.clear();
  s.n.ZwrotniceWk.push_back(z);
  EXPECT_EQ(s.RysujGlowice().back().Pioro.Kolor, KolorZolty);  // lies plus, the signal is on the plus end
  s.n.ZwrotniceWk[0].LezyPlus = 0;
  s.n.ZwrotniceWk[0].LezyMinus = 1;
  EXPECT_EQ(s.RysujGlowice().back().Pioro.Kolor, KolorSzary);
}

TEST(RysowanieSygnalow, HeadColourTakesTheFirstRuleThatHolds) {
  struct Przypadek {
    const char* opis;
    void (*ustaw)(TSygn&);
    bool faza;
    uint32_t kolor;
  } przypadki[] = {
      {"substitution lit, phase on", [](TSygn& s) { s.ZastepczyWlaczony = s.WolnaDrogaPoc = 1; }, true, KolorBialy},
      {"substitution lit, phase off", [](TSygn& s) { s.ZastepczyWlaczony = 1; }, false, KolorTla},
      {"substitution lit, phase off, plate", [](TSygn& s) { s.ZastepczyWlaczony = s.Wyrozniony = 1; }, false,
       KolorPomaranczowy},
      {"train proceed", [](TSygn& s) { s.WolnaDrogaPoc = s.WolnaDrogaMan = s.Zastopowany = 1; }, false, KolorZielony},
      {"proceed waiting for an SSP", [](TSygn& s) { s.WolnaDrogaPoc = 1; s.CzasOczekiwaniaSSP = 500; }, true,
       KolorSzary},
      {"approach proceed while waiting", [](TSygn& s) { s.Ostrzegawczy = 1; s.CzasOczekiwaniaSSP = 500; }, true,
       KolorZielony},
      {"shunting proceed", [](TSygn& s) { s.WolnaDrogaMan = s.Zastopowany = 1; }, true, KolorZolty},
      {"stopped by the operator", [](TSygn& s) { s.Zastopowany = s.ZaleznoscZWTO = 1; }, true, KolorPurpurowy},
      {"dependency", [](TSygn& s) { s.ZaleznoscZWTOm = s.ZakazZaleznosci = 1; }, true, KolorCzerwony},
      {"speed dependency without a block line", [](TSygn& s) { s.Zaleznosc50 = 1; }, true, KolorCzerwony},
      {"speed dependency of a block line's first signal", [](TSygn& s) { s.Zaleznosc50 = 1; s.IndeksBLin = 0; },
       true, KolorSzary},
      {"dependency of a line-block signal", [](TSygn& s) { s.Typ = 2; s.ZaleznoscZWTO = s.ZakazZaleznosci = 1; },
       true, KolorCiemnoczerwony},
      {"dependency forbidden", [](TSygn& s) { s.ZakazZaleznosci = 1; }, true, KolorCiemnoczerwony},
      {"stop", [](TSygn&) {}, true, KolorSzary},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TSygn s = Sygnal(1, 1);
    p.ustaw(s);
    EXPECT_EQ(KolorGlowicy(s, p.faza, KolorTla), p.kolor);
    // The head is drawn in it.
    Scena sc;
    s.StartPoc = 1;
    sc.n.Sygnaly.push_back(s);
    sc.n.FazaMigania = p.faza;
    const auto ops = sc.RysujGlowice();
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].Pedzel.Kolor, p.kolor);
    EXPECT_EQ(ops[0].Pioro.Kolor, p.kolor);
  }
}

TEST(RysowanieSygnalow, StateAndSelectionFrames) {
  struct Przypadek {
    const char* opis;
    void (*ustaw)(TSygn&, Nastawnia&);
    bool faza;
    std::vector<uint32_t> ramki;
  } przypadki[] = {
      {"nothing", [](TSygn&, Nastawnia&) {}, true, {}},
      {"route being set, phase on", [](TSygn& s, Nastawnia&) { s.NastawianiePoc = 1; }, true, {KolorBlekitny}},
      {"route being set, phase off", [](TSygn& s, Nastawnia&) { s.NastawianiePoc = 1; }, false, {}},
      {"selected as start, phase on", [](TSygn& s, Nastawnia&) { s.WybranyStartMan = 1; }, true, {KolorBlekitny}},
      {"setting alarm, phase off", [](TSygn& s, Nastawnia&) { s.NastawianieKoniec = 1; s.CzasNastawiania = 120000; },
       false, {KolorCzerwony}},
      {"setting alarm, phase on", [](TSygn& s, Nastawnia&) { s.NastawianieMan = 1; s.CzasNastawiania = 120000; }, true,
       {KolorBlekitny}},
      {"no feedback, phase on", [](TSygn& s, Nastawnia&) { s.NastawianiePoc = 1; s.CzasKontroli = 1; }, true,
       {KolorCzerwony}},
      {"no feedback with substitution lit", [](TSygn& s, Nastawnia&) { s.CzasKontroli = 1; s.ZastepczyWlaczony = 1; },
       true, {KolorBialy}},
      {"no feedback, phase off", [](TSygn& s, Nastawnia&) { s.CzasKontroli = 1; }, false, {}},
      {"popup selection", [](TSygn&, Nastawnia& n) { n.WybranySygnal = "A"; }, false, {KolorBlekitny}},
      {"route selection by clicks", [](TSygn& s, Nastawnia& n) { s.NastawianiePoc = 1; n.WybraneSygnaly = {"X", "A"}; },
       true, {KolorBlekitny, KolorBlekitny}},
      {"selection compares exactly", [](TSygn&, Nastawnia& n) { n.WybranySygnal = "a"; }, true, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    s.n.Sygnaly.push_back(Sygnal(10, 5));
    s.n.Sygnaly[0].StartPoc = 1;
    s.n.FazaMigania = p.faza;
    p.ustaw(s.n.Sygnaly[0], s.n);
    const auto ops = s.Rysuj();
    EXPECT_EQ(Ramki(ops, {{161, 81}, {176, 96}}), p.ramki) << Opis(ops);
  }
}

TEST(RysowanieSygnalow, LineBlockSignalsShowOnlyAsApoEnds) {
  for (int32_t typ : {0, 1, 2, 3}) {
    for (uint8_t apo : {0, 1}) {
      Scena s;
      s.n.Sygnaly.push_back(Sygnal(10, 5));
      s.n.Sygnaly[0].Typ = typ;
      s.n.Sygnaly[0].SygnalAPO = apo;
      EXPECT_EQ(s.Rysuj().empty(), typ >= 2 && !apo) << "Typ " << typ << " APO " << int{apo};
    }
  }
}

TEST(RysowanieSygnalow, SignalsOutsideTheScreenAreNotDrawn) {
  Scena s;
  s.n.Sygnaly.push_back(Sygnal(65, 5));  // one column beyond the last still counts
  s.n.Sygnaly.push_back(Sygnal(64, 38));
  s.n.Sygnaly.push_back(Sygnal(64, 37));
  s.n.Sygnaly[0].StartPoc = s.n.Sygnaly[1].StartPoc = s.n.Sygnaly[2].StartPoc = 1;
  const auto ops = s.Rysuj();
  ASSERT_FALSE(ops.empty());
  for (const TOperacjaPlotna& op : ops) EXPECT_GE(op.Punkty[0].X, 64 * 16 - 32) << OpisOperacji(op);
  EXPECT_EQ(s.plotno.Tylko(TRodzajOperacji::Wielokat).size(), 1u);
}

TEST(RysowanieSygnalow, NamesAndTheirFonts) {
  struct Przypadek {
    const char* nazwa;
    void (*ustaw)(TSygn&);
    bool pokazTm;
    const char* tekst;  // nullptr: not shown
    const char* czcionka;
    uint32_t kolor;
  } przypadki[] = {
      {"st_A", [](TSygn& s) { s.StartPoc = 1; }, false, "A", "Verdana", KolorZolty},
      {"Tm12", [](TSygn& s) { s.StartMan = 1; }, true, "12", "Verdana", KolorBlekitny},
      {"Tm12", [](TSygn& s) { s.StartMan = 1; }, false, nullptr, "", 0},
      {"M3", [](TSygn& s) { s.StartMan = 1; }, true, "M3", "Small fonts", KolorBlekitny},
      {"M4", [](TSygn& s) { s.StartMan = s.KoniecPoc = 1; }, false, "M4", "Verdana", KolorZolty},
      {"To1", [](TSygn& s) { s.ToSp = 1; }, false, "To1", "Small fonts", KolorZolty},
      {"x_", [](TSygn& s) { s.StartPoc = 1; }, false, "", "Verdana", KolorZolty},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Scena s;
    s.n.PokazNumeryTm = p.pokazTm;
    s.n.Sygnaly.push_back(Sygnal(10, 5));
    s.n.Sygnaly[0].Nazwa = p.nazwa;
    p.ustaw(s.n.Sygnaly[0]);
    s.Rysuj();
    const auto teksty = s.plotno.Tylko(TRodzajOperacji::Tekst);
    if (p.tekst == nullptr) {
      EXPECT_TRUE(teksty.empty());
      continue;
    }
    ASSERT_EQ(teksty.size(), 1u);
    EXPECT_EQ(teksty[0].Tekst, p.tekst);
    EXPECT_EQ(teksty[0].Czcionka.Nazwa, p.czcionka);
    EXPECT_EQ(teksty[0].Czcionka.Kolor, p.kolor);
    EXPECT_TRUE(teksty[0].Pedzel.Przezroczysty);
    // Centred 13 units off the track on the side of -n (below a signal facing +x).
    EXPECT_EQ(teksty[0].Punkty[0].Y + WysokoscCzcionkiPx(teksty[0].Czcionka.Rozmiar) / 2, 100);  // 100.5 to even
  }
}

TEST(RysowanieSygnalow, AutomaticModeArrowOfTypeOneSignals) {
  for (uint8_t samoczynny : {0, 1}) {
    Scena s;
    s.n.Sygnaly.push_back(Sygnal(10, 5));
    s.n.Sygnaly[0].StartPoc = 1;
    s.n.Sygnaly[0].Typ = 1;
    s.n.Sygnaly[0].SamoczynnySBL = samoczynny;
    s.Rysuj();
    const auto wielokaty = s.plotno.Tylko(TRodzajOperacji::Wielokat);
    ASSERT_EQ(wielokaty.size(), 2u);
    EXPECT_EQ(wielokaty[1].Punkty.size(), 8u);
    EXPECT_EQ(wielokaty[1].Pedzel.Kolor, samoczynny ? KolorZielony : KolorSzary);
    // A cell ahead and a cell down (-n), pointing along the signal: its tip at E + 4.5t.
    EXPECT_EQ(wielokaty[1].Punkty[6], (TPunktCalk{188, 104}));
  }
}

TEST(RysowanieSygnalow, LongSymbolsOnlyForHorizontalHeadsWithTheOptionOn) {
  struct Przypadek {
    const char* opis;
    bool x2;
    int32_t przedY;  // point before at (9, przedY): 5 is horizontal, 4 about 0.46 rad off
    bool wstecz;
    int32_t l, r;    // the plate's x range; 0, 0: no plate
    int32_t trybStrzalki;
  } przypadki[] = {
      {"option off", false, 5, false, 0, 0, 0},
      {"horizontal", true, 5, false, 153, 183, 3},
      {"horizontal backwards", true, 5, true, 153, 183, 1},
      {"sloping", true, 4, false, 0, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Scena s;
    s.n.SymbSygnX2 = p.x2;
    TSygn sg = Sygnal(10, 5, p.wstecz);
    if (!p.wstecz) sg.PrzedY = p.przedY;
    sg.StartPoc = sg.StartMan = 1;
    s.n.Sygnaly.push_back(sg);
    s.Rysuj();
    const auto prostokaty = s.plotno.Tylko(TRodzajOperacji::Prostokat);
    if (p.l == 0) {
      EXPECT_TRUE(prostokaty.empty());
    } else {
      ASSERT_EQ(prostokaty.size(), 1u);
      EXPECT_EQ(prostokaty[0].Punkty[0].X, p.l);  // 161..176 doubled about its centre
      EXPECT_EQ(prostokaty[0].Punkty[1].X, p.r);
      EXPECT_EQ(prostokaty[0].Pedzel.Kolor, KolorTla);
    }
    const float kat = std::atan2(static_cast<float>(sg.ZaY - sg.PrzedY), static_cast<float>(sg.ZaX - sg.PrzedX));
    EXPECT_EQ(WybierzRozciagniecie(p.x2, kat, {3, 1}, {1, -1}).Tryb, p.trybStrzalki);
  }
  EXPECT_EQ(WybierzRozciagniecie(true, 0.2f, {3, 1}, {1, -1}), (TRozciagniecie{}));
  EXPECT_EQ(WybierzRozciagniecie(true, -Pi + 0.05f, {3, 1}, {1, -1}), (TRozciagniecie{1, -1}));
}

// The points of a shape moved right by a shift and then stretched along x: mode 1 doubles the width
// to the right of the leftmost x, 2 about the centre, 3 to the left of the rightmost x.
std::vector<TPunktCalk> Przesuniete(std::vector<TPunktCalk> p, int32_t tryb, int32_t przesuniecie) {
  for (TPunktCalk& q : p) q.X += przesuniecie;
  int32_t a = p[0].X, b = p[0].X;
  for (const TPunktCalk& q : p) a = std::min(a, q.X), b = std::max(b, q.X);
  for (TPunktCalk& q : p) {
    if (tryb == 1) q.X = 2 * q.X - a;
    if (tryb == 2) q.X = 2 * q.X - b + (b - a) / 2;
    if (tryb == 3) q.X = 2 * q.X - b;
  }
  return p;
}

TEST(RysowanieSygnalow, EachHeadPartTakesItsLongPair) {
  // Per operation of the head: (stretch mode, shift) facing +x, then facing -x. A long K1 is the
  // arrow doubled backwards and the wedge doubled forwards; the K3 bar only moves with its arrow;
  // the K6 dot moves against the arrow's shift, so that it stays inside the doubled arrow.
  struct TPara {
    int32_t tryb0, s0, trybPi, sPi;
  };
  struct Przypadek {
    const char* opis;
    void (*ustaw)(TSygn&, Nastawnia&);
    std::vector<TPara> czesci;
  } przypadki[] = {
      {"K1", [](TSygn& s, Nastawnia&) { s.StartPoc = s.StartMan = 1; }, {{3, 1, 1, -1}, {3, 1, 1, -1}, {1, 0, 3, 0}}},
      {"K2", [](TSygn& s, Nastawnia&) { s.Zastepczy = 1; }, {{2, -1, 2, 1}}},
      {"K3", [](TSygn& s, Nastawnia&) { s.StartMan = s.KoniecPoc = 1; },
       {{0, 5, 0, -5}, {3, 5, 1, -5}, {3, 5, 1, -5}}},
      {"K4", [](TSygn& s, Nastawnia&) { s.StartMan = 1; }, {{3, 2, 1, -2}, {3, 2, 1, -2}}},
      {"K5a", [](TSygn& s, Nastawnia& n) { s.KoniecPoc = 1; n.SymbSygnKPIe104 = 1; }, {{0, 0, 0, 0}}},
      {"K5b", [](TSygn& s, Nastawnia& n) { s.KoniecMan = 1; n.SymbSygnKMIe104 = 1; }, {{0, 0, 0, 0}, {0, 0, 0, 0}}},
      {"K5c", [](TSygn& s, Nastawnia&) { s.KoniecMan = 1; }, {{0, 0, 0, 0}}},
      {"K6", [](TSygn&, Nastawnia&) {}, {{3, 2, 1, -2}, {3, 2, 1, -2}, {0, -2, 0, 2}}},
  };
  for (const Przypadek& p : przypadki) {
    for (bool wstecz : {false, true}) {
      SCOPED_TRACE(std::string(p.opis) + (wstecz ? " facing -x" : " facing +x"));
      Scena krotki, dlugi;
      for (Scena* s : {&krotki, &dlugi}) {
        s->n.Sygnaly.push_back(Sygnal(10, 5, wstecz));
        p.ustaw(s->n.Sygnaly[0], s->n);
      }
      dlugi.n.SymbSygnX2 = 1;
      const auto zwykle = krotki.RysujGlowice();
      const auto dlugie = dlugi.RysujGlowice();
      ASSERT_EQ(zwykle.size(), p.czesci.size()) << Opis(zwykle);
      ASSERT_EQ(dlugie.size(), p.czesci.size()) << Opis(dlugie);
      for (size_t i = 0; i < p.czesci.size(); ++i) {
        const TPara& c = p.czesci[i];
        EXPECT_EQ(dlugie[i].Punkty, Przesuniete(zwykle[i].Punkty, wstecz ? c.trybPi : c.tryb0, wstecz ? c.sPi : c.s0))
            << "part " << i << "\n" << Opis(zwykle) << Opis(dlugie);
      }
    }
  }
}

TEST(RysowanieSygnalow, ShuntingEndMarkStandsOnTheSameSideForBothDirectionsAlongX) {
  // The mark is drawn for the direction 0 also when the signal faces -x: the same points, the
  // corrections of the 0 row.
  std::vector<TPunktCalk> znaki[2];
  for (bool wstecz : {false, true}) {
    Scena s;
    s.n.SymbSygnKMIe104 = 1;
    s.Poprawka(16, 71) = 1;
    s.Poprawka(17, 71) = 5;  // the row for pi is not read
    s.n.Sygnaly.push_back(Sygnal(10, 5, wstecz));
    s.n.Sygnaly[0].KoniecMan = 1;
    const auto ops = s.RysujGlowice();
    ASSERT_EQ(ops.size(), 2u) << Opis(ops);
    znaki[wstecz] = ops[0].Punkty;
  }
  EXPECT_EQ(znaki[0], znaki[1]);
  // Above the track (n' points up): the first point R - 4t' + 3n' moved by its correction, the
  // fourth R + 2t' + 7n'.
  ASSERT_EQ(znaki[0].size(), 6u);
  EXPECT_EQ(znaki[0][0], (TPunktCalk{165, 85}));
  EXPECT_EQ(znaki[0][3], (TPunktCalk{170, 81}));
}

TEST(RysowanieSygnalow, PlateOfASignalWaitingForConfirmation) {
  Scena s;
  s.n.Sygnaly.push_back(Sygnal(10, 5));
  s.n.Sygnaly[0].Wyrozniony = 1;
  const auto ops = s.Rysuj();
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].Rodzaj, TRodzajOperacji::Prostokat);
  EXPECT_EQ(ops[0].Pedzel.Kolor, KolorPomaranczowy);
  EXPECT_FALSE(ops[0].Pedzel.Przezroczysty);
}

TEST(RysujZnacznik, ClosedArrowJoinsTheStrokeEndsInTheirWidth) {
  Scena s(32);
  KontekstRysowania k = s.Kontekst();
  s.plotno.Pioro.Grubosc = 2;
  RysujZnacznik(k, 0, true, 51, 3.0f, 0.0f, 100.0f, 100.0f);
  const auto linie = s.plotno.Tylko(TRodzajOperacji::Linia);
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(linie[2].Punkty[0], linie[0].Punkty[1]);
  EXPECT_EQ(linie[2].Punkty[1], linie[1].Punkty[1]);
  EXPECT_EQ(linie[2].Pioro.Grubosc, 4);  // the widened width of the strokes
  EXPECT_EQ(s.plotno.Pioro.Grubosc, 2);
  // At other zooms than 16 the tip lies d units ahead: (100 + 3) * 2.
  EXPECT_EQ(linie[0].Punkty[0], (TPunktCalk{206, 200}));
}

TEST(RysujZnacznik, ClosingLineTakesItsOwnCorrectionOnX) {
  // Index 91 moves the closing line's x only; the strokes keep their ends. Facing -x at 16 px per
  // cell the row of 17 applies.
  Scena z, bez;
  z.Poprawka(17, 91) = 1;
  KontekstRysowania kz = z.Kontekst(), kb = bez.Kontekst();
  RysujZnacznik(kz, 0, true, 51, 3.0f, Pi, 100.0f, 100.0f);
  RysujZnacznik(kb, 0, true, 51, 3.0f, Pi, 100.0f, 100.0f);
  ASSERT_EQ(z.plotno.Operacje.size(), 3u);
  ASSERT_EQ(bez.plotno.Operacje.size(), 3u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(z.plotno.Operacje[i].Punkty, bez.plotno.Operacje[i].Punkty);
  const auto& a = z.plotno.Operacje[2].Punkty;
  const auto& b = bez.plotno.Operacje[2].Punkty;
  EXPECT_EQ(a, (std::vector<TPunktCalk>{{b[0].X + 1, b[0].Y}, {b[1].X + 1, b[1].Y}}));
}

TEST(RysujZnacznik, NegativeBasesGiveNoCorrectionBelowIndexOne) {
  Scena z, bez;
  for (int32_t c = 1; c <= 100; ++c) z.Poprawka(16, c) = 1;
  KontekstRysowania kz = z.Kontekst(), kb = bez.Kontekst();
  // Base -3 names the indexes 3, 2, 1, 0, -1, -2, -3, -4: only the first three exist.
  RysujZnacznik(kz, 0, false, -3, 3.0f, 0.0f, 100.0f, 100.0f);
  RysujZnacznik(kb, 0, false, 0, 3.0f, 0.0f, 100.0f, 100.0f);
  ASSERT_EQ(z.plotno.Operacje.size(), 2u);
  ASSERT_EQ(bez.plotno.Operacje.size(), 2u);
  const auto& a = z.plotno.Operacje;
  const auto& b = bez.plotno.Operacje;
  EXPECT_EQ(a[0].Punkty[0], (TPunktCalk{b[0].Punkty[0].X + 1, b[0].Punkty[0].Y + 1}));
  EXPECT_EQ(a[0].Punkty[1], (TPunktCalk{b[0].Punkty[1].X + 1, b[0].Punkty[1].Y}));
  EXPECT_EQ(a[1].Punkty, b[1].Punkty);
  // A base far below the table reads nothing either.
  z.plotno.Operacje.clear();
  RysujZnacznik(kz, 0, true, -250, 3.0f, 0.0f, 100.0f, 100.0f);
  ASSERT_EQ(z.plotno.Operacje.size(), 3u);
  EXPECT_EQ(z.plotno.Operacje[0].Punkty, b[0].Punkty);
}

}  // namespace

namespace {

TEST(RysowanieSygnalow, PointsFarOutsideTheGridDoNotUpsetTheDrawing) {
  // A layout may hold any 32-bit point before or after a signal; the head still draws.
  Scena s(32);
  s.n.SymbSygnKMIe104 = 1;
  for (TSygn sg : {Sygnal(10, 5), Sygnal(12, 5), Sygnal(14, 5)}) s.n.Sygnaly.push_back(sg);
  s.n.Sygnaly[0].PrzedX = INT32_MIN, s.n.Sygnaly[0].ZaX = INT32_MAX;
  s.n.Sygnaly[1].PrzedY = INT32_MAX, s.n.Sygnaly[1].ZaY = INT32_MIN;
  s.n.Sygnaly[2].PrzedX = INT32_MAX, s.n.Sygnaly[2].PrzedY = INT32_MIN;
  for (TSygn& sg : s.n.Sygnaly) sg.KoniecMan = 1;
  const auto ops = s.Rysuj();
  EXPECT_EQ(s.plotno.Tylko(TRodzajOperacji::Wielokat).size(), 3u) << Opis(ops);
}

}  // namespace
