/*
 * Builds one extra panel window and fits its paint box, command line and view controls to its
 * size. Return or Button12 leads through Button12Click to WykonajZLinii, which passes the text to
 * the executor. The window and the core's entry in OknaPulpitu are tied by the index in Tag: the
 * entry is looked up on creation and marked not visible on closing.
 */
#include "gui/nastawnia/frm_pulpit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "console/polecenia.h"
#include "console/rejestrator.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "gui/nastawnia/sterowanie_widoku.h"
#include "model/nastawnia.h"

QLineEdit* NowaLiniaPolecen(QFrame* ramka) {
  auto* e = new QLineEdit(ramka);
  e->setFrame(false);
  QFont f;
  f.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(13);
  e->setFont(f);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  p.setColor(QPalette::Text, Qt::white);
  e->setPalette(p);
  return e;
}

void WykonajZLinii(Nastawnia& n, QLineEdit* linia) {
  const QByteArray tekst = linia->text().toUtf8();
  // Only a zero-length line is skipped; spaces alone still go to the executor.
  if (tekst.isEmpty()) return;
  try {
    WykonajPolecenie(n, std::string(tekst.constData(), static_cast<size_t>(tekst.size())), false,
                     TZrodloPolecenia::Operator);
  } catch (const std::exception& e) {
    Loguj(n, 'A', std::string("Błąd programu: ") + e.what());
  }
  // Reached after a logged fault too, so a command that threw does not stay in the line.
  linia->clear();
}

TfrmPulpit::TfrmPulpit(Nastawnia& n, int32_t indeks, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window), Tag(indeks), n_(n) {
  setWindowTitle(TytulPulpitu);
  // The program ends with the main window, even while extra panel windows are shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  QPalette czarna = palette();
  czarna.setColor(QPalette::Window, Qt::black);
  setPalette(czarna);

  // at() throws for an index without an entry, so the core's entry must exist before its window is
  // built.
  imgPulpit = new TPolePulpitu(n, *n.OknaPulpitu.at(static_cast<size_t>(indeks)), this);
  Panel1 = new QWidget(this);
  Panel2 = new QFrame(Panel1);
  Panel2->setFrameShape(QFrame::Box);
  Edit1 = NowaLiniaPolecen(Panel2);
  Button12 = new QPushButton("Wykonaj", Panel1);
  Button12->setFocusPolicy(Qt::NoFocus);
  Panel3 = new QWidget(Panel1);
  Widok = new TSterowanieWidoku(n, indeks, imgPulpit, Panel3);
  connect(Edit1, &QLineEdit::returnPressed, Button12, &QPushButton::click);
  connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
  resize(1024, 745);
  // Qt holds back the resize event of a hidden widget until it is shown; this call lays the
  // children out at once.
  FormResize();
}

void TfrmPulpit::FormResize() {
  const int CW = width(), CH = height();
  const TUkladPaskaOkna u = UkladPaskaOkna(CW);
  // In a window lower than the strip the paint box gets height 0, not a negative one, and the
  // strip starts at the top.
  imgPulpit->setGeometry(0, 0, CW, std::max(0, CH - WysokoscPaskaPolecen));
  Panel1->setGeometry(0, std::max(0, CH - WysokoscPaskaPolecen), CW, WysokoscPaskaPolecen);
  UstawMiejsce(Panel2, u.Panel2);
  UstawMiejsce(Edit1, u.Edit1);
  UstawMiejsce(Button12, u.Button12);
  UstawMiejsce(Panel3, u.Panel3);
  Widok->UlozPrzyciski(u.Button1, u.Button7, u.Button8, u.Button9, u.btnZoomP, u.btnZoomM, u.Label8, u.Label9);
  Widok->imgPulpitResize();
  imgPulpit->update();
}

void TfrmPulpit::Button12Click() { WykonajZLinii(n_, Edit1); }

void TfrmPulpit::resizeEvent(QResizeEvent* zdarzenie) {
  QWidget::resizeEvent(zdarzenie);
  FormResize();
}

void TfrmPulpit::closeEvent(QCloseEvent* zdarzenie) {
  // Closing only hides the window; the menu item shows it again with the view it had.
  zdarzenie->accept();
  // The range check keeps a Tag that has no entry from indexing outside the list.
  if (Tag >= 0 && static_cast<size_t>(Tag) < n_.OknaPulpitu.size()) n_.OknaPulpitu[static_cast<size_t>(Tag)]->Widoczne = 0;
}

void TfrmPulpit::changeEvent(QEvent* zdarzenie) {
  QWidget::changeEvent(zdarzenie);
  // ActivationChange also comes when the window loses activation, hence the second test; on
  // gaining it, typing goes straight to the command line.
  if (zdarzenie->type() == QEvent::ActivationChange && isActiveWindow()) Edit1->setFocus();
}
