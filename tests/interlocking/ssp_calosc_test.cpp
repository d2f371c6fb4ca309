// An open-line crossing worked by a train route in test mode, under the step with a fake clock: the
// route is set, the crossing is ordered closed and its warning signal lit, the signal's aspect waits
// the crossing's closing delay, and the crossing opens once the train has passed its detectors. The
// field's answers come from the test mode's own generator; the detectors, which the generator does not
// imitate, are reported by the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/polecenia.h"
#include "link/obsluga_meldunkow.h"
#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_przebiegow.h"

using namespace krok;
using namespace stacja;

namespace {

struct SSPWTrybieTestowym : ::testing::Test, ZKrokiem, TStacjaPrzebiegow {
  size_t przeczytane = 0;
  int32_t czas = 0;  // ms of steps run

  SSPWTrybieTestowym() : TStacjaPrzebiegow(n) {
    n.TrybLacza = {};
    n.Transport = nullptr;
    n.GeneratorMeldunkow = 1;
    n.BrakTransmisji = 0;
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
    n.Odcinki[size_t(s0a)].NumerPociagu = "12345";  // the train waits at A
    TPrzejazdSz& c = n.PrzejazdySz.emplace_back();
    c.Nazwa = "SSP1";
    c.Opis = "km 5,2";
    c.TOP[0] = "TOP1";
    c.WSSP[0] = {{A}, {E2}, 30};
  }
  TPrzejazdSz& C() { return n.PrzejazdySz[0]; }

  // The orders recorded since the last call, without their times.
  std::vector<std::string> Rozkazy() {
    std::vector<std::string> w;
    for (; przeczytane < n.memLogRoz.size(); ++przeczytane) {
      const std::string& l = n.memLogRoz[przeczytane];
      w.push_back(l.substr(l.find(") ") + 2));
    }
    return w;
  }
  // Steps until an order starting with the text is recorded (at most two minutes); the time it took,
  // -1 when it never came. The orders of that last step are kept in `ostatnie`.
  std::vector<std::string> ostatnie;
  int32_t CzekajNa(const std::string& poczatek) {
    for (int32_t t = 50; t <= 120000; t += 50) {
      Krok();
      czas += 50;
      ostatnie = Rozkazy();
      for (const std::string& r : ostatnie)
        if (r.rfind("R " + poczatek, 0) == 0) return t;
    }
    return -1;
  }
  void Kroki(int32_t ms) {
    for (int32_t t = 0; t < ms; t += 50) Krok(), czas += 50;
  }
};

TEST_F(SSPWTrybieTestowym, TheAspectWaitsTheClosingDelayAndTheCrossingOpensBehindTheTrain) {
  ASSERT_TRUE(WykonajPolecenie(n, "A E2 pociag", false, TZrodloPolecenia::Operator));
  ASSERT_GE(CzekajNa("Z1_minus"), 0);
  // The switch answers, the route locks, A clears and switches the crossing on: closing ordered and
  // its warning signal lit in the same pass, the aspect held back.
  const int32_t doZamkniecia = CzekajNa("SSP1_zamykaj");
  ASSERT_GE(doZamkniecia, 3000);
  EXPECT_EQ(n.Sygnaly[size_t(A)].WolnaDrogaPoc, 1);
  EXPECT_EQ(Wpisy("SSP km 5,2 Wł. przeb. A E2, tor 1, kier. P"), 1);
  EXPECT_EQ(Wpisy("SSP km 5,2 Zamykanie"), 1);
  EXPECT_EQ(ostatnie, (std::vector<std::string>{"R SSP1_zamykaj", "R TOP1_OSP2"}));
  Kroki(50);
  EXPECT_TRUE(Rozkazy().empty());

  // The field reports the crossing closed; the aspect follows 30 s after the clearing.
  Kroki(8000);
  EXPECT_EQ(C().Zamkniety, 1);
  EXPECT_EQ(C().CzasKontroli, 0);
  const int32_t doSygnalu = CzekajNa("A_");
  EXPECT_EQ(doSygnalu + 8050, 30000);
  EXPECT_EQ(ostatnie, std::vector<std::string>{"R A_sr3"}) << "40 km/h over the switch's minus branch";

  // The train passes the crossing; once it has left the detectors the crossing opens and its warning
  // signal goes dark.
  ObsluzMeldunek(n, "SSP1_wj1t1");
  Kroki(1000);
  EXPECT_EQ(C().Wjazd1[0], 0);
  EXPECT_EQ(C().LiczbaPociagow1[0], 1);
  EXPECT_TRUE(Rozkazy().empty()) << "still closed while the train is inside";
  ObsluzMeldunek(n, "SSP1_zw1t1");
  Kroki(50);
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"R SSP1_otwieraj", "R TOP1_WYG"}));
  Kroki(8000);
  EXPECT_EQ(C().Otwarty, 1);
  EXPECT_EQ(C().Zamkniety, 0);
  Kroki(50);
  EXPECT_EQ(C().CzasZamkniecia, 0);
  EXPECT_EQ(Wpisy("Brak informacji zwrotnej o stanie km 5,2"), 0);
  EXPECT_EQ(Wpisy("Długi czas zamknięcia km 5,2"), 0);
}

}  // namespace
