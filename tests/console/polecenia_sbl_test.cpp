// Automatic line block: the line-end commands and the direction indications.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "interlocking/obj_sbl.h"
#include "interlocking/sbl_zdarzenia.h"
#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

// A line-end object that takes every command and remembers it.
struct ObiektTestowy : TObjSBL {
  // The one answer given by both Wykonaj and Sprawdz. Wykonaj records the command before returning
  // it, so refused commands are listed too, whereas Sprawdz leaves no trace.
  bool Bierze = true;
  std::vector<std::string> Polecenia;
  bool Wykonaj(const std::string& polecenie) override {
    Polecenia.push_back(polecenie);
    return Bierze;
  }
  bool Sprawdz(const std::string&) override { return Bierze; }
};

// A line with two ends that point at each other twice: the TBLin entries by index (L1 at 0 names
// 1, L2 at 1 names 0) and the objects by pointer.
struct LiniaSBL : Obiekty {
  // Non-owning pointers; the objects belong to n.ObiektySBL and live as long as they stay there.
  ObiektTestowy* o1 = nullptr;
  ObiektTestowy* o2 = nullptr;

  void SetUp() override {
    Obiekty::SetUp();
    o1 = Linia("L1", "W1", "Sbl1", 1);
    o2 = Linia("L2", "W2", "Sbl2", 0);
    // The objects can be linked only after both exist, so this cannot be done inside Linia.
    o1->Partner = o2;
    o2->Partner = o1;
  }
  ObiektTestowy* Linia(const std::string& nazwa, const std::string& pierwszy, const std::string& ostatni,
                       int32_t partner) {
    auto o = std::make_unique<ObiektTestowy>();
    TBLin b;
    b.Nazwa = nazwa;
    b.SygnalPierwszy = pierwszy;
    b.SygnalOstatni = ostatni;
    b.Partner = partner;
    b.ObiektSBL = o.get();
    // The size before push_back is the index the new entry will get, so this has to come first.
    o->IndeksBLin = int32_t(n.BLinie.size());
    n.BLinie.push_back(b);
    // Taken before the move below, after which o is empty.
    ObiektTestowy* wynik = o.get();
    n.ObiektySBL.push_back(std::move(o));
    return wynik;
  }
};

// Without Ctrl the line's object is never asked. The command falls through to the search for a
// block end, which explains the "not found" message for a line that does exist.
TEST_F(LiniaSBL, CommandOnALineWorkedWithTD2NeedsCtrl) {
  n.BLinie[0].PartnerTD2 = 1;
  EXPECT_FALSE(Wykonaj("L1 wbl"));
  EXPECT_TRUE(o1->Polecenia.empty());
  EXPECT_EQ(Wpisy(), (Linie{"P L1 wbl", "I Nie znaleziono obiektu: l1"}));  // no block end of that name

  Czysc();
  // Only the top bit of the 16-bit value is set, which makes it negative as a signed number.
  klawiatura.StanCtrl = int16_t(0x8000);
  n.ZadanieRysowania = 0;
  EXPECT_TRUE(Wykonaj("L1 Wbl"));
  // The object receives the word in lower case, while the recorder keeps it as typed.
  EXPECT_EQ(o1->Polecenia, Linie{"wbl"});
  EXPECT_EQ(Wpisy(), Linie{"P L1 Wbl"});
  EXPECT_EQ(n.ZadanieRysowania, 1);
}

// Both cases end in the same message but differ in how far the command gets: while
// CzasSygnalizacji runs the object is not asked, whereas a refusing object has received the
// command once.
TEST_F(LiniaSBL, CommandIsNotTheLinesWhileTheDirectionChangeIsShownOrWhenTheEndRefuses) {
  n.BLinie[0].CzasSygnalizacji = 3000;
  EXPECT_FALSE(Wykonaj("L1 owbl"));
  EXPECT_TRUE(o1->Polecenia.empty());
  n.BLinie[0].CzasSygnalizacji = 0;
  o1->Bierze = false;
  Czysc();
  EXPECT_FALSE(Wykonaj("L1 owbl"));
  EXPECT_EQ(o1->Polecenia, Linie{"owbl"});
  EXPECT_EQ(Wpisy(), (Linie{"P L1 owbl", "I Nie znaleziono obiektu: l1"}));
}

// Declining returns false, yet no "not found" entry follows and the status text stays empty, so
// the command must not be passed on to the block-end search. Once confirmed, the object gets azk
// without the asterisk.
TEST_F(LiniaSBL, RefusedEmergencyCommandEndsAtOnceWithoutAMessage) {
  uint8_t wyroznienie = 0;
  potwierdzenie.Wewnatrz = [&] { wyroznienie = n.BLinie[0].Wyrozniony; };
  potwierdzenie.Odpowiedz = false;
  EXPECT_FALSE(Wykonaj("L1 azk*"));
  EXPECT_EQ(wyroznienie, 1);
  EXPECT_TRUE(o1->Polecenia.empty());
  EXPECT_EQ(Wpisy(), Linie{"I Anulowano polecenie specjalne L1 azk"});
  EXPECT_TRUE(n.TekstStatusu.empty());
  potwierdzenie.Odpowiedz = true;
  EXPECT_TRUE(Wykonaj("L1 azk*"));
  EXPECT_EQ(o1->Polecenia, Linie{"azk"});
}

// The end with SygnalGlowny takes direction 1 and its partner 2, and the flags mirror this: Wyjazd
// on the first object, Przyjazd on the second. Both ends show the change for 3000.
TEST_F(LiniaSBL, DirectionTowardsAMainSignalEndTurnsBothEnds) {
  struct Przypadek {
    std::string Tekst;
    TZrodloPolecenia Zrodlo;
    Linie Wpisy;
  };
  const Przypadek przypadki[] = {
      {"L1 nwbl", TZrodloPolecenia::BlokLiniowy, {}},
      {"L1 dwbl", TZrodloPolecenia::BlokLiniowy, {}},
      {"L1 nwbl", TZrodloPolecenia::Operator, {"P L1 nwbl"}},  // typed: it leaves its line like any other
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Tekst);
    Czysc();
    // Clears what the previous row set; otherwise a command that did nothing could pass on old
    // values.
    for (TBLin& b : n.BLinie) b.KierunekSBL = 0, b.CzasSygnalizacji = 0;
    n.BLinie[0].SygnalGlowny = 1;
    n.ZadanieRysowania = 0;
    EXPECT_TRUE(Wykonaj(p.Tekst, p.Zrodlo));
    EXPECT_EQ(n.BLinie[0].KierunekSBL, 1);
    EXPECT_EQ(n.BLinie[1].KierunekSBL, 2);
    EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, 3000);
    EXPECT_EQ(n.BLinie[1].CzasSygnalizacji, 3000);
    EXPECT_TRUE(o1->Wyjazd && !o1->Przyjazd);
    EXPECT_TRUE(o2->Przyjazd && !o2->Wyjazd);
    EXPECT_EQ(Wpisy(), p.Wpisy);
    EXPECT_EQ(n.ZadanieRysowania, 0);
  }
}

// The kind of the end that gets the command decides the time for both: Rodzaj 0 gives 6000 and 2
// gives 3000. The second pass starts with 6000 still standing, so it also shows that a running
// time is replaced.
TEST_F(LiniaSBL, ReleasedDirectionIsShownLongerOnARelayEnd) {
  n.BLinie[0].SygnalOstatni = "none";
  n.BLinie[0].KierunekSBL = 2;
  n.BLinie[1].KierunekSBL = 1;
  for (int32_t rodzaj : {0, 2}) {
    SCOPED_TRACE(rodzaj);
    o1->Rodzaj = rodzaj;
    EXPECT_TRUE(Wykonaj("L1 dzwbl", TZrodloPolecenia::BlokLiniowy));
    EXPECT_EQ(n.BLinie[0].KierunekSBL, 0);
    EXPECT_EQ(n.BLinie[1].KierunekSBL, 0);
    EXPECT_EQ(n.BLinie[0].CzasSygnalizacji, rodzaj == 0 ? 6000 : 3000);
    EXPECT_EQ(n.BLinie[1].CzasSygnalizacji, rodzaj == 0 ? 6000 : 3000);
    EXPECT_FALSE(o1->Przyjazd || o1->Wyjazd || o2->Przyjazd || o2->Wyjazd);
  }
  EXPECT_TRUE(Wpisy().empty());
}

// SygnalWyjazdowy 0 points at W1, the only signal, and its NastawianieKoniec marks it as the end
// of a route being set. That alone blocks nwbl; dwbl succeeds with the same flags in place.
TEST_F(LiniaSBL, DirectionChangeHeldByARouteToTheExitSignalEndsQuietly) {
  Sygnal("W1");
  n.BLinie[0].SygnalWyjazdowy = 0;
  n.BLinie[0].SygnalGlowny = 1;
  n.Sygnaly[0].NastawianieKoniec = 1;
  EXPECT_FALSE(Wykonaj("L1 nwbl", TZrodloPolecenia::BlokLiniowy));
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 0);
  EXPECT_TRUE(Wpisy().empty());
  EXPECT_TRUE(n.TekstStatusu.empty());
  // The emergency form skips the check.
  EXPECT_TRUE(Wykonaj("L1 dwbl", TZrodloPolecenia::BlokLiniowy));
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 1);
}

}  // namespace

namespace {

TEST_F(LiniaSBL, LineEndIndicationsRunAsCommandsOnTheirLine) {
  for (ObiektTestowy* o : {o1, o2}) {
    // Both ends are wired to the handlers through lambdas that capture the fixture, so they may be
    // called only while the test object exists.
    o->OnKomunikat = [this](TObjSBL& s, const std::string& t) { SBLOnKomunikat(n, s, t); };
    o->OnPozwolenie = [this](TObjSBL& s, const std::string& t) { return SBLOnPozwolenie(n, s, t); };
  }
  n.BLinie[0].SygnalGlowny = 1;
  // The permission handler answers whether nwbl could run now; the change itself comes with the
  // message handler below, which turns both ends.
  EXPECT_TRUE(o1->OnPozwolenie(*o1, "nwbl"));
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 0);  // asking changes nothing
  o1->OnKomunikat(*o1, "nwbl");
  EXPECT_EQ(n.BLinie[0].KierunekSBL, 1);
  EXPECT_EQ(n.BLinie[1].KierunekSBL, 2);
  EXPECT_TRUE(Wpisy().empty());  // the block's own words leave no command line
}

}  // namespace
