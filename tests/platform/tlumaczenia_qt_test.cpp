// Qt's own dialogs speak Polish once the translations are installed on the application.
#include "platform/tlumaczenia_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <string>

#include "platform/dialogi_qt.h"
#include "tests/platform/aplikacja_qt.h"

namespace {

struct TlumaczeniaQt : ::testing::Test {
  QTranslator* tlumacz = nullptr;
  void SetUp() override {
    tlumacz = WczytajTlumaczeniaQt(TestowaAplikacja());
    ASSERT_NE(tlumacz, nullptr) << "Qt's Polish translations (qt6-translations-l10n) are not installed";
  }
  void TearDown() override {
    if (!tlumacz) return;
    QCoreApplication::removeTranslator(tlumacz);
    delete tlumacz;
  }
};

// The texts of the buttons of a dialog's button box.
QStringList Przyciski(QWidget* okno) {
  QStringList teksty;
  for (QDialogButtonBox* pole : okno->findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : pole->buttons()) teksty.append(b->text());
  return teksty;
}

// The open dialog the program shows for a missing layout file, as the operator sees it.
TEST_F(TlumaczeniaQt, TheOpenDialogSaysAnuluj) {
  TDialogiQt dialogi;
  QStringList przyciski;
  QTimer::singleShot(0, [&] {
    auto* okno = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    przyciski = Przyciski(okno);
    okno->reject();
  });
  std::string sciezka;
  EXPECT_FALSE(dialogi.OtworzPlik("Plik .kvx|*.kvx|*.*|*.*", sciezka));
  EXPECT_TRUE(przyciski.contains("Anuluj")) << przyciski.join(", ").toStdString();
  EXPECT_TRUE(przyciski.contains("&Otwórz")) << przyciski.join(", ").toStdString();
}

TEST_F(TlumaczeniaQt, MessageBoxButtonsArePolish) {
  struct Przypadek {
    QMessageBox::StandardButton Przycisk;
    const char* Tekst;
  } przypadki[] = {
      {QMessageBox::Cancel, "Anuluj"},
      {QMessageBox::Yes, "&Tak"},
      {QMessageBox::No, "&Nie"},
  };
  QMessageBox okno(QMessageBox::Question, "T", "t", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  for (const Przypadek& p : przypadki) EXPECT_EQ(okno.button(p.Przycisk)->text(), QString::fromUtf8(p.Tekst));
}

}  // namespace
