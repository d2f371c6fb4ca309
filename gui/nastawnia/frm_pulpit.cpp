#include "gui/nastawnia/frm_pulpit.h"

#include "model/stan.h"

TfrmPulpit::TfrmPulpit(QWidget* rodzic) : QWidget(rodzic, Qt::Window) {
  setWindowTitle(TytulPulpitu);
  resize(1024, 745);
  // The program ends with the main window, even while extra panel windows are shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}
