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
#include "interlocking/obj_sbl.h"
#include "link/obsluga_meldunkow.h"
#include "model/wczytywanie.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

struct StartTestowy : IDialogStartu {
  void PokazModalnie(TStanStartu& s, std::string&, std::string&) override { s.OK = true; }
};

std::string Przyklad() {
  std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(plik), {});
}

struct StacjaTestowa {
  Nastawnia n;
  ZegarLacza zegar;
  StartTestowy start;
  explicit StacjaTestowa(const std::string& uklad = Przyklad()) {
    WczytajPulpitZTekstu(n, uklad);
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
  // A block line's distant signal before a signal at stop: the example's S1 made a plain distant
  // signal of K (To/Sp, starting no route, so never automatic). It is lit at "expect stop" once, and
  // its answer does not make the step light it again on every turn.
  std::string uklad = Przyklad();
  const std::string s1 = "sygn S1 76 18 75 18 74 18 1 0 0 1 0 2 none 0 3 1 0 0 ";
  const size_t i = uklad.find(s1);
  ASSERT_NE(i, std::string::npos);
  uklad.replace(i, s1.size(), "sygn S1 76 18 75 18 74 18 0 0 0 1 0 2 none 0 3 0 0 1 ");
  StacjaTestowa s(uklad);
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
  // (The block signal S2, which cleared by itself as the circuits came free, is answered at step 20.)
  const std::vector<std::pair<int, std::string>> oczekiwane = {
      {1, "R P1_zamykaj"}, {7, "R 3_minus"},  {20, "M s2_knpoc"}, {67, "M 3_knmi"},
      {161, "M p1_knzmk"}, {170, "R A_s13"},  {190, "R SpA_sp4"}, {190, "R ToA_OS4"},
      {190, "M a_knpoc"},  {210, "M toa_kndw"}, {210, "M spa_kndw"},
  };
  EXPECT_EQ(linie, oczekiwane);
}

TEST(TrybTestowyStacji, TheLineToLipnoIsTurnedHandedBackReleasedAndAskedAgainByCommands) {
  // The single-track line Kolejowo - Lipno worked both ways by the line commands of its two ends: the
  // block signal of the direction set works by itself, the other one is dark.
  StacjaTestowa s;
  s.Kroki(40);
  const TBLin& kolLip = s.n.BLinie[0];
  const TBLin& lipKol = s.n.BLinie[1];
  ASSERT_EQ(kolLip.Nazwa, "KolLip");
  ASSERT_EQ(lipKol.Nazwa, "LipKol");
  auto sygnal = [&](const char* nazwa) -> const TSygn& {
    for (const TSygn& g : s.n.Sygnaly)
      if (g.Nazwa == nazwa) return g;
    throw std::runtime_error(nazwa);
  };
  const TSygn& s2 = sygnal("S2");  // eastbound, towards Lipno
  const TSygn& s1 = sygnal("S1");  // westbound, towards Kolejowo
  // Out of Kolejowo at start, S2 at proceed with Lipno's entry signal ahead at stop.
  EXPECT_EQ(kolLip.KierunekSBL, 1);
  EXPECT_EQ(lipKol.KierunekSBL, 2);
  EXPECT_TRUE(s2.SamoczynnySBL && s2.WolnaDrogaPoc);
  EXPECT_FALSE(s1.SamoczynnySBL);
  s.Nowe();
  s.n.memLogInfo.clear();

  // Each phase: the commands typed, then the orders and answers until the direction's display time is
  // over (the line takes no command while it runs), the heartbeat left out.
  auto faza = [&](std::initializer_list<const char*> polecenia) {
    for (const char* p : polecenia) EXPECT_TRUE(WykonajPolecenie(s.n, p, false, TZrodloPolecenia::Operator)) << p;
    s.Kroki(3000 / 50 + 20);
    Linie w;
    for (const std::string& l : s.Nowe())
      if (l.find("gotow_") == std::string::npos) w.push_back(l);
    for (const std::string& l : Teksty(s.n.memLogInfo)) w.push_back(l);
    s.n.memLogInfo.clear();
    return w;
  };

  // Lipno asks for the line and Kolejowo grants it: S2 goes dark, S1 clears towards K at 100 km/h
  // with its shortened-braking indicator.
  ASSERT_TRUE(WykonajPolecenie(s.n, "LipKol wbl", false, TZrodloPolecenia::Operator));
  EXPECT_TRUE(lipKol.ObiektSBL->ZadanieWyslane && kolLip.ObiektSBL->ZadanieOdebrane);
  EXPECT_EQ(faza({"KolLip poz"}), (Linie{"R S2_wyg", "R S1_w20", "R S1_s9", "M s2_knstoj", "M s1_knpoc",
                                         "P LipKol wbl", "P KolLip poz"}));
  EXPECT_EQ(kolLip.KierunekSBL, 2);
  EXPECT_EQ(lipKol.KierunekSBL, 1);
  EXPECT_TRUE(s1.SamoczynnySBL && s1.WolnaDrogaPoc);
  EXPECT_FALSE(s2.SamoczynnySBL);

  // Kolejowo asks it back and Lipno hands it over.
  EXPECT_EQ(faza({"KolLip wbl", "LipKol poz"}),
            (Linie{"R S1_wyg", "R S1_ow20", "R S2_s5", "M s1_knstoj", "M s2_knpoc", "P KolLip wbl", "P LipKol poz"}));
  EXPECT_EQ(kolLip.KierunekSBL, 1);
  EXPECT_EQ(lipKol.KierunekSBL, 2);
  EXPECT_TRUE(s2.SamoczynnySBL && s2.WolnaDrogaPoc);
  EXPECT_FALSE(s1.SamoczynnySBL);

  // Lipno, receiving, releases the free line: no direction, both block signals dark.
  EXPECT_EQ(faza({"LipKol zwbl"}), (Linie{"R S2_wyg", "M s2_knstoj", "P LipKol zwbl"}));
  EXPECT_EQ(kolLip.KierunekSBL, 0);
  EXPECT_EQ(lipKol.KierunekSBL, 0);
  EXPECT_FALSE(s1.SamoczynnySBL || s2.SamoczynnySBL);

  // Kolejowo asks again and Lipno grants: out of Kolejowo once more.
  EXPECT_EQ(faza({"KolLip wbl", "LipKol poz"}), (Linie{"R S2_s5", "M s2_knpoc", "P KolLip wbl", "P LipKol poz"}));
  EXPECT_EQ(kolLip.KierunekSBL, 1);
  EXPECT_EQ(lipKol.KierunekSBL, 2);
  EXPECT_TRUE(s2.SamoczynnySBL && s2.WolnaDrogaPoc);
}

TEST(TrybTestowyStacji, TheLineCrossingClosesForATrainSentOutNotForTheBlockSignalsOwnProceed) {
  // The crossing at km 12.3 lies beyond S2: the block signal clearing by itself over it leaves it open;
  // the exit route towards the line closes it once the train stands at J1.
  StacjaTestowa s;
  s.Kroki(40);
  ASSERT_EQ(s.n.PrzejazdySz.size(), 1u);
  const TPrzejazdSz& c = s.n.PrzejazdySz[0];
  EXPECT_FALSE(c.ZamykanieZlecone);
  ASSERT_TRUE(WykonajPolecenie(s.n, "J1 KolLip pociag", false, TZrodloPolecenia::Operator));
  s.Kroki(40);
  EXPECT_FALSE(c.ZamykanieZlecone) << "no train at J1 yet";
  s.Nowe();
  s.n.memLogInfo.clear();
  ObsluzMeldunek(s.n, "T1_zaj");
  s.Kroki(1);
  EXPECT_EQ(s.Nowe(), (Linie{"R Przsz1_zamykaj", "R TOP1_OSP2", "M T1_zaj"}));
  EXPECT_EQ(Teksty(s.n.memLogInfo), (Linie{"I SSP km12.3 Wł. przeb. J1 S2, tor 1, kier. P", "I SSP km12.3 Zamykanie"}));
  s.Kroki(8000 / 50);
  EXPECT_TRUE(c.Zamkniety);
}

TEST(TrybTestowyStacji, ExitsOntoTheLineFromEachTrackLockWithTheirFlankProtection) {
  // Track 3 leaves over the double slip's diagonal (7ab and 7cd minus), track 1 straight through it,
  // track 2 over the crossover 6/5 minus, which takes 7ab plus as its flank protection.
  struct Wiersz {
    const char* polecenie;
    const char* start;
    bool bok7ab;  // 7ab is held for the route's flank
  } wiersze[] = {
      {"J3 KolLip pociag", "J3", false},
      {"J1 KolLip pociag", "J1", false},
      {"J2 KolLip pociag", "J2", true},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.polecenie);
    StacjaTestowa s;
    s.Kroki(40);
    ASSERT_TRUE(WykonajPolecenie(s.n, w.polecenie, false, TZrodloPolecenia::Operator));
    s.Kroki(400);  // the switches thrown and answered, the route locked and the signal cleared
    const TSygn* start = nullptr;
    for (const TSygn& g : s.n.Sygnaly)
      if (g.Nazwa == w.start) start = &g;
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->WolnaDrogaPoc);
    EXPECT_EQ(s.n.AlarmyNiepotwierdzone, 0);
    for (const TZwWk& z : s.n.ZwrotniceWk)
      if (z.Nazwa == "7ab") EXPECT_EQ(bool(z.ZablokowanaZaleznoscia2), w.bok7ab) << "7ab";
  }
}

}  // namespace
