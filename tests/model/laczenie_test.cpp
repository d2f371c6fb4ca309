// Post-load linking on small stations built in code.
#include "model/laczenie.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "interlocking/obj_sbl.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/pbl_td2.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace stacja;

namespace {

bool KonczySie(const std::string& t, const std::string& k) {
  return t.size() >= k.size() && t.compare(t.size() - k.size(), k.size(), k) == 0;
}

// The alarm texts the linking left, in order (the recorder stamps them with times in front).
std::vector<std::string> Alarmy(const Nastawnia& n, const std::vector<std::string>& mozliwe) {
  std::vector<std::string> w;
  for (const std::string& l : n.memLogAlarmy)
    for (const std::string& m : mozliwe)
      if (KonczySie(l, m)) w.push_back(m);
  return w;
}

TEST(Laczenie, DoubleSlipsPairAbWithCdOfTheSameStem) {
  struct Przypadek {
    const char* ab;
    int32_t abPlus, abMinus;
    const char* cd;
    int32_t cdPlus, cdMinus;
    bool para;
    bool plus40ab, plus40cd;
  } przypadki[] = {
      {"12ab", 40, 60, "12cd", 100, 40, true, true, false},
      {"12ab", 60, 40, "12cd", 40, 60, true, false, true},
      {"12ab", 40, 40, "12cd", 40, 60, false, false, false},  // 40 and 40 in one of them
      {"12ab", 40, 60, "13cd", 40, 60, false, false, false},  // another stem
      {"12AB", 40, 60, "12CD", 40, 60, false, false, false},  // the suffixes are lower case
      {"12ab", 40, 60, "12cd", 40, 0, false, false, false},
  };
  for (const Przypadek& p : przypadki) {
    auto n = std::make_unique<Nastawnia>();
    Zwrotnica(*n, p.ab, "", {0, 0}, {-1, 0}, {1, 0}, {1, 1}, p.abPlus, p.abMinus);
    Zwrotnica(*n, p.cd, "", {5, 0}, {6, 0}, {4, 0}, {4, 1}, p.cdPlus, p.cdMinus);
    PolaczPoWczytaniu(*n);
    ASSERT_EQ(n->RozjazdyRkpd.size(), p.para ? 1u : 0u) << p.ab << " " << p.cd;
    if (!p.para) continue;
    const TRkpdOdg& r = n->RozjazdyRkpd[0];
    EXPECT_EQ(r.ZwrotnicaAB, 0);
    EXPECT_EQ(r.ZwrotnicaCD, 1);
    EXPECT_EQ(r.Plus40AB, p.plus40ab);
    EXPECT_EQ(r.Plus40CD, p.plus40cd);
  }
}

TEST(Laczenie, SwitchCircuitWithoutASectionRaisesAnAlarm) {
  Nastawnia n;
  Odcinek(n, "Z1", {0, 0}, {1, 0}, {2, 0}, {3, 0});
  Zwrotnica(n, "1", "Z1", {3, 0}, {2, 0}, {4, 0}, {4, 1});
  Zwrotnica(n, "2", "Z2", {9, 0}, {8, 0}, {10, 0}, {10, 1});
  Zwrotnica(n, "3", "", {19, 0}, {18, 0}, {20, 0}, {20, 1});
  PolaczPoWczytaniu(n);
  ASSERT_EQ(n.memLogAlarmy.size(), 1u);
  EXPECT_TRUE(KonczySie(n.memLogAlarmy[0], "Nieprawidłowo zobrazowany odcinek Z2 (sam obiekt zwr./Wk 2)"));
}

// Coupled switches A (first) and B: each case sets the names, circuits and positions.
TEST(Laczenie, Couplings) {
  const std::string niezgodne = "Niezgodne sprzężenie zwr./Wk A/B";
  const std::string brak = "Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych A/B";
  struct Przypadek {
    const char* opis;
    const char *sprzA, *sprzB, *itA, *itB;
    bool obokSiebie;  // B's position on A's plus point
    std::vector<std::string> alarmy;
  } przypadki[] = {
      {"mutual, circuits apart", "B", "A", "ZA", "ZB", false, {brak}},
      {"mutual, touching at a branch point", "B", "A", "ZA", "ZB", true, {}},
      {"mutual, both circuits empty", "B", "A", "", "", false, {}},
      {"mutual, the same circuit", "B", "A", "ZA", "ZA", false, {}},
      {"B names another", "B", "C", "ZA", "ZB", false, {niezgodne}},
      {"B names none", "B", "", "ZA", "ZB", false, {niezgodne}},
      {"only the later one names the earlier", "", "A", "ZA", "ZB", false, {}},
  };
  for (const Przypadek& p : przypadki) {
    auto n = std::make_unique<Nastawnia>();
    Odcinek(*n, "ZA", {-1, 0}, {0, 0}, {0, 0}, {1, 0});
    Odcinek(*n, "ZB", {19, 0}, {20, 0}, {20, 0}, {21, 0});
    const int32_t a = Zwrotnica(*n, "A", p.itA, {1, 0}, {0, 0}, {2, 0}, {2, 1});
    const K pozB = p.obokSiebie ? K{2, 0} : K{21, 0};
    const int32_t b = Zwrotnica(*n, "B", p.itB, pozB, {pozB.x + 1, 0}, {pozB.x - 1, 5}, {pozB.x - 1, 6});
    n->ZwrotniceWk[a].Sprzezona = p.sprzA;
    n->ZwrotniceWk[b].Sprzezona = p.sprzB;
    PolaczPoWczytaniu(*n);
    EXPECT_EQ(Alarmy(*n, {niezgodne, brak}), p.alarmy) << p.opis;
  }
}

// Coupled circuits also touch when a section of one has an end point at the other switch's points, or
// the two circuits share a section end point.
TEST(Laczenie, CoupledCircuitsTouchThroughTheirSections) {
  const std::string brak = "Brak sąsiedztwa odcinków izolowanych zwr./Wk sprzężonych A/B";
  for (int wariant = 0; wariant < 2; ++wariant) {
    auto n = std::make_unique<Nastawnia>();
    Odcinek(*n, "ZA", {10, 0}, {11, 0}, {15, 0}, {16, 0});
    if (wariant == 0) Odcinek(*n, "ZB", {14, 3}, {15, 3}, {15, 0}, {16, 3});  // shares the point (15, 0)
    Zwrotnica(*n, "A", "ZA", {1, 0}, {0, 0}, {2, 0}, {2, 1});
    // wariant 1: B's common point is a point of A's circuit section
    Zwrotnica(*n, "B", "ZB", {31, 0}, wariant == 1 ? K{11, 0} : K{32, 0}, {30, 0}, {30, 1});
    n->ZwrotniceWk[0].Sprzezona = "B";
    n->ZwrotniceWk[1].Sprzezona = "A";
    PolaczPoWczytaniu(*n);
    EXPECT_TRUE(Alarmy(*n, {brak}).empty()) << wariant;
  }
}

// A skewed section touching a switch at a vertical end passes the skew on; a skewed switch moves its
// diverging point along its row; a derailer loses its skew.
TEST(Laczenie, Skews) {
  Nastawnia n;
  // a vertical end: side 1 directly above point 1
  const int32_t c = Odcinek(n, "a", {5, 0}, {5, 1}, {8, 3}, {9, 3});
  n.Odcinki[c].Skos12 = 1;
  const int32_t z = Zwrotnica(n, "1", "", {5, 0}, {4, 0}, {6, 0}, {5, 1});  // common to the left
  const int32_t plain = Odcinek(n, "b", {3, 0}, {4, 0}, {4, 0}, {5, 0});  // its s.2 has another x than p.2
  const int32_t zs = Zwrotnica(n, "2", "", {20, 0}, {21, 0}, {19, 0}, {19, 1});  // skewed, common right
  n.ZwrotniceWk[zs].Skos13 = 1;
  const int32_t wk = Zwrotnica(n, "3", "", {30, 0}, {29, 0}, {31, 0}, {31, 1}, 100, 0);  // a derailer
  n.ZwrotniceWk[wk].Skos12 = 1;
  n.ZwrotniceWk[wk].PrzesuniecieMinus = {3, 4};
  const int32_t zr = Zwrotnica(n, "4", "", {40, 0}, {39, 0}, {41, 1}, {41, 0});  // minus on the row
  n.ZwrotniceWk[zr].Skos12 = 1;
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Odcinki[c].PrzyZwrotnicySkosnej, 1);
  EXPECT_EQ(n.ZwrotniceWk[z].PrzyOdcinkuSkosnym, 1);
  EXPECT_EQ(n.Odcinki[plain].PrzyZwrotnicySkosnej, 0);
  EXPECT_EQ(n.ZwrotniceWk[zs].PrzesuniecieMinus, (TPunkt{10, 0}));  // common right of the position
  EXPECT_EQ(n.ZwrotniceWk[zs].PrzesunieciePlus, (TPunkt{0, 0}));
  EXPECT_EQ(n.ZwrotniceWk[wk].Skos12, 0);
  EXPECT_EQ(n.ZwrotniceWk[wk].PrzesuniecieMinus, (TPunkt{3, 4}));
  EXPECT_EQ(n.ZwrotniceWk[zr].PrzesunieciePlus, (TPunkt{-8, 0}));  // plus diverges; common to the left
}

// An offset written at the end of the number range stays there instead of wrapping round.
TEST(Laczenie, SkewShiftOfAnAbsurdOffsetStaysInRange) {
  Nastawnia n;
  const int32_t z = Zwrotnica(n, "1", "", {20, 0}, {21, 0}, {19, 0}, {19, 1});  // common right: raised
  n.ZwrotniceWk[z].Skos13 = 1;
  n.ZwrotniceWk[z].PrzesuniecieMinus = {INT32_MAX - 3, 0};
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.ZwrotniceWk[z].PrzesuniecieMinus.X, INT32_MAX);
}

// Block ends of few names, many of them naming each other, some without their object, some of the APO
// variant, some ending a line through TD2: each pair of ends naming each other is linked, in array
// order, as the rule is stated; each end keeps what the last pair touching it left. Checked against that
// rule written out pair by pair, on seeded random stations.
TEST(Laczenie, ManyBlockEndsOfOneNameLinkAsPairByPair) {
  const char* nazwy[] = {"A", "B", "C"};
  uint32_t ziarno = 12345;
  auto los = [&](uint32_t k) {
    ziarno = ziarno * 1103515245u + 12345u;
    return (ziarno >> 16) % k;
  };
  for (int przebieg = 0; przebieg < 200; ++przebieg) {
    Nastawnia n;
    for (const char* s : nazwy) {
      TSygn g;
      g.Nazwa = s;
      n.Sygnaly.push_back(g);
    }
    const size_t koncow = 1 + los(9);
    for (size_t i = 0; i < koncow; ++i) {
      TBLin b;
      b.Nazwa = nazwy[los(3)];
      b.NazwaDrugiego = nazwy[los(3)];
      b.SygnalPierwszy = "x";
      b.SygnalOstatni = nazwy[los(3)];
      b.LiniaTD2 = uint8_t(los(2));
      n.BLinie.push_back(b);
      if (los(4) != 0) {
        n.ObiektySBL.push_back(std::make_unique<TObjSBL>());
        n.ObiektySBL.back()->WariantAPO = los(2) != 0;
        n.BLinie.back().ObiektSBL = n.ObiektySBL.back().get();
      }
    }
    // the rule, pair by pair
    struct TWynik {
      int32_t Partner = -1;
      uint8_t PartnerTD2 = 0;
      const TObjSBL* Obiekt = nullptr;
      int32_t Indeks = -1;
    };
    std::vector<TWynik> w(koncow);
    std::vector<uint8_t> apo(n.Sygnaly.size(), 0);
    for (size_t a = 0; a < koncow; ++a)
      for (size_t b = a + 1; b < koncow; ++b) {
        const TBLin& A = n.BLinie[a];
        const TBLin& B = n.BLinie[b];
        if (A.NazwaDrugiego != B.Nazwa || A.Nazwa != B.NazwaDrugiego) continue;
        w[a].Partner = int32_t(b);
        w[b].Partner = int32_t(a);
        w[a].PartnerTD2 = B.LiniaTD2;
        w[b].PartnerTD2 = A.LiniaTD2;
        if (A.ObiektSBL) w[a].Obiekt = B.ObiektSBL, w[a].Indeks = int32_t(b);
        if (B.ObiektSBL) w[b].Obiekt = A.ObiektSBL, w[b].Indeks = int32_t(a);
        if (A.ObiektSBL && B.ObiektSBL && A.ObiektSBL->WariantAPO && B.ObiektSBL->WariantAPO)
          for (const std::string* s : {&A.SygnalPierwszy, &A.SygnalOstatni, &B.SygnalPierwszy, &B.SygnalOstatni})
            for (size_t i = 0; i < n.Sygnaly.size(); ++i)
              if (n.Sygnaly[i].Nazwa == *s) apo[i] = 1;
      }
    PolaczPoWczytaniu(n);
    for (size_t i = 0; i < koncow; ++i) {
      const TBLin& B = n.BLinie[i];
      EXPECT_EQ(B.Partner, w[i].Partner) << przebieg << " " << i;
      EXPECT_EQ(B.PartnerTD2, w[i].PartnerTD2) << przebieg << " " << i;
      if (B.ObiektSBL) {
        EXPECT_EQ(B.ObiektSBL->Partner, w[i].Obiekt) << przebieg << " " << i;
        EXPECT_EQ(B.ObiektSBL->IndeksPartnera, w[i].Indeks) << przebieg << " " << i;
      }
    }
    for (size_t i = 0; i < n.Sygnaly.size(); ++i) EXPECT_EQ(n.Sygnaly[i].SygnalAPO, apo[i]) << przebieg << " " << i;
  }
}

TEST(Laczenie, BlockEndsPairAndRegisterWithTheTD2Component) {
  Nastawnia n;
  for (const char* nazwy : {"A|B", "B|A", "C|A"}) {
    TBLin b;
    b.Nazwa = std::string(1, nazwy[0]);
    b.NazwaDrugiego = std::string(1, nazwy[2]);
    n.BLinie.push_back(b);
    n.ObiektySBL.push_back(std::make_unique<TObjSBL>());
    n.BLinie.back().ObiektSBL = n.ObiektySBL.back().get();
  }
  n.BLinie[1].LiniaTD2 = 1;
  n.BLinie[1].NumerKonca = 2;
  TPBL p;
  p.Nazwa = "12ABC";
  n.PBLe.push_back(p);
  p.Nazwa = "12";
  n.PBLe.push_back(p);
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.BLinie[0].Partner, 1);
  EXPECT_EQ(n.BLinie[1].Partner, 0);
  EXPECT_EQ(n.BLinie[2].Partner, -1);
  EXPECT_EQ(n.BLinie[0].PartnerTD2, 1);
  EXPECT_EQ(n.BLinie[1].PartnerTD2, 0);
  EXPECT_EQ(n.ObiektySBL[0]->Partner, n.ObiektySBL[1].get());
  EXPECT_EQ(n.ObiektySBL[1]->IndeksPartnera, 0);
  EXPECT_EQ(n.ObiektySBL[2]->Partner, nullptr);

  ASSERT_TRUE(n.pPBLTD2);
  const auto& l = n.pPBLTD2->LinieWlasne;
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].n, 0);
  EXPECT_EQ(l[0].elementName, "ABC");
  EXPECT_EQ(l[1].elementName, "2");
  EXPECT_EQ(l[2].n, 1000);
  EXPECT_EQ(l[3].n, 1001);
  EXPECT_EQ(l[3].track, 2);
}

TEST(Laczenie, TD2LineRegisteredOnce) {
  TPBLTD2 k;
  k.DodajLinie(3, "7X", 1);
  k.DodajLinie(3, "Y", 2);
  ASSERT_EQ(k.LinieWlasne.size(), 1u);
  EXPECT_EQ(k.LinieWlasne[0].elementName, "X");
}

TEST(Laczenie, ThroughRouteEndingAtABlockEndEndsAtItsSignal) {
  Nastawnia n;
  TBLin b;
  b.Nazwa = "Szlak";
  b.SygnalPierwszy = "Pa";
  n.BLinie.push_back(b);
  TPBL p;
  p.Nazwa = "pa";  // the replaced name is then a semi-automatic block end by key
  p.SygnalKonca = "K1";
  n.PBLe.push_back(p);
  TPrzebiegBZ bz;
  bz.Lancuch = {"A", "SZLAK"};
  n.PrzebiegiBZ.push_back(bz);
  bz.Lancuch = {"A", "B"};
  n.PrzebiegiBZ.push_back(bz);
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.PrzebiegiBZ[0].Lancuch, (std::vector<std::string>{"A", "K1"}));
  EXPECT_EQ(n.PrzebiegiBZ[1].Lancuch, (std::vector<std::string>{"A", "B"}));
}

TEST(Laczenie, SectionNamesAndTrainNumberEntry) {
  Nastawnia n;
  const int32_t wiele = Odcinek(n, "T1", {0, 0}, {1, 0}, {2, 0}, {3, 0});
  n.Odcinki[wiele].InneNazwyIT = {"T2"};
  const int32_t czesc = Odcinek(n, "T1", {5, 0}, {6, 0}, {7, 0}, {8, 0});
  n.Odcinki[czesc].NazwaToru = "3";
  const int32_t inny = Odcinek(n, "t1", {10, 0}, {11, 0}, {12, 0}, {13, 0});
  n.Odcinki[wiele].PokazNumerPociagu = 1;
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Odcinki[czesc].CzescWielonazwowego, 1);
  EXPECT_EQ(n.Odcinki[inny].CzescWielonazwowego, 0);  // circuit names compare exactly here
  EXPECT_EQ(n.Odcinki[wiele].MaWspolnyTor, 1);
  EXPECT_EQ(n.Odcinki[czesc].NumerDoWpisania, 1);
  EXPECT_EQ(n.Odcinki[inny].NumerDoWpisania, 1);  // and by key there
}

// stac  X  szl1  L  szl2  T        (X a station exit signal, L the first block signal of the line)
// The sections on both sides of L are open line, and so is every section of their circuits; the To/Sp
// signal T on the line is marked as one of the line's.
TEST(Laczenie, OpenLineSpreadsFromALineSignal) {
  Nastawnia n;
  const int32_t stac = Odcinek(n, "S", {-5, 0}, {-4, 0}, {-1, 0}, {0, 0});
  const int32_t x = Sygnal(n, "X", {-1, 0}, {0, 0}, {1, 0}, Rola{true, true, false, false});
  const int32_t szl1 = Odcinek(n, "L1", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  const int32_t l = Sygnal(n, "L", {3, 0}, {4, 0}, {5, 0}, Zaden);
  n.Sygnaly[l].Typ = 2;
  const int32_t szl2 = Odcinek(n, "L2", {4, 0}, {5, 0}, {7, 0}, {8, 0});
  const int32_t t = Sygnal(n, "T", {7, 0}, {8, 0}, {9, 0}, Zaden);
  n.Sygnaly[t].ToSp = 1;
  const int32_t szl3 = Odcinek(n, "L2", {20, 0}, {21, 0}, {22, 0}, {23, 0});
  TBLin b;
  b.Nazwa = "B";
  b.SygnalPierwszy = "L";
  n.BLinie.push_back(b);
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.BLinie[0].SygnalWyjazdowy, l);
  EXPECT_EQ(n.Sygnaly[l].IndeksBLin, 0);
  EXPECT_EQ(n.Sygnaly[l].GlownyBLin, 0);  // a block signal is no main signal of the block end
  EXPECT_EQ(n.Odcinki[stac].OdcinekSzlakowy, 0);
  EXPECT_EQ(n.Odcinki[szl1].OdcinekSzlakowy, 1);
  EXPECT_EQ(n.Odcinki[szl1].SygnalNaKoncu2, 1);
  EXPECT_EQ(n.Odcinki[szl1].SygnalNaKoncu2Pojedynczy, 1);
  EXPECT_EQ(n.Odcinki[szl2].OdcinekSzlakowy, 1);
  EXPECT_EQ(n.Odcinki[szl2].SygnalNaKoncu1, 1);
  EXPECT_EQ(n.Odcinki[szl3].OdcinekSzlakowy, 1);
  EXPECT_EQ(n.Sygnaly[t].OznaczonyStacyjny, 1);
  EXPECT_EQ(n.Sygnaly[x].OznaczonyStacyjny, 0);
}

// L  A ... W V U: A is open line beyond the block signal L; the overview section V shares A's circuit,
// so it is open line too, and its end 1 touches W of another circuit while its end 2 touches U of its
// own: only end 1 is a line end, and its signal marks follow the overview ends.
TEST(Laczenie, OverviewSectionOfTheOpenLineEndsWhereAnotherCircuitTouchesIt) {
  Nastawnia n;
  const int32_t l = Sygnal(n, "L", {3, 0}, {4, 0}, {5, 0}, Zaden);
  n.Sygnaly[l].Typ = 2;
  const int32_t a = Odcinek(n, "L1", {4, 0}, {5, 0}, {7, 0}, {8, 0});
  const int32_t w = Odcinek(n, "X", {27, 0}, {28, 0}, {30, 0}, {31, 0});
  const int32_t v = Odcinek(n, "L1", {30, 0}, {31, 0}, {33, 0}, {34, 0});
  n.Odcinki[v].Pogladowy = 1;
  const int32_t u = Odcinek(n, "L1", {33, 0}, {34, 0}, {36, 0}, {37, 0});
  PolaczPoWczytaniu(n);
  // open line; overview line end 1, 2; signal at end 1, 2
  auto znaczniki = [&](int32_t i) {
    const TOdcinek& o = n.Odcinki[i];
    return std::vector<int>{o.OdcinekSzlakowy, o.PogladNaKoncu1, o.PogladNaKoncu2, o.SygnalNaKoncu1, o.SygnalNaKoncu2};
  };
  EXPECT_EQ(znaczniki(a), (std::vector<int>{1, 0, 0, 1, 0}));
  EXPECT_EQ(znaczniki(v), (std::vector<int>{1, 1, 0, 1, 0}));
  EXPECT_EQ(znaczniki(u), (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(znaczniki(w), (std::vector<int>{1, 0, 0, 0, 0}));  // reached from V's end
}

TEST(Laczenie, EndsFacingStartsOnlyWithTheIe104Option) {
  for (uint8_t opcja : {0, 1}) {
    auto n = std::make_unique<Nastawnia>();
    const int32_t e = Sygnal(*n, "E", {0, 0}, {1, 0}, {2, 0}, Rola{false, false, true, false});
    Sygnal(*n, "S", {3, 0}, {2, 0}, {1, 0}, Rola{true, false, false, false});
    n->SymbSygnKPIe104 = opcja;
    PolaczPoWczytaniu(*n);
    EXPECT_EQ(n->Sygnaly[e].NaprzeciwKonca, opcja);
  }
}

TEST(Laczenie, DefSdhMarksItsSignals) {
  Nastawnia n;
  Sygnal(n, "A", {0, 0}, {1, 0}, {2, 0});
  Sygnal(n, "B", {0, 1}, {1, 1}, {2, 1});
  auto d = std::make_unique<TDefSDH>();
  d->SygnalyOd = {0, 7};  // an index that names nothing is ignored
  d->SygnalyDo = {1};
  n.DefinicjeSDH.push_back(std::move(d));
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Sygnaly[0].SDHOd, 1);
  EXPECT_EQ(n.Sygnaly[0].SDHDo, 0);
  EXPECT_EQ(n.Sygnaly[1].SDHDo, 1);
}

// Block signals back to back: one's position is the other's point before or after. Only signals of
// the line block count.
TEST(Laczenie, BlockSignalsBackToBack) {
  Nastawnia n;
  const int32_t s = Sygnal(n, "S", {0, 0}, {1, 0}, {2, 0}, Zaden);
  const int32_t t = Sygnal(n, "T", {1, 0}, {2, 0}, {3, 0}, Zaden);  // its point before is S's position
  const int32_t u = Sygnal(n, "U", {9, 0}, {8, 0}, {7, 0}, Zaden);  // a station signal
  const int32_t v = Sygnal(n, "V", {6, 0}, {7, 0}, {8, 0}, Zaden);  // its point after is U's position
  n.Sygnaly[s].Typ = 2;
  n.Sygnaly[t].Typ = 3;
  n.Sygnaly[u].Typ = 1;
  n.Sygnaly[v].Typ = 2;
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Sygnaly[s].NaprzeciwGlownego, 1);
  EXPECT_EQ(n.Sygnaly[t].NaprzeciwGlownego, 1);
  EXPECT_EQ(n.Sygnaly[u].NaprzeciwGlownego, 0);
  EXPECT_EQ(n.Sygnaly[v].NaprzeciwGlownego, 0);
}

// A train route end without a tie: from the signal beyond it along the To/Sp signals standing one
// after another (the last of several candidates), to the last named section at the chain's end.
TEST(Laczenie, ChainOfToSpSignalsBeyondARouteEnd) {
  Nastawnia n;
  const int32_t e = Sygnal(n, "E", {0, 0}, {1, 0}, {2, 0}, Rola{false, false, true, false});
  n.Sygnaly[e].KoniecPocBezPowiazania = 1;
  Sygnal(n, "S", {1, 0}, {2, 0}, {3, 0}, Zaden);
  const int32_t t1 = Sygnal(n, "T1", {6, 0}, {5, 0}, {2, 0}, Zaden);  // after it: S
  const int32_t t3 = Sygnal(n, "T3", {21, 0}, {20, 0}, {5, 0}, Zaden);  // after it: T1, but not the last
  const int32_t t2 = Sygnal(n, "T2", {9, 0}, {8, 0}, {5, 0}, Zaden);  // after it: T1
  for (int32_t t : {t1, t2, t3}) n.Sygnaly[t].ToSp = 1;
  Odcinek(n, "w", {8, 0}, {9, 0}, {10, 0}, {11, 0});
  const int32_t x = Odcinek(n, "x", {12, 0}, {13, 0}, {9, 0}, {8, 0});
  Odcinek(n, "", {8, 1}, {9, 0}, {9, 0}, {10, 0});  // not of the track: no name
  Odcinek(n, "y", {20, 1}, {21, 0}, {22, 0}, {23, 0});  // at the point before of T3, passed over
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Sygnaly[e].OdcinekKoncaLancucha, x);
}

// The chain ends when it would come back to a signal already in it.
TEST(Laczenie, ChainOfToSpSignalsEndsOnACycle) {
  Nastawnia n;
  const int32_t e = Sygnal(n, "E", {0, 0}, {1, 0}, {2, 0}, Rola{false, false, true, false});
  n.Sygnaly[e].KoniecPocBezPowiazania = 1;
  const int32_t s = Sygnal(n, "S", {9, 0}, {2, 0}, {5, 0}, Zaden);  // after T1
  const int32_t t1 = Sygnal(n, "T1", {6, 0}, {5, 0}, {2, 0}, Zaden);  // after S
  n.Sygnaly[s].ToSp = 1;
  n.Sygnaly[t1].ToSp = 1;
  const int32_t przedT1 = Odcinek(n, "a", {7, 0}, {6, 0}, {7, 1}, {7, 2});
  Odcinek(n, "b", {8, 0}, {9, 0}, {8, 1}, {8, 2});  // before S
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Sygnaly[e].OdcinekKoncaLancucha, przedT1);
}

// Two signals beyond the end, one for each direction: the later one stands with nothing in front of
// it, so the section found in front of the earlier one stays.
TEST(Laczenie, ChainBeyondARouteEndThatMeetsNoSectionKeepsTheOneFound) {
  Nastawnia n;
  const int32_t e = Sygnal(n, "E", {0, 0}, {1, 0}, {2, 0}, Rola{false, false, true, false});
  n.Sygnaly[e].KoniecPocBezPowiazania = 1;
  Sygnal(n, "S1", {1, 0}, {2, 0}, {3, 0}, Zaden);
  Sygnal(n, "S2", {3, 5}, {2, 0}, {1, 5}, Zaden);
  const int32_t przedS1 = Odcinek(n, "a", {0, 1}, {1, 0}, {1, 2}, {1, 3});
  PolaczPoWczytaniu(n);
  EXPECT_EQ(n.Sygnaly[e].OdcinekKoncaLancucha, przedS1);
}

// The sections of an automatic block end: at its exit signal, at its partner's exit signal, and at the
// partner's last signal where no section stands at the partner's exit signal.
TEST(Laczenie, BlockEndSectionsAtTheExitSignals) {
  Nastawnia n;
  TBLin b;
  b.Nazwa = "L";
  b.NazwaDrugiego = "M";
  b.SygnalPierwszy = "WL";
  n.BLinie.push_back(b);
  b.Nazwa = "M";
  b.NazwaDrugiego = "L";
  b.SygnalPierwszy = "WM";
  b.SygnalOstatni = "OM";
  n.BLinie.push_back(b);
  Sygnal(n, "WL", {0, 0}, {0, 1}, {0, 2}, Zaden);
  Sygnal(n, "WM", {10, 0}, {10, 1}, {10, 2}, Zaden);
  Sygnal(n, "OM", {20, 0}, {20, 1}, {20, 2}, Zaden);
  const int32_t a = Odcinek(n, "a", {-2, 0}, {-1, 0}, {0, 0}, {1, 0});
  const int32_t bb = Odcinek(n, "b", {9, 5}, {10, 0}, {11, 5}, {12, 5});
  const int32_t c = Odcinek(n, "c", {19, 5}, {20, 0}, {21, 5}, {22, 5});
  const int32_t d = Odcinek(n, "d", {9, 6}, {10, 0}, {20, 0}, {21, 6});  // at both of M's signals
  PolaczPoWczytaniu(n);
  const TBLin &L = n.BLinie[0], &M = n.BLinie[1];
  EXPECT_EQ(L.Odcinek1, a);
  EXPECT_EQ(L.Odcinek2, d);  // the last at WM's point before
  EXPECT_EQ(L.Odcinek3, c);  // d stands at WM too, so only c counts at OM
  EXPECT_EQ(M.Odcinek1, d);
  EXPECT_EQ(M.Odcinek2, a);
  EXPECT_EQ(M.Odcinek3, -1);  // L names no last signal
  (void)bb;
}

}  // namespace
