/*
 * Shows the question held in a TStanPotwierdzenia and passes clicks and timer ticks to the core's
 * routines, whose bool result says whether to close. stan_ is set only while PokazModalnie runs,
 * and ticks outside that time do nothing. The dialog's result code is Rejected for both buttons,
 * so it cannot tell the answer.
 */
#include "gui/nastawnia/frm_spec.h"

#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <exception>

TfrmSPEC::TfrmSPEC(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Potwierdzenie");
  setFixedSize(265, 89);
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The small dialog font of the platform it was drawn for (8 points at 96 dpi), so that the question
  // fits its fixed 265 px.
  QFont czcionka = font();
  czcionka.setPixelSize(11);
  setFont(czcionka);

  Label1 = new QLabel(QString::fromUtf8("Potwierdź wykonanie polecenia specjalnego:"), this);
  Label1->setGeometry(8, 8, 249, 16);
  lblPolecenie = new QLabel(this);
  lblPolecenie->setGeometry(8, 28, 249, 18);
  lblPolecenie->setTextFormat(Qt::PlainText);
  QFont gruba = lblPolecenie->font();
  gruba.setBold(true);
  lblPolecenie->setFont(gruba);
  btnPotw = new QPushButton(QString::fromUtf8("Potwierdź"), this);
  btnPotw->setGeometry(48, 56, 81, 25);
  btnAnuluj = new QPushButton("Anuluj", this);
  btnAnuluj->setGeometry(136, 56, 81, 25);
  // Return cancels unless the focus has been moved to the other button.
  btnAnuluj->setDefault(true);
  connect(btnPotw, &QPushButton::clicked, this, &TfrmSPEC::btnPotwClick);
  connect(btnAnuluj, &QPushButton::clicked, this, &TfrmSPEC::btnAnulujClick);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &TfrmSPEC::Timer1Timer);
  Timer1->start();
}

void TfrmSPEC::PokazModalnie(TStanPotwierdzenia& stan) {
  stan_ = &stan;
  lblPolecenie->setText(QString::fromUtf8(stan.Polecenie.data(), qsizetype(stan.Polecenie.size())));
  // Sets the confirm button before the dialog appears; otherwise it would show the previous
  // question's state until the next tick.
  Odswiez();
  TPunkt rog{0, 0};
  if (OknoGlowne) rog = {OknoGlowne->x(), OknoGlowne->y()};
  const QPoint kursor = QCursor::pos();
  const TPunkt miejsce =
      PolozeniePotwierdzenia(rog, OknaDodatkowe ? OknaDodatkowe() : std::vector<TProstokatOkna>{},
                             {kursor.x(), kursor.y()});
  move(miejsce.X, miejsce.Y);
  exec();
  // The timer goes on ticking after the dialog closes and must not reach the caller's state any
  // more.
  stan_ = nullptr;
}

void TfrmSPEC::btnPotwClick() {
  if (stan_ && PotwierdzenieBtnPotwClick(*stan_)) Zamknij();
}

void TfrmSPEC::btnAnulujClick() {
  // With no question set, cancel closes the dialog, while confirm does nothing.
  if (!stan_ || PotwierdzenieBtnAnulujClick(*stan_)) Zamknij();
}

// Escape and the title bar's close button arrive here through QDialog, so the core's cancel
// routine can keep the dialog open for them as well.
void TfrmSPEC::reject() { btnAnulujClick(); }

void TfrmSPEC::Timer1Timer() {
  if (!stan_) return;
  const bool zamknij = PotwierdzenieTimer1Timer(*stan_);
  Odswiez();
  if (zamknij) Zamknij();
}

void TfrmSPEC::Odswiez() {
  if (stan_) btnPotw->setEnabled(stan_->PrzyciskAktywny);
}

// Uses done() because reject() is overridden to call btnAnulujClick, which would come back here
// without end.
void TfrmSPEC::Zamknij() { done(QDialog::Rejected); }
