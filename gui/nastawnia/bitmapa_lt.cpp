/*
 * Paints a fixed picture in memory, background first, then frame, lamps and caption over it;
 * drawing text needs a live QGuiApplication.
 */
#include "gui/nastawnia/bitmapa_lt.h"

#include <QFont>
#include <QPainter>

QImage UtworzBitmapeLT() {
  QImage obraz(118, 19, QImage::Format_RGB32);
  obraz.fill(QColor(0x10, 0x10, 0x10));
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setPen(QColor(0x80, 0x80, 0x80));
  // A one-pixel pen outlines one pixel beyond the given size, so 117 by 18 reaches the last column
  // and row.
  p.drawRect(0, 0, 117, 18);
  // Three small lamps, as on the desk's indication strip, then the program's name.
  const QColor lampy[] = {QColor(0x00, 0xC0, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0x00)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(lampy[i]);
    // Without a pen the fill is exactly 5 by 5: lamps start at x 5, 13 and 21, ending before the
    // text at 30.
    p.drawRect(5 + 8 * i, 7, 5, 5);
  }
  QFont czcionka("DejaVu Sans");
  czcionka.setPixelSize(11);
  czcionka.setBold(true);
  p.setFont(czcionka);
  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  p.drawText(QRect(30, 0, 84, 19), Qt::AlignVCenter | Qt::AlignLeft, "nastawnia");
  return obraz;
}
