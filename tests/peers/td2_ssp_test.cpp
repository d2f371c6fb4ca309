// An open-line crossing worked by a train route over the real TCP client and receiver thread against a
// scripted TD2 server on loopback, under the step with a fake clock: the route is set and its switch
// thrown and confirmed, the crossing is ordered closed through its TD2 devices (road signals, then the
// barriers) and its warning signal lit, the signal's aspect waits the crossing's closing delay, and the
// crossing opens behind the train once it has left the detectors.
#include <gtest/gtest.h>

#include "console/polecenia.h"
#include "interlocking/obj_przej.h"
#include "model/tworzenie.h"
#include "tests/interlocking/stacja_przebiegow.h"
#include "tests/peers/sesja_td2.h"

namespace {

using namespace sesja_td2;

// How many recorder lines of the information pane end with the text.
int Wpisy(const Nastawnia& n, std::string_view tekst) {
  int k = 0;
  for (const std::string& l : n.memLogInfo) k += l.ends_with(tekst);
  return k;
}

// The test station with an open-line crossing on its approach to A.
struct SesjaSSP : SesjaTD2Baza {
  stacja::TStacjaPrzebiegow st{n};

  SesjaSSP() {
    n.NazwaStacji = "kolejowo";
    n.RozrWielZn = 1;
    n.CzasSymulacji = 10.0 / 24;
    TPrzejazdSz& c = n.PrzejazdySz.emplace_back();
    c.Nazwa = "SSP1";
    c.Opis = "km 5,2";
    c.TOP[0] = "TOP1";
    c.WSSP[0] = {{st.A}, {st.E2}, 30};
    n.ObiektyPrzej.push_back(std::make_unique<TObjPrzej>("SSP1", true, true, true, 0, -1, true));
    PolaczZSerwerem();
  }
  TPrzejazdSz& C() { return n.PrzejazdySz[0]; }

  void Kroki(int32_t ms) {
    for (int32_t t = 0; t < ms; t += 50) Krok();
  }
  // Steps until the server receives a line (at most two minutes of fake time); the fake time it took,
  // -1 when none came. The lines are kept in `ostatnie`.
  Linie ostatnie;
  int32_t CzekajNaRozkaz() {
    for (int32_t t = 50; t <= 120000; t += 50) {
      Krok();
      ostatnie = Odebrane(2);
      if (!ostatnie.empty()) return t;
    }
    return -1;
  }
};

TEST(SSPPrzezTD2, ClosingThroughTheDevicesTheDelayedAspectAndOpeningBehindTheTrain) {
  SesjaSSP s;
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Krok();
  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});
  ASSERT_EQ(s.n.BrakTransmisji, 0);
  // On the confirmed link the crossing is brought open: the barriers first, the road signals once both
  // barriers are up.
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(Tylko(s.ostatnie, "SSP1"), (Linie{"SSP1_RgP:otwieraj", "SSP1_RgL:otwieraj"}));
  s.Wyslij({"SSP1_RgP:otwarte", "SSP1_RgL:otwarte"});
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(Tylko(s.ostatnie, "SSP1"), Linie{"SSP1_SD:otwieraj"});
  s.Wyslij({"SSP1_SD:otwarte"});
  s.Kroki(6000);
  s.Odebrane(100);
  EXPECT_EQ(s.C().Otwarty, 1);
  EXPECT_EQ(s.C().Zamkniety, 0);

  s.n.Odcinki[size_t(s.st.s0a)].NumerPociagu = "12345";  // the train waits at A
  ASSERT_TRUE(WykonajPolecenie(s.n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(s.ostatnie, Linie{"Z1:-"});
  s.Wyslij({"Z1:-"});
  // The switch in place, the route locks and A clears, which switches the crossing on: its warning
  // signal lit and its road signals ordered on in the same step, the aspect held back.
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  const uint32_t zamykanie = s.zegar.Tick;
  EXPECT_EQ(s.ostatnie, (Linie{"TOP1:Osp2", "SSP1_SD:zamykaj"}));
  EXPECT_EQ(s.n.Sygnaly[size_t(s.st.A)].WolnaDrogaPoc, 1);
  EXPECT_EQ(Wpisy(s.n, "SSP km 5,2 Wł. przeb. A E2, tor 1, kier. P"), 1);
  s.Wyslij({"SSP1_SD:zamkniete"});
  // The right barrier 13 s after the road signals, the left one once the right one is down.
  EXPECT_EQ(s.CzekajNaRozkaz(), 13000);
  EXPECT_EQ(s.ostatnie, Linie{"SSP1_RgP:zamykaj"});
  s.Wyslij({"SSP1_RgP:zamkniete"});
  EXPECT_EQ(s.CzekajNaRozkaz(), 50);
  EXPECT_EQ(s.ostatnie, Linie{"SSP1_RgL:zamykaj"});
  s.Wyslij({"SSP1_RgL:zamkniete"});
  EXPECT_EQ(s.C().Zamkniety, 1);
  EXPECT_EQ(s.C().Otwarty, 0);
  EXPECT_EQ(s.C().CzasKontroli, 0);

  // The aspect follows 30 s after the clearing: 40 km/h over the switch's minus branch (a plain
  // signal's aspect order has no TD2 word of its own and goes as it stands).
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(s.zegar.Tick - zamykanie, 30000u);
  EXPECT_EQ(s.ostatnie, Linie{"A_sr3"});

  // The train passes the crossing; once it has left the detectors the barriers go up and the warning
  // signal dark, and the road signals go off once both barriers report up.
  s.Wyslij({"SSP1_wj1t1"});
  s.Kroki(1000);
  EXPECT_TRUE(s.Odebrane(100).empty()) << "still closed while the train is inside";
  s.Wyslij({"SSP1_zw1t1"});
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(s.ostatnie, (Linie{"TOP1:Off", "SSP1_RgP:otwieraj", "SSP1_RgL:otwieraj"}));
  s.Wyslij({"SSP1_RgP:otwarte", "SSP1_RgL:otwarte"});
  EXPECT_EQ(s.CzekajNaRozkaz(), 50);
  EXPECT_EQ(s.ostatnie, Linie{"SSP1_SD:otwieraj"});
  s.Wyslij({"SSP1_SD:otwarte"});
  EXPECT_EQ(s.C().Otwarty, 1);
  EXPECT_EQ(s.C().Zamkniety, 0);
  s.Kroki(1000);
  EXPECT_EQ(Wpisy(s.n, "Brak informacji zwrotnej o stanie km 5,2"), 0);
  EXPECT_EQ(Wpisy(s.n, "Długi czas zamknięcia km 5,2"), 0);
}

// TD2 need not answer the start-up's opening orders (its barriers may well be up already): the first
// closing for a route still lights the road signals and holds the barriers back for the warning.
TEST(SSPPrzezTD2, AnUnansweredStartUpStillWarnsBeforeTheBarriers) {
  SesjaSSP s;
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Krok();
  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(Tylko(s.ostatnie, "SSP1"), (Linie{"SSP1_RgP:otwieraj", "SSP1_RgL:otwieraj"}));
  s.Kroki(6000);
  EXPECT_TRUE(Tylko(s.Odebrane(100), "SSP1").empty()) << "the road signals wait for the barriers' reports";

  s.n.Odcinki[size_t(s.st.s0a)].NumerPociagu = "12345";
  ASSERT_TRUE(WykonajPolecenie(s.n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(s.ostatnie, Linie{"Z1:-"});
  s.Wyslij({"Z1:-"});
  ASSERT_GE(s.CzekajNaRozkaz(), 0);
  EXPECT_EQ(s.ostatnie, (Linie{"TOP1:Osp2", "SSP1_SD:zamykaj"}));
  EXPECT_EQ(s.CzekajNaRozkaz(), 13000);
  EXPECT_EQ(s.ostatnie, Linie{"SSP1_RgP:zamykaj"});
}

}  // namespace
