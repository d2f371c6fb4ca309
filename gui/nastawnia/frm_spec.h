// The confirmation dialog of special commands.
#pragma once

#include <QDialog>

class TfrmSPEC : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSPEC(QWidget* rodzic = nullptr);
};
