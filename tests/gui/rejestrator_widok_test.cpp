/*
 * Tests the recorder panel against a real core: lines logged in the core must reach the right text
 * panes, and alarms must leave their pane when they are acknowledged. The core records at once,
 * while an existing panel shows the change when the event loop comes round, so tests log, run the
 * loop and then compare. A new panel takes over what was recorded before it. Control also runs the
 * other way, as the typed file name goes into the core and the save button exports under it. The
 * clock and the simulation time are fixed, so whole lines can be compared.
 */
#include "gui/nastawnia/rejestrator_widok.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QKeyEvent>
#include <filesystem>
#include <memory>
#include <utility>

#include "console/rejestrator.h"
#include "model/nastawnia.h"
#include "tests/gui/aplikacja.h"
#include "tests/console/uslugi_testowe.h"

namespace fs = std::filesystem;

namespace {

// Keys as the operator presses them, so the edit reports them as edited.
void Klawisz(QWidget* w, int klawisz, const QString& tekst = {}) {
  // The event is delivered before sendEvent returns, so the edit has already changed when the next
  // line of the test runs.
  QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
  QApplication::sendEvent(w, &wcisniety);
}

void Pisz(QWidget* w, const QString& tekst) {
  // The key code is 0 because the edit inserts the event's text. Letters such as "ż" can be typed
  // this way without a key of their own.
  for (QChar c : tekst) Klawisz(w, 0, QString(c));
}

// The panes take what the core recorded when the event loop comes round.
void PetlaZdarzen() { QCoreApplication::processEvents(); }

// Builds the line the panes should show: simulation time, the clock's time in brackets, the kind
// and the text. The bracketed time is the one SetUp gives the clock, so the two must be changed
// together.
QString Linia(const char* czas, char rodzaj, const QString& tekst) {
  return QString(czas) + " (10:20:30) " + rodzaj + " " + tekst;
}

// The core is a member and the panels are made inside the tests, so each panel is destroyed before
// the core it was built on.
struct RejestratorWidok : ::testing::Test {
  Nastawnia n;
  ZegarTestowy zegar;
  KlawiaturaTestowa klawiatura;
  DialogiTestowe dialogi;

  void SetUp() override {
    Aplikacja();
    zegar.Czas = {2026, 12, 21, 10, 20, 30, 0};
    n.Uslugi = {&zegar, &klawiatura, &dialogi};
    // The time is a fraction of a day: 0.25 * 24 h = 6 h, hence the "06:00:00" in the expected
    // lines.
    n.CzasSymulacji = 0.25;
  }
};

TEST_F(RejestratorWidok, FourCaptionedReadOnlyPanesAndTheExportField) {
  TRejestratorWidok w(n);
  struct Pane {
    QLabel* Etykieta;
    QPlainTextEdit* Notatka;
    const char* Podpis;
  };
  const Pane panele[] = {
      {w.lblLogInfo, w.memLogInfo, "Polecenia, komunikaty, alarmy:"},
      {w.lblLogRoz, w.memLogRoz, "Rozkazy dla urządzeń wykonawczych:"},
      {w.lblLogMeld, w.memLogMeld, "Meldunki od urządzeń wykonawczych:"},
      {w.lblLogAlarmy, w.memLogAlarmy, "Niepotwierdzone alarmy:"},
  };
  for (const Pane& p : panele) {
    SCOPED_TRACE(p.Podpis);
    EXPECT_EQ(p.Etykieta->text(), QString::fromUtf8(p.Podpis));
    EXPECT_TRUE(p.Notatka->isReadOnly());
    EXPECT_EQ(p.Notatka->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(p.Notatka->maximumBlockCount(), 0);  // never trimmed
    EXPECT_TRUE(QFontInfo(p.Notatka->font()).fixedPitch());
    EXPECT_EQ(p.Notatka->palette().color(QPalette::Text), QColor(Qt::white));
    // Lightness runs from 0 to 255, so this asks for a dark background under the white text
    // without fixing the shade.
    EXPECT_LT(p.Notatka->palette().color(QPalette::Base).lightness(), 128);
  }
  EXPECT_EQ(w.lblLogAlarmy->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_TRUE(w.lblLogAlarmy->font().bold());
  EXPECT_EQ(w.lblLogZapis->text(), "Zapis archiwum do pliku:");
  EXPECT_EQ(w.btnLogZapis->text(), "Zapisz");
}

TEST_F(RejestratorWidok, PanesShowWhatWasRecordedBeforeAndFollowEachNewLine) {
  // Both lines are logged before the panel exists, and no event loop runs before the first
  // comparison, so the constructor itself must fill the panes.
  Loguj(n, 'I', "Start");
  Loguj(n, 'A', "Brak zasilania");
  TRejestratorWidok w(n);
  EXPECT_EQ(w.memLogInfo->toPlainText(), Linia("06:00:00", 'I', "Start") + "\n" +
                                             Linia("06:00:00", 'A', "Brak zasilania"));
  // An alarm is shown twice, in the general pane as history and in the alarm pane until it is
  // acknowledged.
  EXPECT_EQ(w.memLogAlarmy->toPlainText(), Linia("06:00:00", 'A', "Brak zasilania"));

  Loguj(n, 'R', "Z1+");
  Loguj(n, 'M', "z1_plus ł");
  Loguj(n, 'X', "nic");
  PetlaZdarzen();
  EXPECT_EQ(w.memLogRoz->toPlainText(), Linia("06:00:00", 'R', "Z1+"));
  EXPECT_EQ(w.memLogMeld->toPlainText(), Linia("06:00:00", 'M', "z1_plus ł"));
  // Orders, reports and the unknown kind X stay out of the general pane, which keeps its two
  // lines.
  EXPECT_EQ(w.memLogInfo->blockCount(), 2);
  EXPECT_TRUE(w.memLogInfo->isReadOnly());
}

TEST_F(RejestratorWidok, ANewLineIsAppendedWithoutDisturbingWhatTheOperatorSelected) {
  TRejestratorWidok w(n);
  for (int i = 0; i < 3; ++i) Loguj(n, 'P', "polecenie " + std::to_string(i));
  PetlaZdarzen();
  QTextCursor c = w.memLogInfo->textCursor();
  c.setPosition(0);
  // The first 8 characters are the time "06:00:00". If new text were added through the pane's own
  // cursor, this selection would be lost.
  c.setPosition(8, QTextCursor::KeepAnchor);
  w.memLogInfo->setTextCursor(c);
  Loguj(n, 'P', "jeszcze");
  PetlaZdarzen();
  EXPECT_EQ(w.memLogInfo->textCursor().selectedText(), "06:00:00");
  EXPECT_EQ(w.memLogInfo->blockCount(), 4);
}

// The times and kinds at the start of the lines stay in sight when a line longer than the pane comes:
// the pane does not follow it to its end.
TEST_F(RejestratorWidok, ALongLineLeavesThePaneShowingTheStartsOfTheLines) {
  TRejestratorWidok w(n);
  const std::pair<char, QPlainTextEdit*> panele[] = {
      {'I', w.memLogInfo}, {'R', w.memLogRoz}, {'M', w.memLogMeld}, {'A', w.memLogAlarmy}};
  for (const auto& [rodzaj, m] : panele) {
    SCOPED_TRACE(rodzaj);
    Loguj(n, rodzaj, "krotki");
    Loguj(n, rodzaj, std::string(400, 'x'));
    PetlaZdarzen();
    // The panel is shown after the lines came, as when the operator turns to the recorder.
    w.show();
    w.resize(700, 500);
    PetlaZdarzen();
    // Makes sure the line is wider than the pane. Otherwise the position 0 checked next would hold
    // whatever the pane did.
    EXPECT_GT(m->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(m->horizontalScrollBar()->value(), 0);
    // Where the operator has scrolled to, the pane stays.
    m->horizontalScrollBar()->setValue(40);
    Loguj(n, rodzaj, std::string(500, 'y'));
    PetlaZdarzen();
    EXPECT_EQ(m->horizontalScrollBar()->value(), 40);
  }
}

TEST_F(RejestratorWidok, AcknowledgementRemovesTheAlarmFromItsPaneOnly) {
  TRejestratorWidok w(n);
  Loguj(n, 'A', "a1");
  Loguj(n, 'A', "a2");
  PetlaZdarzen();
  // Without Ctrl one call acknowledges the oldest alarm, a1, and logs a line of its own. The
  // general pane then holds 2 + 1 = 3 lines.
  PotwierdzAlarm(n);
  PetlaZdarzen();
  EXPECT_EQ(w.memLogAlarmy->toPlainText(), Linia("06:00:00", 'A', "a2"));
  EXPECT_EQ(w.memLogInfo->blockCount(), 3);
  // A negative state stands for a key held down. The next call then takes all waiting alarms, a2
  // and a3, with a single log line: 3 + 1 + 1 = 5.
  klawiatura.StanCtrl = -128;
  Loguj(n, 'A', "a3");
  PotwierdzAlarm(n);
  PetlaZdarzen();
  EXPECT_EQ(w.memLogAlarmy->toPlainText(), "");
  EXPECT_EQ(w.memLogInfo->blockCount(), 5);
}

// Lines come in one block per pane when the loop comes round; acknowledged before they were shown or
// after, the alarm pane holds what still waits, oldest first.
TEST_F(RejestratorWidok, LinesRecordedTogetherAreShownTogetherInOrder) {
  // Each case splits the alarms into those already in the pane and those still waiting for the
  // event loop. With 2 shown, 3 waiting and 4 acknowledged, a0 to a3 go, partly from each group,
  // and a4 is left. The general pane then has 5 + 4 = 9 lines.
  struct Przypadek {
    const char* Opis;
    int Pokazanych;    // alarms recorded and shown before the rest
    int Oczekujacych;  // alarms recorded after, not yet shown when acknowledged
    int Potwierdzen;
  } przypadki[] = {
      {"all shown, one acknowledged", 5, 0, 1},
      {"all shown, three acknowledged", 5, 0, 3},
      {"none shown yet, two acknowledged", 0, 4, 2},
      {"acknowledgements reach into the waiting lines", 2, 3, 4},
      {"every line acknowledged", 2, 2, 4},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    // Each case has a fresh core, so numbering and line counts start from nothing. It is declared
    // before the panel and so outlives it.
    Nastawnia m;
    m.Uslugi = n.Uslugi;
    m.CzasSymulacji = n.CzasSymulacji;
    TRejestratorWidok w(m);
    int nr = 0;
    for (; nr < p.Pokazanych; ++nr) Loguj(m, 'A', "a" + std::to_string(nr));
    PetlaZdarzen();
    for (; nr < p.Pokazanych + p.Oczekujacych; ++nr) Loguj(m, 'A', "a" + std::to_string(nr));
    // The event loop doesn't run between these calls, so the panel has to settle new lines and
    // removals in one go.
    for (int i = 0; i < p.Potwierdzen; ++i) PotwierdzAlarm(m);
    PetlaZdarzen();
    QStringList oczekiwane;
    for (int i = p.Potwierdzen; i < nr; ++i) oczekiwane.append(Linia("06:00:00", 'A', "a" + QString::number(i)));
    EXPECT_EQ(w.memLogAlarmy->toPlainText(), oczekiwane.join('\n'));
    EXPECT_EQ(w.memLogInfo->blockCount(), nr + p.Potwierdzen);
    EXPECT_EQ(w.memLogInfo->document()->firstBlock().text(), Linia("06:00:00", 'A', "a0"));
  }
}

TEST_F(RejestratorWidok, TheAlarmFrameFollowsTheCoresBlink) {
  auto w = std::make_unique<TRejestratorWidok>(n);
  // The lambda holds the pointer by reference, so after the panel is replaced below it reads the
  // new panel's colour.
  auto kolor = [&w] { return w->pnlLogAlarmy->palette().color(QPalette::Window); };
  EXPECT_EQ(kolor(), QColor(Qt::white));
  Loguj(n, 'A', "a1");
  n.FazaMigania = 1;
  KolorujPanelAlarmow(n);
  EXPECT_EQ(kolor(), QColor(Qt::red));
  n.FazaMigania = 0;
  KolorujPanelAlarmow(n);
  EXPECT_EQ(kolor(), QColor(Qt::white));

  // A panel made while the frame is red shows it red.
  n.FazaMigania = 1;
  KolorujPanelAlarmow(n);
  w.reset();
  w = std::make_unique<TRejestratorWidok>(n);
  EXPECT_EQ(kolor(), QColor(Qt::red));
}

// Logging and acknowledging after the panel is destroyed must not touch its widgets. The core
// still records both lines, the alarm and its acknowledgement.
TEST_F(RejestratorWidok, TheCoreOutlivesThePanel) {
  auto w = std::make_unique<TRejestratorWidok>(n);
  w.reset();
  Loguj(n, 'A', "po zamknięciu");
  PotwierdzAlarm(n);
  EXPECT_EQ(n.memLogInfo.size(), 2u);
}

TEST_F(RejestratorWidok, TheSaveButtonExportsUnderTheTypedName) {
  // mkdtemp replaces the six X's in place, so from the next line on this string is the path of the
  // new folder.
  std::string wzor = (fs::temp_directory_path() / "widok_XXXXXX").string();
  ASSERT_NE(mkdtemp(wzor.data()), nullptr);
  n.FolderProgramu = wzor;
  n.edtLogZapis = "log_20261221_01.txt";
  TRejestratorWidok w(n);
  EXPECT_EQ(w.edtLogZapis->text(), "log_20261221_01.txt");
  Loguj(n, 'I', "x");
  Klawisz(w.edtLogZapis, Qt::Key_End);
  // The name "log_20261221_01.txt" has 19 characters, so this empties the field key by key.
  // Setting the text from code would not count as an edit by the operator.
  for (int i = 0; i < 19; ++i) Klawisz(w.edtLogZapis, Qt::Key_Backspace);
  EXPECT_EQ(n.edtLogZapis, "");
  w.btnLogZapis->click();
  // With an empty name the button writes no file.
  EXPECT_TRUE(fs::is_empty(wzor));
  Pisz(w.edtLogZapis, "archiwum_ż.txt");
  EXPECT_EQ(n.edtLogZapis, "archiwum_ż.txt");
  w.btnLogZapis->click();
  EXPECT_TRUE(fs::exists(fs::path(wzor) / "archiwum_ż.txt"));
  w.edtLogZapis->selectAll();
  Pisz(w.edtLogZapis, "../poza.txt");
  w.btnLogZapis->click();
  // The name now points outside the program's folder. No file appears there, and the count covers
  // all three clicks, so just one message was shown in the whole test.
  EXPECT_EQ(dialogi.Komunikaty.size(), 1u);
  EXPECT_FALSE(fs::exists(fs::path(wzor).parent_path() / "poza.txt"));
  fs::remove_all(wzor);
}

}  // namespace
