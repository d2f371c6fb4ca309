// An extra panel window.
#pragma once

#include <QWidget>

class TfrmPulpit : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmPulpit(QWidget* rodzic = nullptr);
};
