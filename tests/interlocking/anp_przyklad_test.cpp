// The bundled example plan on the bundled example station in the test mode: a train that appears
// unnamed before G gets its number from the plan and its route to Lk by itself, as the programme's
// recorder line says, and the route is then set and cleared by the test mode's own answers; and a
// numbered train on track 1 sent out towards Lipno over the block line, which the programme first
// asks back from the far end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "console/tryb_testowy.h"
#include "interlocking/anp_program.h"
#include "interlocking/krok.h"
#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "tests/interlocking/stacja_przykladowa.h"

namespace {

std::vector<std::string> TekstyInfo(const Nastawnia& n) {
  std::vector<std::string> w;
  for (const std::string& l : n.memLogInfo) w.push_back(l.substr(l.find(") ") + 2));
  return w;
}

bool Zawiera(const std::vector<std::string>& linie, const std::string& l) {
  return std::find(linie.begin(), linie.end(), l) != linie.end();
}

// The example station loaded, with the start-up services of the tests; the 50 ms steps by hand.
struct ANPPrzyklad : ::testing::Test, StacjaPrzykladowa {
  void SetUp() override { Wczytaj(); }
  const TSygn* Sygnal(const std::string& nazwa) const {
    for (const TSygn& s : n.Sygnaly)
      if (s.Nazwa == nazwa) return &s;
    return nullptr;
  }
};

TEST_F(ANPPrzyklad, TheExamplePlanSetsATrainsRouteByItselfInTestMode) {
  WlaczTrybTestowy(n);
  ASSERT_FALSE(n.BrakTransmisji);
  Kroki(40);  // the circuits reported free

  dialogi.WybranyPlik = KVX_SOURCE_DIR "/examples/kolejowo.anp";
  ASSERT_TRUE(mmiProgramClick(n));
  EXPECT_TRUE(dialogi.Komunikaty.empty()) << "the plan's name begins with the station's";
  EXPECT_EQ(n.ANPStarty.size(), 1u);
  ASSERT_TRUE(Polecenie("ANP"));

  ObsluzMeldunek(n, "L3_zaj");  // a train without a number on the line before G
  Kroki(10000 / 50 + 1);
  const std::vector<std::string> info = TekstyInfo(n);
  EXPECT_TRUE(Zawiera(info, "I ANP: Nastawianie przebiegu G Lk poc dla 12346")) << ::testing::PrintToString(info);
  EXPECT_GT(n.MiganieANP, 0);
  for (const TOdcinek& o : n.Odcinki)
    if (o.NazwaIT == "L3") {
      EXPECT_EQ(o.NumerPociagu, "12346");
    }

  Kroki(200);  // the test mode answers the orders: the route is locked and G cleared
  ASSERT_TRUE(Sygnal("G"));
  EXPECT_TRUE(Sygnal("G")->WolnaDrogaPoc);
}

TEST_F(ANPPrzyklad, ATrainOnTrack1IsSentOutOverTheBlockLineWhichIsTurnedFirst) {
  WlaczTrybTestowy(n);
  Kroki(40);
  // The line to Lipno is first turned towards us, as after an arrival from there.
  ASSERT_TRUE(Polecenie("LipKol wbl"));
  ASSERT_TRUE(Polecenie("KolLip poz"));
  Kroki(3000 / 50 + 1);
  ASSERT_EQ(n.BLinie[0].Nazwa, "KolLip");
  ASSERT_EQ(n.BLinie[0].KierunekSBL, 2);

  n.CzasSymulacji = 0.5;  // noon, inside the rule's window
  dialogi.WybranyPlik = KVX_SOURCE_DIR "/examples/kolejowo.anp";
  ASSERT_TRUE(mmiProgramClick(n));
  ASSERT_TRUE(Polecenie("ANP"));
  ObsluzMeldunek(n, "T1_zaj");
  for (TOdcinek& o : n.Odcinki)
    if (o.NazwaIT == "T1") o.NumerPociagu = "12345";
  // Past the rule's one-minute dwell, one ANP cycle every 10 s: the line is asked back, granted at
  // Lipno's end, and the route towards it set.
  Kroki(90000 / 50);
  const std::vector<std::string> info = TekstyInfo(n);
  for (const char* l : {"I ANP: KolLip Wbl dla 12345", "I ANP: LipKol Poz dla 12345",
                        "I ANP: Nastawianie przebiegu J1 KolLip poc dla 12345"})
    EXPECT_TRUE(Zawiera(info, l)) << l << ::testing::PrintToString(info);
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 1);
  Kroki(10000 / 50);  // the test mode answers the route's orders
  ASSERT_TRUE(Sygnal("J1"));
  EXPECT_TRUE(Sygnal("J1")->WolnaDrogaPoc);
}

}  // namespace
