// What the editor's file and menu handlers ask of the user, so that a fake can answer them in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/uslugi.h"

namespace edytor {

class IDialogiEdytora {
 public:
  virtual ~IDialogiEdytora() = default;
  // A modal message box with Windows message-box flags (MB::...); the answer as MB::IDOK, ....
  virtual int32_t MessageBox(const std::string& caption, const std::string& tekst, uint32_t flagi) = 0;
  // The open-file dialog with a "Opis|*.ext|..." filter; false when cancelled.
  virtual bool OtworzPlik(const std::string& filtr, std::string& nazwa) = 0;
  // The save dialog, starting with `nazwa`; on confirmation the name as typed and the 1-based index of
  // the filter entry chosen. False when cancelled. It asks nothing about an existing file itself.
  virtual bool ZapiszPlik(const std::string& filtr, std::string& nazwa, int32_t& indeksFiltra) = 0;
  // The warnings window, modal: true for "Kontynuuj" or closing it, false for "Anuluj".
  virtual bool PokazOstrzezenia(const std::vector<std::string>& ostrzezenia) = 0;
  // Puts a text on the system clipboard.
  virtual void DoSchowka(const std::string& tekst) = 0;
};

}  // namespace edytor
