// Byte strings of the model at a widget. The model's texts are UTF-8 that may hold bytes of an old
// code page; a QString would replace those with U+FFFD, so a widget keeps the bytes it was given until
// the user edits its text.
#pragma once

#include <QString>
#include <string>

// For showing: valid UTF-8 as it is, each byte of an invalid sequence as the Latin-1 letter of its value.
QString DoWidoku(const std::string& bajty);
// Whether the text shows exactly as DoWidoku gives it (nothing replaced).
bool JestPoprawnymUTF8(const std::string& bajty);

// One edited text: the bytes it was filled with, given back unchanged while the shown text is the one
// they gave.
class TTekstBajtowy {
 public:
  void Ustaw(const std::string& bajty) {
    bajty_ = bajty;
    widok_ = DoWidoku(bajty);
  }
  const QString& Widok() const { return widok_; }
  // The bytes for the text the widget holds now.
  std::string Bajty(const QString& tekstWidzetu) const {
    return tekstWidzetu == widok_ ? bajty_ : tekstWidzetu.toStdString();
  }

 private:
  std::string bajty_;
  QString widok_;
};
