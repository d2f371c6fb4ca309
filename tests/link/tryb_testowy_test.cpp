// The test mode end to end on the example station: the start dialog's first choice, the generator
// freeing every circuit, and a train route over a switch from the command to the switch in position,
// the generator answering its switch order after 3000 ms, and on to its signal at proceed.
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

TEST(TrybTestowyStacji, ATrainRouteOverASwitchRunsFromTheCommandToTheSignalAtProceed) {
  // A into track 2 over switch 3 and past crossing P1: the switch is ordered and answered 3000 ms
  // later, the crossing closes, then the home signal is ordered to proceed and the field reports it.
  StacjaTestowa s;
  s.Kroki(3);
  s.Nowe();
  ASSERT_TRUE(WykonajPolecenie(s.n, "A J2 pociag", false, TZrodloPolecenia::Operator));
  // Each line with the 50 ms step (counted from the command) in which it was recorded.
  std::vector<std::pair<int, std::string>> linie;
  for (int krok = 1; krok <= 210; ++krok) {
    s.Kroki(1);
    for (const std::string& l : s.Nowe())
      if (l.find("gotow_") == std::string::npos) linie.emplace_back(krok, l);  // the heartbeat is not ours
  }
  const std::vector<std::pair<int, std::string>> oczekiwane = {
      {1, "R SpA_sp1"},       {1, "R S1_OS1"},        {1, "R P1_zamykaj"},  {7, "R 3_minus"},
      {21, "M s1_knos"},      {21, "M spa_knos"},     {67, "M 3_knmi"},     {161, "M p1_knzmk"},
      {170, "R A_s13"},       {190, "R SpA_sp4"},     {190, "R ToA_OS4"},   {190, "M a_knpoc"},
      {210, "M toa_kndw"},    {210, "M spa_kndw"},
  };
  EXPECT_EQ(linie, oczekiwane);
}

}  // namespace
