/*
 * Lists the warnings in a modal window and reports whether the user lets the save go on, the
 * answer travelling from the button handlers to Pokaz through AnulujZapis.
 */
#include "gui/edytor/unit2.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "gui/edytor/teksty_qt.h"

TForm2::TForm2(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QString::fromUtf8("Ostrzeżenia"));
  setFixedSize(497, 281);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(8, 8, 481, 233);
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Button1 = new QPushButton("Kontynuuj", this);
  Button1->setGeometry(168, 248, 73, 25);
  Button2 = new QPushButton("Anuluj", this);
  Button2->setGeometry(256, 248, 73, 25);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

bool TForm2::Pokaz(const std::vector<std::string>& ostrzezenia) {
  QStringList linie;
  for (const auto& o : ostrzezenia) linie << DoWidoku(o);
  Memo1->setPlainText(linie.join('\n'));
  // Reset on every call, since the flag keeps its value from an earlier showing. Only "Anuluj"
  // sets it, so closing the window by its title bar counts as going on.
  AnulujZapis = false;
  exec();
  return !AnulujZapis;
}

void TForm2::Button1Click() { close(); }

void TForm2::Button2Click() {
  AnulujZapis = true;
  close();
}
