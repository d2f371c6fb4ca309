// The warnings window shown before a save: the warnings one a line, "Kontynuuj" and "Anuluj".
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* rodzic = nullptr);

  // Fills the memo and shows the window modally; false only when "Anuluj" closed it.
  bool Pokaz(const std::vector<std::string>& ostrzezenia);

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;  // "Kontynuuj"
  QPushButton* Button2 = nullptr;  // "Anuluj"
  bool AnulujZapis = false;

  void Button1Click();
  void Button2Click();
};
