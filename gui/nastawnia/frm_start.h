// The start dialog that chooses the simulator link. It mirrors the core's TStanStartu: the controls
// are filled from it when the dialog opens and written back when it closes.
#pragma once

#include <QDialog>

#include "common/uslugi.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class TfrmStart : public QDialog, public IDialogStartu {
  Q_OBJECT

 public:
  explicit TfrmStart(QWidget* rodzic = nullptr);

  // Shows the dialog modally, centred on OknoGlowne when it is set.
  void PokazModalnie(TStanStartu& stan, std::string& adres, std::string& port) override;

  QRadioButton* rbBezPolaczenia = nullptr;
  QRadioButton* rbMaszynaTCP = nullptr;
  QRadioButton* rbMaszynaWM = nullptr;
  QRadioButton* rbTD2TCP = nullptr;
  QComboBox* cbTerminator = nullptr;
  QLineEdit* edtIP = nullptr;
  QLineEdit* edtPort = nullptr;
  QWidget* OknoGlowne = nullptr;

 private:
  bool ok_ = false;
};
