// The TD2 line-block component: registration, the lines and states replies, the popup of remote lines,
// connecting, buttons and disconnecting, through the order path to a recording transport.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/vu_polskie.h"
#include "interlocking/blokada_pbl.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/zajetosc_blokow.h"
#include "link/pbl_td2.h"
#include "link/pbl_zdarzenia.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

// The own scenery "Kolejowo" with one TD2-served PBL end "12BorKol" (n 0) and one TD2-served SBL end
// "KolLip" on track 2 (n 1000), and the status text of the PBL end.
struct BlokadaTD2 : ::testing::Test, RdzenLacza {
  TPBLTD2* pbl = nullptr;
  std::vector<Linie> menu;

  BlokadaTD2() : RdzenLacza(Tryb::TD2) {
    TPBL p;
    p.Nazwa = "12BorKol", p.Zewnetrzna = 1, p.Niepolaczony = 1;
    n.PBLe.push_back(p);
    TBLin b;
    b.Nazwa = "KolLip", b.LiniaTD2 = 1, b.Niepolaczony = 1, b.NumerKonca = 2;
    n.ObiektySBL.push_back(std::make_unique<TObjSBL>());
    b.ObiektSBL = n.ObiektySBL.back().get();
    b.ObiektSBL->IndeksBLin = 0;
    b.ObiektSBL->Rodzaj = 2;
    n.BLinie.push_back(b);
    TObiekt o;
    o.KluczStatusu = "statusszl_12BorKol";
    n.Obiekty = {o, o};
    n.pPBLTD2 = std::make_unique<TPBLTD2>();
    pbl = n.pPBLTD2.get();
    PodlaczZdarzeniaPBL(n);
    pbl->OnMenu = [this](const Linie& l) { menu.push_back(l); };
    pbl->DodajLinie(0, "12BorKol", 1);
    pbl->DodajLinie(1000, "KolLip", 2);
  }
  // The lines sent since the last call, in UTF-8 whatever form they left in.
  Linie Wyslane() {
    Linie w;
    for (const std::string& l : transport.Linie) w.push_back(VUHasPolishUTF8(l) ? l : VUCP1250ToUTF8(l));
    transport.Linie.clear();
    return w;
  }
};

const std::string Linie1 =
    "/bl stan:spk_getLines [{\"scenery\":\"Lipno\",\"hash\":\"h1\",\"line\":\"L10\",\"id\":\"r1\"},"
    "{\"scenery\":\"Borek\",\"hash\":\"h2\",\"line\":\"L2\",\"id\":\"r2\"},"
    "{\"scenery\":\"Borek\",\"hash\":\"h3\",\"line\":\"L10\",\"id\":\"r3\"}]";

std::string Stany(const std::string& uidPbl, int32_t stanPbl, const std::string& uidSbl, int32_t stanSbl) {
  return "/bl stan:spk_getStates {\"Kolejowo\":[{\"id\":\"e1\",\"elementName\":\"BorKol\","
         "\"canBeConnectedWith\":[\"r3\",\"r2\",\"r3\"],\"status\":[{\"signalBlockUID\":" +
         uidPbl + ",\"connectedWith\":\"r2\",\"state\":" + std::to_string(stanPbl) +
         "}]},{\"id\":\"e2\",\"elementName\":\"KolLip\",\"lineTracks\":2,\"status\":[{},{\"signalBlockUID\":" +
         uidSbl + ",\"state\":" + std::to_string(stanSbl) + "}]}],\"Inna\":[]}";
}

TEST(DodajLinie, LeadingDigitsGoWhileTwoCharactersRemainAndEachEndOnce) {
  TPBLTD2 p;
  p.DodajLinie(0, "12ABC", 1);
  p.DodajLinie(1, "12", 1);
  p.DodajLinie(2, "BorKol", 2);
  p.DodajLinie(0, "Inna", 1);
  ASSERT_EQ(p.LinieWlasne.size(), 3u);
  EXPECT_EQ(p.LinieWlasne[0].elementName, "ABC");
  EXPECT_EQ(p.LinieWlasne[1].elementName, "2");
  EXPECT_EQ(p.LinieWlasne[2].elementName, "BorKol");
  EXPECT_EQ(p.LinieWlasne[2].track, 2);
}

TEST(NowyStanPBL, TheReportedStatesMapToTheLocalOnes) {
  struct Przypadek {
    int32_t S, Stan, Nowy;
  };
  const Przypadek przypadki[] = {
      {9, 0, 0},   {1, 1, 1},   {5, 1, 5},   {6, 1, 6},   {0, 1, 1},   {2, 1, 6},   {8, 1, 5},
      {0, 2, 2},   {0, 3, 3},   {0, 4, 4},   {7, 5, 7},   {13, 5, 13}, {14, 5, 14}, {0, 5, 7},
      {8, 5, 14},  {2, 5, 13},  {0, 6, 8},   {0, 7, 9},   {0, 8, 10},  {0, 9, 12},  {0, 10, 11},
      {4, 11, 4},  {4, -1, 4},
  };
  for (const Przypadek& p : przypadki)
    EXPECT_EQ(NowyStanPBL(p.S, p.Stan), p.Nowy) << p.S << " reported " << p.Stan;
}

TEST_F(BlokadaTD2, TheWholeExchangeFromTheLinesToTheDisconnection) {
  // Lines are asked for once the scenery is known and the link confirmed.
  n.BrakTransmisji = 1;
  pbl->ObsluzTimer(50);
  pbl->UstawScenerie("Kolejowo");
  pbl->ObsluzTimer(50);
  EXPECT_TRUE(Wyslane().empty());
  EXPECT_FALSE(pbl->LinieZadane);
  n.BrakTransmisji = 0;
  pbl->ObsluzTimer(50);
  pbl->ObsluzTimer(50);
  EXPECT_EQ(Wyslane(), Linie{"/bl linie"});
  pbl->ObsluzKomunikat(Linie1);
  EXPECT_EQ(Wyslane(), Linie{"/bl stany"});
  ASSERT_EQ(pbl->LinieZdalne.size(), 3u);

  // The operator picks the PBL end: the states are asked for, the offers shown in natural order with
  // the twice-offered line twice, and the choice connects.
  pbl->WybierzLinie(0);
  EXPECT_EQ(Wyslane(), Linie{"/bl stany"});
  pbl->ObsluzKomunikat(Stany("-1", 0, "-1", 0));
  pbl->ObsluzTimer(50);
  ASSERT_EQ(menu.size(), 1u);
  // Natural order pads only a leading number: "L10" sorts before "L2".
  EXPECT_EQ(menu[0], (Linie{"Borek / L10", "Borek / L10", "Borek / L2"}));
  pbl->ObsluzTimer(50);
  EXPECT_EQ(menu.size(), 1u) << "the menu is shown once per selection";
  pbl->MenuLiniiClick("Borek / L10");
  pbl->MenuLiniiClose();
  EXPECT_EQ(Wyslane(), Linie{"/bl połącz e1 1 r3 1 h3"});

  // TD2 reports the connection and a state: the status text shows the neighbour, the end its state.
  pbl->ObsluzKomunikat(Stany("77", 6, "88", 5));
  EXPECT_EQ(pbl->Wybrana, -1);
  EXPECT_FALSE(n.PBLe[0].Niepolaczony);
  EXPECT_EQ(n.Obiekty[0].Tekst, "Borek / L2");
  EXPECT_EQ(n.Obiekty[1].Tekst, "");
  EXPECT_EQ(n.PBLe[0].StanPBL, 8);
  EXPECT_FALSE(n.BLinie[0].Niepolaczony);
  EXPECT_EQ(n.BLinie[0].NazwaPolaczenia, "?");
  EXPECT_TRUE(n.BLinie[0].ObiektSBL->Polaczony);
  EXPECT_EQ(n.BLinie[0].ObiektSBL->StanTD2, 5);

  // Buttons and the line's own "/bl " texts go out with the uid.
  ObsluzPoleceniePBL(n, 0, PolecenieBlokady::POZ);
  pbl->WyslijPrzycisk(1000, "/bl sblfix");
  EXPECT_EQ(Wyslane(), (Linie{"/bl przycisk POZ 77 e1", "/bl sblfix 88"}));

  pbl->RozlaczLinie(0);
  EXPECT_EQ(Wyslane(), Linie{"/bl rozłącz 77"});
  pbl->ObsluzKomunikat(Stany("-1", 0, "88", 5));
  EXPECT_TRUE(n.PBLe[0].Niepolaczony);
  EXPECT_EQ(n.PBLe[0].StanPBL, 0);
  EXPECT_EQ(n.Obiekty[0].Tekst, "");
}

TEST_F(BlokadaTD2, AMenuClosedWithoutAChoiceDropsTheSelectionASecondLater) {
  pbl->UstawScenerie("Kolejowo");
  pbl->ObsluzKomunikat(Linie1);
  pbl->WybierzLinie(0);
  pbl->ObsluzKomunikat(Stany("-1", 0, "-1", 0));
  pbl->ObsluzTimer(50);
  pbl->MenuLiniiClose();
  pbl->ObsluzTimer(950);
  EXPECT_EQ(pbl->Wybrana, 0);
  pbl->ObsluzTimer(50);
  EXPECT_EQ(pbl->Wybrana, -1);
  // The next selection starts afresh from the cached states, without asking again.
  Wyslane();
  pbl->WybierzLinie(0);
  EXPECT_TRUE(Wyslane().empty());
  pbl->ObsluzTimer(50);
  EXPECT_EQ(menu.size(), 2u);
}

TEST_F(BlokadaTD2, MalformedOrMisShapedRepliesChangeNothing) {
  pbl->UstawScenerie("Kolejowo");
  pbl->ObsluzKomunikat(Linie1);
  pbl->ObsluzKomunikat(Stany("77", 6, "88", 5));
  ASSERT_EQ(n.PBLe[0].StanPBL, 8);
  const std::vector<std::string> zle = {
      "/bl stan:spk_getStates {\"Kolejowo\":[{\"elementName\":\"BorKol\",\"status\":[{\"signalBlockUID\":-1",
      "/bl stan:spk_getStates [1,2,3]",
      "/bl stan:spk_getStates {\"Kolejowo\":{\"elementName\":\"BorKol\"}}",
      "/bl stan:spk_getStates {\"Kolejowo\":[7,\"x\",{\"elementName\":3,\"status\":\"none\"}]}",
      "/bl stan:spk_getStates {\"Kolejowo\":[{\"elementName\":\"BorKol\",\"status\":[{\"signalBlockUID\":\"-1\","
      "\"state\":\"0\"}]}]}",
      "/bl stan:spk_getLines {\"a\":1}",
      "/bl stan:spk_getLines [1,[2],{\"id\":5}]",
      "/bl coś innego",
      std::string("/bl stan:spk_getStates ") + std::string(100000, '['),
  };
  for (const std::string& z : zle) {
    pbl->ObsluzKomunikat(z);
    EXPECT_EQ(n.PBLe[0].StanPBL, 8) << z.substr(0, 80);
    EXPECT_FALSE(n.PBLe[0].Niepolaczony) << z.substr(0, 80);
  }
  // A states reply before the scenery is known changes nothing.
  TPBLTD2 inny;
  int32_t zdarzenia = 0;
  inny.OnStan = [&](int32_t, int32_t) { ++zdarzenia; };
  inny.DodajLinie(0, "BorKol", 1);
  inny.ObsluzKomunikat(Stany("77", 6, "88", 5));
  EXPECT_EQ(zdarzenia, 0);
}

// The ids and hashes the service gives go back out inside client lines; one holding a line break would
// smuggle a line of its own into the stream, so such an entry is skipped like any mis-shaped one.
TEST_F(BlokadaTD2, AnIdOrHashHoldingALineBreakIsNotTaken) {
  pbl->UstawScenerie("Kolejowo");
  pbl->ObsluzKomunikat(
      "/bl stan:spk_getLines [{\"scenery\":\"Borek\",\"hash\":\"h2\",\"line\":\"L2\",\"id\":\"r2\"},"
      "{\"scenery\":\"Borek\",\"hash\":\"h3\\n/bl rozłącz 5\",\"line\":\"L3\",\"id\":\"r3\"},"
      "{\"scenery\":\"Borek\",\"hash\":\"h4\",\"line\":\"L4\",\"id\":\"r4\\r\"}]");
  ASSERT_EQ(pbl->LinieZdalne.size(), 1u);
  EXPECT_EQ(pbl->LinieZdalne[0].id, "r2");

  pbl->WybierzLinie(0);
  Wyslane();
  pbl->ObsluzKomunikat(
      "/bl stan:spk_getStates {\"Kolejowo\":[{\"id\":\"e1\\n/bl rozłącz 5\",\"elementName\":\"BorKol\","
      "\"canBeConnectedWith\":[\"r2\"],\"status\":[{\"signalBlockUID\":77,\"state\":6}]}]}");
  pbl->ObsluzTimer(50);
  EXPECT_TRUE(menu.empty());
  EXPECT_TRUE(n.PBLe[0].Niepolaczony);
  ObsluzPoleceniePBL(n, 0, PolecenieBlokady::POZ);
  for (const std::string& l : Wyslane()) EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
}

// A train on the sections next to a TD2-served automatic block end: leaving into the line from a
// sending end that is no main signal, TD2 is told the line is taken; arriving off the line at a
// receiving end (its second section freed, or its third taken while the second is free), the line is
// handed back to TD2. The end's object learns every change of its first section.
TEST_F(BlokadaTD2, TrainsOnTheSectionsAtAnSBLEndTellTD2) {
  pbl->UstawScenerie("Kolejowo");
  pbl->ObsluzKomunikat(Linie1);
  pbl->ObsluzKomunikat(Stany("-1", 0, "88", 0));
  ASSERT_FALSE(n.BLinie[0].Niepolaczony);
  n.Odcinki.resize(3);
  TBLin& b = n.BLinie[0];
  b.Odcinek1 = 0, b.Odcinek2 = 1, b.Odcinek3 = 2;
  TObjSBL& o = *b.ObiektSBL;
  struct Przypadek {
    const char* Opis;
    bool Wyjazd, Glowny, Polaczony;
    int32_t Odcinek;
    bool Zajety, DrugiZajety;
    Linie Oczekiwane;
  };
  const Przypadek przypadki[] = {
      {"leaving into the line", true, false, true, 0, true, false, {"/bl sblfix 88"}},
      {"leaving at a main signal", true, true, true, 0, true, false, {}},
      {"first section freed", true, false, true, 0, false, false, {}},
      {"second section freed at a receiving end", false, false, true, 1, false, false, {"/bl rozłącz 88"}},
      {"third section taken, second free", false, false, true, 2, true, false, {"/bl rozłącz 88"}},
      {"third section taken, second occupied", false, false, true, 2, true, true, {}},
      {"second section freed at a sending end", true, false, true, 1, false, false, {}},
      {"not connected", true, false, false, 0, true, false, {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    o.UstawKierunek(!p.Wyjazd, p.Wyjazd, false);
    b.SygnalGlowny = p.Glowny;
    b.Niepolaczony = !p.Polaczony;
    n.Odcinki[1].NumerPociagu = p.DrugiZajety ? "????" : "";
    Wyslane();
    ObsluzZajetoscDlaSBL(n, p.Odcinek, p.Zajety);
    EXPECT_EQ(Wyslane(), p.Oczekiwane);
    if (p.Odcinek == 0) EXPECT_EQ(o.WjazdZajety, p.Zajety);
  }
}

TEST_F(BlokadaTD2, OutsideTheTD2ModeTheEventsDoNothing) {
  UstawTryb(n, Tryb::MaszynaTCP);
  PBLOnStan(n, 0, 6);
  PBLOnPolaczenie(n, 0, "Borek / L2");
  EXPECT_EQ(n.PBLe[0].StanPBL, 0);
  EXPECT_TRUE(n.PBLe[0].Niepolaczony);
  ObsluzPoleceniePBL(n, 0, PolecenieBlokady::WBL);
  EXPECT_TRUE(Wyslane().empty());
}

}  // namespace
