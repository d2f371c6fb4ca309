// The train-number dialog (caption and edit set by its caller).
#pragma once

#include <QDialog>

class TfrmNumer : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmNumer(QWidget* rodzic = nullptr);
};
