#include "gui/nastawnia/frm_input.h"

TfrmInput::TfrmInput(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setModal(true);
  // The program ends with the main window, whatever else is still shown.
  setAttribute(Qt::WA_QuitOnClose, false);
}
