// The panel's mouse through the real widgets under the offscreen platform: clicks on the cells of a
// small station, a popup item chosen, the kind popup, and the main window's menus and command line.
#include "gui/nastawnia/mysz_pulpitu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "gui/nastawnia/dar07edu.h"
#include "gui/nastawnia/frm_numer.h"
#include "gui/nastawnia/frm_pulpit.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "model/nastawnia.h"
#include "panel/poprawki_pikseli.h"
#include "tests/gui/aplikacja.h"
#include "tests/interlocking/stacja_przebiegow.h"
#include "tests/model/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

// The paint-box point in the middle of grid cell (x, y): 16 px cells below the 64 px status bar.
QPoint Komorka(int x, int y) { return QPoint(x * 16 + 8, 64 + y * 16 + 8); }

// Looks an item up by its exact caption, read as UTF-8 because the captions carry Polish letters.
// The first match wins, and the result is null when no item has the text, so callers assert it
// before they use it.
QAction* Pozycja(QMenu* m, const char* tekst) {
  for (QAction* a : m->actions())
    if (a->text() == QString::fromUtf8(tekst)) return a;
  return nullptr;
}

// Keeps the entries of kind P from the core's log and cuts their time stamps, so tests can compare
// whole commands: "06:00:00 (10:20:30) P Z1 Minus" becomes "P Z1 Minus". The cut starts right
// after the first ") ", so each log line must contain that mark.
std::vector<std::string> LinieP(const Nastawnia& n) {
  std::vector<std::string> w;
  for (const std::string& l : n.memLogInfo) {
    const std::string t = l.substr(l.find(") ") + 2);
    if (t.starts_with("P ")) w.push_back(t);
  }
  return w;
}

// Joins a core, one paint box and the mouse handler without the main window, so no step timer runs
// here and tests do the step's work by hand. The order of the members matters: the application
// must exist before the widgets, and the box and the handler are built from the core and the
// window above them. Destruction runs the other way.
struct MyszPulpitu : ::testing::Test {
  void SetUp() override {
    WypelnijPoprawkiPikseli(n);
    n.PierwszeRysowanie = 0;
    n.GeneratorMeldunkow = 1;
    // This height leaves 656 - 64 = 592 px below the status bar, which is 37 rows of 16 px, so a
    // cell is 16 px wide and high, as Komorka assumes.
    pole.resize(1024, 656);
    mysz.Podlacz(&pole, -1);
  }
  QApplication& aplikacja = Aplikacja();  // before any widget
  Nastawnia n;
  QWidget okno;
  TPolePulpitu pole{n, n, &okno};
  TMyszPulpitu mysz{n, &okno};
};

TEST_F(MyszPulpitu, RightClickOnASwitchOpensItsPopupAndTheChosenItemRunsBeforeTheStep) {
  stacja::TStacjaPrzebiegow s(n);
  // Cell (4, 0) gives the point (4 * 16 + 8, 64 + 8) = (72, 72), which lies on switch Z1.
  QTest::mouseClick(&pole, Qt::RightButton, {}, Komorka(4, 0));
  ASSERT_TRUE(mysz.PopupMenu1->isVisible());
  EXPECT_EQ(n.WybranaZwrotnica, "Z1");
  QAction* minus = Pozycja(mysz.PopupMenu1, "Minus");
  ASSERT_NE(minus, nullptr);
  EXPECT_TRUE(minus->isEnabled());
  EXPECT_TRUE(minus->font().bold());
  EXPECT_FALSE(Pozycja(mysz.PopupMenu1, "Z1")->font().bold());
  // Highlighting shows the description on the message line.
  emit mysz.PopupMenu1->hovered(Pozycja(mysz.PopupMenu1, "Stop"));
  EXPECT_EQ(n.TekstStatusu, "Zastopowanie zwrotnicy (przestawienie niemożliwe)");
  // Choosing: the menu hides first, then the item runs, still seeing its selection.
  mysz.PopupMenu1->hide();
  // Hiding the popup marks it closed but leaves WybranaZwrotnica set. The item triggered next
  // still needs that selection to know which switch to move.
  EXPECT_TRUE(n.MenuZamkniete);
  minus->trigger();
  EXPECT_EQ(LinieP(n), (std::vector<std::string>{"P Z1 Minus"}));
  EXPECT_FALSE(n.memLogRoz.empty()) << "the switch order went out";
}

TEST_F(MyszPulpitu, AGreyItemUnderTheMouseIsHighlightedAndDescribed) {
  stacja::TStacjaPrzebiegow s(n);
  n.BrakTransmisji = 1;  // the link down: every item of the popup is grey
  QTest::mouseClick(&pole, Qt::RightButton, {}, Komorka(4, 0));
  ASSERT_TRUE(mysz.PopupMenu1->isVisible());
  QAction* minus = Pozycja(mysz.PopupMenu1, "Minus");
  ASSERT_NE(minus, nullptr);
  EXPECT_FALSE(minus->isEnabled());
  // A disabled item must still become the active one, since the operator reads its description
  // even when it can't be chosen.
  QTest::mouseMove(mysz.PopupMenu1, mysz.PopupMenu1->actionGeometry(minus).center());
  EXPECT_EQ(mysz.PopupMenu1->activeAction(), minus);
  EXPECT_EQ(n.TekstStatusu, "Przestawienie do położenia zmienionego");
  // Still nothing runs from it, and the popup stays open.
  QTest::mouseClick(mysz.PopupMenu1, Qt::LeftButton, {}, mysz.PopupMenu1->actionGeometry(minus).center());
  EXPECT_TRUE(LinieP(n).empty());
  EXPECT_TRUE(mysz.PopupMenu1->isVisible());
  // The click on the grey item must not count as closing the popup, so the flag stays clear until
  // the popup is really hidden.
  EXPECT_FALSE(n.MenuZamkniete);
  mysz.PopupMenu1->hide();
}

TEST_F(MyszPulpitu, TheMouseLeavingThePopupOrOnASeparatorEndsTheDescriptionAtTheNextStep) {
  stacja::TStacjaPrzebiegow s(n);
  QTest::mouseClick(&pole, Qt::RightButton, {}, Komorka(4, 0));
  ASSERT_TRUE(mysz.PopupMenu1->isVisible());
  QTest::mouseMove(mysz.PopupMenu1, mysz.PopupMenu1->actionGeometry(Pozycja(mysz.PopupMenu1, "Plus")).center());
  EXPECT_EQ(n.TekstStatusu, "Przestawienie do położenia zasadniczego");
  // Hovering loads the counter with 20000. Leaving cuts it to 1 rather than clearing the text at
  // once, so the text goes at the next step.
  EXPECT_EQ(n.CzasStatusu, 20000);
  QEvent wyjscie(QEvent::Leave);
  QCoreApplication::sendEvent(mysz.PopupMenu1, &wyjscie);
  EXPECT_EQ(n.CzasStatusu, 1);
  // The same over a separator, which is no item.
  QTest::mouseMove(mysz.PopupMenu1, mysz.PopupMenu1->actionGeometry(Pozycja(mysz.PopupMenu1, "Stop")).center());
  // Hovering "Stop" loads the counter again. Without this the 1 checked below could be left over
  // from the leave event.
  EXPECT_EQ(n.CzasStatusu, 20000);
  // Index 4 depends on the order of the popup's items, so the assertion after it stops the test if
  // an item is added or moved.
  QAction* separator = mysz.PopupMenu1->actions().at(4);
  ASSERT_TRUE(separator->isSeparator());
  QTest::mouseMove(mysz.PopupMenu1, mysz.PopupMenu1->actionGeometry(separator).center());
  EXPECT_EQ(n.CzasStatusu, 1);
  mysz.PopupMenu1->hide();
}

TEST_F(MyszPulpitu, PressesAndADoubleClickChooseATrainRoute) {
  stacja::TStacjaPrzebiegow s(n);
  // With the shunting start taken away from signal A, a train route is the one kind left, so the
  // double click runs it without asking. The next test keeps this field as the station sets it and
  // gets the kind popup.
  n.Sygnaly[size_t(s.A)].StartMan = 0;
  QTest::mouseClick(&pole, Qt::LeftButton, {}, Komorka(0, 0));
  EXPECT_EQ(n.WyborPrzebieguPoc, "A");
  QTest::mouseClick(&pole, Qt::LeftButton, {}, Komorka(4, 0));
  // Each press adds a name to the pending choice: "A", then "A Z1". The double click on E1
  // completes it to "A Z1 E1" and the kind is put at the end.
  EXPECT_EQ(n.WyborPrzebieguPoc, "A Z1");
  // The next step lets go of the via switch's selection.
  ASSERT_TRUE(n.MenuZamkniete);
  // No step runs in this fixture, so the test clears the selection and the closed flag itself. The
  // end of the route is chosen after that, as it would be in the running program.
  n.WybranaZwrotnica.clear();
  n.MenuZamkniete = 0;
  // QTest gives the double click alone, as Qt does in place of the second press.
  QTest::mouseDClick(&pole, Qt::LeftButton, {}, Komorka(11, 0));
  EXPECT_EQ(LinieP(n), (std::vector<std::string>{"P A Z1 E1 Pociąg"}));
  EXPECT_TRUE(n.WyborPrzebieguPoc.empty());
}

TEST_F(MyszPulpitu, BothKindsPossibleOpenTheKindPopupAndItsChoiceRuns) {
  stacja::TStacjaPrzebiegow s(n);
  QTest::mouseClick(&pole, Qt::LeftButton, {}, Komorka(0, 0));
  QTest::mouseDClick(&pole, Qt::LeftButton, {}, Komorka(11, 0));
  ASSERT_TRUE(mysz.pmRodzajPrzeb->isVisible());
  EXPECT_EQ(mysz.pmRodzajPrzeb->actions().at(0)->text(), "E1");
  QAction* manewr = Pozycja(mysz.pmRodzajPrzeb, "Manewr");
  ASSERT_NE(manewr, nullptr);
  mysz.pmRodzajPrzeb->hide();
  manewr->trigger();
  EXPECT_EQ(LinieP(n), (std::vector<std::string>{"P A E1 Manewr"}));
}

// The command is the window's caption with the typed text straight after it: "It2 Numer:" and
// "12345" give "It2 Numer:12345". Button2 is clicked first and must leave the log empty. Button1
// then sends the same text.
TEST_F(MyszPulpitu, TrainNumberDialogRunsItsCaptionAndTheTypedNumberOnOkOnly) {
  TOdcinek o;
  o.NazwaIT = "It2";
  o.NazwaToru = "2";
  n.Odcinki.push_back(o);
  n.BrakTransmisji = 0;
  TfrmNumer* d = mysz.frmNumer;
  d->setWindowTitle("It2 Numer:");
  d->Edit1->setText("12345");
  d->Button2->click();
  EXPECT_TRUE(LinieP(n).empty());
  d->Button1->click();
  EXPECT_EQ(LinieP(n), (std::vector<std::string>{"P It2 Numer:12345"}));
}

// Prepares a folder with an empty station file for tests that build the whole main window. Each
// test makes its window as a local, so it is gone before TearDown deletes the folder.
struct OknoZMenu : ::testing::Test {
  void SetUp() override {
    Aplikacja();
    // The process number keeps test programs running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("kvx_menu_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "Abc.kvx") << "";
    zegar.Czas = TCzasLokalny{2026, 12, 21, 9, 30, 0, 0};
    uslugi = TUslugi{&zegar, nullptr, &dialogi};
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  TUslugi uslugi;
};

TEST_F(OknoZMenu, MainMenuHasItsFiveMenusTogglesAndNoHiddenTestControls) {
  DAR07EDU okno(uslugi, folder.string(), {(folder / "Abc.kvx").string()});
  QStringList menu;
  for (QAction* a : okno.menuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{"System", "Nap. nast.", "ANP", "Widok", "Tabliczki"}));
  EXPECT_TRUE(okno.USTAW1->font().bold());
  EXPECT_EQ(okno.USTAW1->text(), "Ustaw czas...*");
  EXPECT_FALSE(okno.mmiwANP->isEnabled());
  ASSERT_TRUE(okno.numeryzwr1->isChecked());
  EXPECT_EQ(okno.mmiWidok->actions().at(0), okno.numeryzwr1);
  okno.numeryzwr1->trigger();
  EXPECT_FALSE(okno.numeryzwr1->isChecked());
  // Choosing the menu item changes both the check mark and the core's flag. The keyword typed
  // below sets the flag alone, so the two may differ afterwards.
  EXPECT_FALSE(okno.Rdzen().PokazNumeryZw);
  // The typed keyword changes the flag, not the check mark.
  QTest::keyClicks(okno.Edit1, "WNUMERYZW");
  QTest::keyClick(okno.Edit1, Qt::Key_Return);
  EXPECT_TRUE(okno.Rdzen().PokazNumeryZw);
  EXPECT_FALSE(okno.numeryzwr1->isChecked());
  EXPECT_TRUE(okno.Edit1->text().isEmpty());
  // The search goes through all nested children, so a button with one of these captions is found
  // wherever it sits in the window.
  for (const QPushButton* b : okno.findChildren<QPushButton*>()) {
    EXPECT_NE(b->text(), QString::fromUtf8("Wyślij"));
    EXPECT_NE(b->text(), "Wygeneruj");
    EXPECT_NE(b->text(), "ODBL");
  }
}

TEST_F(OknoZMenu, AnExtraWindowsPanelOpensTheScreensPopupForItself) {
  DAR07EDU okno(uslugi, folder.string(), {(folder / "Abc.kvx").string()});
  okno.Otwrznoweoknopulpitu1Click();
  ASSERT_EQ(okno.OknaPulpitu.size(), 1u);
  Nastawnia& n = okno.Rdzen();
  n.Obrazy.push_back(TObraz{0, 0, "Glowica"});
  n.ZadanieRysowania = 0;  // the step has painted
  n.BrakTransmisji = 0;
  TPolePulpitu* pole = okno.OknaPulpitu[0]->imgPulpit;
  // The click lands on the extra window's box, but the popup that opens belongs to the main
  // window's mouse handler, which serves both.
  QTest::mouseClick(pole, Qt::RightButton, {}, QPoint(pole->width() / 2, pole->height() / 2));
  // The selection is an index into Obrazy, so 0 means the first screen and not an empty choice.
  EXPECT_EQ(n.WybranyObraz, 0);
  ASSERT_TRUE(okno.Mysz->PopupMenu1->isVisible());
  EXPECT_EQ(okno.Mysz->PopupMenu1->actions().at(0)->text(), "Glowica");
  okno.Mysz->PopupMenu1->hide();
}

}  // namespace
