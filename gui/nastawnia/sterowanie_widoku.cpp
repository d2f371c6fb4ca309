/*
 * Keeps one window's scroll bars, buttons and labels in step with the view the core holds. A click
 * or a bar movement goes to the core's handler with the window's index and is followed by a
 * repaint; a click also reads the view back through PokazWidok. When the paint box is resized the
 * core works out where the bars go, and miejsca_ keeps those places for later calls of PokazWidok.
 */
#include "gui/nastawnia/sterowanie_widoku.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <exception>

#include "console/rejestrator.h"
#include "gui/nastawnia/pole_pulpitu.h"
#include "model/nastawnia.h"
#include "panel/okna_pulpitu.h"

namespace {

QPushButton* NowyPrzycisk(const char* tekst, QWidget* rodzic) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setFocusPolicy(Qt::NoFocus);  // the command line keeps the keyboard
  return b;
}

QLabel* NowaEtykieta(QWidget* rodzic) {
  auto* l = new QLabel(rodzic);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(p);
  QFont f = l->font();
  f.setPixelSize(11);
  l->setFont(f);
  return l;
}

QString Tekst(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void UstawMiejsce(QWidget* w, const TProstokat& r) { w->setGeometry(r.Left, r.Top, r.Width, r.Height); }

// The paint box must already have its parent: the bars become its siblings there, so the places
// worked out from pole_->x() and y() are in their coordinates too. As a child of the paint box,
// this object is deleted with it.
TSterowanieWidoku::TSterowanieWidoku(Nastawnia& n, int32_t indeks, TPolePulpitu* pole, QWidget* przyciski)
    : QObject(pole), n_(n), indeks_(indeks), pole_(pole) {
  QWidget* rodzicPaskow = pole->parentWidget();
  ScrollBarH = new QScrollBar(Qt::Horizontal, rodzicPaskow);
  ScrollBarV = new QScrollBar(Qt::Vertical, rodzicPaskow);
  // The starting range and value are set before the signals are connected, so they do not reach
  // the core as a scroll by the operator.
  for (QScrollBar* s : {ScrollBarH, ScrollBarV}) {
    s->setRange(0, MaksPaska);
    s->setValue(MaksPaska / 2);
    s->setFocusPolicy(Qt::NoFocus);
    s->hide();
  }
  connect(ScrollBarH, &QScrollBar::valueChanged, this, [this](int v) {
    ::ScrollBarHChange(n_, indeks_, v);
    pole_->update();
  });
  connect(ScrollBarV, &QScrollBar::valueChanged, this, [this](int v) {
    ::ScrollBarVChange(n_, indeks_, v);
    pole_->update();
  });

  Button1 = NowyPrzycisk("◄", przyciski);
  Button7 = NowyPrzycisk("►", przyciski);
  Button8 = NowyPrzycisk("▲", przyciski);
  Button9 = NowyPrzycisk("▼", przyciski);
  btnZoomP = NowyPrzycisk("+", przyciski);
  btnZoomM = NowyPrzycisk("-", przyciski);
  Label8 = NowaEtykieta(przyciski);
  Label9 = NowaEtykieta(przyciski);
  Przycisk(Button1, ::Button1Click);
  Przycisk(Button7, ::Button7Click);
  Przycisk(Button8, ::Button8Click);
  Przycisk(Button9, ::Button9Click);
  Przycisk(btnZoomP, ::btnZoomPClick);
  Przycisk(btnZoomM, ::btnZoomMClick);
  pole_->OnResize = [this] { imgPulpitResize(); };
  PokazWidok();
}

void TSterowanieWidoku::Przycisk(QPushButton* b, void (*akcja)(Nastawnia&, int32_t)) {
  connect(b, &QPushButton::clicked, this, [this, akcja] {
    try {
      akcja(n_, indeks_);
    } catch (const std::exception& e) {
      Loguj(n_, 'A', std::string("Błąd programu: ") + e.what());
    }
    // This runs after a failed handler too, since it may have changed part of the view before it
    // threw.
    PokazWidok();
    pole_->update();
  });
}

void TSterowanieWidoku::imgPulpitResize() {
  const int gruboscH = ScrollBarH->sizeHint().height(), gruboscV = ScrollBarV->sizeHint().width();
  // The leading :: picks the core's free function, as the plain name would find this method.
  miejsca_ = ::imgPulpitResize(n_, indeks_, pole_->x(), pole_->y(), pole_->width(), pole_->height(), gruboscH, gruboscV);
  PokazWidok();
  // A new zoom or screen shows at once, also when a dialog holds the step (the first step's start
  // dialog after the window layout was read).
  pole_->update();
}

void TSterowanieWidoku::PokazPasek(QScrollBar* s, const TPasekPrzewijania& p, const TProstokat& miejsce) {
  // The core has worked out the position and the fraction: the bar only shows them.
  const QSignalBlocker cisza(s);
  // A Qt bar's maximum is the furthest position of the slider's start, so the page is taken off:
  // with MaksPaska at 1000 and a page of 250 the bar would run from 0 to 750. The range goes
  // before the value because setValue clamps to the range in force. With signals blocked, none of
  // this returns to the core as a scroll.
  s->setRange(0, std::max(0, MaksPaska - p.PageSize));
  s->setPageStep(std::max(1, p.PageSize));
  s->setSingleStep(std::max(1, MaksPaska / 50));
  s->setValue(p.Position);
  UstawMiejsce(s, miejsce);
  s->setVisible(p.Widoczny != 0);
  // The bar shares its parent with the paint box and could otherwise lie hidden beneath it.
  if (p.Widoczny) s->raise();
}

void TSterowanieWidoku::PokazWidok() {
  const TWidokPulpitu* w = WidokOkna(n_, indeks_);
  // With no view for this index, the labels and bars keep what they last showed.
  if (w == nullptr) return;
  Label8->setText(Tekst(PodpisKolumny(*w)));
  Label9->setText(Tekst(PodpisWiersza(*w)));
  PokazPasek(ScrollBarH, w->ScrollBarH, miejsca_.H);
  PokazPasek(ScrollBarV, w->ScrollBarV, miejsca_.V);
}

void TSterowanieWidoku::WlaczPrzyciski(bool wlaczone) {
  for (QPushButton* b : {Button1, Button7, Button8, Button9, btnZoomP, btnZoomM}) b->setEnabled(wlaczone);
}

void TSterowanieWidoku::UlozPrzyciski(const TProstokat& b1, const TProstokat& b7, const TProstokat& b8,
                                      const TProstokat& b9, const TProstokat& zoomP, const TProstokat& zoomM,
                                      const TProstokat& l8, const TProstokat& l9) {
  UstawMiejsce(Button1, b1);
  UstawMiejsce(Button7, b7);
  UstawMiejsce(Button8, b8);
  UstawMiejsce(Button9, b9);
  UstawMiejsce(btnZoomP, zoomP);
  UstawMiejsce(btnZoomM, zoomM);
  UstawMiejsce(Label8, l8);
  UstawMiejsce(Label9, l9);
}
