// The ANP cycle on a small station: start entries, renumbering, the hold-off, line-block reservations
// and the route rules' detection, dwell, end-point order, condition and queued-part test, each judged by
// the recorder lines and the states a user would see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "interlocking/anp.h"
#include "interlocking/anp_program.h"
#include "interlocking/anp_przebiegi.h"
#include "interlocking/blokada_sbl.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/sbl_zdarzenia.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "tests/interlocking/stacja_przebiegow.h"
#include "tests/model/uslugi_testowe.h"

using namespace stacja;

namespace {

using Linie = std::vector<std::string>;

struct ZRdzeniem {
  Nastawnia n;
};

struct Stacja : ZRdzeniem, TStacjaPrzebiegow {
  Stacja() : TStacjaPrzebiegow(n) {}

  void Plan(const std::string& tekst) {
    const TPlanANP p = RozbierzPlanANP(tekst);
    n.ANPStarty = p.Starty;
    n.ANPPrzebiegi = p.Przebiegi;
    n.ANPZmiany = p.Zmiany;
  }
  // The programme's recorder lines since the last call, without their times.
  Linie WpisyANP() {
    Linie w;
    for (size_t i = widziane; i < n.memLogInfo.size(); ++i) {
      const std::string& l = n.memLogInfo[i];
      const std::string t = l.substr(l.find(") ") + 2);
      if (t.starts_with("I ANP: ")) w.push_back(t.substr(2));
    }
    widziane = n.memLogInfo.size();
    return w;
  }
  size_t widziane = 0;
};

struct CyklANP : ::testing::Test, Stacja {};

// The route from A over track 1 for a train waiting on 0a, or on 3a (an alternative off its path).
constexpr const char* RegulaA = "przebieg - - - 0 0a|3a - A - E1 x x poc\n";

TEST_F(CyklANP, DetectionAlternativesAreTriedFromTheLast) {
  struct Wiersz {
    const char* opis;
    void (*uklad)(Stacja&);
    bool nastawia;
  } wiersze[] = {
      {"train on 0a, 3a free", [](Stacja&) {}, true},
      {"3a closed ends the search", [](Stacja& t) { t.n.Odcinki[size_t(t.s3a)].Zamkniety = 1; }, false},
      {"3a held by a route is passed over", [](Stacja& t) { t.n.Odcinki[size_t(t.s3a)].Zarezerwowany = 1; }, true},
  };
  for (const Wiersz& w : wiersze) {
    Stacja t;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    w.uklad(t);
    t.Plan(RegulaA);
    ObsluzANP(t.n);
    const Linie oczekiwane = w.nastawia ? Linie{"ANP: Nastawianie przebiegu A E1 poc dla 12345"} : Linie{};
    EXPECT_EQ(t.WpisyANP(), oczekiwane) << w.opis;
    EXPECT_EQ(bool(t.n.Sygnaly[size_t(t.A)].NastawianiePoc), w.nastawia) << w.opis;
  }
}

TEST_F(CyklANP, TheTrainMustHaveStoodForTheDwell) {
  for (int32_t wiek : {59999, 60000}) {
    Stacja t;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.n.Odcinki[size_t(t.s0a)].WiekNumeru = wiek;
    t.Plan("przebieg - - - 1 0a - A - E1 x x poc\n");
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP().size() == 1, wiek >= 60000) << wiek;
  }
}

TEST_F(CyklANP, TheOrderSectionSwapsTheFirstTwoEndPoints) {
  struct Wiersz {
    const char* naOdcinku;  // on 3a
    uint8_t trzymany;
    const char* koniec;
  } wiersze[] = {
      {"", 0, "E1"},       // free: the plan's order
      {"33", 0, "E1"},     // odd after odd
      {"22", 0, "E2"},     // even after an odd train
      {"", 1, "E2"},       // held without a route number
      {"TEST", 0, "E1"},   // no number: no parity
  };
  for (const Wiersz& w : wiersze) {
    Stacja t;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.n.Odcinki[size_t(t.s3a)].NumerPociagu = w.naOdcinku;
    t.n.Odcinki[size_t(t.s3a)].Zarezerwowany = w.trzymany;
    t.Plan("przebieg - - - 0 0a - A - E1,E2 x x poc 3a\n");
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP(), Linie{std::string("ANP: Nastawianie przebiegu A ") + w.koniec + " poc dla 12345"})
        << w.naOdcinku << "/" << int(w.trzymany);
  }
}

TEST_F(CyklANP, AConditionNarrowsTheRouteTestNeverWidensIt) {
  struct Wiersz {
    const char* opis;
    const char *c1, *c2;  // the condition sections' numbers
    bool zamkniety;       // track 1 closed: the route itself cannot be set
    bool nastawia;
  } wiersze[] = {
      {"two free", "", "", false, true},
      {"two free but the route impossible", "", "", true, false},
      {"one free, the even occupant agrees with P, the odd train does not", "12346", "", false, false},
      {"one free, the train itself is listed", "12345", "", false, true},
      {"none free", "1", "2", false, false},
  };
  for (const Wiersz& w : wiersze) {
    Stacja t;
    const int32_t c1 = Odcinek(t.n, "c1", {100, 5}, {101, 5}, {102, 5}, {103, 5});
    const int32_t c2 = Odcinek(t.n, "c2", {100, 7}, {101, 7}, {102, 7}, {103, 7});
    t.n.Odcinki[size_t(c1)].NumerPociagu = w.c1;
    t.n.Odcinki[size_t(c2)].NumerPociagu = w.c2;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    if (w.zamkniety)
      for (int32_t o : {t.t1a, t.t1b}) t.n.Odcinki[size_t(o)].Zamkniety = 1;
    t.Plan("przebieg - - - 0 0a - A - E1 x x poc c1,c2,0a,P\n");
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP().size() == 1, w.nastawia) << w.opis;
  }
}

// A condition section marked "*" takes nothing from the count while free or only held, and two free
// sections' worth while a train or a route stands on it.
TEST_F(CyklANP, AStarredConditionSectionCountsAgainstTwoFreeOnes) {
  struct Wiersz {
    const char* opis;
    const char* numer;  // on 3a
    uint8_t trzymany;
    uint8_t zamkniety;
    bool nastawia;
  } wiersze[] = {
      {"free", "", 0, 0, true},
      {"held without a route number", "", 1, 0, true},
      {"a train on it", "777", 0, 0, false},
      {"closed", "", 0, 1, false},
  };
  for (const Wiersz& w : wiersze) {
    Stacja t;
    Odcinek(t.n, "c1", {100, 5}, {101, 5}, {102, 5}, {103, 5});
    Odcinek(t.n, "c2", {100, 7}, {101, 7}, {102, 7}, {103, 7});
    t.n.Odcinki[size_t(t.s3a)].NumerPociagu = w.numer;
    t.n.Odcinki[size_t(t.s3a)].Zarezerwowany = w.trzymany;
    t.n.Odcinki[size_t(t.s3a)].Zamkniety = w.zamkniety;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.Plan("przebieg - - - 0 0a - A - E1 x x poc c1,c2,3a*,0a,P\n");
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP().size() == 1, w.nastawia) << w.opis;
  }
}

TEST_F(CyklANP, AQueuedPartHoldsOnlyTheSignalsItNames) {
  n.Odcinki[size_t(s0a)].NumerPociagu = "12345";
  Plan(RegulaA);
  n.PrzebiegiOczekujace = {"AA E11 poc"};
  EXPECT_TRUE(SprawdzMozliwoscPrzebiegu(n, "A", "E1", "poc", true)) << "A and E1 are not words of that part";
  n.PrzebiegiOczekujace = {"W1 E1 man"};
  EXPECT_FALSE(SprawdzMozliwoscPrzebiegu(n, "A", "E1", "poc", true));
  n.PrzebiegiOczekujace.clear();
  n.Sygnaly[size_t(B)].WybranyStartPoc = 1;
  EXPECT_FALSE(SprawdzMozliwoscPrzebiegu(n, "A", "E1", "poc", true)) << "the operator is selecting a route";
}

TEST_F(CyklANP, PlanTokensThatCannotBeARouteCommandIssueNothing) {
  for (const char* regula : {"przebieg - - - 0 0a - A - E1 x x pociag\n",          // no kind of the plan
                             "przebieg - - - 0 0a - \"A E1\" - E1 x x poc\n",      // a blank in a name
                             "przebieg - - - 0 0a - A - \"E1 W1\" x x poc\n"}) {
    Stacja t;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.Plan(regula);
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP(), Linie{}) << regula;
    EXPECT_FALSE(t.n.Sygnaly[size_t(t.A)].NastawianiePoc) << regula;
  }
}

TEST_F(CyklANP, StartEntriesNumberUnnamedTrainsOnTheCircuitFound) {
  n.Odcinki[size_t(t1a)].NazwaToru = "Tor 1";
  for (int32_t o : {t1a, t1b, t1c}) n.Odcinki[size_t(o)].NumerPociagu = "????";
  n.ZwrotniceWk[size_t(Z1)].NazwaIT = "1";
  n.ZwrotniceWk[size_t(Z1)].NumerPociagu = "????";
  n.Odcinki[size_t(s1a)].NumerPociagu = "777";
  Plan("start \"Tor 1\" 4521\nstart 1a 999\nstart 2 555\n");
  ObsluzANP(n);
  for (int32_t o : {t1a, t1b, t1c}) EXPECT_EQ(n.Odcinki[size_t(o)].NumerPociagu, "4521") << o;
  EXPECT_EQ(n.ZwrotniceWk[size_t(Z1)].NumerPociagu, "4521");
  EXPECT_EQ(n.Odcinki[size_t(s1a)].NumerPociagu, "777") << "a train with a number keeps it";
  EXPECT_EQ(n.Odcinki[size_t(t2a)].NumerPociagu, "") << "a free track gets nothing";
  EXPECT_TRUE(n.ANPStarty[0].Wykonany);
  EXPECT_FALSE(n.ANPStarty[2].Wykonany);
}

TEST_F(CyklANP, RenumberingOnlyAUniqueNumberThatHasStoodLongEnough) {
  struct Wiersz {
    const char* opis;
    const char* naDwojce;  // the number on circuit 2
    int32_t wiek;
    bool zmienia;
  } wiersze[] = {
      {"unique and old enough", "", 120000, true},
      {"too young", "", 119999, false},
      {"the old number stands on another circuit too", "100", 120000, false},
  };
  for (const Wiersz& w : wiersze) {
    Stacja t;
    for (int32_t o : {t.t1a, t.t1b, t.t1c}) {
      t.n.Odcinki[size_t(o)].NumerPociagu = "100";
      t.n.Odcinki[size_t(o)].WiekNumeru = w.wiek;
    }
    t.n.Odcinki[size_t(t.t2a)].NumerPociagu = w.naDwojce;
    // The circuit is written in another letter case than the layout's: names compare by their key.
    t.n.Odcinki[size_t(t.t1a)].NazwaIT = t.n.Odcinki[size_t(t.t1b)].NazwaIT = t.n.Odcinki[size_t(t.t1c)].NazwaIT = "T1";
    t.Plan("zmiana t1 - - 2 100 200\n");
    ObsluzANP(t.n);
    for (int32_t o : {t.t1a, t.t1b, t.t1c})
      EXPECT_EQ(t.n.Odcinki[size_t(o)].NumerPociagu, w.zmienia ? "200" : "100") << w.opis;
    EXPECT_EQ(t.WpisyANP(), w.zmienia ? Linie{"ANP: Zmieniono numer 100 na 200 na odcinku t1"} : Linie{}) << w.opis;
  }
}

TEST_F(CyklANP, SixCyclesHeldOffAfterASubstitutionSignalTheSeventhActs) {
  const std::filesystem::path plik = std::filesystem::path(::testing::TempDir()) / "anp_wstrzymanie.anp";
  std::ofstream(plik) << "start 1a 4521\n";
  n.ANPPlan = plik.string();
  n.Odcinki[size_t(s1a)].NumerPociagu = "????";
  n.OdliczanieANP = 10000;
  n.Sygnaly[size_t(A)].ZastepczyWlaczony = 1;
  ObsluzKrokANP(n, 50);
  n.Sygnaly[size_t(A)].ZastepczyWlaczony = 0;
  for (int cykl = 1; cykl <= 6; ++cykl) {
    ObsluzKrokANP(n, 10000);
    EXPECT_EQ(n.Odcinki[size_t(s1a)].NumerPociagu, "????") << cykl;
    EXPECT_EQ(n.WstrzymanieANP, 6 - cykl);
  }
  ObsluzKrokANP(n, 10000);
  EXPECT_EQ(n.Odcinki[size_t(s1a)].NumerPociagu, "4521");
  EXPECT_EQ(n.OdliczanieANP, 10000);
}

TEST_F(CyklANP, AReservationLastsThreeCycles) {
  n.BLinie.resize(1);
  n.BLinie[0].RezerwacjaANP = "4521";
  n.BLinie[0].CzasRezerwacjiANP = 30000;
  for (int cykl = 1; cykl <= 3; ++cykl) {
    ObsluzANP(n);
    EXPECT_EQ(n.BLinie[0].RezerwacjaANP.empty(), cykl == 3) << cykl;
  }
}

TEST_F(CyklANP, AMissingOrOversizedPlanKeepsTheRulesHeldAndSaysSoOnce) {
  Plan("start 1a 4521\n");
  const std::filesystem::path plik = std::filesystem::path(::testing::TempDir()) / "anp_duzy.anp";
  std::ofstream(plik) << "start 1a 1\n" << std::string(MaksDlugoscLiniiPlanuANP + 1, 'x') << "\n";
  n.ANPPlan = plik.string();
  EXPECT_FALSE(CzytajPlanANP(n));
  EXPECT_FALSE(CzytajPlanANP(n));
  const Linie w = WpisyANP();
  ASSERT_EQ(w.size(), 1u);
  EXPECT_TRUE(w[0].starts_with("ANP: Wiersz 2 planu ")) << w[0];
  ASSERT_EQ(n.ANPStarty.size(), 1u);
  EXPECT_EQ(n.ANPStarty[0].Numer, "4521");
  n.ANPPlan = (std::filesystem::path(::testing::TempDir()) / "anp_brak.anp").string();
  EXPECT_FALSE(CzytajPlanANP(n));
  EXPECT_EQ(WpisyANP().size(), 1u);
  EXPECT_EQ(n.ANPStarty[0].Numer, "4521");
  // Short lines, but more of them than any plan holds.
  const std::filesystem::path wielki = std::filesystem::path(::testing::TempDir()) / "anp_wielki.anp";
  {
    std::ofstream f(wielki);
    for (size_t i = 0; i * 16 <= MaksRozmiarPlanuANP; ++i) f << "start 1a 000001\n";
  }
  n.ANPPlan = wielki.string();
  EXPECT_FALSE(CzytajPlanANP(n));
  EXPECT_EQ(WpisyANP(), Linie{"ANP: Plan " + wielki.string() + " jest większy niż 1048576 bajtów; obowiązują dotychczasowe reguły"});
  ASSERT_EQ(n.ANPStarty.size(), 1u);
  EXPECT_EQ(n.ANPStarty[0].Numer, "4521");
}

TEST_F(CyklANP, TheMenuAsksAboutAPlanNamedForAnotherStation) {
  DialogiStartu dialogi;
  n.Uslugi.Dialogi = &dialogi;
  n.NazwaStacji = "Kolejowo";
  const std::filesystem::path plik = std::filesystem::path(::testing::TempDir()) / "Borek.anp";
  std::ofstream(plik) << "start 1a 4521\n";
  dialogi.WybranyPlik = plik.string();
  for (int32_t odpowiedz : {MB::IDNO, MB::IDYES}) {
    dialogi.Komunikaty.clear();
    dialogi.OdpowiedzNaPytanie = odpowiedz;
    EXPECT_EQ(mmiProgramClick(n), odpowiedz == MB::IDYES);
    ASSERT_EQ(dialogi.Komunikaty.size(), 1u);
    EXPECT_EQ(dialogi.Komunikaty[0].Tytul, "Niezgodna nazwa");
    EXPECT_EQ(dialogi.Komunikaty[0].Tekst,
              "Nazwa pliku *.anp nie zaczyna się od nazwy pliku *.kvx, co może oznaczać wybór niewłaściwego pliku. "
              "Kontynuować?");
    EXPECT_EQ(dialogi.Komunikaty[0].Flagi, MB::YESNO) << "Yes and No, without an icon";
    EXPECT_EQ(n.ANPPlan, odpowiedz == MB::IDYES ? plik.string() : "");
    EXPECT_EQ(n.ANPStarty.size(), odpowiedz == MB::IDYES ? 1u : 0u);
  }
  EXPECT_EQ(WpisyANP(), Linie{"ANP: Ustawiono plan " + plik.string()});
  EXPECT_EQ(dialogi.Filtry, (Linie{"*.anp|*.anp", "*.anp|*.anp"}));
}

TEST_F(CyklANP, TheCycleNeverOpensADialogAndKeepsTheRulesWithoutAPlan) {
  DialogiStartu dialogi;
  n.Uslugi.Dialogi = &dialogi;
  Plan("start 1a 4521\n");
  n.Odcinki[size_t(s1a)].NumerPociagu = "????";
  n.OdliczanieANP = 50;
  ObsluzKrokANP(n, 50);
  EXPECT_TRUE(dialogi.Filtry.empty());
  EXPECT_EQ(WpisyANP(), Linie{"ANP: Nie wybrano planu; obowiązują dotychczasowe reguły"});
  EXPECT_EQ(n.Odcinki[size_t(s1a)].NumerPociagu, "4521");
}

TEST_F(CyklANP, ALineReservedForAnotherTrainHoldsTheRuleOff) {
  n.BLinie.resize(2);
  n.BLinie[0].Nazwa = "Szl", n.BLinie[0].NazwaDrugiego = "Lzs", n.BLinie[0].Partner = 1;
  n.BLinie[1].Nazwa = "Lzs", n.BLinie[1].NazwaDrugiego = "Szl", n.BLinie[1].Partner = 0;
  n.BLinie[0].SygnalWyjazdowy = E1;
  n.Odcinki[size_t(s0a)].NumerPociagu = "12345";
  Plan("przebieg - - - 0 0a - A - Szl x x poc\n");
  struct Wiersz {
    const char* zarezerwowanyDla;
    int32_t pozostalo;
    const char* potem;
    int32_t pozostaloPotem;
  } wiersze[] = {
      {"54321", 20000, "54321", 20000},  // another train's, still running: nothing changes
      {"54321", 0, "12345", 30000},      // run out: taken over
      {"12345", 5000, "12345", 30000},   // its own: renewed
  };
  for (const Wiersz& w : wiersze) {
    for (TBLin& b : n.BLinie) b.RezerwacjaANP = w.zarezerwowanyDla, b.CzasRezerwacjiANP = w.pozostalo;
    ObsluzANPPrzebieg(n, n.ANPPrzebiegi[0]);
    for (const TBLin& b : n.BLinie) {
      EXPECT_EQ(b.RezerwacjaANP, w.potem) << w.zarezerwowanyDla << "/" << w.pozostalo;
      EXPECT_EQ(b.CzasRezerwacjiANP, w.pozostaloPotem) << w.zarezerwowanyDla << "/" << w.pozostalo;
    }
    EXPECT_FALSE(n.Sygnaly[size_t(A)].NastawianiePoc) << "the line is not directed out yet";
  }
}

// The automatic block line Szl (here) - Lzs (the far end) with the line-end objects the loader makes,
// in the block kind and the direction the row asks for. Every cycle is the step's: the block's display
// time counted down, then the programme.
struct LiniaAutomatyczna {
  std::vector<std::unique_ptr<TObjSBL>> obiekty;

  void Zbuduj(Nastawnia& n, int32_t wyjazdowy, int32_t rodzaj, int32_t kierunek) {
    const char* nazwy[2][2] = {{"Szl", "Lzs"}, {"Lzs", "Szl"}};
    n.BLinie.resize(2);
    for (int32_t i = 0; i < 2; ++i) {
      TBLin& b = n.BLinie[size_t(i)];
      b.Nazwa = nazwy[i][0], b.NazwaDrugiego = nazwy[i][1], b.Partner = 1 - i;
      b.SygnalGlowny = 1, b.SygnalOstatni = "none";  // a main signal out, no block signal in
      b.KierunekSBL = i == 0 ? kierunek : (kierunek == 0 ? 0 : 3 - kierunek);
      auto o = std::make_unique<TObjSBL>();
      o->IndeksBLin = i, o->IndeksPartnera = 1 - i, o->Rodzaj = rodzaj, o->SzlakWolny = true;
      o->Wyjazd = b.KierunekSBL == 1, o->Przyjazd = b.KierunekSBL == 2;
      o->OnKomunikat = [&n](TObjSBL& s, const std::string& t) { SBLOnKomunikat(n, s, t); };
      o->OnPozwolenie = [&n](TObjSBL& s, const std::string& t) { return SBLOnPozwolenie(n, s, t); };
      b.ObiektSBL = o.get();
      obiekty.push_back(std::move(o));
    }
    obiekty[0]->Partner = obiekty[1].get();
    obiekty[1]->Partner = obiekty[0].get();
    // As the loader links them: the first signal by name, and its index.
    n.BLinie[0].SygnalPierwszy = n.Sygnaly[size_t(wyjazdowy)].Nazwa;
    n.BLinie[0].SygnalWyjazdowy = wyjazdowy;
  }
};

TEST_F(CyklANP, TheAutomaticBlockIsPreparedOneCommandPerCycleUnderTheTrainsReservation) {
  struct Wiersz {
    const char* opis;
    int32_t rodzaj, kierunek;  // the block kind; the line's direction as this end sees it
    Linie kolejno;             // the programme's lines, one cycle each; the route's in the last
  } wiersze[] = {
      {"relay block at rest: asked here, granted there", 0, 0,
       {"ANP: Szl Wbl dla 12345", "ANP: Lzs Pzk dla 12345"}},
      {"relay block towards us: released first", 0, 2,
       {"ANP: Szl Zwbl dla 12345", "ANP: Szl Wbl dla 12345", "ANP: Lzs Pzk dla 12345"}},
      // The sending end grants with Poz, which also releases its direction.
      {"SHL-12 towards us: the direction asked back", 1, 2, {"ANP: Szl ZKB dla 12345", "ANP: Lzs Poz dla 12345"}},
      {"computer block at rest: granted with Poz", 2, 0, {"ANP: Szl Wbl dla 12345", "ANP: Lzs Poz dla 12345"}},
      {"computer block towards us", 2, 2, {"ANP: Szl Wbl dla 12345", "ANP: Lzs Poz dla 12345"}},
      {"already out of this end: the route at once", 1, 1, {}},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.opis);
    Stacja t;
    LiniaAutomatyczna linia;
    linia.Zbuduj(t.n, t.E1, w.rodzaj, w.kierunek);
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.Plan("przebieg - - - 0 0a - A - Szl x x poc\n");
    Linie kolejno = w.kolejno;
    kolejno.push_back("ANP: Nastawianie przebiegu A Szl poc dla 12345");
    for (const std::string& oczekiwany : kolejno) {
      OdliczSygnalizacjeSBL(t.n, 10000);
      ObsluzANP(t.n);
      EXPECT_EQ(t.WpisyANP(), Linie{oczekiwany});
      // Both ends stay held for this train while it is being prepared.
      for (const TBLin& b : t.n.BLinie) {
        EXPECT_EQ(b.RezerwacjaANP, "12345") << oczekiwany;
        EXPECT_EQ(b.CzasRezerwacjiANP, 30000) << oczekiwany;
      }
      // Nothing is set towards the line while it is being prepared.
      if (&oczekiwany != &kolejno.back()) EXPECT_FALSE(t.n.Sygnaly[size_t(t.A)].NastawianiePoc) << oczekiwany;
    }
    EXPECT_EQ(t.n.BLinie[0].KierunekSBL, 1);
    EXPECT_TRUE(t.n.Sygnaly[size_t(t.A)].NastawianiePoc) << "the route towards the line is set";
    // The far end owes a release once a grant there turned the line.
    EXPECT_EQ(bool(t.n.BLinie[1].ZarezerwowanyANP), w.kierunek != 1);
  }
}

// A line end stands for its first signal in a train route only, as the executor reads the command; a
// line end that cannot end the rule's route is not made ready for it either, which would turn the line
// out and, once the reservation ran out, back again, over and over.
TEST_F(CyklANP, ALineEndTakesOnlyATrainRouteToItsFirstSignal) {
  struct Wiersz {
    const char* opis;
    const char* rodzaj;
    bool sygnalZnany;   // the line's first signal is found
    int32_t kierunek;   // the line's direction as this end sees it
    const char* konce;  // the rule's end points
    Linie wpisy;        // the programme's lines over three cycles
  } wiersze[] = {
      {"a train route to the line's first signal", "poc", true, 1, "Szl", {"ANP: Nastawianie przebiegu A Szl poc dla 12345"}},
      {"a shunting route: the executor takes no line end for it", "man", true, 1, "Szl", {}},
      {"a shunting route onto a free track", "manw", true, 1, "Szl", {}},
      {"a line whose first signal is not found", "poc", false, 1, "Szl", {}},
      {"no first signal: the line at rest is not turned", "poc", false, 0, "Szl", {}},
      {"a shunting route: the line at rest is not turned", "man", true, 0, "Szl", {}},
      // The line is no line of the rule's: the next end point is served as though there were none.
      {"no first signal: the next end point", "poc", false, 0, "Szl,E2", {"ANP: Nastawianie przebiegu A E2 poc dla 12345"}},
      {"a shunting route: the next end point", "man", true, 0, "Szl,E2", {"ANP: Nastawianie przebiegu A E2 man dla 12345"}},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.opis);
    Stacja t;
    LiniaAutomatyczna linia;
    linia.Zbuduj(t.n, t.E1, 0, w.kierunek);
    if (!w.sygnalZnany) t.n.BLinie[0].SygnalPierwszy = "X9", t.n.BLinie[0].SygnalWyjazdowy = -1;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.Plan(std::string("przebieg - - - 0 0a - A - ") + w.konce + " x x " + w.rodzaj + "\n");
    Linie wpisy;
    for (int cykl = 0; cykl < 3; ++cykl) {
      OdliczSygnalizacjeSBL(t.n, 10000);
      ObsluzANP(t.n);
      for (const std::string& l : t.WpisyANP()) wpisy.push_back(l);
    }
    EXPECT_EQ(wpisy, w.wpisy);
    EXPECT_EQ(t.n.BLinie[0].KierunekSBL, w.kierunek);
    const TSygn& a = t.n.Sygnaly[size_t(t.A)];
    EXPECT_EQ(a.NastawianiePoc || a.NastawianieMan, !w.wpisy.empty());
  }
}

// A stopped start or via signal keeps the rule from making the line ready on the block's account.
TEST_F(CyklANP, AStoppedStartOrViaSignalIsNotLetThroughToTheBlock) {
  struct Wiersz {
    const char* opis;
    int32_t Stacja::*zastopowany;  // the stopped signal, none when null
    Linie wpisy;
  } wiersze[] = {
      {"nothing stopped: the block goes first", nullptr, {"ANP: Szl Wbl dla 12345"}},
      {"the start stopped", &Stacja::A, {}},
      {"the via point stopped", &Stacja::E1, {}},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.opis);
    Stacja t;
    LiniaAutomatyczna linia;
    linia.Zbuduj(t.n, t.P, 0, 0);
    if (w.zastopowany) t.n.Sygnaly[size_t(t.*w.zastopowany)].Zastopowany = 1;
    t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
    t.Plan("przebieg - - - 0 0a - A E1 Szl x x poc\n");
    ObsluzANP(t.n);
    EXPECT_EQ(t.WpisyANP(), w.wpisy);
  }
}

// The shunting route onto a free track is sent as "man", and is judged by the start's shunting
// dependencies as the executor will judge it.
TEST_F(CyklANP, AShuntingRuleIsBoundByTheStartsShuntingDependencies) {
  for (const char* rodzaj : {"man", "manw"}) {
    for (bool spelniona : {true, false}) {
      SCOPED_TRACE(std::string(rodzaj) + (spelniona ? " met" : " not met"));
      Stacja t;
      // A shunting route from A needs 3a free.
      auto d = std::make_unique<TDefSygnDZ>();
      d->Sygnal = t.A, d->RodzajZWTOm = 1, d->OdcinkiZal = {t.s3a};
      t.n.DefinicjeSygnDZ.push_back(std::move(d));
      if (!spelniona) t.n.Odcinki[size_t(t.s3a)].NumerPociagu = "????";
      t.n.Odcinki[size_t(t.s0a)].NumerPociagu = "12345";
      t.Plan(std::string("przebieg - - - 0 0a - A - E1 x x ") + rodzaj + "\n");
      ObsluzANP(t.n);
      EXPECT_EQ(t.WpisyANP(), spelniona ? Linie{"ANP: Nastawianie przebiegu A E1 man dla 12345"} : Linie{});
      EXPECT_EQ(bool(t.n.Sygnaly[size_t(t.A)].NastawianieMan), spelniona);
    }
  }
}

TEST_F(CyklANP, TheSemiAutomaticBlockIsAskedAndGrantedThenItsArrivalConfirmed) {
  // Pb here, Bp at the far end; the exit routes onto the line end at E1.
  n.PBLe.resize(2);
  n.PBLe[0].Nazwa = "Pb", n.PBLe[0].NazwaDrugiego = "Bp", n.PBLe[0].SygnalKonca = "E1";
  n.PBLe[1].Nazwa = "Bp", n.PBLe[1].NazwaDrugiego = "Pb", n.PBLe[1].OdcinkiSzlaku = {"x"};
  n.Odcinki[size_t(s0a)].NumerPociagu = "12345";
  Plan("przebieg - - - 0 0a - A - Pb x x poc\n");
  struct Cykl {
    const char* wpis;
    int32_t stan, stanDrugiego;  // the block's states after the cycle
    bool winnyKo;                // the far end owes an arrival confirmation
  } cykle[] = {
      {"ANP: Pb Wbl dla 12345", 1, 7, false},
      {"ANP: Bp Poz dla 12345", 2, 8, false},
      {"ANP: Nastawianie przebiegu A Pb poc dla 12345", 2, 8, true},
  };
  for (const Cykl& c : cykle) {
    ObsluzANP(n);
    EXPECT_EQ(WpisyANP(), Linie{c.wpis});
    EXPECT_EQ(n.PBLe[0].StanPBL, c.stan) << c.wpis;
    EXPECT_EQ(n.PBLe[1].StanPBL, c.stanDrugiego) << c.wpis;
    EXPECT_EQ(bool(n.PBLe[1].ZarezerwowanyANP), c.winnyKo) << c.wpis;
  }
  // The train has gone out: the confirmation waits for the far end to see it arrive, then goes once.
  n.ANPPrzebiegi.clear();
  n.PBLe[0].StanPBL = 4, n.PBLe[1].StanPBL = 10;
  ObsluzANP(n);
  EXPECT_EQ(WpisyANP(), Linie{});
  n.PBLe[1].StanPBL = 12;
  for (const Linie& oczekiwane : {Linie{"ANP: Bp Ko"}, Linie{}}) {
    ObsluzANP(n);
    EXPECT_EQ(WpisyANP(), oczekiwane);
  }
  EXPECT_EQ(n.PBLe[1].StanPBL, 13);
  EXPECT_EQ(n.PBLe[0].StanPBL, 5);
  EXPECT_FALSE(n.PBLe[1].ZarezerwowanyANP);
}

}  // namespace
