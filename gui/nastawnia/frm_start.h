// The start dialog that chooses the simulator link.
#pragma once

#include <QDialog>

class TfrmStart : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmStart(QWidget* rodzic = nullptr);
};
