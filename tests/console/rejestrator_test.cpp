/*
 * Checks how a Loguj call becomes a stamped line in the recorder's panes, and how PotwierdzAlarm
 * takes waiting alarms off again. Simulation time, wall clock and Ctrl key are set by hand, so
 * whole lines can be compared as text. An alarm also raises AlarmyNiepotwierdzone and fills the
 * message line, and acknowledging the last one undoes both. KolorujPanelAlarmow depends on that
 * flag and the blink phase, so it is called after both are set.
 */
#include "console/rejestrator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"

namespace {

// Turns a time of day into a fraction of a day, the unit of CzasSymulacji: 6:00:00 gives 21600 /
// 86400.0 = 0.25. An integer divisor would cut the result to 0.
double Doba(int g, int m, int s) { return (g * 3600 + m * 60 + s) / 86400.0; }

// The wall clock stands at 14:03:09 and the simulation at 08:15:30, far enough apart for swapped
// stamps to show. Both observers append to vectors, which keeps the order of the calls as well as
// their content.
struct Rejestrator : ::testing::Test {
  Nastawnia n;
  ZegarTestowy zegar;
  KlawiaturaTestowa klawiatura;
  std::vector<std::pair<TPanelRejestratora, std::string>> wpisy;
  std::vector<int32_t> potwierdzenia;

  void SetUp() override {
    zegar.Czas.Godzina = 14;
    zegar.Czas.Minuta = 3;
    zegar.Czas.Sekunda = 9;
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Klawiatura = &klawiatura;
    n.CzasSymulacji = Doba(8, 15, 30);
    n.OnWpis = [this](TPanelRejestratora p, const std::string& l) { wpisy.emplace_back(p, l); };
    n.OnPotwierdzenie = [this](int32_t ile) { potwierdzenia.push_back(ile); };
  }
};

TEST_F(Rejestrator, LineCarriesSimulationTimeWallClockKindAndText) {
  n.CzasSymulacji = 3 + Doba(7, 5, 9) + 0.4 / 86400.0;  // whole days and the milliseconds are not shown
  Loguj(n, 'I', "Przebieg nastawiony: A – B ąę");
  ASSERT_EQ(n.memLogInfo.size(), 1u);
  EXPECT_EQ(n.memLogInfo[0], "07:05:09 (14:03:09) I Przebieg nastawiony: A – B ąę");
}

TEST_F(Rejestrator, SimulationTimeBeforeMidnightCountsBackFromTheNextDay) {
  // A quarter of a day below zero is six hours before midnight, so 24 - 6 = 18:00:00; formatting
  // the bare fraction 0.25 would give 06:00:00.
  n.CzasSymulacji = -0.25;
  Loguj(n, 'P', "nn");
  EXPECT_EQ(n.memLogInfo.at(0), "18:00:00 (14:03:09) P nn");
}

TEST_F(Rejestrator, EachKindGoesToItsPane) {
  struct Przypadek {
    char Rodzaj;
    size_t Info, Roz, Meld, Alarmy;
  };
  // Each row holds a kind and the lines expected in the four panes. Only 'A' lands in two; an
  // unknown letter, a lower-case 'a' and the zero character are dropped without a line.
  const Przypadek przypadki[] = {
      {'I', 1, 0, 0, 0}, {'A', 1, 0, 0, 1}, {'P', 1, 0, 0, 0}, {'R', 0, 1, 0, 0}, {'M', 0, 0, 1, 0},
      {'X', 0, 0, 0, 0}, {'a', 0, 0, 0, 0}, {'\0', 0, 0, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string("kind ") + p.Rodzaj);
    // A new object for each row keeps the counts at 0 or 1 and carries no alarm flag over from the
    // 'A' row.
    Nastawnia m;
    m.Uslugi.Zegar = &zegar;
    m.CzasSymulacji = n.CzasSymulacji;
    m.ZadanieRysowania = false;
    Loguj(m, p.Rodzaj, "tekst");
    EXPECT_EQ(m.memLogInfo.size(), p.Info);
    EXPECT_EQ(m.memLogRoz.size(), p.Roz);
    EXPECT_EQ(m.memLogMeld.size(), p.Meld);
    EXPECT_EQ(m.memLogAlarmy.size(), p.Alarmy);
    EXPECT_EQ(m.AlarmyNiepotwierdzone, p.Alarmy == 1);
    EXPECT_EQ(m.ZadanieRysowania, p.Alarmy == 1);
    for (const auto* panel : {&m.memLogInfo, &m.memLogRoz, &m.memLogMeld, &m.memLogAlarmy}) {
      if (!panel->empty()) {
        EXPECT_EQ(panel->front(), std::string("08:15:30 (14:03:09) ") + p.Rodzaj + " tekst");
      }
    }
  }
}

TEST_F(Rejestrator, ObserverSeesEveryLineAsItIsAppended) {
  Loguj(n, 'R', "Z1+");
  Loguj(n, 'A', "Rozprucie zwrotnicy 3");
  Loguj(n, 'X', "nic");
  const std::string r = "08:15:30 (14:03:09) R Z1+";
  const std::string a = "08:15:30 (14:03:09) A Rozprucie zwrotnicy 3";
  std::vector<std::pair<TPanelRejestratora, std::string>> oczekiwane = {
      {TPanelRejestratora::LogRoz, r}, {TPanelRejestratora::LogInfo, a}, {TPanelRejestratora::LogAlarmy, a}};
  EXPECT_EQ(wpisy, oczekiwane);
}

TEST_F(Rejestrator, AlarmTakesTheMessageLineUntilReplaced) {
  n.TekstStatusu = "Wskaż miejsce dodawanej tabliczki";
  n.CzasStatusu = 5000;
  n.StatusPodpowiedz = true;
  n.ZadanieRysowania = false;
  Loguj(n, 'A', "Brak kontroli sygnału S1");
  EXPECT_TRUE(n.AlarmyNiepotwierdzone);
  EXPECT_EQ(n.TekstStatusu, "ALARM: Brak kontroli sygnału S1");
  EXPECT_EQ(n.CzasStatusu, 0);
  EXPECT_FALSE(n.StatusPodpowiedz);
  EXPECT_TRUE(n.ZadanieRysowania);
}

TEST_F(Rejestrator, AcknowledgementTakesTheOldestAlarmAndKeepsTheNewerOnTheMessageLine) {
  Loguj(n, 'A', "pierwszy");
  // The later time tells the two alarms apart and shows that an acknowledgement has its own stamp
  // before the quoted one: 08:16:00 outside, 08:15:30 inside.
  n.CzasSymulacji = Doba(8, 16, 0);
  Loguj(n, 'A', "drugi");
  const std::string pierwszy = "08:15:30 (14:03:09) A pierwszy";
  const std::string drugi = "08:16:00 (14:03:09) A drugi";

  n.ZadanieRysowania = false;
  PotwierdzAlarm(n);
  EXPECT_EQ(n.memLogAlarmy, std::vector<std::string>{drugi});
  EXPECT_EQ(n.memLogInfo.back(), "08:16:00 (14:03:09) I Potwierdzono alarm \"" + pierwszy + "\"");
  EXPECT_TRUE(n.AlarmyNiepotwierdzone);
  EXPECT_EQ(n.TekstStatusu, "ALARM: drugi");
  // The newer alarm already stood on the message line, so taking the older one asks for no redraw.
  EXPECT_FALSE(n.ZadanieRysowania);

  PotwierdzAlarm(n);
  EXPECT_TRUE(n.memLogAlarmy.empty());
  EXPECT_EQ(n.memLogInfo.back(), "08:16:00 (14:03:09) I Potwierdzono alarm \"" + drugi + "\"");
  EXPECT_FALSE(n.AlarmyNiepotwierdzone);
  EXPECT_EQ(n.TekstStatusu, "");
  EXPECT_TRUE(n.ZadanieRysowania);
  EXPECT_EQ(potwierdzenia, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(n.memLogInfo.size(), 4u);  // two alarms, two acknowledgements; the panes only grow
}

TEST_F(Rejestrator, CtrlAcknowledgesAllAlarmsWithOneLine) {
  Loguj(n, 'A', "a1");
  Loguj(n, 'A', "a2");
  Loguj(n, 'A', "a3");
  klawiatura.StanCtrl = static_cast<int16_t>(0x8000);  // held, as the platform reports it
  PotwierdzAlarm(n);
  ASSERT_EQ(n.memLogInfo.size(), 4u);
  EXPECT_EQ(n.memLogInfo.back(), "08:15:30 (14:03:09) I Potwierdzono wszystkie alarmy");
  EXPECT_TRUE(n.memLogAlarmy.empty());
  EXPECT_FALSE(n.AlarmyNiepotwierdzone);
  EXPECT_EQ(n.TekstStatusu, "");
  EXPECT_EQ(potwierdzenia, std::vector<int32_t>{3});
}

TEST_F(Rejestrator, CtrlCountsAsHeldOnlyForKeyStatesOtherThanUpAndToggled) {
  // Each pair is a key state and the alarms left of two. States 0 and 1 (up, toggled or not) take
  // one alarm; -128 and -127 have the top bit set and take both. State 2 has neither the held nor
  // the toggled bit, yet it also counts as held.
  const std::pair<int16_t, size_t> przypadki[] = {{0, 1}, {1, 1}, {-127, 0}, {-128, 0}, {2, 0}};
  for (auto [stan, zostaje] : przypadki) {
    SCOPED_TRACE(stan);
    // States 0 and 1 leave an alarm behind, which would add to the next row's count.
    n.memLogAlarmy.clear();
    Loguj(n, 'A', "x");
    Loguj(n, 'A', "y");
    klawiatura.StanCtrl = stan;
    PotwierdzAlarm(n);
    EXPECT_EQ(n.memLogAlarmy.size(), zostaje);
  }
}

TEST_F(Rejestrator, AcknowledgementWithoutAlarmsRecordsNothing) {
  n.TekstStatusu = "Nie można wykonać polecenia: x";
  n.CzasStatusu = 8000;
  PotwierdzAlarm(n);
  EXPECT_TRUE(n.memLogInfo.empty());
  EXPECT_TRUE(wpisy.empty());
  EXPECT_TRUE(potwierdzenia.empty());
  EXPECT_EQ(n.TekstStatusu, "Nie można wykonać polecenia: x");
}

TEST_F(Rejestrator, AlarmPanelBlinksRedAndWhiteWhileAlarmsWaitAndTurnsWhiteOnceNoneIsLeft) {
  std::vector<uint32_t> kolory;
  n.OnKolorAlarmow = [&kolory](uint32_t k) { kolory.push_back(k); };
  EXPECT_EQ(n.pnlLogAlarmy.Color, 0xFFFFFFu);
  struct Faza {
    bool Alarm;        // an alarm is recorded (or, when false, the last one acknowledged) first
    uint8_t Faza;      // the blink phase just taken
    uint32_t Kolor;
  };
  const Faza fazy[] = {
      {false, 1, 0xFFFFFF},  // nothing waits: white in both phases
      {false, 0, 0xFFFFFF},
      {true, 1, 0x0000FF},   // an alarm waits: red in phase 1
      {true, 0, 0xFFFFFF},   // and white in phase 0
      {true, 1, 0x0000FF},
      {false, 0, 0xFFFFFF},  // acknowledged in the red phase: white at the next phase change
      {false, 1, 0xFFFFFF},
  };
  // The colour changes in rows three to six only, which gives the four calls expected at the end;
  // the first two rows and the last find the panel white and leave it so.
  for (const Faza& f : fazy) {
    if (f.Alarm && !n.AlarmyNiepotwierdzone) Loguj(n, 'A', "a");
    if (!f.Alarm && n.AlarmyNiepotwierdzone) PotwierdzAlarm(n);
    n.FazaMigania = f.Faza;
    KolorujPanelAlarmow(n);
    EXPECT_EQ(n.pnlLogAlarmy.Color, f.Kolor);
  }
  // The window hears of changes only.
  EXPECT_EQ(kolory, (std::vector<uint32_t>{0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF}));
}

}  // namespace
