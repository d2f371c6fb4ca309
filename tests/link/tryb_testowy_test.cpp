// The test mode end to end on the example station: the start dialog's first choice, the generator
// freeing every circuit, and a train route over a switch from the command to the switch in position,
// the generator answering its switch order after 3000 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "model/wczytywanie.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

struct StartTestowy : IDialogStartu {
  void PokazModalnie(TStanStartu& s, std::string&, std::string&) override { s.OK = true; }
};

struct StacjaTestowa {
  Nastawnia n;
  ZegarLacza zegar;
  StartTestowy start;
  StacjaTestowa() {
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.DialogStartu = &start;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.PierwszyTakt = 1;
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Tick += 50;
      Timer1Timer(n);
    }
  }
  // The order and report lines since the last call, in the order they were recorded.
  Linie Nowe() {
    Linie w;
    for (const std::string& l : Teksty(n.memLogRoz)) w.push_back(l);
    for (const std::string& l : Teksty(n.memLogMeld)) w.push_back(l);
    n.memLogRoz.clear();
    n.memLogMeld.clear();
    return w;
  }
};

TEST(TrybTestowyStacji, TheFirstChoiceFreesTheTracksAndTheFieldAnswersARoutesSwitch) {
  StacjaTestowa s;
  s.Kroki(1);
  EXPECT_EQ(s.n.GeneratorMeldunkow, 1);
  EXPECT_EQ(s.n.BrakTransmisji, 0);
  s.Kroki(2);
  for (const TOdcinek& o : s.n.Odcinki) EXPECT_EQ(o.NumerPociagu, "") << o.NazwaIT;  // every track turned free
  // Each circuit of a section named for several is freed too.
  const Linie zwolnienia = s.Nowe();
  for (const char* m : {"M T1_zwl", "M T1a_zwl", "M T1b_zwl"})
    EXPECT_NE(std::find(zwolnienia.begin(), zwolnienia.end(), m), zwolnienia.end()) << m;

  // The route's switch is ordered at once and lies in its new position 3000 ms later.
  ASSERT_TRUE(WykonajPolecenie(s.n, "A J2 pociag", false, TZrodloPolecenia::Operator));
  auto zwrotnica = [&]() -> const TZwWk& {
    for (const TZwWk& z : s.n.ZwrotniceWk)
      if (z.Nazwa == "3") return z;
    throw std::runtime_error("no switch 3");
  };
  s.Kroki(7);
  Linie przelozenie;
  for (const std::string& l : s.Nowe())
    if (l.find("3_") != std::string::npos) przelozenie.push_back(l);
  EXPECT_EQ(przelozenie, (Linie{"R 3_minus"}));
  s.Kroki(59);
  EXPECT_FALSE(zwrotnica().LezyMinus);
  s.Kroki(1);
  Linie odpowiedz;
  for (const std::string& l : s.Nowe())
    if (l.find("3_") != std::string::npos) odpowiedz.push_back(l);
  EXPECT_EQ(odpowiedz, (Linie{"M 3_knmi"}));
  EXPECT_TRUE(zwrotnica().LezyMinus);
}

TEST(TrybTestowyStacji, ADistantSignalLitAtExpectStopIsOrderedOnce) {
  // The block line's distant signal S1 stands before a signal at stop: it is lit at "expect stop"
  // once, and its answer does not make the step light it again on every turn.
  StacjaTestowa s;
  s.Kroki(1);
  s.Nowe();
  s.Kroki(20 * 20);  // 20 s
  int rozkazy = 0, meldunki = 0;
  for (const std::string& l : s.Nowe()) {
    if (l == "R S1_OS1") ++rozkazy;
    if (l == "M s1_knos") ++meldunki;
  }
  EXPECT_EQ(rozkazy, 1);
  EXPECT_EQ(meldunki, 1);
}

}  // namespace
