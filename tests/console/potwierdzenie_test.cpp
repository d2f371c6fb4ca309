// The confirmation of special commands: the arming delay, the time-out, a fresh start for every
// question, the highlights held while it is open, and commands run from inside an open question.
#include "console/potwierdzenie.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "model/nastawnia.h"
#include "tests/console/rdzen_konsoli.h"
#include "tests/console/uslugi_testowe.h"

namespace {

// A dialog whose operator is a function: it can press buttons, let the 100 ms timer run and run
// anything the program runs while the question is open.
class DialogPotwierdzenia : public IPotwierdzenie {
 public:
  std::function<void(TStanPotwierdzenia&)> Operator;
  std::vector<std::string> Pytania;
  void PokazModalnie(TStanPotwierdzenia& s) override {
    Pytania.push_back(s.Polecenie);
    if (Operator) Operator(s);
  }
};

// Lets the dialog's timer run for ms; true when the dialog closed itself meanwhile.
bool Czekaj(TStanPotwierdzenia& s, int32_t ms) {
  for (int32_t t = 0; t < ms; t += 100)
    if (PotwierdzenieTimer1Timer(s)) return true;
  return false;
}

// The time until the dialog closes itself, up to a limit.
int32_t CzasDoZamkniecia(TStanPotwierdzenia& s, int32_t limit) {
  for (int32_t t = 100; t <= limit; t += 100)
    if (PotwierdzenieTimer1Timer(s)) return t;
  return -1;
}

struct Potwierdzenie : RdzenKonsoli {
  DialogPotwierdzenia dialog;

  void SetUp() override {
    RdzenKonsoli::SetUp();
    n.Uslugi.Potwierdzenie = &dialog;
  }
};

using Linie = std::vector<std::string>;

TEST_F(Potwierdzenie, ConfirmButtonIsUsableOnlyAfterFiveSeconds) {
  struct Przypadek {
    int32_t Czekanie;
    bool Potwierdzone;
  };
  const Przypadek przypadki[] = {{0, false}, {4900, false}, {5000, true}, {59800, true}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Czekanie);
    n.memLogInfo.clear();
    dialog.Operator = [&](TStanPotwierdzenia& s) {
      ASSERT_FALSE(Czekaj(s, p.Czekanie));
      EXPECT_EQ(s.PrzyciskAktywny, p.Potwierdzone);
      if (PotwierdzenieBtnPotwClick(s)) return;
      // A press on the disabled button does nothing; "Anuluj" works at once.
      EXPECT_TRUE(PotwierdzenieBtnAnulujClick(s));
    };
    EXPECT_EQ(PotwierdzPolecenie(n, "Z1 ksr"), p.Potwierdzone);
    EXPECT_EQ(Wpisy(), Linie{(p.Potwierdzone ? "I Potwierdzono polecenie specjalne Z1 ksr"
                                             : "I Anulowano polecenie specjalne Z1 ksr")});
  }
}

TEST_F(Potwierdzenie, LeftAloneTheQuestionClosesUnconfirmedAfterAMinute) {
  int32_t czas = 0;
  dialog.Operator = [&](TStanPotwierdzenia& s) { czas = CzasDoZamkniecia(s, 120000); };
  EXPECT_FALSE(PotwierdzPolecenie(n, "S1 sz"));
  // The tick that makes the button usable already counts the first 100 ms of the 55 s.
  EXPECT_EQ(czas, 59900);
  EXPECT_EQ(Wpisy(), Linie{"I Anulowano polecenie specjalne S1 sz"});
}

TEST_F(Potwierdzenie, ClockSettingIsUsableAtOnceAndWaitsWithoutLimit) {
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    EXPECT_TRUE(s.PrzyciskAktywny);
    EXPECT_FALSE(Czekaj(s, 120000));
    EXPECT_TRUE(PotwierdzenieBtnPotwClick(s));
  };
  EXPECT_TRUE(PotwierdzPolecenie(n, "czas 12:30"));
  EXPECT_EQ(dialog.Pytania, std::vector<std::string>{"czas 12:30"});
  // Only the exact lower-case form is the clock setting.
  dialog.Operator = [&](TStanPotwierdzenia& s) { EXPECT_FALSE(s.PrzyciskAktywny); };
  EXPECT_FALSE(PotwierdzPolecenie(n, "Czas 12:30"));
}

TEST_F(Potwierdzenie, NothingOfAnEarlierQuestionLeaksIntoTheNext) {
  // Confirmed at 5 s: its 55 s auto-close countdown was running when it closed.
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    Czekaj(s, 5000);
    PotwierdzenieBtnPotwClick(s);
  };
  EXPECT_TRUE(PotwierdzPolecenie(n, "S1 zdp"));
  // The clock setting that follows does not close by itself, and the next special command starts
  // disabled and unconfirmed.
  int32_t czas = 0;
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    EXPECT_FALSE(s.Potwierdzone);
    czas = CzasDoZamkniecia(s, 120000);
  };
  EXPECT_FALSE(PotwierdzPolecenie(n, "czas 8:00"));
  EXPECT_EQ(czas, -1);
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    EXPECT_FALSE(s.PrzyciskAktywny);
    EXPECT_FALSE(s.Potwierdzone);
    EXPECT_EQ(CzasDoZamkniecia(s, 120000), 59900);
  };
  EXPECT_FALSE(PotwierdzPolecenie(n, "S2 zdp"));
}

TEST_F(Potwierdzenie, TheElementIsHighlightedExactlyWhileTheQuestionIsOpen) {
  n.BLinie.resize(2);
  n.ZwrotniceWk.resize(2);
  n.PBLe.resize(2);
  n.Sygnaly.resize(2);
  n.PrzejazdySz.resize(2);
  using R = TWyroznienie::TRodzaj;
  struct Przypadek {
    R Rodzaj;
    std::function<uint8_t(const Nastawnia&)> Flaga;
  };
  const Przypadek przypadki[] = {
      {R::WlaczanieNN, [](const Nastawnia& m) { return m.WlaczanieNN; }},
      {R::LiniaSBL, [](const Nastawnia& m) { return m.BLinie[1].Wyrozniony; }},
      {R::Zwrotnica, [](const Nastawnia& m) { return m.ZwrotniceWk[1].WyroznionaNazwa; }},
      {R::PBL, [](const Nastawnia& m) { return m.PBLe[1].Wyrozniony; }},
      {R::Sygnal, [](const Nastawnia& m) { return m.Sygnaly[1].Wyrozniony; }},
      {R::PrzejazdSz, [](const Nastawnia& m) { return m.PrzejazdySz[1].Wyrozniony; }},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(int(p.Rodzaj));
    dialog.Operator = [&](TStanPotwierdzenia&) {
      EXPECT_EQ(n.PotwierdzanieSpecjalne, 1);
      EXPECT_EQ(p.Flaga(n), 1);
    };
    EXPECT_FALSE(PotwierdzPolecenieOznacz(n, "X y", {p.Rodzaj, 1}));
    EXPECT_EQ(n.PotwierdzanieSpecjalne, 0);
    EXPECT_EQ(p.Flaga(n), 0);
  }
  // An index the arrays do not hold highlights nothing.
  dialog.Operator = [&](TStanPotwierdzenia&) { EXPECT_EQ(n.PotwierdzanieSpecjalne, 1); };
  EXPECT_FALSE(PotwierdzPolecenieOznacz(n, "X y", {R::Sygnal, 7}));
  EXPECT_FALSE(PotwierdzPolecenieOznacz(n, "X y", {R::Zwrotnica, -1}));
}

TEST_F(Potwierdzenie, WithoutADialogEverySpecialCommandIsRefused) {
  n.Uslugi.Potwierdzenie = nullptr;
  EXPECT_FALSE(PotwierdzPolecenieOznacz(n, "nn", {TWyroznienie::TRodzaj::WlaczanieNN, -1}));
  EXPECT_EQ(Wpisy(), Linie{"I Anulowano polecenie specjalne nn"});
  EXPECT_EQ(n.WlaczanieNN, 0);
}

TEST_F(Potwierdzenie, StepsAndCommandsRunInsideAnOpenQuestion) {
  n.PrzebiegiOczekujace = {"S1 S2 pociag"};
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    for (int i = 0; i < 20; ++i) {
      Timer1Timer(n);
      PotwierdzenieTimer1Timer(s);
    }
    // The step has taken the queued route part, a second command arrives, and a special command
    // raised meanwhile cannot take the open question over: it is refused without a dialog of its own.
    EXPECT_TRUE(n.PrzebiegiOczekujace.empty());
    EXPECT_TRUE(WykonajPolecenie(n, "WSIATKA", false, TZrodloPolecenia::Operator));
    EXPECT_FALSE(PotwierdzPolecenie(n, "Z2 ksr"));
    Czekaj(s, 3000);
    EXPECT_TRUE(PotwierdzenieBtnPotwClick(s));
  };
  EXPECT_TRUE(PotwierdzPolecenieOznacz(n, "Z1 ksr", {TWyroznienie::TRodzaj::Zwrotnica, 0}));
  EXPECT_EQ(dialog.Pytania, std::vector<std::string>{"Z1 ksr"});
  EXPECT_EQ(Wpisy(), (Linie{"I Nie można wykonać polecenia: S1 S2 Pociąg",
                            "I Anulowano polecenie specjalne Z2 ksr",
                            "I Potwierdzono polecenie specjalne Z1 ksr"}));
  EXPECT_EQ(n.PokazSiatke, 1);
  EXPECT_FALSE(n.frmSPEC.Otwarte);
}

TEST_F(Potwierdzenie, ExecutorIsSafeToReenterWhileItsQuestionIsOpen) {
  n.NapiecieNastawcze = 0;
  n.PrzebiegiOczekujace = {"NN*"};
  dialog.Operator = [&](TStanPotwierdzenia& s) {
    // The queue the asking command's text came from is emptied and refilled: its storage moves.
    n.PrzebiegiOczekujace.clear();
    n.PrzebiegiOczekujace.shrink_to_fit();
    for (int i = 0; i < 100; ++i) n.PrzebiegiOczekujace.push_back("X" + std::to_string(i) + " Y pociag");
    for (int i = 0; i < 20; ++i) {
      Timer1Timer(n);
      PotwierdzenieTimer1Timer(s);
    }
    EXPECT_TRUE(WykonajPolecenie(n, "osiatka", false, TZrodloPolecenia::Operator));
    // Two more special commands: refused without a dialog, and the open question keeps its highlight.
    EXPECT_TRUE(WykonajPolecenie(n, "czas 8:00", false, TZrodloPolecenia::Operator));
    EXPECT_TRUE(WykonajPolecenie(n, "nn", false, TZrodloPolecenia::Operator));
    EXPECT_EQ(n.WlaczanieNN, 1);
    EXPECT_EQ(n.PotwierdzanieSpecjalne, 1);
    Czekaj(s, 3000);
    EXPECT_TRUE(PotwierdzenieBtnPotwClick(s));
  };
  n.PokazSiatke = 1;
  EXPECT_TRUE(WykonajPolecenie(n, n.PrzebiegiOczekujace[0], false, TZrodloPolecenia::Operator));
  EXPECT_EQ(dialog.Pytania, std::vector<std::string>{"NN"});
  // The 20 steps inside the question took the first 20 queued route parts from the moved storage.
  Linie oczekiwane{"P NN"};
  for (int i = 0; i < 20; ++i) oczekiwane.push_back("I Nie można wykonać polecenia: X" + std::to_string(i) + " Y Pociąg");
  for (const char* l : {"P czas 8:00", "I Anulowano polecenie specjalne czas 8:00", "P nn",
                        "I Anulowano polecenie specjalne nn", "I Potwierdzono polecenie specjalne NN"})
    oczekiwane.push_back(l);
  EXPECT_EQ(Wpisy(), oczekiwane);
  EXPECT_EQ(n.PrzebiegiOczekujace.size(), 80u);
  EXPECT_EQ(n.NapiecieNastawcze, 1);
  EXPECT_EQ(n.WlaczanieNN, 0);
  EXPECT_EQ(n.PotwierdzanieSpecjalne, 0);
  EXPECT_EQ(n.PokazSiatke, 0);
  EXPECT_EQ(n.TekstStatusu, "Brak potwierdzenia polecenia specjalnego: czas 8:00");
}

TEST_F(Potwierdzenie, DialogIsPlacedByTheMainWindowOrTheExtraWindowUnderTheCursor) {
  const std::vector<TProstokatOkna> okna = {
      {100, 100, 400, 300, true}, {600, 50, 300, 300, true}, {0, 0, 2000, 2000, false}};
  struct Przypadek {
    TPunkt Kursor, Rog;
  };
  const Przypadek przypadki[] = {
      {{700, 100}, {680, 150}},   // over the second window
      {{200, 200}, {180, 200}},   // over the first
      {{100, 200}, {90, 120}},    // on the first one's edge: the main window
      {{550, 500}, {90, 120}},    // over none (the hidden one does not count)
  };
  for (const Przypadek& p : przypadki) {
    EXPECT_EQ(PolozeniePotwierdzenia({10, 20}, okna, p.Kursor), p.Rog);
  }
}

}  // namespace
