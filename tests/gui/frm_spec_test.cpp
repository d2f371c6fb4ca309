// The confirmation dialog under the offscreen platform: what it shows, its buttons, and the program's
// other timers running while the question is open.
#include "gui/nastawnia/frm_spec.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "console/potwierdzenie.h"
#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"
#include "tests/gui/aplikacja.h"

namespace {

struct OknoPotwierdzenia : ::testing::Test {
  void SetUp() override {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Potwierdzenie = &frm;
  }
  // Runs `akcja` once the dialog's own loop runs; a guard ends a question that never closes.
  void WPytaniu(std::function<void()> akcja) {
    QTimer::singleShot(0, &frm, std::move(akcja));
    QTimer::singleShot(5000, &frm, [this] {
      if (frm.isVisible()) {
        ADD_FAILURE() << "the question did not close";
        frm.btnAnulujClick();
      }
    });
  }
  QApplication& app = Aplikacja();  // before any widget
  Nastawnia n;
  ZegarTestowy zegar;
  TfrmSPEC frm;
};

TEST_F(OknoPotwierdzenia, ShowsTheCommandAndArmsTheButtonAfterFiftyTicks) {
  bool widoczne = false;
  WPytaniu([&] {
    widoczne = frm.isVisible();
    EXPECT_EQ(frm.windowTitle(), "Potwierdzenie");
    EXPECT_EQ(frm.size(), QSize(265, 89));
    EXPECT_EQ(frm.Label1->text(), QString::fromUtf8("Potwierdź wykonanie polecenia specjalnego:"));
    EXPECT_EQ(frm.lblPolecenie->text(), QString::fromUtf8("Zw12 ksr"));
    EXPECT_FALSE(frm.btnPotw->isEnabled());
    frm.btnPotw->click();  // disabled: nothing
    EXPECT_TRUE(frm.isVisible());
    for (int i = 0; i < 49; ++i) frm.Timer1Timer();
    EXPECT_FALSE(frm.btnPotw->isEnabled());
    frm.Timer1Timer();
    EXPECT_TRUE(frm.btnPotw->isEnabled());
    frm.btnPotw->click();
  });
  EXPECT_TRUE(PotwierdzPolecenie(n, "Zw12 ksr"));
  EXPECT_TRUE(widoczne);
  EXPECT_FALSE(frm.isVisible());
}

TEST_F(OknoPotwierdzenia, CancelAndTheCloseBoxRefuse) {
  WPytaniu([&] { frm.btnAnuluj->click(); });
  EXPECT_FALSE(PotwierdzPolecenie(n, "S1 zdp"));
  WPytaniu([&] { frm.close(); });
  EXPECT_FALSE(PotwierdzPolecenie(n, "S1 zdp"));
  ASSERT_EQ(n.memLogInfo.size(), 2u);
  EXPECT_TRUE(n.memLogInfo[1].ends_with("I Anulowano polecenie specjalne S1 zdp"));
}

TEST_F(OknoPotwierdzenia, OtherTimersKeepRunningWhileTheQuestionIsOpen) {
  // A 50 ms step stand-in keeps ticking under the dialog; after enough of its ticks it answers.
  int takty = 0;
  QTimer krok;
  krok.setInterval(0);
  QObject::connect(&krok, &QTimer::timeout, [&] {
    if (++takty == 20) frm.btnAnuluj->click();
  });
  WPytaniu([&] { krok.start(); });
  EXPECT_FALSE(PotwierdzPolecenie(n, "czas 12:00"));
  krok.stop();
  EXPECT_GE(takty, 20);
}

TEST_F(OknoPotwierdzenia, PlacedByTheMainWindow) {
  QMainWindow glowne;
  glowne.move(130, 40);
  frm.OknoGlowne = &glowne;
  QPoint rog;
  WPytaniu([&] {
    rog = frm.pos();
    frm.btnAnuluj->click();
  });
  PotwierdzPolecenie(n, "X y");
  EXPECT_EQ(rog, QPoint(130 + 80, 40 + 100));
}

}  // namespace
