// The linking on the example station Kolejowo: no alarm, and the links, route tables, chains and
// circuits a user of its panel relies on.
#include <gtest/gtest.h>

#include <string>

#include "interlocking/tabele_przebiegow.h"
#include "link/pbl_td2.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

const std::string kKolejowo = std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx";

template <class V>
int32_t Indeks(const V& tablica, const std::string& nazwa) {
  for (size_t i = 0; i < tablica.size(); ++i)
    if (tablica[i].Nazwa == nazwa) return int32_t(i);
  return -1;
}

int32_t Odcinek(const Nastawnia& n, const std::string& it, size_t ktory = 0) {
  for (size_t i = 0; i < n.Odcinki.size(); ++i)
    if (n.Odcinki[i].NazwaIT == it && ktory-- == 0) return int32_t(i);
  return -1;
}

struct Kolejowo : ::testing::Test {
  Nastawnia n;
  void SetUp() override { WczytajPulpit(n, kKolejowo); }
  // The station as the simulator reports it once every track is free.
  void Zwolnij() {
    for (TOdcinek& o : n.Odcinki) o.NumerPociagu.clear();
    for (TZwWk& z : n.ZwrotniceWk) z.NumerPociagu.clear();
  }
  std::string Lancuch(std::string t, uint8_t rodzaj) {
    ZnajdzPrzebiegPrzezPunkty(n, t, rodzaj);
    return t;
  }
};

TEST_F(Kolejowo, LinksWithoutAnyAlarm) {
  EXPECT_TRUE(n.memLogAlarmy.empty());
  ASSERT_EQ(n.BLinie.size(), 2u);
  EXPECT_EQ(n.BLinie[0].Partner, 1);
  EXPECT_EQ(n.BLinie[1].Partner, 0);
  EXPECT_EQ(n.BLinie[0].SygnalWyjazdowy, Indeks(n.Sygnaly, "S2"));
  EXPECT_EQ(n.Sygnaly[Indeks(n.Sygnaly, "S2")].IndeksBLin, 0);
  EXPECT_EQ(n.Sygnaly[Indeks(n.Sygnaly, "Bk2")].IndeksPBL, 2);
  // the double slip 7ab / 7cd
  ASSERT_EQ(n.RozjazdyRkpd.size(), 1u);
  EXPECT_EQ(n.RozjazdyRkpd[0].ZwrotnicaAB, Indeks(n.ZwrotniceWk, "7ab"));
  EXPECT_EQ(n.RozjazdyRkpd[0].ZwrotnicaCD, Indeks(n.ZwrotniceWk, "7cd"));
  // the through route towards the block line ends at the line's first signal
  EXPECT_EQ(n.PrzebiegiBZ[0].Lancuch, (std::vector<std::string>{"A", "J1", "S2"}));
  // every line-block end is registered with the TD2 component
  ASSERT_TRUE(n.pPBLTD2);
  std::vector<std::pair<int32_t, std::string>> linie;
  for (const TLiniaTD2& l : n.pPBLTD2->LinieWlasne) linie.push_back({l.n, l.elementName});
  EXPECT_EQ(linie, (std::vector<std::pair<int32_t, std::string>>{
                       {0, "BorZal"}, {1, "BorKol"}, {2, "KolBor"}, {1000, "KolLip"}, {1001, "LipKol"}}));
  // the open line to Lipno, between its block signals
  for (const char* it : {"L1", "L2", "L3"}) EXPECT_EQ(n.Odcinki[Odcinek(n, it)].OdcinekSzlakowy, 1) << it;
  EXPECT_EQ(n.Odcinki[Odcinek(n, "T1")].OdcinekSzlakowy, 0);
  // the level crossing's road crosses the three platform tracks
  EXPECT_EQ(n.Skrzyzowania.OdcinkiPrzejazdow[0],
            (std::vector<int32_t>{Odcinek(n, "T3"), Odcinek(n, "T1"), Odcinek(n, "T2")}));
}

TEST_F(Kolejowo, RouteTablesOfAnExitSignal) {
  const TSygn& b1 = n.Sygnaly[Indeks(n.Sygnaly, "B1")];
  ASSERT_EQ(b1.Przebiegi.size(), 1u);
  const TPozycjaPrzebiegu& poc = b1.Przebiegi[0];
  EXPECT_EQ(poc.Rodzaj, RodzajPociagowy);
  EXPECT_EQ(poc.SygnalStartowy, Indeks(n.Sygnaly, "K"));
  EXPECT_EQ(poc.Zwrotnice, (std::vector<int32_t>{Indeks(n.ZwrotniceWk, "7cd"), Indeks(n.ZwrotniceWk, "5")}));
  EXPECT_EQ(poc.Odcinki, (std::vector<int32_t>{Odcinek(n, "T1"), Odcinek(n, "Zw7", 1), Odcinek(n, "Zw5"),
                                              Odcinek(n, "Zw5", 2)}));
  EXPECT_EQ(poc.LiczbaZwrotnicBocznych, 0);
  // no shunting route comes in over the open line from H: the line's sections take train routes only
  // track 3 is reached over the double slip's minus branches
  const TSygn& b3 = n.Sygnaly[Indeks(n.Sygnaly, "B3")];
  ASSERT_FALSE(b3.Przebiegi.empty());
  EXPECT_EQ(b3.Przebiegi[0].LiczbaZwrotnicBocznych, 2);
}

TEST_F(Kolejowo, ChainsOnceTheTracksAreFree) {
  EXPECT_EQ(Lancuch("K B1", RodzajPociagowy), "K B1");  // every track occupied until the simulator reports
  Zwolnij();
  EXPECT_EQ(Lancuch("K B1", RodzajPociagowy), "k b1");
  EXPECT_EQ(Lancuch("K 7AB B3", RodzajPociagowy), "k 7ab b3");
  // The line to Lipno is no part of a chain: a train leaves by the exit route to the line's first
  // block signal, the block signals work by themselves, and Lipno takes it in by its own entry route.
  EXPECT_EQ(Lancuch("J1 Lk", RodzajPociagowy), "J1 Lk");
  EXPECT_EQ(Lancuch("J1 S2", RodzajPociagowy), "j1 s2");
  EXPECT_EQ(Lancuch("G Lk", RodzajPociagowy), "g lk");
  EXPECT_EQ(Lancuch("H B1", RodzajManewrowy), "H B1");  // shunting does not run out over the open line
  EXPECT_EQ(Lancuch("J2 Ks4", RodzajManewrowy), "j2 ks4");
  EXPECT_EQ(Lancuch("J2 Ks4", RodzajPociagowy), "J2 Ks4");  // the derailer's track serves shunting only
}

TEST_F(Kolejowo, TrackCircuitsAndStartSections) {
  const TOdcIT* t1 = nullptr;
  for (const TOdcIT& o : n.OdcinkiIT)
    if (o.NazwaIT == "T1") t1 = &o;
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1->Indeks, Odcinek(n, "T1"));
  ASSERT_EQ(t1->Sasiedzi.size(), 2u);
  // towards Borek the switch 3 at its plus leg, towards Lipno the switch circuit Zw7 at its end 1
  EXPECT_EQ(t1->Sasiedzi[0].Indeks, Indeks(n.ZwrotniceWk, "3"));
  EXPECT_EQ(t1->Sasiedzi[0].Koniec, 4);
  EXPECT_EQ(t1->Sasiedzi[1].Indeks, Odcinek(n, "Zw7", 1));
  EXPECT_EQ(t1->Sasiedzi[1].Koniec, 1);
  // one circuit per name, whatever number of sections draws it
  size_t zw13 = 0;
  for (const TOdcIT& o : n.OdcinkiIT) zw13 += o.NazwaIT == "Zw13";
  EXPECT_EQ(zw13, 1u);
  const TSygn& k = n.Sygnaly[Indeks(n.Sygnaly, "K")];
  EXPECT_EQ(k.OdcinekStartowy, Odcinek(n, "L1"));
  EXPECT_EQ(k.KierunekOdcinka, 0);
  const TSygn& j1 = n.Sygnaly[Indeks(n.Sygnaly, "J1")];
  EXPECT_EQ(j1.OdcinekStartowy, Odcinek(n, "T1"));
  EXPECT_EQ(j1.KierunekOdcinka, 1);
}

}  // namespace
