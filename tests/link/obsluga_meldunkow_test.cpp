// The report handler: switches and trailing, track circuits with the passing of train numbers, signals,
// crossings, the open-line crossings' sensors with their simulated faults, the handshakes, the digest,
// server texts and the clock.
#include "link/obsluga_meldunkow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "link/meldunki.h"
#include "model/wczytywanie.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

// Returns the index rather than a reference, because a later push_back may move the records. The
// default speeds are both above zero, which makes an ordinary switch; a speed of 0 in one position
// makes a derailer, as the derailer test needs.
int32_t DodajZwrotnice(Nastawnia& n, const std::string& nazwa, const std::string& it, bool plus, bool minus,
                       const std::string& numer, int32_t vplus = 100, int32_t vminus = 40) {
  TZwWk z;
  z.Nazwa = nazwa;
  z.NazwaIT = it;
  z.LezyPlus = plus;
  z.LezyMinus = minus;
  z.NumerPociagu = numer;
  z.Vplus = vplus;
  z.Vminus = vminus;
  n.ZwrotniceWk.push_back(z);
  return int32_t(n.ZwrotniceWk.size()) - 1;
}

// Returns the section's index, the form in which the circuit records refer to sections.
int32_t DodajOdcinek(Nastawnia& n, const std::string& it, const std::string& numer) {
  TOdcinek o;
  o.NazwaIT = it;
  o.NumerPociagu = numer;
  n.Odcinki.push_back(o);
  return int32_t(n.Odcinki.size()) - 1;
}

TEST(ObsluzMeldunek, SwitchPositions) {
  struct {
    std::string meldunek;
    bool plus, minus;
    std::string numer;
    int32_t kontrola;
    bool poPlus, poMinus, rozpruta;
    int32_t poKontrola;
    Linie alarmy;
  } przypadki[] = {
      {"Zw3_knpl", false, true, "", 5000, true, false, false, 0, {}},             // the order's answer
      {"Zw3_knmi", true, false, "", 5000, false, true, false, 0, {}},
      {"Zw3_knpl", false, true, "101", 0, false, false, true, 1, {"A Rozprucie Zw3"}},  // under a train
      {"Zw3_knmi", true, false, "????", 0, false, false, true, 1, {"A Rozprucie Zw3"}},
      {"Zw3_knpl", false, true, "101", 5000, true, false, false, 0, {}},         // an order awaited it
      {"Zw3_knpl", true, false, "101", 0, true, false, false, 0, {}},            // no change of position
      {"Zw3_knplr", true, false, "", 0, false, false, true, 1, {"A Rozprucie Zw3"}},  // forced by a train
      {"Zw3_KNMIR", false, true, "", 0, false, false, true, 1, {"A Rozprucie Zw3"}},
      {"Zw3_knbk", true, false, "", 0, false, false, false, 1, {"A Utrata kontroli Zw3"}},
      {"zw3_knmi", true, false, "", 5000, false, true, false, 0, {}},            // names by their keys
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    // This record takes index 0 and shares the name Zw3, so it would change if the handler matched
    // names instead of circuits.
    DodajZwrotnice(r.n, "Zw3", "", p.plus, p.minus, p.numer);  // no circuit: never the one reported
    const int32_t z = DodajZwrotnice(r.n, "Zw3", "Zw3", p.plus, p.minus, p.numer);
    // Above zero an order's answer is still awaited; 0 means nobody asked for a move.
    r.n.ZwrotniceWk[z].CzasKontroli = p.kontrola;
    ObsluzMeldunek(r.n, p.meldunek);
    const TZwWk& w = r.n.ZwrotniceWk[z];
    SCOPED_TRACE(p.meldunek + " " + p.numer);
    EXPECT_EQ(bool(w.LezyPlus), p.poPlus);
    EXPECT_EQ(bool(w.LezyMinus), p.poMinus);
    EXPECT_EQ(bool(w.Rozpruta), p.rozpruta);
    // An accepted position ends the wait with 0, while trailing and loss of control leave 1.
    EXPECT_EQ(w.CzasKontroli, p.poKontrola);
    EXPECT_EQ(Teksty(r.n.memLogAlarmy), p.alarmy);
    EXPECT_EQ(r.n.ZwrotniceWk[0].LezyPlus, p.plus) << "the record without a circuit is left alone";
  }
}

// The first report trails the switch and clears both positions. The second one sets LezyMinus
// again, but it neither clears Rozpruta nor raises a second alarm.
TEST(ObsluzMeldunek, TrailedSwitchStaysTrailed) {
  RdzenLacza r(Tryb::TD2);
  const int32_t z = DodajZwrotnice(r.n, "Zw3", "Zw3", false, true, "101");
  ObsluzMeldunek(r.n, "Zw3_knpl");
  ObsluzMeldunek(r.n, "Zw3_knmi");
  EXPECT_TRUE(r.n.ZwrotniceWk[z].Rozpruta);
  EXPECT_TRUE(r.n.ZwrotniceWk[z].LezyMinus);
  EXPECT_EQ(r.n.memLogAlarmy.size(), 1u);
}

// Closed means the position whose speed is 0. With 40 for plus and 0 for minus "wk2z" puts the
// derailer in minus and "wk2o" in plus; with the speeds swapped the results swap too. The handler
// reads these words just as the translation passes them on.
TEST(ObsluzMeldunek, DerailerClosedInThePositionWithoutPassage) {
  struct {
    Tryb tryb;
    std::string meldunek;
    int32_t vplus, vminus;
    bool plus, minus;
  } przypadki[] = {
      {Tryb::MaszynaWM, "wk2z", 40, 0, false, true}, {Tryb::TD2, "Wk2:Zmk", 40, 0, false, true},
      {Tryb::MaszynaWM, "wk2o", 40, 0, true, false}, {Tryb::TD2, "Wk2:Otw", 40, 0, true, false},
      {Tryb::MaszynaWM, "wk2z", 0, 40, true, false}, {Tryb::MaszynaWM, "wk2o", 0, 40, false, true},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(p.tryb);
    // Starts in the opposite position, so that a report which did nothing would fail the test.
    // There is no train number, so the move cannot be taken for trailing.
    DodajZwrotnice(r.n, "Wk2", "Wk2", !p.plus, !p.minus, "", p.vplus, p.vminus);
    ObsluzMeldunek(r.n, p.meldunek);
    EXPECT_EQ(bool(r.n.ZwrotniceWk[0].LezyPlus), p.plus) << p.meldunek;
    EXPECT_EQ(bool(r.n.ZwrotniceWk[0].LezyMinus), p.minus) << p.meldunek;
  }
}

// Two circuits side by side: K11 (its section 0) and K12 (section 1), each the other's neighbour; the
// direction flag of K11's entry into K12 is given.
struct DwaObwody : RdzenLacza {
  // The two sections come first, since the circuit records refer to them by index 0 and 1. Each
  // neighbour list names the other circuit, and both directions carry the same flag.
  explicit DwaObwody(bool kierunek) : RdzenLacza(Tryb::TD2) {
    DodajOdcinek(n, "K11", "");
    DodajOdcinek(n, "K12", "");
    n.OdcinkiIT.push_back({0, 0, "K11", {{1, 1, uint8_t(kierunek)}}});
    n.OdcinkiIT.push_back({1, 0, "K12", {{0, 2, uint8_t(kierunek)}}});
  }
};

TEST(ObsluzMeldunek, TrainNumbersPassBetweenCircuits) {
  struct {
    std::string meldunek;
    bool kierunek;
    std::string k11, k12;        // before
    std::string poK11, poK12;    // after
  } przypadki[] = {
      {"K12_zaj", false, "101 203", "", "101", "203"},  // the train's number comes along
      {"K12_zaj", true, "101 203", "", "203", "101"},
      {"K12_zaj", false, "101", "", "101", "101"},      // a single number stays behind too
      {"K12_zaj", false, "", "", "", "????"},           // nobody to take it from
      {"K12_zaj", false, "101 ", "", "101", "????"},    // an empty last word: occupied all the same
      {"K12_zaj:4521", false, "101", "", "101", "4521"},
      {"K12_zaj:4521", false, "101", "????", "101", "4521"},
      {"K12_zaj:4521", false, "101", "777", "101", "777"},
      {"K12_zaj: 45 21 ", false, "", "", "", "45_21"},
      {"K12_zaj:\t4521\x01", false, "", "", "", "4521"},  // control bytes at the ends go too
      {"K12_zaj:" + std::string(100000, '7'), false, "", "", "", std::string(64, '7')},  // cut to a sane length
      {"K12_zwl", false, "101", "203", "101 203", ""},  // the train went on into K11
      {"K12_zwl", true, "101", "203", "203 101", ""},
      {"K12_zwl", false, "101 203", "203", "101 203", ""},
      {"K12_zwl", false, "101", "????", "101", ""},     // no real number to hand on
      {"K12_ZWL", false, "", "203", "", ""},            // no neighbour holds a number
  };
  for (const auto& p : przypadki) {
    DwaObwody r(p.kierunek);
    // Both sections are filled directly, so each row starts from an exact state, including ones
    // with a stray space such as "101 ".
    r.n.Odcinki[0].NumerPociagu = p.k11;
    r.n.Odcinki[1].NumerPociagu = p.k12;
    ObsluzMeldunek(r.n, p.meldunek);
    // Names the row in a failure message. The row with 100000 digits would print them too.
    SCOPED_TRACE(p.meldunek + " [" + p.k11 + "] [" + p.k12 + "] " + (p.kierunek ? "set" : "clear"));
    EXPECT_EQ(r.n.Odcinki[0].NumerPociagu, p.poK11);
    EXPECT_EQ(r.n.Odcinki[1].NumerPociagu, p.poK12);
  }
}

TEST(ObsluzMeldunek, SwitchCircuitTakesAGivenNumberByItsOwnRule) {
  // Kept as written for switches: a given number replaces a real one, not "????" (sections do the
  // opposite).
  struct {
    std::string przed, po;
  } przypadki[] = {{"", "4521"}, {"????", "????"}, {"777", "4521"}};
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    DodajZwrotnice(r.n, "Zw1", "Zw1", true, false, p.przed);
    r.n.ZwrotniceWk[0].PierwszyMeldunek = 1;
    ObsluzMeldunek(r.n, "Zw1_zaj:4521");
    EXPECT_EQ(r.n.ZwrotniceWk[0].NumerPociagu, p.po) << p.przed;
    EXPECT_EQ(bool(r.n.ZwrotniceWk[0].PierwszyMeldunek), p.po == p.przed) << p.przed;
  }
}

// Occupying a circuit ends a timed release still running on it and raises an alarm. Three sections
// and two switches share K12 here, so the handler has to update each record but write the alarm
// once for the report, not once for each record.
TEST(ObsluzMeldunek, OccupiedTimedReleaseAlarmsOncePerReport) {
  RdzenLacza r(Tryb::TD2);
  for (int i = 0; i < 3; ++i) {
    DodajOdcinek(r.n, "K12", "");
    r.n.Odcinki.back().CzasZwolnienia = 30000;
  }
  for (const char* nazwa : {"Zw9", "Zw10"}) {
    DodajZwrotnice(r.n, nazwa, "K12", true, false, "");
    r.n.ZwrotniceWk.back().CzasZwolnienia = 30000;
  }
  ObsluzMeldunek(r.n, "K12_zaj");
  EXPECT_EQ(Teksty(r.n.memLogAlarmy), Linie{"A Zajęcie odcinka zwalnianego czasowo"});
  EXPECT_EQ(r.n.Odcinki[0].CzasZwolnienia, 0);
  for (const TZwWk& z : r.n.ZwrotniceWk) EXPECT_EQ(z.CzasZwolnienia, 0) << z.Nazwa << ": its timed release ends too";
  // No neighbour exists to hand over a number, so each of the three sections is marked occupied by
  // an unknown train.
  for (const TOdcinek& o : r.n.Odcinki) EXPECT_EQ(o.NumerPociagu, "????");
}

// A section may be covered by further circuits, each with its own state at the same index as its
// name. "t1b" is index 1, so the states become {0, 1}. Such a circuit does not bring a train
// number into the section.
TEST(ObsluzMeldunek, OtherCircuitNamesOfASection) {
  RdzenLacza r(Tryb::TD2);
  DodajOdcinek(r.n, "T1", "");
  r.n.Odcinki[0].InneNazwyIT = {"T1a", "T1b"};
  ObsluzMeldunek(r.n, "t1b_zaj");
  // The test set only the names, so the states have to come out with one entry for each name.
  EXPECT_EQ(r.n.Odcinki[0].StanyInnychNazw, (std::vector<uint8_t>{0, 1}));
  EXPECT_EQ(r.n.Odcinki[0].NumerPociagu, "") << "its own circuit is still free";
  ObsluzMeldunek(r.n, "T1b_zwl");
  EXPECT_EQ(r.n.Odcinki[0].StanyInnychNazw, (std::vector<uint8_t>{0, 0}));
}

// Each confirmation switches some of the signal's flags and leaves others as they were, so the
// result depends on the starting state. On a signal of Typ 3 knpoc sets Ostrzegawczy, where on Typ
// 0 it sets WolnaDrogaPoc.
TEST(ObsluzMeldunek, SignalConfirmations) {
  struct {
    std::string slowo;
    int32_t typ;
    bool poc, man, zast, ostrz;
  } przypadki[] = {
      {"knpoc", 0, true, false, false, false}, {"knpoc", 3, false, false, false, true},  // distant proceed
      {"knman", 0, false, true, true, false},  {"knsz", 0, false, false, true, false},
      {"knosz", 0, true, true, false, true},   {"knos", 0, true, true, true, false},
      {"kndw", 0, true, true, true, true},     {"knstoj", 0, false, false, false, false},
      {"KNWYG", 0, false, false, false, false},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    TSygn s;
    s.Nazwa = "S1";
    s.Typ = p.typ;
    // The flags start clear for knpoc, which has to set one, and set for the other words. An
    // expected false then means that the report cleared the flag, as knstoj does, while an
    // expected true means that it kept it, as kndw does.
    s.WolnaDrogaPoc = s.WolnaDrogaMan = s.ZastepczyWlaczony = s.Ostrzegawczy = p.slowo != "knpoc";
    if (p.slowo == "knman") s.ZastepczyWlaczony = 1, s.WolnaDrogaPoc = 0, s.Ostrzegawczy = 0;
    // A running wait for the signal's answer, which any of these confirmations must end.
    s.CzasKontroli = 15000;
    r.n.Sygnaly.push_back(s);
    // Cleared first, so that a redraw request found afterwards can only come from the report.
    r.n.ZadanieRysowania = 0;
    ObsluzMeldunek(r.n, "S1_" + p.slowo);
    const TSygn& w = r.n.Sygnaly[0];
    SCOPED_TRACE(p.slowo);
    EXPECT_EQ(bool(w.WolnaDrogaPoc), p.poc);
    EXPECT_EQ(bool(w.WolnaDrogaMan), p.man || (p.slowo == "knman"));
    EXPECT_EQ(bool(w.Ostrzegawczy), p.ostrz);
    EXPECT_EQ(w.CzasKontroli, 0);
    EXPECT_TRUE(r.n.ZadanieRysowania);
  }
}

// Level crossings and crossing systems sit in separate lists but answer to the same words, so the
// name decides which list is meant. Names match whatever their case, as "p1_KNZMK" does for P1. A
// confirmation ends the awaited time.
TEST(ObsluzMeldunek, LevelCrossingsAndCrossingSystems) {
  RdzenLacza r(Tryb::TD2);
  TPrzejazd p;
  p.Nazwa = "P1";
  p.CzasKontroli = 8000;
  r.n.Przejazdy.push_back(p);
  TPrzejazdSz s;
  s.Nazwa = "SSP2";
  s.CzasKontroli = 8000;
  r.n.PrzejazdySz.push_back(s);
  ObsluzMeldunek(r.n, "p1_KNZMK");
  EXPECT_TRUE(r.n.Przejazdy[0].Zamkniety);
  EXPECT_FALSE(r.n.Przejazdy[0].Otwarty);
  EXPECT_EQ(r.n.Przejazdy[0].CzasKontroli, 0);
  ObsluzMeldunek(r.n, "SSP2_knzmk");
  EXPECT_TRUE(r.n.PrzejazdySz[0].Zamkniety);
  EXPECT_EQ(r.n.PrzejazdySz[0].CzasKontroli, 0);
  // The opposite confirmation must switch both flags, or the crossing would be shown closed and
  // open at once.
  ObsluzMeldunek(r.n, "P1_knotw");
  EXPECT_FALSE(r.n.Przejazdy[0].Zamkniety);
  EXPECT_TRUE(r.n.Przejazdy[0].Otwarty);
}

// A random source that draws the given numbers in turn.
class LosoweZadane : public ILosowe {
 public:
  // Used in order and started over when they run out. With an empty list 99 is returned, which
  // lies above both fault limits tested below, so no fault appears and none clears.
  std::vector<int32_t> Liczby;
  size_t i = 0;
  // The range asked for is ignored, so a test must give numbers that fit it.
  int32_t Random(int32_t) override { return Liczby.empty() ? 99 : Liczby[i++ % Liczby.size()]; }
};

// The wj words count a train in on their side, owj and zw with a digit count one out, and a bare
// zw counts one out on both sides. No count goes below zero: "zw2t4" at 1 and 0 leaves 1 and 0.
// The wj and zw words also clear the side's Wjazd flag, while owj leaves it alone. A missing track
// means the first, and the unknown wj3 changes nothing.
TEST(ObsluzMeldunek, CrossingSystemSensors) {
  struct {
    std::string slowo;
    int32_t e1, e2;
    bool wjazd1, wjazd2;
    int32_t poE1, poE2;
    bool poWjazd1, poWjazd2;
    // Index from 0, so "t2" in the word is 1 here.
    size_t tor;
  } przypadki[] = {
      {"wj1t2", 0, 0, true, true, 1, 0, false, true, 1},  {"wj2t2", 0, 0, true, true, 0, 1, true, false, 1},
      {"zwt3", 2, 1, true, true, 1, 0, false, false, 2},  {"zw1t1", 1, 1, true, true, 0, 1, false, true, 0},
      {"zw2t4", 1, 0, true, true, 1, 0, true, false, 3},  {"owj1t1", 0, 1, true, true, 0, 1, true, true, 0},
      {"owj2t1", 2, 2, false, false, 2, 1, false, false, 0}, {"wj1", 0, 0, false, false, 1, 0, false, false, 0},
      {"zw", 0, 0, true, true, 0, 0, false, false, 0},    {"wj3", 1, 1, true, true, 1, 1, true, true, 0},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    TPrzejazdSz s;
    s.Nazwa = "SSP2";
    s.Opis = "km 12";
    // Only the row's own track is filled; a sensor that acted on another track would leave these
    // values unchanged and fail the rows that expect a change.
    s.LiczbaPociagow1[p.tor] = p.e1;
    s.LiczbaPociagow2[p.tor] = p.e2;
    s.Wjazd1[p.tor] = p.wjazd1;
    s.Wjazd2[p.tor] = p.wjazd2;
    s.WlaczonyRecznie[p.tor] = 1;
    r.n.PrzejazdySz.push_back(s);
    ObsluzMeldunek(r.n, "SSP2_" + p.slowo);
    const TPrzejazdSz& w = r.n.PrzejazdySz[0];
    SCOPED_TRACE(p.slowo);
    EXPECT_EQ(w.LiczbaPociagow1[p.tor], p.poE1);
    EXPECT_EQ(w.LiczbaPociagow2[p.tor], p.poE2);
    EXPECT_EQ(bool(w.Wjazd1[p.tor]), p.poWjazd1);
    EXPECT_EQ(bool(w.Wjazd2[p.tor]), p.poWjazd2);
  }
}

TEST(ObsluzMeldunek, CrossingSystemSensorsSwitchedOffAreIgnored) {
  RdzenLacza r(Tryb::TD2);
  TPrzejazdSz s;
  s.Nazwa = "SSP2";
  // Index 1 is track 2, the one named in the report below. Its sensors must neither count the
  // train nor start a closing, so no line appears in the log.
  s.CzujnikiWylaczone[1] = 1;
  r.n.PrzejazdySz.push_back(s);
  ObsluzMeldunek(r.n, "SSP2_wj1t2");
  EXPECT_EQ(r.n.PrzejazdySz[0].LiczbaPociagow1[1], 0);
  EXPECT_TRUE(r.n.memLogInfo.empty());
}

TEST(ObsluzMeldunek, CrossingSystemClosingAndSimulatedFaults) {
  // With n crossing systems a fault is drawn when r < 4 / n + 1: r = 4 fails with one system, r = 1 with
  // four, r = 2 does not.
  struct {
    int32_t systemow, los;
    // The rows with three systems settle how the limit is divided: 4 / 3 + 1 is about 2.33, so r =
    // 2 is a fault and r = 3 is not. Whole-number division would give a limit of 2 and lose the
    // fault at r = 2.
    bool usterka;
  } przypadki[] = {{1, 4, true}, {1, 5, false}, {4, 1, true}, {4, 2, false}, {3, 2, true}, {3, 3, false}};
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    LosoweZadane los;
    // One number answers each draw, so the outcome does not depend on how many draws the handler
    // makes.
    los.Liczby = {p.los};
    r.n.Uslugi.Losowe = &los;
    for (int32_t i = 0; i < p.systemow; ++i) {
      TPrzejazdSz s;
      s.Nazwa = "SSP" + std::to_string(i + 1);
      s.Opis = "km" + std::to_string(i + 1);
      r.n.PrzejazdySz.push_back(s);
    }
    // The counts start at zero, so this is the first train in. It starts the closing, and the
    // fault is drawn then.
    ObsluzMeldunek(r.n, "SSP1_wj1t1");
    SCOPED_TRACE(std::to_string(p.systemow) + " systems, r = " + std::to_string(p.los));
    // Only the first line is compared, so further lines about a fault do not upset the check.
    EXPECT_EQ(Teksty(r.n.memLogInfo)[0], "I SSP km1 Zamykanie");
    EXPECT_EQ(bool(r.n.PrzejazdySz[0].Usterka), p.usterka);
  }

  // Opening: a fault clears with r < 30.
  for (int32_t los : {29, 30}) {
    RdzenLacza r(Tryb::TD2);
    LosoweZadane l;
    l.Liczby = {los};
    r.n.Uslugi.Losowe = &l;
    TPrzejazdSz s;
    s.Nazwa = "SSP1";
    s.Opis = "km1";
    // One train is inside, so "zw1t1" brings the count to zero and the crossing starts to open,
    // which is when the fault may clear.
    s.LiczbaPociagow1[0] = 1;
    s.Usterka = 1;
    r.n.PrzejazdySz.push_back(s);
    ObsluzMeldunek(r.n, "SSP1_zw1t1");
    EXPECT_EQ(Teksty(r.n.memLogInfo)[0], "I SSP km1 Otwieranie");
    // 29 is below the limit and clears the fault, while 30 keeps it.
    EXPECT_EQ(bool(r.n.PrzejazdySz[0].Usterka), los >= 30);
  }
}

// With one system r = 0 to 4 gives a fault, about 5 in 100, hence 100 of 2000. The spread of such
// a count is near 10, so bounds 40 away leave ample room.
TEST(ObsluzMeldunek, SeededFaultsComeAtTheirRate) {
  int usterki = 0;
  // Made once outside the loop, so the draws run on from round to round. A new one in each round
  // with the same seed would repeat the same first number 2000 times.
  LosoweTestowe los(12345);
  for (int proba = 0; proba < 2000; ++proba) {
    // A new core in each round, so the fault flag starts clear and can be added up as 0 or 1.
    RdzenLacza r(Tryb::TD2);
    r.n.Uslugi.Losowe = &los;
    TPrzejazdSz s;
    s.Nazwa = "SSP1";
    s.Opis = "km1";
    r.n.PrzejazdySz.push_back(s);
    ObsluzMeldunek(r.n, "SSP1_wj2t1");
    usterki += r.n.PrzejazdySz[0].Usterka;
  }
  EXPECT_GT(usterki, 60);  // about 100 of 2000
  EXPECT_LT(usterki, 140);
}

// When no Ready line is being waited for, any report proves that the link works, even one for a
// circuit this station lacks. The core then asks TD2 for the whole state with GetState.
TEST(ObsluzMeldunek, TD2Handshake) {
  RdzenLacza r(Tryb::TD2);
  r.n.BrakTransmisji = 1;
  ObsluzMeldunek(r.n, "K1_zaj");
  EXPECT_FALSE(r.n.BrakTransmisji);
  EXPECT_TRUE(r.n.GotowWlaczone);
  EXPECT_EQ(Teksty(r.n.memLogInfo), Linie{"I Transmisja OK"});
  EXPECT_EQ(r.transport.Linie, Linie{"GetState"});
}

// While OczekiwanieNaTD2 is set only a Ready line naming the same station completes the handshake.
// Names compare without regard to case, Polish letters included, but "Lodz" is not "Łódź", and the
// same name in bytes that are not UTF-8 does not match either.
TEST(ObsluzMeldunek, TD2SceneryCheck) {
  struct {
    std::string stacja, meldunek;
    bool zgodna;
  } przypadki[] = {
      {"Nowa", "Ready: Nowa", true},       {"nowa", "Ready: NOWA", true},   {"Nowa", "Ready: Stara", false},
      {"Łódź", "Ready: ŁÓDŹ", true},       {"Łódź", "ready: Łódź", true},   {"Łódź", "Ready: Lodz", false},
      {"Łódź", std::string("Ready: \xa3\xf3\x64\x9f\xff"), false},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    r.n.BrakTransmisji = 1;
    r.n.OczekiwanieNaTD2 = 1;
    r.n.NazwaStacji = p.stacja;
    // The port the mismatch is blamed on: 7426 is noted as refused and the next try goes to 7427.
    r.n.edtPort = "7426";
    r.n.TekstStatusu = "Czekaj na połączenie z TD2...";
    ObsluzMeldunek(r.n, "K1_zaj");  // not yet the line waited for
    EXPECT_TRUE(r.n.BrakTransmisji);
    ObsluzMeldunek(r.n, p.meldunek);
    SCOPED_TRACE(p.meldunek);
    EXPECT_EQ(!r.n.BrakTransmisji, p.zgodna);
    if (p.zgodna) {
      EXPECT_EQ(Teksty(r.n.memLogInfo), Linie{"I Transmisja OK"});
      EXPECT_EQ(r.n.TekstStatusu, "");
      EXPECT_FALSE(r.n.OczekiwanieNaTD2);
      EXPECT_EQ(r.transport.Rozlaczenia, 0);
    } else {
      EXPECT_EQ(Teksty(r.n.memLogInfo), Linie{"I Niezgodna sceneria, anulowanie połączenia..."});
      // A wrong station ends the link at once and sets a wait of 2000 ms before the next port is
      // tried.
      EXPECT_EQ(r.transport.Rozlaczenia, 1);
      EXPECT_EQ(r.n.OdrzuconePorty, TVUArrayOfInteger{7426});
      EXPECT_EQ(r.n.edtPort, "7427");
      EXPECT_EQ(r.n.CzasPonowieniaTD2, 2000);
    }
  }
}

// MaSzyna's link opens only with "gotow_" and the station's name; earlier reports are dropped, so
// K1 stays empty. The handshake starts CzasGotow at 10000 and sends "odswit" to have the states
// sent again.
TEST(ObsluzMeldunek, MaSzynaHandshakeAndHeartbeat) {
  for (Tryb t : {Tryb::MaszynaWM, Tryb::MaszynaTCP}) {
    RdzenLacza r(t);
    r.n.BrakTransmisji = 1;
    r.n.NazwaStacji = "Nowa";
    DodajOdcinek(r.n, "K1", "");
    ObsluzMeldunek(r.n, "K1_zaj");
    EXPECT_EQ(r.n.Odcinki[0].NumerPociagu, "") << "ignored before the handshake";
    ObsluzMeldunek(r.n, "gotow_nowa");
    EXPECT_FALSE(r.n.BrakTransmisji);
    EXPECT_EQ(r.n.CzasGotow, 10000);
    EXPECT_EQ(Teksty(r.n.memLogInfo), Linie{"I Transmisja OK"});
    EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R odswit"});
    // Cleared by hand, so that the next line proves a later "gotow_" sets it again. By then it is
    // only a sign of life and must not write a second "Transmisja OK".
    r.n.OdebranoGotow = 0;
    ObsluzMeldunek(r.n, "GOTOW_Nowa");
    EXPECT_TRUE(r.n.OdebranoGotow);
    EXPECT_EQ(r.n.memLogInfo.size(), 1u);
  }
}

std::string PrzykladowaStacja() {
  // Binary mode keeps the bytes as they are in the file, with no change of line ends. If the file
  // can't be opened the result is an empty string.
  std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(plik), {});
}

TEST(ObsluzMeldunek, DigestOfTheLoadedStation) {
  RdzenLacza r(Tryb::TD2);
  WczytajPulpitZTekstu(r.n, PrzykladowaStacja());
  // Loading fills in the digest. Without this check an empty one could still match the expected
  // answer below.
  ASSERT_EQ(r.n.SkrotPulpitu.size(), 64u);
  ObsluzMeldunek(r.n, "/SHA2");
  EXPECT_EQ(r.transport.Linie, Linie{"/SHA2 " + r.n.SkrotPulpitu});
  EXPECT_EQ(Teksty(r.n.memLogRoz), Linie{"R /SHA2 " + r.n.SkrotPulpitu});
}

// A request that comes too early is remembered rather than refused. After the handshake GetState
// goes out first and the digest follows. The later "K1_zaj" shows that the remembered request was
// dropped once answered.
TEST(ObsluzMeldunek, DigestAskedBeforeTheHandshakeIsAnsweredAfterIt) {
  RdzenLacza r(Tryb::TD2);
  r.n.BrakTransmisji = 1;
  r.n.OczekiwanieNaTD2 = 1;
  r.n.NazwaStacji = "Nowa";
  // Set directly, since no station is loaded here to fill it in.
  r.n.SkrotPulpitu = std::string(64, 'c');
  ObsluzMeldunek(r.n, "/SHA2");
  EXPECT_TRUE(r.transport.Linie.empty());
  EXPECT_TRUE(r.n.memLogAlarmy.empty()) << "not refused";
  ObsluzMeldunek(r.n, "Ready: Nowa");
  EXPECT_EQ(r.transport.Linie, (Linie{"GetState", "/SHA2 " + std::string(64, 'c')}));
  ObsluzMeldunek(r.n, "K1_zaj");
  EXPECT_EQ(r.transport.Linie.size(), 2u) << "answered once";
}

// Bars in the text become spaces. A text starting with ERR or WARN goes to both the alarm and the
// information log, marked A, while others go to the information log alone. The capitals count, so
// "err" is plain information, and the space after /TXT is needed, so "/TXTx" is ignored.
TEST(ObsluzMeldunek, ServerTexts) {
  struct {
    std::string meldunek;
    Linie info, alarmy;
  } przypadki[] = {
      {"/TXT ERR|brak|toru", {"A Komunikat serwera: ERR brak toru"}, {"A Komunikat serwera: ERR brak toru"}},
      {"/TXT WARN uwaga", {"A Komunikat serwera: WARN uwaga"}, {"A Komunikat serwera: WARN uwaga"}},
      {"/TXT Witaj|zaj:1", {"I Komunikat serwera: Witaj zaj:1"}, {}},  // "zaj:" is a word of the text here
      {"/TXT err", {"I Komunikat serwera: err"}, {}},
      {"/TXT ", {"I Komunikat serwera: "}, {}},
      {"/TXTx", {}, {}},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::TD2);
    r.n.BrakTransmisji = 1;  // server texts come before the handshake too
    r.n.OczekiwanieNaTD2 = 1;
    ObsluzMeldunek(r.n, p.meldunek);
    EXPECT_EQ(Teksty(r.n.memLogInfo), p.info) << p.meldunek;
    EXPECT_EQ(Teksty(r.n.memLogAlarmy), p.alarmy) << p.meldunek;
  }
}

// The time comes as four digits or with colons, with seconds if given: 14:10:30 is (50400 + 630) /
// 86400 of a day. Impossible or incomplete times such as 2561 or "1" leave the clock at 0.1 and
// write no line. "czas_zaj:1" counts as a clock text as well, so it must not be read as an
// occupied circuit.
TEST(ObsluzMeldunek, ClockSynchronisation) {
  struct {
    std::string meldunek;
    double czas;
    bool zapis;
  } przypadki[] = {
      {"czas_0930", 9.5 / 24, true},      {"czas_14:10", (14 + 10 / 60.0) / 24, true},
      {"CZAS_7:05", (7 + 5 / 60.0) / 24, true}, {"czas_14:10:30", (14 * 3600 + 630) / 86400.0, true},
      {"czas_zaj:1", 0.1, false},        {"czas_2561", 0.1, false},   {"czas_", 0.1, false}, {"czas_1", 0.1, false},
  };
  for (const auto& p : przypadki) {
    RdzenLacza r(Tryb::MaszynaTCP);
    // A start value that none of the accepted times gives, so an unchanged clock can be told from
    // a set one.
    r.n.CzasSymulacji = 0.1;
    ObsluzMeldunek(r.n, p.meldunek);
    EXPECT_NEAR(r.n.CzasSymulacji, p.czas, 1e-9) << p.meldunek;
    EXPECT_EQ(Teksty(r.n.memLogInfo), p.zapis ? Linie{"I Synchronizacja zegara"} : Linie{}) << p.meldunek;
  }
}

// Feeds broken and extreme texts to a station with real elements, so that names such as T1 and
// Zw13 may reach actual records. The core is shared by the whole list, and each text meets the
// state left by those before it.
TEST(ObsluzMeldunek, AnyBytesOnALoadedStation) {
  const std::string stacja = PrzykladowaStacja();
  RdzenLacza r(Tryb::TD2);
  WczytajPulpitZTekstu(r.n, stacja);
  LosoweTestowe los(7);
  // A source with a given seed, so that a failing run can be repeated.
  r.n.Uslugi.Losowe = &los;
  const std::string teksty[] = {"", "_", "__", "_zaj", "_zaj:", "zaj:", "T1_zaj:" + std::string(1 << 20, '9'),
                                std::string("T1\0_zaj", 7), "\xff\xfe_knpl", "Zw13_knpl", "T1_zaj", "T1_zwl",
                                "wk", "wk1", "_wk:zmk", ":otw", "_knbk", "gotow_", "czas_99:99", "/SHA2"};
  for (const std::string& s : teksty) {
    // Each text goes straight to the handler first and then through the TD2 translation, which may
    // alter, hold or drop it. Both ways in must stand any bytes.
    ObsluzMeldunek(r.n, s);
    OdbierzMeldunek(r.n, 0, s);
  }
  // Nothing is compared; getting this far without a crash is the result.
  SUCCEED();
}

}  // namespace
