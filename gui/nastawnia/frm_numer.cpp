/*
 * Joins the window caption and the typed text into one command and runs it as the operator's, so
 * the caller sets both before exec(). Return in the edit clicks Button1, which gives keyboard and
 * mouse one path. A std::exception from the command is logged and the dialog still closes as
 * accepted.
 */
#include "gui/nastawnia/frm_numer.h"

#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "model/nastawnia.h"

TfrmNumer::TfrmNumer(Nastawnia& n, QWidget* rodzic) : QDialog(rodzic, Qt::Tool), n_(n) {
  setWindowTitle("NUMER:");
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(233, 72);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(8, 8, 217, 23);
  Button1 = new QPushButton("OK", this);
  Button1->setGeometry(8, 40, 100, 25);
  Button2 = new QPushButton("Anuluj", this);
  Button2->setGeometry(125, 40, 100, 25);
  // An auto-default button would also be clicked by the dialog on Return, running the command a
  // second time.
  Button1->setAutoDefault(false);
  Button2->setAutoDefault(false);
  connect(Edit1, &QLineEdit::returnPressed, Button1, &QPushButton::click);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TfrmNumer::Button1Click() {
  // Caption "It2 Numer:" and text "1234" give "It2 Numer:1234"; no separator is added.
  const QByteArray tekst = (windowTitle() + Edit1->text()).toUtf8();
  try {
    WykonajPolecenie(n_, std::string(tekst.constData(), size_t(tekst.size())), false, TZrodloPolecenia::Operator);
  } catch (const std::exception& e) {
    Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
  }
  accept();
}

void TfrmNumer::Button2Click() { reject(); }

void TfrmNumer::showEvent(QShowEvent* zdarzenie) {
  QDialog::showEvent(zdarzenie);
  Edit1->setFocus();
}
