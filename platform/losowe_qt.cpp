/*
 * Draws a number from 0 up to zakres - 1, or gives 0 when zakres is zero or negative.
 */
#include "platform/losowe_qt.h"

#include <QRandomGenerator>

int32_t TLosoweQt::Random(int32_t zakres) {
  return zakres > 0 ? int32_t(QRandomGenerator::global()->bounded(zakres)) : 0;
}
