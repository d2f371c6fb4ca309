#include "gui/nastawnia/frm_start.h"

TfrmStart::TfrmStart(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Wybierz tryb działania");
  setModal(true);
}
