// The one-line text dialog (caption and edit set by its caller).
#pragma once

#include <QDialog>

class TfrmInput : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmInput(QWidget* rodzic = nullptr);
};
