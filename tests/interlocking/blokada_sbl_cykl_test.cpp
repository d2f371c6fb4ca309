// The automatic line block's direction change through the command language and the step: B asks for
// the direction, A grants it, both ends show the change for its display time and the markers go out
// when it has run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/sbl_zdarzenia.h"
#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_testowa.h"

namespace {

// A line between the ends A (BLinie[0]) and B (BLinie[1]), both with their main signal, each end's
// object bound to the core as the loader binds it; no direction yet.
struct LiniaDwustronna : ::testing::Test, krok::ZKrokiem {
  TObjSBL* a = nullptr;
  TObjSBL* b = nullptr;

  LiniaDwustronna() {
    a = Koniec("A", "B");
    b = Koniec("B", "A");
    n.BLinie[0].Partner = 1, n.BLinie[1].Partner = 0;
    a->Partner = b, b->Partner = a;
    a->IndeksPartnera = 1, b->IndeksPartnera = 0;
  }
  TObjSBL* Koniec(const std::string& nazwa, const std::string& drugi) {
    TBLin l;
    l.Nazwa = nazwa, l.NazwaDrugiego = drugi, l.SygnalGlowny = 1;
    auto o = std::make_unique<TObjSBL>();
    o->IndeksBLin = int32_t(n.BLinie.size());
    o->OnKomunikat = [this](TObjSBL& s, const std::string& t) { SBLOnKomunikat(n, s, t); };
    o->OnPozwolenie = [this](TObjSBL& s, const std::string& t) { return SBLOnPozwolenie(n, s, t); };
    o->OnPrzycisk = [this](TObjSBL& s, const std::string& k) { SBLOnPrzycisk(n, s, k); };
    o->OnAlarm = [this](TObjSBL& s, const std::string& t) { SBLOnAlarm(n, s, t); };
    l.ObiektSBL = o.get();
    n.BLinie.push_back(l);
    n.ObiektySBL.push_back(std::move(o));
    return n.ObiektySBL.back().get();
  }
  bool Polecenie(const std::string& tekst) { return WykonajPolecenie(n, tekst, false, TZrodloPolecenia::Operator); }
};

TEST_F(LiniaDwustronna, RequestGrantDisplayTimeAndMarkers) {
  ASSERT_TRUE(Polecenie("B wbl"));
  EXPECT_TRUE(b->ZadanieWyslane);
  EXPECT_TRUE(a->ZadanieOdebrane);
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 0);
  EXPECT_EQ(n.BLinie[1].KierunekSBL, 0);

  ASSERT_TRUE(Polecenie("A pzk"));
  // B now sends, A receives; the request is answered and both ends show the change.
  EXPECT_EQ(n.BLinie[1].KierunekSBL, 1);
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 2);
  EXPECT_TRUE(b->Wyjazd && !b->Przyjazd);
  EXPECT_TRUE(a->Przyjazd && !a->Wyjazd);
  EXPECT_FALSE(b->ZadanieWyslane || a->ZadanieOdebrane);
  EXPECT_TRUE(b->ZgodaOtrzymana);
  EXPECT_TRUE(a->ZgodaWydana);
  EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, 3000);
  EXPECT_EQ(n.BLinie[1].CzasSygnalizacji, 3000);

  // While the change is shown the line ends take no command: the markers stay until 3000 ms are up.
  Kroki(59);
  EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, 50);
  EXPECT_TRUE(b->ZgodaOtrzymana && a->ZgodaWydana);
  EXPECT_FALSE(Polecenie("B owbl"));
  EXPECT_FALSE(Polecenie("A zwbl"));
  EXPECT_TRUE(b->ZgodaOtrzymana && a->ZgodaWydana);
  Krok();
  EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, 0);
  EXPECT_EQ(n.BLinie[1].CzasSygnalizacji, 0);
  EXPECT_FALSE(b->ZgodaOtrzymana || a->ZgodaWydana);
  // The direction itself stays.
  EXPECT_EQ(n.BLinie[1].KierunekSBL, 1);
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 2);
  EXPECT_TRUE(b->Wyjazd && a->Przyjazd);
}

// Every 500 ms the receiving end learns whether its line is free for handing the direction back; an
// end whose direction is held at -2 by a hand-edited layout is not asked and keeps what it knew.
TEST_F(LiniaDwustronna, TheReceivingEndLearnsEveryHalfSecondWhetherItsLineIsFree) {
  // B's exit signal Bw, a main signal, with the open-line section L beyond it.
  n.BLinie[1].SygnalWyjazdowy = stacja::Sygnal(n, "Bw", {-1, 0}, {0, 0}, {1, 0}, stacja::Rola{true});
  const int32_t l = stacja::Odcinek(n, "L", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  n.Odcinki[size_t(l)].OdcinekSzlakowy = 1;
  n.BLinie[0].KierunekSBL = 1, n.BLinie[1].KierunekSBL = 2;
  Kroki(10);
  EXPECT_TRUE(n.BLinie[1].MoznaZmienicKierunek);
  EXPECT_TRUE(b->Przyjazd && b->SzlakWolny);

  n.Odcinki[size_t(l)].NumerPociagu = "????";
  Kroki(10);
  EXPECT_FALSE(n.BLinie[1].MoznaZmienicKierunek);
  EXPECT_FALSE(b->SzlakWolny);

  n.Odcinki[size_t(l)].NumerPociagu.clear();
  n.BLinie[1].KierunekSBL = -2;
  Kroki(10);
  EXPECT_FALSE(b->SzlakWolny);
  n.BLinie[1].KierunekSBL = 2;
  Kroki(10);
  EXPECT_TRUE(b->SzlakWolny);
}

}  // namespace
