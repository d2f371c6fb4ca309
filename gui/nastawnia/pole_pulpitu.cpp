/*
 * Shows the panel in a Qt widget and hands size changes and mouse events to the handlers its
 * window has set. An exception from painting or from the resize handler is caught here instead of
 * passing into Qt's event loop.
 */
#include "gui/nastawnia/pole_pulpitu.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <exception>

#include "console/rejestrator.h"
#include "model/nastawnia.h"
#include "platform/plotno_qt.h"

TPolePulpitu::TPolePulpitu(Nastawnia& n, const TWidokPulpitu& widok, QWidget* rodzic)
    : QWidget(rodzic), n_(n), widok_(widok) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
}

void TPolePulpitu::paintEvent(QPaintEvent* /*zdarzenie*/) {
  try {
    // The canvas lives inside the try block, so unwinding destroys it before the handler below
    // opens its own QPainter on the widget, where Qt allows one active painter at a time.
    TPlotnoQt pole(this, width(), height());
    RysujPulpit(n_, pole, bufory_, WidokRysowania(widok_));
  } catch (const std::exception& e) {
    // A fault while painting would recur on every paint: it is recorded once and the box stays black.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!bladZgloszony_) {
      bladZgloszony_ = true;
      Loguj(n_, 'A', std::string("Błąd rysowania pulpitu: ") + e.what());
    }
  }
}

void TPolePulpitu::resizeEvent(QResizeEvent* zdarzenie) {
  QWidget::resizeEvent(zdarzenie);
  try {
    if (OnResize) OnResize();
  } catch (const std::exception& e) {
    Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
  }
}

void TPolePulpitu::mousePressEvent(QMouseEvent* zdarzenie) {
  if (OnMysz) OnMysz(zdarzenie, Nacisniecie);
}
void TPolePulpitu::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (OnMysz) OnMysz(zdarzenie, Zwolnienie);
}
void TPolePulpitu::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
  if (OnMysz) OnMysz(zdarzenie, Dwuklik);
}
