// Signal clearing, aspect transmission and route supervision under a fake clock: the spacing of aspect
// orders, the wait for the route's open-line crossings to close, the W19/W20/W24 indicators and the
// withdrawal of their requests, a cleared route that fails its re-check, a signal whose turn comes
// without any route to check, train and shunting routes cleared on their start's turn, the approaching
// train's number on the route, and a block line's distant signal put to stop and lit again.
#include "interlocking/nastawianie_sygnalow.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace krok;

namespace {

struct Transmisja : ::testing::Test, ZKrokiem {
  int32_t Sygnal(const std::string& nazwa) {
    TSygn& s = n.Sygnaly.emplace_back();
    s.Nazwa = nazwa;
    s.RodzajSygnalizatora = 2;
    s.StartPoc = s.KoniecPoc = 1;
    s.CzasPonowienia = std::numeric_limits<int32_t>::max();  // no re-check in these tests
    return int32_t(n.Sygnaly.size()) - 1;
  }
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

// Two speed changes within one second: one order now and the second 2000 ms after the first.
TEST_F(Transmisja, AspectOrdersOfOneSignalAreSpaced) {
  const int32_t s = Sygnal("S");
  S(s).WolnaDrogaPoc = 1, S(s).PredkoscPrzebiegu = 100, S(s).PredkoscNastepnego = 0;
  Krok();
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"S_s9"});
  Kroki(5);
  S(s).PredkoscNastepnego = 40;
  Kroki(5);
  S(s).PredkoscNastepnego = 100;
  Kroki(29);
  EXPECT_TRUE(Rozkazy().empty());
  Krok();
  Krok();
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"S_s7"});
  EXPECT_EQ(S(s).PredkoscNastWyslana, 100);
}

// A route whose SSP needs 30 s: the train aspect goes 30000 ms of step time after clearing, and the
// signal's feedback countdown waits meanwhile. A delay beyond 32 bits of milliseconds is clamped.
TEST_F(Transmisja, TheTrainAspectWaitsForTheSSPToClose) {
  struct Przypadek {
    int32_t Sekundy;
    int32_t Oczekiwanie;
  };
  for (const Przypadek& p : {Przypadek{30, 30000}, Przypadek{3000000, std::numeric_limits<int32_t>::max()}}) {
    SCOPED_TRACE(p.Sekundy);
    ZKrokiem k;
    k.n.RozrWielZn = 1;
    for (const char* nazwa : {"A", "B"}) {
      TSygn& s = k.n.Sygnaly.emplace_back();
      s.Nazwa = nazwa, s.RodzajSygnalizatora = 2, s.StartPoc = s.KoniecPoc = 1;
      s.CzasPonowienia = std::numeric_limits<int32_t>::max();
    }
    TPrzejazdSz& c = k.n.PrzejazdySz.emplace_back();
    c.Nazwa = "SSP1";
    c.Opis = "km 3,2";
    c.WSSP[0].Od = {0};
    c.WSSP[0].Do = {1};
    c.WSSP[0].Opoznienie = p.Sekundy;
    TSygn& a = k.n.Sygnaly[0];
    a.WolnaDrogaPoc = 1, a.PredkoscPrzebiegu = 160, a.NastepnySygnal = 1, a.CzasKontroli = 15000;
    a.ZnacznikKroku1 = 1;  // as when the step's own clearing pass set it, after the pass over changed signals
    k.Krok();
    EXPECT_EQ(k.n.Sygnaly[0].CzasOczekiwaniaSSP, p.Oczekiwanie);
    EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{"SSP1_zamykaj"}) << "the crossing, not the signal";
    if (p.Sekundy != 30) continue;
    k.Kroki(599);
    EXPECT_TRUE(k.Rozkazy().empty());
    EXPECT_EQ(k.n.Sygnaly[0].CzasKontroli, 15000 - 50);  // it ran only on the step before the wait began
    k.Krok();
    EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{"A_s5"});
  }
}

TEST_F(Transmisja, IndicatorsFollowTheirRequests) {
  const int32_t s = Sygnal("S");
  S(s).WolnaDrogaPoc = 1, S(s).PredkoscPrzebiegu = 100;
  S(s).W24Zadany = 1, S(s).W19Zadany = 1, S(s).W20Zadany = 1;
  Krok();
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"S_w24", "S_w19", "S_w20", "S_s9"}));
  Kroki(40);
  S(s).W24Zadany = 0, S(s).W19Zadany = 0, S(s).W20Zadany = 0;
  Krok();
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"S_ow24", "S_ow19", "S_ow20"}));
}

// In the TD2 mode one order turns W19 and W20 off together: W19 going off while W20 stays sends none.
TEST_F(Transmisja, InTD2SwitchingW19OffWhileW20StaysSendsNothing) {
  n.TrybLacza = TTrybLacza{};
  n.TrybLacza.TD2TCP = 1;
  const int32_t s = Sygnal("S");
  S(s).WolnaDrogaPoc = 1, S(s).PredkoscPrzebiegu = S(s).PredkoscWyslana = 100;
  S(s).W19Wlaczony = 1, S(s).W20Wlaczony = 1, S(s).W20Zadany = 1;
  Krok();
  for (const std::string& r : Rozkazy()) EXPECT_EQ(r.find("W19"), std::string::npos) << r;
  EXPECT_EQ(S(s).W19Wlaczony, 0);
}

// W19 and W20 requests stay while the signal shows, or has been ordered, a speed (a distant signal: the
// speed of the signal ahead); they are withdrawn once both are 0, and the indicator goes out.
TEST_F(Transmisja, IndicatorRequestsAreWithdrawnWithTheSpeed) {
  struct Przypadek {
    uint8_t ToSp;
    int32_t Przebiegu, Wyslana, Nastepnego, NastWyslana;
    std::vector<std::string> Rozkazy;
  };
  for (const Przypadek& p : {Przypadek{0, 0, 0, 100, 100, {"S_ow19", "S_ow20"}}, Przypadek{0, 0, 100, 0, 0, {}},
                             Przypadek{0, 100, 0, 0, 0, {}}, Przypadek{1, 100, 100, 0, 0, {"S_ow19", "S_ow20"}},
                             Przypadek{1, 0, 0, 0, 40, {}}}) {
    SCOPED_TRACE(::testing::PrintToString(p.Rozkazy));
    ZKrokiem k;
    TSygn& s = k.n.Sygnaly.emplace_back();
    s.Nazwa = "S", s.RodzajSygnalizatora = 2, s.ToSp = p.ToSp, s.CzasPonowienia = std::numeric_limits<int32_t>::max();
    s.W19Zadany = s.W19Wlaczony = s.W20Zadany = s.W20Wlaczony = 1;
    s.PredkoscPrzebiegu = p.Przebiegu, s.PredkoscWyslana = p.Wyslana;
    s.PredkoscNastepnego = p.Nastepnego, s.PredkoscNastWyslana = p.NastWyslana;
    k.Krok();
    EXPECT_EQ(k.Rozkazy(), p.Rozkazy);
    EXPECT_EQ(k.n.Sygnaly[0].W19Zadany, p.Rozkazy.empty());
  }
}

// A cleared route that fails its re-check: stop, the speeds cleared, a lit substitution signal put
// out, and the signal left alone for 10000 ms.
TEST_F(Transmisja, AFailedReCheckPutsTheSignalToStop) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "S", s.RodzajSygnalizatora = 2, s.StartPoc = 1;
  s.WolnaDrogaPoc = 1, s.PredkoscPrzebiegu = s.PredkoscWyslana = 100, s.ZastepczyWlaczony = 1, s.CzasZastepczego = 9000;
  s.OdstepRozkazow = 1000000;  // no aspect order in the way
  Krok();  // the counter is 1 now: signal 0 has its turn at 0
  Kroki(8);
  EXPECT_TRUE(Rozkazy().empty());
  Krok();
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"S_s1", "S_s1"}));
  EXPECT_EQ(n.Sygnaly[0].PredkoscWyslana, 0);
  EXPECT_EQ(n.Sygnaly[0].CzasZastepczego, 0);
  EXPECT_EQ(n.Sygnaly[0].CzasPonowienia, 10000);
  Kroki(100);
  EXPECT_TRUE(Rozkazy().empty());
}

// A signal whose turn comes while it shows no proceed has no route to check: nothing is ordered.
TEST_F(Transmisja, NoCheckOnATurnIsNoFailure) {
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "S", s.RodzajSygnalizatora = 2, s.StartPoc = 1, s.ZastepczyWlaczony = 1, s.CzasZastepczego = 900000;
  Kroki(40);
  EXPECT_TRUE(Rozkazy().empty());
}

}  // namespace

// Route clearing on the small route station, L(0) A(1) W1(2) E1(3) W2(4) E2(5) B(6) P(7): A's turn
// comes on the first step.
struct Nastawianie : ::testing::Test, ZKrokiem, stacja::TStacjaPrzebiegow {
  Nastawianie() : TStacjaPrzebiegow(n) {
    n.BrakTransmisji = 0;
    for (TSygn& s : n.Sygnaly) s.RodzajSygnalizatora = 2;
  }
  TSygn& S(int32_t i) { return n.Sygnaly[size_t(i)]; }
};

// A train route whose switches lie in place is locked and cleared on its start's turn: the four-aspect
// start announces 100 for an end at 160 whose own next signal is slow, the W19 indicator follows the
// end's W20, W24 the end on the left line track, and the aspect goes out on the same step.
TEST_F(Nastawianie, ATrainRouteIsLockedAndClearedWithItsSpeedsAndIndicators) {
  ASSERT_TRUE(stacja::Nastaw(n, A, E2, true));
  stacja::PrzestawZwrotnice(n);
  S(A).Czterostawny = 1;
  TSygn& e = S(E2);
  e.WolnaDrogaPoc = 1, e.BezZatrzymania = 1, e.SzlakTorLewy = 1, e.W20Zadany = e.W20Wlaczony = 1;
  e.PredkoscPrzebiegu = e.PredkoscWyslana = 160, e.PredkoscNastepnego = e.PredkoscNastWyslana = 40;
  e.CzasPonowienia = std::numeric_limits<int32_t>::max();
  Krok();
  const TSygn& a = S(A);
  EXPECT_EQ(a.WolnaDrogaPoc, 1);
  EXPECT_EQ(a.NastawianiePoc, 0);
  EXPECT_EQ(S(E2).NastawianieKoniec, 0);
  EXPECT_EQ(a.PredkoscPrzebiegu, 40);  // over the switch's minus branch
  EXPECT_EQ(a.PredkoscNastepnego, 100);
  EXPECT_EQ(a.CzasKontroli, 15000);
  EXPECT_TRUE(n.Odcinki[size_t(t2b)].UtwierdzonyPoc);
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"A_w24", "A_w19", "A_s11"}));
}

// A shunting route is cleared with its aspect at once; the train aspect pass leaves it alone.
TEST_F(Nastawianie, AShuntingRouteIsClearedWithItsAspectAtOnce) {
  ASSERT_TRUE(stacja::Nastaw(n, A, E1, false));
  stacja::PrzestawZwrotnice(n);
  Krok();
  EXPECT_EQ(S(A).WolnaDrogaMan, 1);
  EXPECT_EQ(S(A).NastawianieMan, 0);
  EXPECT_EQ(S(E1).NastawianieKoniec, 0);
  EXPECT_TRUE(n.Odcinki[size_t(t1a)].UtwierdzonyMan);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"A_ms2"});
  Kroki(40);
  EXPECT_TRUE(Rozkazy().empty());
}

// The train number of the train in front of a cleared signal is shown on its route, and stays there
// while that train runs onto the route; the route's sections let it go once they are free and released.
TEST(NumeryPrzebiegow, TheApproachingTrainsNumberOnTheRoute) {
  Nastawnia n;
  const int32_t a = stacja::Odcinek(n, "0a", {-4, 0}, {-3, 0}, {-1, 0}, {0, 0});
  const int32_t k1 = stacja::Odcinek(n, "1a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  const int32_t k2 = stacja::Odcinek(n, "1b", {4, 0}, {5, 0}, {7, 0}, {8, 0});
  const int32_t p = stacja::Odcinek(n, "1c", {8, 0}, {9, 0}, {11, 0}, {12, 0});
  TSygn& s = n.Sygnaly.emplace_back();
  s.Nazwa = "A", s.WolnaDrogaPoc = 1, s.OdcinekStartowy = a, s.KierunekOdcinka = 1;
  // The approach section lies on a cleared route towards A, from a signal with no approach section.
  TSygn& b = n.Sygnaly.emplace_back();
  b.Nazwa = "B", b.WolnaDrogaPoc = 1;
  n.Odcinki[size_t(a)].SygnalUtwierdzenia = 1, n.Odcinki[size_t(a)].UtwierdzonyPoc = 1;
  for (int32_t k : {k1, k2, p}) {
    n.Odcinki[size_t(k)].SygnalUtwierdzenia = n.Odcinki[size_t(k)].SygnalPrzebiegu = 0;
    n.Odcinki[size_t(k)].UtwierdzonyPoc = 1;
  }
  n.Odcinki[size_t(p)].Pogladowy = 1;
  auto numery = [&] {
    std::vector<std::string> r;
    for (int32_t k : {k1, k2, p}) r.push_back(n.Odcinki[size_t(k)].NumerPrzebiegu);
    return r;
  };
  using V = std::vector<std::string>;

  // The word at the end the train faces: the last one when the section's direction agrees with the
  // signal's, else the first.
  n.Odcinki[size_t(a)].NumerPociagu = "111 222";
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"222", "222", "222"}));
  EXPECT_EQ(n.ZadanieRysowania, 1);
  for (int32_t k : {k1, k2, p}) n.Odcinki[size_t(k)].NumerPrzebiegu.clear();
  n.Sygnaly[0].KierunekOdcinka = 0;
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"111", "111", "111"}));

  // An unknown number is no number: the route shows what the approach section shows.
  n.Odcinki[size_t(a)].NumerPociagu = "????";
  n.Odcinki[size_t(a)].NumerPrzebiegu = "333";
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"333", "333", "333"}));

  // The train left the approach section for the route: its number stays on the route.
  n.Odcinki[size_t(a)].NumerPociagu.clear();
  n.Odcinki[size_t(a)].NumerPrzebiegu.clear();
  n.Odcinki[size_t(k1)].NumerPociagu = "333";
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"333", "333", "333"}));
  // Another train on the route: the route shows the approach section's (no) number.
  n.Odcinki[size_t(k1)].NumerPociagu = "444";
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"", "", ""}));

  // The signal at stop: the sections keep the number but no longer belong to it.
  for (int32_t k : {k1, k2, p}) n.Odcinki[size_t(k)].NumerPrzebiegu = "333";
  n.Sygnaly[0].WolnaDrogaPoc = 0;
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"333", "333", "333"}));
  EXPECT_EQ(n.Odcinki[size_t(k2)].SygnalUtwierdzenia, -1);
  EXPECT_EQ(n.Odcinki[size_t(k2)].SygnalPrzebiegu, -1);
  // Then an occupied section lets it go at once, a free locked one once it is released; an overview
  // section keeps it.
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"", "333", "333"}));
  n.Odcinki[size_t(k2)].UtwierdzonyPoc = n.Odcinki[size_t(p)].UtwierdzonyPoc = 0;
  UstawNumeryPrzebiegow(n);
  EXPECT_EQ(numery(), (V{"", "", "333"}));
}

// A block signal working as a distant signal whose line no longer holds is put to stop, and the stop
// order is repeated at most every 10000 ms while the line stays wrong; once the field shows it dark
// and the line holds again, it is lit from the signal ahead: "expect stop" while that one is at stop.
TEST(OstrzegawczeSBL, TheStopOrderIsRepeatedEveryTenSecondsAndTheSignalIsLitAgain) {
  ZKrokiem k;
  Nastawnia& n = k.n;
  const stacja::Rola koniec{false, false, true, false};
  const int32_t s1 = stacja::Odcinek(n, "1", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  const int32_t S = stacja::Sygnal(n, "S", {-1, 0}, {0, 0}, {1, 0}, stacja::Rola{true, false, false, false});
  stacja::Sygnal(n, "E", {3, 0}, {4, 0}, {5, 0}, koniec);
  for (TSygn& g : n.Sygnaly) g.RodzajSygnalizatora = 2, g.Typ = 2;
  TSygn& s = n.Sygnaly[size_t(S)];
  s.ToSp = 1, s.Ostrzegawczy = 1;
  n.Odcinki[size_t(s1)].NumerPociagu = "12345";
  k.Krok();  // S (index 0) has its turn on every tenth step from the tenth
  k.Kroki(9);
  EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{"S_s1"});
  n.Sygnaly[size_t(S)].CzasKontroli = 0;  // the field answers, but still shows the distant aspect
  k.Kroki(199);
  EXPECT_TRUE(k.Rozkazy().empty());
  k.Krok();
  EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{"S_s1"});
  n.Sygnaly[size_t(S)].CzasKontroli = 0;
  n.Sygnaly[size_t(S)].Ostrzegawczy = 0;  // now the field shows it at stop
  n.Odcinki[size_t(s1)].NumerPociagu.clear();
  k.Kroki(10);
  EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{"S_S5"});
  EXPECT_EQ(n.Sygnaly[size_t(S)].Ostrzegawczy, 1);
  EXPECT_EQ(n.Sygnaly[size_t(S)].PredkoscNastWyslana, 0);
}
