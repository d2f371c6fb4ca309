#include "gui/nastawnia/frm_spec.h"

TfrmSPEC::TfrmSPEC(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("Potwierdzenie");
  setFixedSize(265, 89);
}
