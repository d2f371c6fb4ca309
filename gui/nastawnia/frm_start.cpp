#include "gui/nastawnia/frm_start.h"

TfrmStart::TfrmStart(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Wybierz tryb działania");
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}
