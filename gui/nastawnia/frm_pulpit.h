// An extra panel window: its own view of the panel, painted by the same painter as the main window,
// with its own command line and view controls. Closing it only hides it; the main window owns it and
// the core keeps its view (OknaPulpitu) until the program ends.
#pragma once

#include <QWidget>
#include <cstdint>

class QFrame;
class QLineEdit;
class QPushButton;
class TPolePulpitu;
class TSterowanieWidoku;
struct Nastawnia;

class TfrmPulpit : public QWidget {
  Q_OBJECT

 public:
  // indeks: the window's place in OknaPulpitu, whose view it shows (its Tag).
  TfrmPulpit(Nastawnia& n, int32_t indeks, QWidget* rodzic = nullptr);

  int32_t Tag;
  TPolePulpitu* imgPulpit;
  QWidget* Panel1;  // the bottom strip
  QFrame* Panel2;   // the command line's frame
  QLineEdit* Edit1;
  QPushButton* Button12;
  QWidget* Panel3;  // the view controls
  TSterowanieWidoku* Widok;

  void FormResize();
  void Button12Click();

 protected:
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;
  void changeEvent(QEvent* zdarzenie) override;

 private:
  Nastawnia& n_;
};

// A command line of its own style: white Courier New on 0x202020 inside a frame.
QLineEdit* NowaLiniaPolecen(QFrame* ramka);
// The command line's text, when there is one, goes to the executor as the operator's command;
// the line is emptied.
void WykonajZLinii(Nastawnia& n, QLineEdit* linia);
