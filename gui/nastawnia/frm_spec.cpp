#include "gui/nastawnia/frm_spec.h"

TfrmSPEC::TfrmSPEC(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Potwierdzenie");
  setFixedSize(265, 89);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}
