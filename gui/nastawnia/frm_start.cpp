/*
 * Copies the start choice into the controls, runs the dialog modally and copies the controls back
 * however it was closed. Only the OK button sets ok_, so stan.OK tells the caller whether the
 * returned values were confirmed.
 */
#include "gui/nastawnia/frm_start.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmStart::TfrmStart(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Wybierz tryb działania");
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* uklad = new QVBoxLayout(this);
  // The four radio buttons share the dialog as parent, so Qt treats them as one exclusive group
  // despite the labels between them.
  rbBezPolaczenia = new QRadioButton("bez połączenia - tryb testowy", this);
  uklad->addWidget(rbBezPolaczenia);
  uklad->addWidget(new QLabel("Protokół komunikacji MaSzyna", this));
  rbMaszynaTCP = new QRadioButton("połączenie TCP/IP", this);
  // Though hidden, the button still carries stan.rbMaszynaTCP in and out, and choosing another
  // button clears it.
  rbMaszynaTCP->setVisible(false);
  uklad->addWidget(rbMaszynaTCP);
  rbMaszynaWM = new QRadioButton("komunikacja międzyprocesowa WM_COPYDATA", this);
  uklad->addWidget(rbMaszynaWM);
  uklad->addWidget(new QLabel("Protokół komunikacji TrainDriver 2", this));
  rbTD2TCP = new QRadioButton("połączenie TCP/IP", this);
  uklad->addWidget(rbTD2TCP);
  uklad->addWidget(new QLabel("Ustawienia połączenia TCP/IP", this));
  auto* pola = new QFormLayout;
  cbTerminator = new QComboBox(this);
  // The order matters, since stan.cbTerminator holds the item's index: 0 is the first text, 1 the
  // second.
  cbTerminator->addItems({"#10#13#0 (TD2)", "#13#10 (inne)"});
  pola->addRow("line end.:", cbTerminator);
  edtIP = new QLineEdit(this);
  pola->addRow("IP serwera:", edtIP);
  edtPort = new QLineEdit(this);
  pola->addRow("port:", edtPort);
  uklad->addLayout(pola);
  auto* btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  uklad->addWidget(btnOK);
  connect(btnOK, &QPushButton::clicked, this, [this] {
    ok_ = true;
    accept();
  });
}

void TfrmStart::PokazModalnie(TStanStartu& stan, std::string& adres, std::string& port) {
  // Qt ignores setChecked(false) on the checked button of an exclusive group; the call with true
  // is what moves the choice.
  rbBezPolaczenia->setChecked(stan.rbBezPolaczenia);
  rbMaszynaTCP->setChecked(stan.rbMaszynaTCP);
  rbMaszynaWM->setChecked(stan.rbMaszynaWM);
  rbTD2TCP->setChecked(stan.rbTD2TCP);
  cbTerminator->setCurrentIndex(stan.cbTerminator);
  edtIP->setText(QString::fromUtf8(adres));
  edtPort->setText(QString::fromUtf8(port));
  // Must precede the centring, which reads the dialog's width() and height().
  adjustSize();
  if (OknoGlowne) {
    const QRect g = OknoGlowne->frameGeometry();
    // A main window at left 100 and 1000 wide with a dialog 300 wide gives x = 100 + 500 - 150 =
    // 450.
    move(g.left() + g.width() / 2 - width() / 2, g.top() + g.height() / 2 - height() / 2);
  }
  // Cleared for each showing, so an earlier OK cannot count for this one.
  ok_ = false;
  exec();
  stan.rbBezPolaczenia = rbBezPolaczenia->isChecked();
  stan.rbMaszynaTCP = rbMaszynaTCP->isChecked();
  stan.rbMaszynaWM = rbMaszynaWM->isChecked();
  stan.rbTD2TCP = rbTD2TCP->isChecked();
  stan.cbTerminator = cbTerminator->currentIndex();
  adres = edtIP->text().toStdString();
  port = edtPort->text().toStdString();
  stan.OK = ok_;
}
