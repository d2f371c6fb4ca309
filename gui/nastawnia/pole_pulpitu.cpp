#include "gui/nastawnia/pole_pulpitu.h"

#include <QPaintEvent>
#include <QPainter>

TPolePulpitu::TPolePulpitu(QWidget* rodzic) : QWidget(rodzic) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void TPolePulpitu::paintEvent(QPaintEvent* zdarzenie) {
  QPainter p(this);
  p.fillRect(zdarzenie->rect(), Qt::black);
}
