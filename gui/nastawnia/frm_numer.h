// The train-number dialog: its caption is the command's start ("It2 Numer:"), its edit the number;
// "OK" runs the caption followed by the typed text as the operator's command.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
struct Nastawnia;

class TfrmNumer : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmNumer(Nastawnia& n, QWidget* rodzic = nullptr);

  QLineEdit* Edit1;
  QPushButton *Button1, *Button2;

  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  Nastawnia& n_;
};
