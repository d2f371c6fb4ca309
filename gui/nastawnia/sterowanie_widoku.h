// The view controls every panel window has: its paint box's scroll bars, the four arrow buttons
// between screens, the zoom buttons "+" and "-" and the two screen labels. They forward to the core's
// view handlers for their window and mirror the view back; the main window and each extra window
// hold one set.
#pragma once

#include <QObject>
#include <cstdint>

#include "panel/widoki.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;
class TPolePulpitu;
struct Nastawnia;

class TSterowanieWidoku : public QObject {
  Q_OBJECT

 public:
  // indeks: -1 the main window, else the window's index in OknaPulpitu. The bars go onto the paint
  // box's parent, the buttons and labels onto przyciski.
  TSterowanieWidoku(Nastawnia& n, int32_t indeks, TPolePulpitu* pole, QWidget* przyciski);

  QScrollBar *ScrollBarH, *ScrollBarV;
  QPushButton *Button1, *Button7, *Button8, *Button9, *btnZoomP, *btnZoomM;
  QLabel *Label8, *Label9;

  // imgPulpitResize: the core lays the bars out for the paint box's size, the bars follow.
  void imgPulpitResize();
  // The labels and bars show the view as the core holds it.
  void PokazWidok();
  // The six view buttons work (the panel shown) or not (the recorder shown).
  void WlaczPrzyciski(bool wlaczone);
  // Places the buttons and labels, each in its parent's coordinates.
  void UlozPrzyciski(const TProstokat& b1, const TProstokat& b7, const TProstokat& b8, const TProstokat& b9,
                     const TProstokat& zoomP, const TProstokat& zoomM, const TProstokat& l8, const TProstokat& l9);

 private:
  void Przycisk(QPushButton* b, void (*akcja)(Nastawnia&, int32_t));
  void PokazPasek(QScrollBar* s, const TPasekPrzewijania& p, const TProstokat& miejsce);

  Nastawnia& n_;
  int32_t indeks_;
  TPolePulpitu* pole_;
  TMiejscaPaskow miejsca_;
};

// Places a widget where the core's layout puts it.
void UstawMiejsce(QWidget* w, const TProstokat& r);
