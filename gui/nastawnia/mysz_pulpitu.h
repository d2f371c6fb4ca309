// The mouse of every panel window: the paint box's presses, releases and double clicks go to the
// console's three routines, and the popup the console builds is shown as a QMenu (PopupMenu1), with
// the route kind popup (pmRodzajPrzeb) and the train-number dialog. One object serves the main window
// and all extra windows.
#pragma once

#include <QObject>
#include <cstdint>

#include "console/menu_popup.h"

class QMenu;
class QMouseEvent;
class TPolePulpitu;
class TfrmNumer;
struct Nastawnia;

class TMyszPulpitu : public QObject {
  Q_OBJECT

 public:
  TMyszPulpitu(Nastawnia& n, QWidget* okno);
  ~TMyszPulpitu() override;

  // The paint box of window tag (-1 the main window) forwards its mouse here.
  void Podlacz(TPolePulpitu* pole, int32_t tag);

  QMenu* PopupMenu1;
  QMenu* pmRodzajPrzeb;
  TfrmNumer* frmNumer;

  // Shows the items as PopupMenu1 at the global point.
  void PokazMenu(const TMenuPopup& pozycje, const QPoint& gdzie);
  // The kind popup for the end's name, at the mouse cursor.
  void PytajORodzaj(const std::string& koniec);

 private:
  void Wybrana(const TPozycjaMenu& p);
  void Mysz(TPolePulpitu* pole, int32_t tag, QMouseEvent* e, int rodzaj);

  Nastawnia& n_;
};
