// The view controls of the main window and the extra panel windows under the offscreen platform.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <filesystem>
#include <fstream>

#include "gui/nastawnia/dar07edu.h"
#include "gui/nastawnia/frm_pulpit.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/rejestrator_widok.h"
#include "gui/nastawnia/sterowanie_widoku.h"
#include "tests/gui/aplikacja.h"
#include "tests/model/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

// Opens the main window on a private copy of the example station. The window is built from the
// services, which are declared before it, and TearDown destroys it before its folder is removed.
struct OknaPulpitu : ::testing::Test {
  void SetUp() override {
    Aplikacja();
    // The folder carries the running test's name, so tests don't share files. It is emptied first
    // in case an earlier run was cut short.
    folder = fs::temp_directory_path() /
             (std::string("kvx_okna_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    uslugi = TUslugi{&zegar, nullptr, &dialogi};
    const fs::path uklad = folder / "kolejowo.kvx";
    fs::copy_file(std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx", uklad);
    okno = std::make_unique<DAR07EDU>(uslugi, folder.string(), std::vector<std::string>{uklad.string()});
    okno->resize(1024, 656);
    okno->show();
  }
  void TearDown() override {
    okno.reset();
    fs::remove_all(folder);
  }

  ZegarStartu zegar;
  DialogiStartu dialogi;
  TUslugi uslugi;
  fs::path folder;
  std::unique_ptr<DAR07EDU> okno;
};

TEST_F(OknaPulpitu, ZoomInShowsTheBarsAndScrollingMovesTheView) {
  Nastawnia& n = okno->Rdzen();
  TSterowanieWidoku& w = *okno->Widok;
  EXPECT_FALSE(w.ScrollBarH->isVisible());
  // Four clicks take the cell from 16 to 32 px. The step isn't the same in both directions from
  // 16: one click up gives 20, one click down gives 14.
  for (int i = 0; i < 4; ++i) w.btnZoomP->click();
  EXPECT_EQ(n.RozmiarKratki, 32);
  ASSERT_TRUE(w.ScrollBarH->isVisible());
  ASSERT_TRUE(w.ScrollBarV->isVisible());
  // A Qt scroll bar stops at its maximum, so the page size is taken off the range. The end
  // position then gives the fraction 1.0, as checked below, and not more.
  EXPECT_EQ(w.ScrollBarH->maximum(), MaksPaska - n.ScrollBarH.PageSize) << "the fraction stays within 0..1";
  EXPECT_EQ(w.ScrollBarH->value(), n.ScrollBarH.Position);
  // The bar lies along the inside of the paint box's bottom edge, not below it.
  EXPECT_EQ(w.ScrollBarH->geometry().bottom(), okno->imgPulpit->geometry().bottom());

  w.ScrollBarH->setValue(0);
  w.ScrollBarV->setValue(w.ScrollBarV->maximum());
  EXPECT_FLOAT_EQ(n.Przewiniecie.X, 0.0f);
  EXPECT_FLOAT_EQ(n.Przewiniecie.Y, 1.0f);

  for (int i = 0; i < 4; ++i) w.btnZoomM->click();
  EXPECT_EQ(n.RozmiarKratki, 16);
  EXPECT_FALSE(w.ScrollBarH->isVisible());
}

TEST_F(OknaPulpitu, ArrowsChangeTheScreenAndItsLabel) {
  TSterowanieWidoku& w = *okno->Widok;
  EXPECT_EQ(w.Label8->text(), "1/2");
  EXPECT_EQ(w.Label9->text(), "1/1");
  w.Button7->click();
  // The station has two screens across, so the second click has nowhere to go and the label must
  // stay at "2/2".
  w.Button7->click();
  EXPECT_EQ(w.Label8->text(), "2/2");
  // The view's origin moves by one base width for each screen, so on the second screen it equals
  // RozmiarBazowy.X.
  EXPECT_EQ(okno->Rdzen().PoczatekObrazu.X, okno->Rdzen().RozmiarBazowy.X);
  w.Button9->click();
  EXPECT_EQ(w.Label9->text(), "1/1");
}

TEST_F(OknaPulpitu, TheRecorderTakesThePanelsPlaceAndPulpitGivesItBack) {
  TSterowanieWidoku& w = *okno->Widok;
  // The view is enlarged first because the bars are hidden at 16 px. Otherwise their disappearance
  // under the recorder would prove nothing.
  for (int i = 0; i < 4; ++i) w.btnZoomP->click();
  ASSERT_TRUE(w.ScrollBarH->isVisible());
  okno->Button11->click();
  EXPECT_TRUE(okno->pnlRejestrator->isVisible());
  EXPECT_FALSE(w.ScrollBarH->isVisible());
  EXPECT_FALSE(w.btnZoomP->isEnabled());
  EXPECT_FALSE(w.Button1->isEnabled());
  EXPECT_TRUE(okno->Button13->isEnabled());
  okno->Button10->click();
  EXPECT_FALSE(okno->pnlRejestrator->isVisible());
  EXPECT_TRUE(w.ScrollBarH->isVisible());
  EXPECT_TRUE(w.btnZoomP->isEnabled());
  EXPECT_FALSE(okno->Button13->isEnabled());
}

// The core keeps a separate view for each extra window in its own OknaPulpitu list, at the same
// index as the widget in the main window's list.
TEST_F(OknaPulpitu, AnExtraWindowHasItsOwnViewAndClosingOnlyHidesIt) {
  okno->Otwrznoweoknopulpitu1Click();
  ASSERT_EQ(okno->OknaPulpitu.size(), 1u);
  TfrmPulpit* dodatkowe = okno->OknaPulpitu[0];
  EXPECT_EQ(dodatkowe->windowTitle(), "Pulpit nastawczy");
  EXPECT_EQ(dodatkowe->Panel1->height(), 41);
  EXPECT_EQ(dodatkowe->Widok->Label8->text(), "1/2");
  dodatkowe->Widok->Button7->click();
  dodatkowe->Widok->btnZoomP->click();
  Nastawnia& n = okno->Rdzen();
  EXPECT_EQ(n.OknaPulpitu[0]->BiezacyObraz.X, 1);
  EXPECT_EQ(n.OknaPulpitu[0]->RozmiarKratki, 20);
  EXPECT_EQ(n.BiezacyObraz.X, 0) << "the main window keeps its screen";
  EXPECT_EQ(n.RozmiarKratki, 16);

  dodatkowe->close();
  EXPECT_FALSE(dodatkowe->isVisible());
  // Closing clears Widoczne but keeps the entry, so the window can come back with its view as it
  // was.
  EXPECT_EQ(n.OknaPulpitu[0]->Widoczne, 0);
  // A hidden window is used again before a new one is made: the count stays at 1 and the label
  // still reads "2/2".
  okno->Otwrznoweoknopulpitu1Click();
  ASSERT_EQ(okno->OknaPulpitu.size(), 1u) << "the closed window comes back";
  EXPECT_TRUE(dodatkowe->isVisible());
  EXPECT_EQ(dodatkowe->Widok->Label8->text(), "2/2");

  dodatkowe->Edit1->setText("czas");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
  QApplication::sendEvent(dodatkowe->Edit1, &enter);
  EXPECT_TRUE(dodatkowe->Edit1->text().isEmpty()) << "the line goes to the executor and is emptied";
}

TEST_F(OknaPulpitu, TheSavedLayoutNamesEveryWindow) {
  okno->Otwrznoweoknopulpitu1Click();
  okno->OknaPulpitu[0]->move(300, 200);
  okno->OknaPulpitu[0]->resize(640, 480);
  // The layout is written to the current folder, so the test moves there and goes back before its
  // checks.
  const fs::path poprzedni = fs::current_path();
  fs::current_path(folder);
  okno->Zapiszukadekranw1Click();
  std::ifstream plik("kolejowo.mon", std::ios::binary);
  std::string linia1, linia2;
  std::getline(plik, linia1);
  std::getline(plik, linia2);
  fs::current_path(poprzedni);
  // The lines end in CR LF. The file is read in binary, so getline leaves the "\r" on each.
  EXPECT_TRUE(linia1.ends_with(" 0 0 0 0 16\r")) << linia1;
  // The line starts with the window's position and size, 300 200 and 640 480, and ends with its
  // cell size, 16.
  EXPECT_EQ(linia2, "300 200 640 480 0 0 0 16\r");
  EXPECT_TRUE(dialogi.Komunikaty.empty());
}

}  // namespace

namespace {

// The first step reads the station's window layout from the working folder and re-creates the
// windows, a closed one visible again (the offscreen screen is 800 x 600: the window fits on it).
TEST_F(OknaPulpitu, TheFirstStepRestoresTheSavedWindows) {
  okno->Otwrznoweoknopulpitu1Click();
  okno->Otwrznoweoknopulpitu1Click();
  okno->OknaPulpitu[0]->move(100, 50);
  okno->OknaPulpitu[0]->resize(400, 300);
  okno->OknaPulpitu[0]->Widok->Button7->click();
  okno->OknaPulpitu[1]->Widok->btnZoomP->click();
  // The window is closed before saving to show that its line is written all the same.
  okno->OknaPulpitu[1]->close();
  // The main window gets a cell size of its own, 14 px, so the restored sizes 14 and 20 can't be
  // mistaken for each other or for the default 16.
  okno->Widok->btnZoomM->click();
  const fs::path poprzedni = fs::current_path();
  fs::current_path(folder);
  okno->Zapiszukadekranw1Click();

  const fs::path uklad = folder / "kolejowo.kvx";
  DAR07EDU drugie(uslugi, folder.string(), {uklad.string()});
  drugie.show();
  // One step is called by hand instead of waiting for the timer. The current folder must still be
  // the one with the saved layout, since this step reads it.
  drugie.Timer1Timer();
  fs::current_path(poprzedni);
  ASSERT_EQ(drugie.OknaPulpitu.size(), 2u);
  Nastawnia& n = drugie.Rdzen();
  EXPECT_EQ(n.RozmiarKratki, 14);
  EXPECT_TRUE(drugie.OknaPulpitu[0]->isVisible());
  EXPECT_TRUE(drugie.OknaPulpitu[1]->isVisible()) << "the closed window comes back";
  EXPECT_EQ(drugie.OknaPulpitu[0]->pos(), QPoint(100, 50));
  EXPECT_EQ(drugie.OknaPulpitu[0]->size(), QSize(400, 300));
  EXPECT_EQ(drugie.OknaPulpitu[0]->Widok->Label8->text(), "2/2");
  EXPECT_EQ(n.OknaPulpitu[1]->RozmiarKratki, 20);
}

}  // namespace
