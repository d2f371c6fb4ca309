#include "gui/nastawnia/frm_numer.h"

TfrmNumer::TfrmNumer(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("NUMER:");
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}
