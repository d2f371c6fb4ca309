// Dialogs of the platform on Qt: message boxes with Windows message-box flags, the input form built from
// the geometry the core computes, and the open-file dialog.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "common/uslugi.h"

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;

// The input form: every control exactly where TVUInputFormOpis puts it. Tag tells how it ended:
// 1 OK or Enter in an edit, 2 Cancel, 0 the window's close box. Escape does nothing.
class TVUInputForm : public QDialog {
  Q_OBJECT

 public:
  explicit TVUInputForm(const TVUInputFormOpis& opis);

  int32_t Tag = 0;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;     // only with a second pair
  QLineEdit* Edit2 = nullptr;   // only with a second pair
  QPushButton* OK = nullptr;
  QPushButton* Cancel = nullptr;  // only with Cancel

  // Both buttons: the sender's Tag becomes the form's Tag and the form closes.
  void VUInputButtonClick(QObject* sender);
  // Both edits: Enter sets Tag 1 and closes the form; true when the key was taken.
  bool VUInputEditKeyDown(int klawisz);
  // Writes the edits' texts back; an edit the user did not touch keeps its bytes exactly.
  void ZapiszTeksty(TVUInputFormOpis& opis) const;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void keyPressEvent(QKeyEvent* zdarzenie) override;

 private:
  QLabel* ZbudujEtykiete(const TVUInputFormOpis::Etykieta& etykieta);
  QLineEdit* ZbudujEdit(const TVUInputFormOpis::Pole& pole);
  QPushButton* ZbudujPrzycisk(const TVUInputFormOpis::Przycisk& p);
};

// A message box for Windows message-box flags: the buttons of the type (OK, OK/Cancel, Yes/No/Cancel,
// Yes/No), its icon and its default button. The text is shown as plain text.
std::unique_ptr<QMessageBox> ZbudujMessageBox(const std::string& caption, const std::string& tekst,
                                              uint32_t flagi);
// The Windows answer (MB::IDOK, ...) for the button that closed the box; MB::IDCANCEL when none did.
int32_t OdpowiedzMessageBox(const QMessageBox& pudelko);

// "Opis|*.a|Opis2|*.b;*.c" as a Qt file-dialog filter: "Opis (*.a);;Opis2 (*.b *.c)".
QString FiltrQt(const std::string& filtr);

class TDialogiQt : public IDialogi {
 public:
  int32_t MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) override;
  int32_t PokazFormularz(TVUInputFormOpis& form) override;
  bool OtworzPlik(const std::string& filtr, std::string& sciezka) override;
};
