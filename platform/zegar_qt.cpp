/*
 * Supplies a 32-bit tick count and the local date and time split into fields.
 */
#include "platform/zegar_qt.h"

#include <QDateTime>
#include <chrono>

uint32_t TZegarQt::GetTickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  // Keeps the low 32 bits: 4294967301 ms becomes 5, so intervals need unsigned subtraction.
  return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
}

TCzasLokalny TZegarQt::Teraz() {
  // Date and time come from one reading, as two could fall on either side of midnight.
  const QDateTime teraz = QDateTime::currentDateTime();
  const QDate d = teraz.date();
  const QTime t = teraz.time();
  TCzasLokalny c;
  c.Rok = d.year();
  c.Miesiac = d.month();
  c.Dzien = d.day();
  c.Godzina = t.hour();
  c.Minuta = t.minute();
  c.Sekunda = t.second();
  c.Milisekunda = t.msec();
  return c;
}
