// Aspects as orders: the main family's table at its column boundaries with the W21 indicator, the
// other families and their second objects, stop, the repeaters listed on a signal and the approach
// walk back from a signal to its distant signals, repeaters and the main signal in front of it.
#include "interlocking/sygnalizacja.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/interlocking/krok_pomoc.h"
#include "tests/interlocking/stacja_testowa.h"

using namespace krok;

namespace {

struct Sygnalizacja : ::testing::Test, ZKrokiem {
  int32_t Sygnal(const std::string& nazwa, int32_t rodzina = 2) {
    TSygn& s = n.Sygnaly.emplace_back();
    s.Nazwa = nazwa;
    s.RodzajSygnalizatora = rodzina;
    s.StartPoc = s.KoniecPoc = 1;
    return int32_t(n.Sygnaly.size()) - 1;
  }
};

TEST_F(Sygnalizacja, TheMainFamilyTableAtItsColumnBoundariesWithW21) {
  struct Przypadek {
    int32_t V, Vn;
    std::vector<std::string> Rozkazy;
  };
  const Przypadek przypadki[] = {
      {160, 160, {"S_s2"}},         {160, 159, {"S_s3"}},          {160, 100, {"S_s3"}},
      {160, 99, {"S_s4"}},          {160, 40, {"S_s4"}},           {160, 39, {"S_s5"}},
      {160, 0, {"S_s5"}},           {100, 160, {"S_s6"}},          {100, 40, {"S_s8"}},
      {60, 100, {"S_s11a"}},        {40, 0, {"S_s13"}},            {80, 0, {"S_s13a", "S_w21_8"}},
      {130, 160, {"S_s6", "S_w21_13"}}, {70, 40, {"S_s12a", "S_w21_7"}}, {50, 39, {"S_s13", "S_w21_5"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.V) + " " + std::to_string(p.Vn));
    ZKrokiem k;
    k.n.RozrWielZn = 1;
    TSygn& s = k.n.Sygnaly.emplace_back();
    s.Nazwa = "S", s.RodzajSygnalizatora = 2, s.StartPoc = 1, s.WjazdSBL = 1;
    UstawSygnal(k.n, 0, p.V, p.Vn, false);
    EXPECT_EQ(k.Rozkazy(), p.Rozkazy);
    EXPECT_EQ(k.n.Sygnaly[0].OstatniRozkaz, p.Rozkazy[0]);
    EXPECT_EQ(k.n.Sygnaly[0].CzasKontroli, 15000);
    EXPECT_EQ(k.n.Sygnaly[0].WjazdSBL, 0);
  }
}

// The W21 indicator follows the speed it shows and goes out with "_w21_0" once a class speed follows.
TEST_F(Sygnalizacja, W21IsSwitchedOffByTheNextClassSpeed) {
  const int32_t s = Sygnal("S");
  UstawSygnal(n, s, 80, 0, false);
  UstawSygnal(n, s, 80, 40, false);
  UstawSygnal(n, s, 40, 40, false);
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"S_s13a", "S_w21_8", "S_s12a", "S_s12", "S_w21_0"}));
  EXPECT_EQ(n.Sygnaly[size_t(s)].PredkoscW21Wyslana, 0);
}

// Shunting and stop in every family, with and without the second object.
TEST_F(Sygnalizacja, ShuntingAndStopByFamilyAndSecondObject) {
  struct Przypadek {
    int32_t Rodzina;
    std::string Tarcza;
    uint8_t RodzajTarczy, Czterostawny, StartPoc, KoniecPoc, Naprzeciw;
    int32_t V, Vn;
    bool Manewr;
    std::string Rozkaz;
  };
  const Przypadek przypadki[] = {
      {2, "", 0, 0, 1, 0, 0, 0, 0, true, "S_ms2"},
      {2, "", 0, 0, 1, 0, 0, 0, 0, false, "S_s1"},
      {2, "", 0, 0, 0, 1, 1, 0, 0, false, "S_wyg"},
      {2, "", 0, 0, 0, 0, 0, 0, 0, false, "S_ms1"},
      {1, "", 0, 0, 1, 0, 0, 160, 0, false, "S_sr2"},
      {1, "", 0, 0, 1, 0, 0, 100, 0, false, "S_sr3"},
      {1, "T", 1, 0, 1, 0, 0, 100, 100, false, "T_os3"},
      {1, "T", 1, 0, 1, 0, 0, 100, 39, false, "T_os1"},
      {1, "T", 0, 1, 1, 0, 0, 100, 160, false, "T_ot2"},
      {1, "T", 0, 1, 1, 0, 0, 100, 60, false, "T_ot3"},
      {1, "T", 0, 0, 1, 0, 0, 100, 0, false, "T_od1"},
      {1, "", 0, 0, 0, 1, 0, 0, 0, true, "S_z2"},
      {1, "", 0, 0, 1, 1, 0, 0, 0, true, "S_m2"},
      {1, "", 0, 0, 1, 0, 0, 0, 0, false, "S_sr1"},
      {1, "", 0, 0, 0, 1, 0, 0, 0, false, "S_z1"},
      {1, "T", 1, 0, 1, 0, 0, 0, 0, false, "T_wyg"},
      {0, "", 0, 0, 1, 0, 0, 160, 0, false, "S_sr2"},
      {0, "T", 1, 0, 1, 0, 0, 0, 0, true, "T_ms2"},
      {0, "T", 0, 0, 1, 0, 0, 0, 0, true, "T_m2"},
      {0, "", 0, 0, 0, 0, 0, 0, 0, true, "S_m2"},
      {0, "T", 1, 0, 1, 0, 0, 0, 0, false, "T_ms1"},
      {0, "T", 0, 0, 1, 0, 0, 0, 0, false, "T_m1"},
      {0, "", 0, 0, 0, 0, 0, 0, 0, false, "S_m1"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Rozkaz);
    ZKrokiem k;
    k.n.RozrWielZn = 1;
    TSygn& s = k.n.Sygnaly.emplace_back();
    s.Nazwa = "S", s.NazwaTarczy = p.Tarcza, s.RodzajSygnalizatora = p.Rodzina, s.RodzajTarczy = p.RodzajTarczy;
    s.Czterostawny = p.Czterostawny, s.StartPoc = p.StartPoc, s.KoniecPoc = p.KoniecPoc;
    s.NaprzeciwGlownego = p.Naprzeciw;
    UstawSygnal(k.n, 0, p.V, p.Vn, p.Manewr);
    EXPECT_EQ(k.Rozkazy(), std::vector<std::string>{p.Rozkaz});
  }
}

TEST_F(Sygnalizacja, RepeatersListedOnTheSignalTakeItsSpeedOnce) {
  const int32_t s = Sygnal("S");
  n.Sygnaly[size_t(s)].NazwySp = {"ToS", "S_To", "SpS"};
  n.Sygnaly[size_t(s)].WolnaDrogaPoc = 1;
  n.Sygnaly[size_t(s)].KoniecPocBezPowiazania = 1;
  for (auto [v, sp, os] : {std::tuple{160, "_sp2", "_os2"}, {120, "_sp3", "_os3"}, {40, "_sp4", "_os4"}, {0, "_sp1", "_os1"}}) {
    n.Sygnaly[size_t(s)].PredkoscWyslana = v;
    UstawSygnalyOstrzegawcze(n, s);
    EXPECT_EQ(Rozkazy(), (std::vector<std::string>{std::string("ToS") + os, std::string("S_To") + os, std::string("SpS") + sp}));
    UstawSygnalyOstrzegawcze(n, s);
    EXPECT_TRUE(Rozkazy().empty());
  }
}

// Walking back from S against the travel direction: a signal facing the other way is passed, a
// repeater takes the speed and the walk goes on, a distant signal takes it and ends the walk.
//   X(0) a(1..3) R(4) b(5..7) O(8) c(9..11) S(12), every signal facing right.
struct Podejscie : Sygnalizacja {
  int32_t X, R, O, S;
  void SetUp() override {
    using namespace stacja;
    Odcinek(n, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
    Odcinek(n, "b", {4, 0}, {5, 0}, {7, 0}, {8, 0});
    Odcinek(n, "c", {8, 0}, {9, 0}, {11, 0}, {12, 0});
    X = stacja::Sygnal(n, "X", {-1, 0}, {0, 0}, {1, 0});
    R = stacja::Sygnal(n, "R_sp", {3, 0}, {4, 0}, {5, 0}, Zaden);
    O = stacja::Sygnal(n, "O", {9, 0}, {8, 0}, {7, 0}, Zaden);  // faces left: passed
    S = stacja::Sygnal(n, "S", {11, 0}, {12, 0}, {13, 0});
    n.Sygnaly[size_t(R)].ToSp = 1;
    n.Sygnaly[size_t(S)].WolnaDrogaPoc = 1;
    n.Sygnaly[size_t(S)].PredkoscWyslana = 100;
    n.Sygnaly[size_t(S)].PredkoscNastWyslana = 100;
  }
};

TEST_F(Podejscie, ARepeaterPassesTheSpeedOnToTheMainSignalBehindIt) {
  TSygn& x = n.Sygnaly[size_t(X)];
  x.RodzajSygnalizatora = 2, x.WolnaDrogaPoc = 1, x.PredkoscPrzebiegu = 160, x.PredkoscOstrzegawcza = 160;
  n.Sygnaly[size_t(S)].W20Zadany = 1;
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"R_sp_SP3"});
  EXPECT_EQ(n.Sygnaly[size_t(R)].PredkoscNastWyslana, 100);
  EXPECT_EQ(n.Sygnaly[size_t(X)].PredkoscNastepnego, 100);
  EXPECT_EQ(n.Sygnaly[size_t(X)].W19Zadany, 1);
  EXPECT_TRUE(n.Sygnaly[size_t(O)].PredkoscNastWyslana == 0);
}

// By the name: "_sp", "_isp", "_iisp", "_iiisp" or "_opr" make a repeater, anything else with To/Sp
// that starts no train route is a distant signal that ends the walk.
TEST_F(Podejscie, ARepeaterOrADistantSignalByItsName) {
  struct Przypadek {
    std::string Nazwa;
    int32_t Rodzina;
    uint8_t Czterostawny;
    std::vector<std::string> Rozkazy;
  };
  for (const Przypadek& p : {Przypadek{"R_iisp", 2, 0, {"R_iisp_SP3"}}, Przypadek{"Rsp", 2, 0, {"Rsp_OS3"}},
                             Przypadek{"Ropr", 2, 0, {"Ropr_OS3"}}, Przypadek{"R_opr", 2, 0, {"R_opr_SP3"}},
                             Przypadek{"Rsp", 0, 0, {"Rsp_OD2"}}, Przypadek{"Rsp", 0, 1, {"Rsp_OT3"}}}) {
    SCOPED_TRACE(p.Nazwa);
    n.Sygnaly[size_t(R)].Nazwa = p.Nazwa;
    n.Sygnaly[size_t(R)].RodzajSygnalizatora = p.Rodzina;
    n.Sygnaly[size_t(R)].Czterostawny = p.Czterostawny;
    n.Sygnaly[size_t(R)].PredkoscNastWyslana = 0;
    n.Sygnaly[size_t(X)].ToSp = 1, n.Sygnaly[size_t(X)].StartPoc = 0;  // a distant signal would answer too
    n.Sygnaly[size_t(X)].Nazwa = "X";
    n.Sygnaly[size_t(X)].PredkoscNastWyslana = 0;
    UstawSygnalyOstrzegawcze(n, S);
    std::vector<std::string> r = Rozkazy();
    const bool powtarzacz = p.Rozkazy[0].find("_SP") != std::string::npos;
    std::vector<std::string> oczekiwane = p.Rozkazy;
    if (powtarzacz) oczekiwane.push_back("X_OD2");  // the walk went on to X (family 0)
    EXPECT_EQ(r, oczekiwane);
  }
}

// A block signal working as a distant signal is ordered only while the approach is free.
TEST_F(Podejscie, ABlockDistantSignalIsOrderedOnlyWhileTheApproachIsFree) {
  TSygn& x = n.Sygnaly[size_t(X)];
  x.ToSp = 1, x.Typ = 2, x.SamoczynnySBL = 0, x.WjazdSBL = 1;
  n.Sygnaly[size_t(R)].ToSp = 0;  // no repeater on the way
  n.Odcinki[1].NumerPociagu = "????";
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_TRUE(Rozkazy().empty());
  EXPECT_EQ(n.Sygnaly[size_t(X)].PredkoscNastWyslana, 100);
  n.Odcinki[1].NumerPociagu.clear();
  n.Sygnaly[size_t(S)].PredkoscWyslana = 160;
  n.Sygnaly[size_t(S)].PredkoscNastWyslana = 160;
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"X_S2"});
  EXPECT_EQ(n.Sygnaly[size_t(X)].WjazdSBL, 0);
}

// A four-aspect main signal behind a signal at 160 whose own next speed is below 100 announces 100.
TEST_F(Podejscie, AFourAspectSignalBehindFastThenSlowAnnouncesOneHundred) {
  TSygn& x = n.Sygnaly[size_t(X)];
  x.RodzajSygnalizatora = 2, x.Czterostawny = 1, x.WolnaDrogaPoc = 1, x.PredkoscPrzebiegu = 160;
  n.Sygnaly[size_t(S)].PredkoscWyslana = 160;
  n.Sygnaly[size_t(S)].PredkoscNastWyslana = 40;
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_EQ(n.Sygnaly[size_t(X)].PredkoscNastepnego, 100);
}

// The slow-after-fast rule lowers an announced 160 to 100; it never raises a stop. A signal that the field
// reports at stop while its last order was 160 with a slow next signal makes the four-aspect signals
// in front of it announce stop.
TEST_F(Podejscie, ASignalAtStopIsAnnouncedAsStopWhateverItsLastSpeeds) {
  TSygn& x = n.Sygnaly[size_t(X)];
  x.RodzajSygnalizatora = 2, x.Czterostawny = 1, x.WolnaDrogaPoc = 1, x.PredkoscPrzebiegu = 160;
  x.PredkoscNastepnego = 160;
  TSygn& r = n.Sygnaly[size_t(R)];
  r.Czterostawny = 1, r.StartPoc = 1, r.Typ = 2, r.Nazwa = "R";  // a block signal working as distant
  r.PredkoscNastWyslana = 160;
  TSygn& s = n.Sygnaly[size_t(S)];
  s.WolnaDrogaPoc = 0, s.PredkoscWyslana = 160, s.PredkoscNastWyslana = 40;
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_EQ(Rozkazy(), std::vector<std::string>{"R_S5"});
  EXPECT_EQ(n.Sygnaly[size_t(R)].PredkoscNastWyslana, 0);
  r.StartPoc = 0, r.ToSp = 0;  // no signal between: the main signal X is reached
  UstawSygnalyOstrzegawcze(n, S);
  EXPECT_EQ(n.Sygnaly[size_t(X)].PredkoscNastepnego, 0);
}

// An approach signal's order is the one its feedback countdown resends: a block signal working as a
// distant signal last put to stop gets its distant aspect again, not the stop, when the field stays
// silent; a distant signal that never had an aspect of its own gets its distant aspect again too.
void PonowienieOstrzegawczego(Podejscie& t, uint8_t startPoc, const char* poprzedni, const char* rozkaz) {
  TSygn& x = t.n.Sygnaly[size_t(t.X)];
  x.RodzajSygnalizatora = 2, x.ToSp = 1, x.StartPoc = startPoc, x.Typ = 2, x.OstatniRozkaz = poprzedni;
  t.n.Sygnaly[size_t(t.R)].ToSp = 0;
  for (TSygn& g : t.n.Sygnaly) g.CzasPonowienia = std::numeric_limits<int32_t>::max();
  TSygn& s = t.n.Sygnaly[size_t(t.S)];
  s.PredkoscPrzebiegu = 100, s.PredkoscNastepnego = 100;
  UstawSygnalyOstrzegawcze(t.n, t.S);
  EXPECT_EQ(t.Rozkazy(), std::vector<std::string>{rozkaz});
  EXPECT_EQ(t.n.Sygnaly[size_t(t.X)].OstatniRozkaz, rozkaz);
  t.Kroki(15000 / 50);
  EXPECT_EQ(t.Wpisy("Brak informacji zwrotnej o stanie X"), 1);
  EXPECT_EQ(t.Rozkazy(), std::vector<std::string>{rozkaz});
}

TEST_F(Podejscie, TheFeedbackResendRepeatsTheBlockDistantSignalsOwnOrder) {
  PonowienieOstrzegawczego(*this, 1, "X_s1", "X_S3");
}

TEST_F(Podejscie, TheFeedbackResendRepeatsTheDistantSignalsOwnOrder) {
  PonowienieOstrzegawczego(*this, 0, "", "X_OS3");
}

// The walk ends on track that closes into a loop without any signal.
TEST_F(Sygnalizacja, TheApproachWalkEndsOnALoop) {
  using namespace stacja;
  Odcinek(n, "a", {0, 0}, {1, 0}, {3, 0}, {4, 0});
  Odcinek(n, "b", {4, 0}, {5, 0}, {7, 0}, {0, 0});
  const int32_t s = stacja::Sygnal(n, "S", {3, 0}, {4, 0}, {5, 0});
  n.Sygnaly[size_t(s)].WolnaDrogaPoc = 1;
  UstawSygnalyOstrzegawcze(n, s);
  EXPECT_TRUE(Rozkazy().empty());
}

TEST_F(Sygnalizacja, StopClearsTheSpeedsAndPutsOutTheSubstitutionSignal) {
  const int32_t s = Sygnal("S");
  TSygn& g = n.Sygnaly[size_t(s)];
  g.WolnaDrogaPoc = 1, g.PredkoscPrzebiegu = g.PredkoscWyslana = 100, g.PredkoscNastepnego = 40, g.W24Zadany = 1;
  g.SamoczynnySBL = 1, g.ZastepczyWlaczony = 1, g.CzasZastepczego = 500;
  TOdcinek& o = n.Odcinki.emplace_back();
  o.IndeksSygnalu = s;
  UstawStoj(n, s);
  EXPECT_EQ(Rozkazy(), (std::vector<std::string>{"S_s1", "S_s1"}));  // the stop, then "_osz" in MaSzyna's words
  const TSygn& h = n.Sygnaly[size_t(s)];
  EXPECT_EQ(h.PredkoscPrzebiegu + h.PredkoscWyslana + h.PredkoscNastepnego, 0);
  EXPECT_EQ(h.W24Zadany, 0);
  EXPECT_EQ(h.SamoczynnySBL, 0);
  EXPECT_EQ(h.CzasZastepczego, 0);
  EXPECT_EQ(n.Odcinki[0].IndeksSygnalu, -1);
}

// A lit substitution signal put out by stop is what a silent field gets again, never the "_sz" that lit it.
TEST_F(Sygnalizacja, StopOfASubstitutionSignalIsWhatTheFeedbackResends) {
  const int32_t s = Sygnal("S");
  TSygn& g = n.Sygnaly[size_t(s)];
  g.ZastepczyWlaczony = 1, g.OstatniRozkaz = "S_sz", g.CzasZastepczego = 60000;
  g.CzasPonowienia = std::numeric_limits<int32_t>::max();
  UstawStoj(n, s);
  const std::vector<std::string> zgaszenie = Rozkazy();
  ASSERT_EQ(zgaszenie.size(), 1u);
  EXPECT_EQ(n.Sygnaly[size_t(s)].OstatniRozkaz, "S_osz");
  Kroki(15000 / 50);
  EXPECT_EQ(Wpisy("Brak informacji zwrotnej o stanie S"), 1);
  EXPECT_EQ(Rozkazy(), zgaszenie);
}

}  // namespace
