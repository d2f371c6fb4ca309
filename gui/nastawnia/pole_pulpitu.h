// The panel's paint box imgPulpit: it paints every one of its pixels itself (opaque), so nothing
// behind it is drawn first. Until the panel is painted on it, it shows the black background.
#pragma once

#include <QWidget>

class TPolePulpitu : public QWidget {
  Q_OBJECT

 public:
  explicit TPolePulpitu(QWidget* rodzic = nullptr);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
};
