// The test mode's answers: which report the field gives for each order and when, the later crossing
// order cancelling the earlier one, and the queue's timing within the step.
#include "link/generator_meldunkow.h"

#include <gtest/gtest.h>

#include "link/rozkazy.h"
#include "tests/link/lacze_testowe.h"

namespace {

TEST(Generator, AnswerAndDelayOfEachOrder) {
  struct Przypadek {
    const char* Rozkaz;
    const char* Meldunek;  // "" no answer
    int32_t Opoznienie;
  };
  const Przypadek przypadki[] = {
      {"Zw1_plus", "zw1_knpl", 3000},      {"Zw1_minus", "zw1_knmi", 3000},   {"S1_s1", "s1_knstoj", 1000},
      {"S1_s5", "s1_knpoc", 1000},         {"S1_s13", "s1_knpoc", 1000},      {"S1_s10a", "s1_knpoc", 1000},
      {"S1_sr1", "s1_knstoj", 1000},       {"S1_sr3", "s1_knpoc", 1000},      {"S1_sz", "s1_knsz", 1000},
      {"S1_osz", "s1_knstoj", 1000},       {"Tm1_ms1", "tm1_knstoj", 1000},   {"Tm1_ms2", "tm1_knman", 1000},
      {"S1_m2", "s1_knman", 1000},         {"S1_z1", "s1_knstoj", 1000},      {"To1_od1", "to1_knos", 1000},
      {"To1_ot3", "to1_kndw", 1000},       {"Sp1_sp4", "sp1_kndw", 1000},     {"S1_wyg", "s1_knstoj", 1000},
      {"L_1p_5_wyg", "", 0},               {"P1_zamykaj", "p1_knzmk", 8000},  {"P1_otwieraj", "p1_knotw", 8000},
      {"S4_w24", "", 0},                   {"S4_w21_3", "", 0},               {"Wk2z", "wk2z", 1000},
      {"Wk2o", "wk2o", 1000},              {"Wk2", "", 0},                    {"Zw3_wk", "zw3_wk", 1000},
      {"gotow_kolejowo", "gotow_kolejowo", 1000},                             {"S1_s1x", "", 0},
      {"Zw1_plus_minus", "zw1_plus_knmi", 3000},
  };
  Nastawnia n;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Rozkaz);
    const TMeldunekGeneratora m = MeldunekDlaRozkazu(n, p.Rozkaz);
    EXPECT_EQ(m.Tekst, p.Meldunek);
    if (*p.Meldunek) EXPECT_EQ(m.Opoznienie, p.Opoznienie);
  }
}

// Orders in test mode are recorded at once and answered through the report handler after their delay.
struct TrybTestowy : ::testing::Test {
  RdzenLacza r{Tryb::Brak};
  TrybTestowy() { r.n.GeneratorMeldunkow = 1; }
  // Runs the queue for ms in steps of 50 ms and gives the reports that arrived, with the time of each.
  std::vector<std::pair<int32_t, std::string>> Odlicz(int32_t ms) {
    std::vector<std::pair<int32_t, std::string>> w;
    for (int32_t t = 50; t <= ms; t += 50) {
      const size_t przed = r.n.memLogMeld.size();
      OdliczMeldunkiGeneratora(r.n, 50);
      for (size_t i = przed; i < r.n.memLogMeld.size(); ++i) w.emplace_back(t, Teksty({r.n.memLogMeld[i]})[0]);
    }
    return w;
  }
};

TEST_F(TrybTestowy, ASwitchAnswersAfterThreeSeconds) {
  WyslijRozkaz(r.n, "Zw1_plus");
  EXPECT_EQ(Teksty(r.n.memLogRoz), std::vector<std::string>{"R Zw1_plus"});
  EXPECT_EQ(Odlicz(4000), (std::vector<std::pair<int32_t, std::string>>{{3000, "M zw1_knpl"}}));
}

TEST_F(TrybTestowy, TheLaterCrossingOrderWins) {
  WyslijRozkaz(r.n, "P1_zamykaj");
  EXPECT_TRUE(Odlicz(2000).empty());
  WyslijRozkaz(r.n, "P1_otwieraj");
  EXPECT_EQ(Odlicz(12000), (std::vector<std::pair<int32_t, std::string>>{{8000, "M p1_knotw"}}));
  EXPECT_TRUE(r.n.MeldunkiGeneratora.empty());
}

TEST_F(TrybTestowy, AReportQueuedInsideTheStepWaitsForTheNextRun) {
  r.n.KrokWToku = 1;
  DodajMeldunekGeneratora(r.n, "s1_knstoj", 50);
  OdliczMeldunkiGeneratora(r.n, 50);
  EXPECT_TRUE(r.n.memLogMeld.empty());
  OdliczMeldunkiGeneratora(r.n, 50);
  EXPECT_EQ(Teksty(r.n.memLogMeld), std::vector<std::string>{"M s1_knstoj"});
}

TEST_F(TrybTestowy, ACancelledEntryStillCountsDownAndThenDoesNothing) {
  DodajMeldunekGeneratora(r.n, "", 100);
  DodajMeldunekGeneratora(r.n, "s2_knstoj", 100);
  EXPECT_TRUE(Odlicz(50).empty());
  EXPECT_EQ(Odlicz(50), (std::vector<std::pair<int32_t, std::string>>{{50, "M s2_knstoj"}}));
  EXPECT_TRUE(r.n.MeldunkiGeneratora.empty());
}

}  // namespace
