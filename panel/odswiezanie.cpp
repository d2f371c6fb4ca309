/*
 * Turns a pending request into one hook call and clears it afterwards, hook or no hook.
 */
#include "panel/odswiezanie.h"

#include "model/nastawnia.h"

void OdswiezPulpity(Nastawnia& n) {
  if (!n.ZadanieRysowania) return;
  if (n.OnUniewaznijPulpity) n.OnUniewaznijPulpity();
  n.ZadanieRysowania = 0;
}
