// Aspect transmission and route supervision under a fake clock: the spacing of aspect orders, the wait
// for the route's open-line crossings to close, the W19/W20/W24 indicators, a cleared route that fails
// its re-check, and a signal whose turn comes without any route to check.
#include "interlocking/nastawianie_sygnalow.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/interlocking/krok_pomoc.h"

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
