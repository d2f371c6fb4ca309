/*
 * Checks the Qt side of the common dialogs on real widgets: the input form built from a computed
 * description, the message box built from Windows-style flags, and the translation of file
 * filters. Most tests build a form or box directly and inspect it without running an event loop.
 * The two that go through TDialogiQt block in a modal loop, so the simulated user's action is
 * queued on a zero timer before the call. The shared QApplication has to exist before any widget
 * is made.
 */
#include "platform/dialogi_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "common/vu_dialogi.h"
#include "tests/platform/aplikacja_qt.h"

namespace {

// Nothing is torn down after a test, because the application object is shared with the other
// platform tests and lives to the end of the program.
class DialogiQt : public ::testing::Test {
 protected:
  void SetUp() override { TestowaAplikacja(); }
};

// Sends only a key press, straight to the widget and synchronously, so neither focus nor an event
// loop is needed and the effect can be checked on the next line. The event carries no text, so
// Key_A types no character into an edit.
void Nacisnij(QWidget* w, int klawisz) {
  QKeyEvent naciskanie(QEvent::KeyPress, klawisz, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &naciskanie);
}

TEST_F(DialogiQt, FormGeometryIsExactlyTheComputedOne) {
  // The first flag asks for a Cancel button, 240 is the width and the last flag hides the typed
  // text. The form is never shown here, so size and position must already be set by the
  // constructor.
  const TVUInputFormOpis opis = VUInputFormOpis("Logowanie", "Nazwa", "Hasło", "jan", "tajne", true, 240, true);
  TVUInputForm f(opis);
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Logowanie"));
  EXPECT_EQ(f.size(), QSize(240, 134));
  EXPECT_EQ(f.minimumSize(), f.maximumSize());  // a dialog border: not resizable
  EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(f.Label1->pos(), QPoint(8, 8));
  EXPECT_EQ(f.Label1->text(), "Nazwa");
  EXPECT_EQ(f.Edit1->geometry().topLeft(), QPoint(8, 24));
  // The edits keep 8 px on both sides: 240 - 2 * 8 = 224.
  EXPECT_EQ(f.Edit1->width(), 224);
  EXPECT_EQ(f.Edit1->text(), "jan");
  ASSERT_NE(f.Label2, nullptr);
  EXPECT_EQ(f.Label2->pos(), QPoint(8, 52));
  EXPECT_EQ(f.Label2->text(), QString::fromUtf8("Hasło"));
  ASSERT_NE(f.Edit2, nullptr);
  EXPECT_EQ(f.Edit2->geometry().topLeft(), QPoint(8, 70));
  EXPECT_EQ(f.Edit2->width(), 224);
  // Only the second edit hides its characters.
  EXPECT_EQ(f.Edit1->echoMode(), QLineEdit::Normal);
  EXPECT_EQ(f.Edit2->echoMode(), QLineEdit::Password);
  EXPECT_EQ(f.Edit1->displayText(), "jan");
  EXPECT_EQ(f.Edit2->displayText(), "*****");  // one "*" for each character
  // The two buttons meet at the middle of the form: OK covers x 69 to 119 and Cancel starts at
  // 120.
  EXPECT_EQ(f.OK->geometry(), QRect(120 - 51, 100, 51, 25));
  EXPECT_EQ(f.OK->text(), "OK");
  ASSERT_NE(f.Cancel, nullptr);
  EXPECT_EQ(f.Cancel->geometry(), QRect(120, 100, 51, 25));
  EXPECT_EQ(f.Cancel->text(), "Anuluj");
  // Centred on the screen.
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  // The available area may not start at 0, 0, for example beside a task bar, so its origin is
  // added to the centring offset.
  EXPECT_EQ(f.pos(), QPoint(ekran.x() + (ekran.width() - 240) / 2, ekran.y() + (ekran.height() - 134) / 2));
}

TEST_F(DialogiQt, NarrowFormWithOnePairAndNoCancel) {
  // The empty title gives the default one, and the empty second prompt leaves out the second pair.
  // The requested width of 50 is too small and becomes 118, so the edit gets 118 - 16 = 102.
  TVUInputForm f(VUInputFormOpis("", "Numer", "", "", "", false, 50, true));
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Wprowadź treść"));
  EXPECT_EQ(f.size(), QSize(118, 90));
  EXPECT_EQ(f.Label2, nullptr);
  EXPECT_EQ(f.Edit2, nullptr);
  EXPECT_EQ(f.Cancel, nullptr);
  // With a single pair the hiding flag applies to the first edit, which stays readable when there
  // are two.
  EXPECT_EQ(f.Edit1->echoMode(), QLineEdit::Password);
  f.Edit1->setText("1234");
  EXPECT_EQ(f.Edit1->displayText(), "****");
  EXPECT_EQ(f.Edit1->width(), 102);
  // Without Cancel the OK button is wider and centred: 118 / 2 = 59, less 67 / 2 = 33 in whole
  // pixels, puts its left edge at 26.
  EXPECT_EQ(f.OK->geometry(), QRect(59 - 33, 56, 67, 25));
}

TEST_F(DialogiQt, LabelsShowTheirTextAsWritten) {
  // A prompt that happens to look like markup is shown with its brackets, not as bold or italic text.
  const TVUInputFormOpis opis =
      VUInputFormOpis("", "<b>Tor 1</b>", "<i>Zw 3</i> &amp;", "", "", true, 200, false);
  TVUInputForm f(opis);
  ASSERT_NE(f.Label2, nullptr);
  const std::pair<QLabel*, std::string> etykiety[] = {{f.Label1, opis.Label1.Caption},
                                                      {f.Label2, opis.Label2.Caption}};
  // Qt's default format guesses whether a text is markup, so plain text must be set explicitly.
  // The entity in the second caption has to stay undecoded as well.
  for (const auto& [etykieta, tekst] : etykiety) {
    EXPECT_EQ(etykieta->textFormat(), Qt::PlainText) << tekst;
    EXPECT_EQ(etykieta->text().toStdString(), tekst);
    // As wide as the whole text with its brackets, which rendered markup would not be.
    EXPECT_GE(etykieta->width(), etykieta->fontMetrics().horizontalAdvance(etykieta->text())) << tekst;
  }
}

// Tag tells the caller how the form ended: 1 for OK or Enter, 2 for Cancel, 0 for the close box.
// Each case builds its own form so that no Tag is left over from the previous one.
TEST_F(DialogiQt, HowTheFormEndsSetsItsTag) {
  const TVUInputFormOpis opis = VUInputFormOpis("", "A", "B", "1", "2", true, 200, false);
  {
    TVUInputForm f(opis);
    f.show();
    f.OK->click();
    EXPECT_EQ(f.Tag, 1);
    EXPECT_FALSE(f.isVisible());
  }
  {
    TVUInputForm f(opis);
    f.show();
    f.Cancel->click();
    EXPECT_EQ(f.Tag, 2);
    EXPECT_FALSE(f.isVisible());
  }
  {
    TVUInputForm f(opis);
    f.show();
    Nacisnij(f.Edit2, Qt::Key_Return);  // Enter in either edit is OK
    EXPECT_EQ(f.Tag, 1);
    EXPECT_FALSE(f.isVisible());
  }
  {
    TVUInputForm f(opis);
    f.show();
    f.close();  // the close box
    EXPECT_EQ(f.Tag, 0);
    EXPECT_FALSE(f.isVisible());
  }
  {
    TVUInputForm f(opis);
    f.show();
    // A plain QDialog closes on Escape, so the key is tried on the form and on an edit to show
    // that neither path hides it.
    Nacisnij(&f, Qt::Key_Escape);  // Escape has no binding
    Nacisnij(f.Edit1, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Tag, 0);
    Nacisnij(f.Edit1, Qt::Key_A);  // other keys pass to the edit
    EXPECT_TRUE(f.isVisible());
  }
}

TEST_F(DialogiQt, TextsComeBackAndUntouchedBytesSurvive) {
  // Not valid UTF-8: Qt could only show it with replacement characters.
  TVUInputFormOpis opis = VUInputFormOpis("", "A", "B", "stary\xFF", "drugi", true, 200, false);
  TVUInputForm f(opis);
  f.Edit2->setText(QString::fromUtf8("źródło"));
  // setText clears the modified flag, so it has to be set afterwards. ZapiszTeksty relies on it:
  // the untouched first edit keeps its original bytes in opis, while the second is written back as
  // UTF-8.
  f.Edit2->setModified(true);  // as typing does
  f.ZapiszTeksty(opis);
  EXPECT_EQ(opis.Edit1.Text, "stary\xFF");
  EXPECT_EQ(opis.Edit2.Text, "źródło");
}

TEST_F(DialogiQt, InputDialogThroughTheQtServices) {
  TDialogiQt dialogi;
  // The services are global and dialogi is local to this test, so the saved copy is put back at
  // the end; otherwise a dangling pointer would remain for later tests.
  TUslugi poprzednie = VUUslugi();
  VUUslugi().Dialogi = &dialogi;
  // The user types into the edit and presses Enter once the form is up.
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TVUInputForm*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->Edit1->setText("4521");
    f->Edit1->setModified(true);
    Nacisnij(f->Edit1, Qt::Key_Enter);
  });
  EXPECT_EQ(VUInputBox("Pociąg", "Numer:", "", true, 150, false, "brak"), "4521");
  QTimer::singleShot(0, [] {
    auto* f = qobject_cast<TVUInputForm*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    f->Cancel->click();
  });
  // Cancel returns the last argument instead of the edit's text.
  EXPECT_EQ(VUInputBox("Pociąg", "Numer:", "", true, 150, false, "brak"), "brak");
  VUUslugi() = poprzednie;
}

TEST_F(DialogiQt, MessageBoxFlagsMapToButtonsIconAndDefault) {
  // One row: the flags, the expected button captions in any order, the icon and the caption of the
  // default button. 0x100 moves the default to the second button and 0x200 to the third; a row
  // with only an icon flag still gets OK.
  struct Przypadek {
    uint32_t flagi;
    std::vector<QString> przyciski;
    QMessageBox::Icon ikona;
    QString domyslny;
  };
  const Przypadek przypadki[] = {
      {MB::OK, {"OK"}, QMessageBox::NoIcon, "OK"},
      {MB::OKCANCEL | MB::ICONQUESTION, {"OK", "Anuluj"}, QMessageBox::Question, "OK"},
      {MB::YESNO | MB::ICONWARNING, {"Tak", "Nie"}, QMessageBox::Warning, "Tak"},
      {MB::YESNO | MB::ICONQUESTION | 0x100, {"Tak", "Nie"}, QMessageBox::Question, "Nie"},
      {MB::YESNOCANCEL | MB::ICONINFORMATION | 0x200, {"Tak", "Nie", "Anuluj"}, QMessageBox::Information,
       "Anuluj"},
      {MB::ICONERROR, {"OK"}, QMessageBox::Critical, "OK"},
  };
  for (const auto& p : przypadki) {
    const auto box = ZbudujMessageBox("Tytuł", "<b>Tor 1</b>", p.flagi);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Tytuł"));
    EXPECT_EQ(box->text(), "<b>Tor 1</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), p.ikona) << p.flagi;
    std::vector<QString> napisy;
    for (QAbstractButton* b : box->buttons()) napisy.push_back(b->text());
    // The box lists its buttons in its own order, so both lists are sorted before comparing.
    std::sort(napisy.begin(), napisy.end());
    std::vector<QString> oczekiwane = p.przyciski;
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(napisy, oczekiwane) << p.flagi;
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), p.domyslny) << p.flagi;
  }
}

TEST_F(DialogiQt, MessageBoxAnswers) {
  struct Przypadek { uint32_t flagi; QMessageBox::StandardButton klikniety; int32_t odpowiedz; };
  const Przypadek przypadki[] = {
      {MB::OK, QMessageBox::Ok, MB::IDOK},
      {MB::OKCANCEL, QMessageBox::Cancel, MB::IDCANCEL},
      {MB::YESNO, QMessageBox::Yes, MB::IDYES},
      {MB::YESNO, QMessageBox::No, MB::IDNO},
      {MB::YESNOCANCEL, QMessageBox::Cancel, MB::IDCANCEL},
  };
  for (const auto& p : przypadki) {
    TDialogiQt dialogi;
    // The timer fires inside the modal loop of MessageBox below, while p is still alive; the click
    // ends that loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      box->button(p.klikniety)->click();
    });
    EXPECT_EQ(dialogi.MessageBox("T", "t", p.flagi), p.odpowiedz) << p.flagi;
  }
  const auto nieotwarte = ZbudujMessageBox("T", "t", MB::YESNO);
  // A box that was never run has no clicked button, and this counts as cancel even though the box
  // offers only Yes and No.
  EXPECT_EQ(OdpowiedzMessageBox(*nieotwarte), MB::IDCANCEL);
}

// The input alternates names and patterns separated by "|". Semicolons between patterns become
// blanks and pairs are joined with ";;". A name that already shows its pattern does not get it
// twice, an empty name leaves the bare pattern, and a name without a pattern yields nothing.
TEST_F(DialogiQt, FileFilterInQtSyntax) {
  struct Przypadek { std::string filtr; QString qt; };
  const Przypadek przypadki[] = {
      {"Plan ANP|*.txt", "Plan ANP (*.txt)"},
      {"Stacje|*.kvx;*.stc|Wszystkie pliki|*.*", "Stacje (*.kvx *.stc);;Wszystkie pliki (*.*)"},
      {"Stacje (*.kvx)|*.kvx", "Stacje (*.kvx)"},
      {"|*.txt", "*.txt"},
      {"*.anp|*.anp", "*.anp"},  // the plan file's filter names only its pattern
      {"*.kvx;*.stc|*.kvx;*.stc", "*.kvx *.stc"},
      {"Bez wzorca", ""},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(FiltrQt(p.filtr), p.qt) << p.filtr;
}

}  // namespace
