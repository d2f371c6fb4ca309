#include "gui/nastawnia/frm_numer.h"

TfrmNumer::TfrmNumer(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) {
  setWindowTitle("NUMER:");
  setModal(true);
}
