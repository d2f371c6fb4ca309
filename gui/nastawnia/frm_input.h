// The one-line text dialog (caption and edit set by its caller, who reads the edit afterwards).
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmInput : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmInput(QWidget* rodzic = nullptr);

  QLineEdit* Edit1;
  QPushButton* Button1;
};
