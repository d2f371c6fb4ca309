// The bundled example plan on the bundled example station in the test mode: a train that appears
// unnamed before G gets its number from the plan and its route to Lk by itself, as the programme's
// recorder line says, and the route is then set and cleared by the test mode's own answers.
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
#include "tests/model/uslugi_testowe.h"

namespace {

std::vector<std::string> TekstyInfo(const Nastawnia& n) {
  std::vector<std::string> w;
  for (const std::string& l : n.memLogInfo) w.push_back(l.substr(l.find(") ") + 2));
  return w;
}

bool Zawiera(const std::vector<std::string>& linie, const std::string& l) {
  return std::find(linie.begin(), linie.end(), l) != linie.end();
}

TEST(ANPPrzyklad, TheExamplePlanSetsATrainsRouteByItselfInTestMode) {
  Nastawnia n;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  n.Uslugi.Zegar = &zegar;
  n.Uslugi.Dialogi = &dialogi;
  std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
  WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
  n.NazwaStacji = "kolejowo";
  n.PierwszyTakt = 0;
  auto kroki = [&](int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Takty += 50;
      Timer1Timer(n);
    }
  };

  WlaczTrybTestowy(n);
  ASSERT_FALSE(n.BrakTransmisji);
  kroki(40);  // the circuits reported free

  dialogi.WybranyPlik = KVX_SOURCE_DIR "/examples/kolejowo.anp";
  ASSERT_TRUE(mmiProgramClick(n));
  EXPECT_TRUE(dialogi.Komunikaty.empty()) << "the plan's name begins with the station's";
  EXPECT_EQ(n.ANPStarty.size(), 1u);
  ASSERT_TRUE(WykonajPolecenie(n, "ANP", false, TZrodloPolecenia::Operator));

  ObsluzMeldunek(n, "L3_zaj");  // a train without a number on the line before G
  kroki(10000 / 50 + 1);
  const std::vector<std::string> info = TekstyInfo(n);
  EXPECT_TRUE(Zawiera(info, "I ANP: Nastawianie przebiegu G Lk poc dla 12346")) << ::testing::PrintToString(info);
  EXPECT_GT(n.MiganieANP, 0);
  for (const TOdcinek& o : n.Odcinki)
    if (o.NazwaIT == "L3") {
      EXPECT_EQ(o.NumerPociagu, "12346");
    }

  kroki(200);  // the test mode answers the orders: the route is locked and G cleared
  int32_t g = -1;
  for (size_t i = 0; i < n.Sygnaly.size(); ++i)
    if (n.Sygnaly[i].Nazwa == "G") g = int32_t(i);
  ASSERT_GE(g, 0);
  EXPECT_TRUE(n.Sygnaly[size_t(g)].WolnaDrogaPoc);
}

}  // namespace
