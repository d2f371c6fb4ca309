// The editor's dialogs on Qt: message boxes as the platform layer builds them, the file dialogs with
// the "Opis|*.ext" filters, the warnings window and the clipboard.
#pragma once

#include "editor/dialogi_edytora.h"

class QWidget;

class TDialogiEdytoraQt : public edytor::IDialogiEdytora {
 public:
  explicit TDialogiEdytoraQt(QWidget* rodzic) : rodzic_(rodzic) {}

  int32_t MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) override;
  bool OtworzPlik(const std::string& filtr, std::string& nazwa) override;
  bool ZapiszPlik(const std::string& filtr, std::string& nazwa, int32_t& indeksFiltra) override;
  bool PokazOstrzezenia(const std::vector<std::string>& ostrzezenia) override;
  void DoSchowka(const std::string& tekst) override;

 private:
  QWidget* rodzic_;
};
