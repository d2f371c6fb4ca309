/*
 * Carries out the editor's dialog requests with Qt widgets, each one modal except the clipboard
 * call. File names cross the border through QFile's encodeName and decodeName, other texts as
 * UTF-8. A cancelled file dialog returns false and leaves the caller's variables untouched.
 */
#include "gui/edytor/dialogi_edytora_qt.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include "gui/edytor/unit2.h"
#include "platform/dialogi_qt.h"

int32_t TDialogiEdytoraQt::MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) {
  const auto pudelko = ZbudujMessageBox(caption, tekst, flagi);
  pudelko->exec();
  // The answer is taken from the box itself, not from exec(), so the box has to live until here.
  return OdpowiedzMessageBox(*pudelko);
}

bool TDialogiEdytoraQt::OtworzPlik(const std::string& filtr, std::string& nazwa) {
  QFileDialog okno(rodzic_, QString::fromUtf8("Wczytaj"), QFile::decodeName(nazwa.c_str()), FiltrQt(filtr));
  okno.setAcceptMode(QFileDialog::AcceptOpen);
  okno.setFileMode(QFileDialog::ExistingFile);
  if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return false;
  nazwa = QFile::encodeName(okno.selectedFiles().front()).toStdString();
  return true;
}

bool TDialogiEdytoraQt::ZapiszPlik(const std::string& filtr, std::string& nazwa, int32_t& indeksFiltra) {
  const QString filtry = FiltrQt(filtr);
  QFileDialog okno(rodzic_, QString::fromUtf8("Zapisz"), QString(), filtry);
  okno.setAcceptMode(QFileDialog::AcceptSave);
  okno.setFileMode(QFileDialog::AnyFile);
  // The editor asks its own question about an existing file, after its extension rule.
  okno.setOption(QFileDialog::DontConfirmOverwrite);
  if (!nazwa.empty()) okno.selectFile(QFile::decodeName(nazwa.c_str()));
  if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return false;
  nazwa = QFile::encodeName(okno.selectedFiles().front()).toStdString();
  // The caller gets a position counted from 1: the second filter has index 1 in the list and gives
  // 2. A filter not found gives -1 + 1 = 0, which the next line raises to 1.
  indeksFiltra = static_cast<int32_t>(filtry.split(";;").indexOf(okno.selectedNameFilter())) + 1;
  if (indeksFiltra < 1) indeksFiltra = 1;
  return true;
}

bool TDialogiEdytoraQt::PokazOstrzezenia(const std::vector<std::string>& ostrzezenia) {
  TForm2 okno(rodzic_);
  // False makes ZapiszPlikPulpitu cancel the save.
  return okno.Pokaz(ostrzezenia);
}

void TDialogiEdytoraQt::DoSchowka(const std::string& tekst) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(tekst));
}
