#include "gui/nastawnia/frm_input.h"

TfrmInput::TfrmInput(QWidget* rodzic) : QDialog(rodzic, Qt::Tool) { setModal(true); }
