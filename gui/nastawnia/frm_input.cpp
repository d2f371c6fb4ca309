#include "gui/nastawnia/frm_input.h"

#include <QLineEdit>
#include <QPushButton>

TfrmInput::TfrmInput(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(233, 72);
  Edit1 = new QLineEdit(this);
  Edit1->setGeometry(8, 8, 217, 23);
  Button1 = new QPushButton("OK", this);
  Button1->setGeometry(66, 40, 100, 25);
  Button1->setAutoDefault(false);
  connect(Edit1, &QLineEdit::returnPressed, Button1, &QPushButton::click);
  // "OK" is the only way to say the text is meant; any other close is a cancel.
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}
