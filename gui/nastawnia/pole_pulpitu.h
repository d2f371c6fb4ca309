// The panel's paint box imgPulpit: every paint draws the whole panel for the window's view through the
// painter and copies it in one step; the widget paints all of its pixels itself (opaque). The painter's
// bitmaps live as long as the widget.
#pragma once

#include <QWidget>
#include <functional>

#include "panel/rysowanie_pulpitu.h"

struct Nastawnia;
struct TWidokPulpitu;

class TPolePulpitu : public QWidget {
  Q_OBJECT

 public:
  // widok: the view fields of the window the paint box belongs to (the main window's are in n).
  TPolePulpitu(Nastawnia& n, const TWidokPulpitu& widok, QWidget* rodzic = nullptr);

  // Runs when the paint box changes its size (the window lays out its scroll bars then).
  std::function<void()> OnResize;
  // The mouse on the paint box: a press, a release or a double click (which Qt gives in place of the
  // second press).
  enum : int { Nacisniecie, Zwolnienie, Dwuklik };
  std::function<void(QMouseEvent*, int)> OnMysz;

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;

 private:
  Nastawnia& n_;
  const TWidokPulpitu& widok_;
  TBuforyPulpitu bufory_;
  bool bladZgloszony_ = false;
};
