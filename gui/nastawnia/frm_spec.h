// The confirmation dialog of special commands. It shows the question the core keeps (n.frmSPEC) and
// hands its buttons and its 100 ms timer to the core's handlers; the core decides when it closes.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "common/uslugi.h"
#include "console/potwierdzenie.h"

class QLabel;
class QPushButton;
class QTimer;

class TfrmSPEC : public QDialog, public IPotwierdzenie {
  Q_OBJECT

 public:
  explicit TfrmSPEC(QWidget* rodzic = nullptr);

  // Shows the question modally, placed by the main window (OknoGlowne) or the extra panel window under
  // the cursor; returns once it has closed.
  void PokazModalnie(TStanPotwierdzenia& stan) override;

  QLabel* Label1 = nullptr;
  QLabel* lblPolecenie = nullptr;
  QPushButton* btnPotw = nullptr;
  QPushButton* btnAnuluj = nullptr;
  QTimer* Timer1 = nullptr;   // runs for the dialog's whole life, shown or not

  QWidget* OknoGlowne = nullptr;  // the main window the dialog is placed by
  // The extra panel windows' rectangles, in their order (none when not given).
  std::function<std::vector<TProstokatOkna>()> OknaDodatkowe;

  void btnPotwClick();
  void btnAnulujClick();
  void Timer1Timer();

 protected:
  void reject() override;

 private:
  void Odswiez();
  void Zamknij();

  TStanPotwierdzenia* stan_ = nullptr;  // the question shown, only while open
};
