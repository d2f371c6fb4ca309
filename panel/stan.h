// The panel's state kept between paints: what the element drawings work out once after loading, and
// the windows' hook for repaints.
#pragma once

#include <functional>

#include "panel/odcinki_dane.h"
#include "panel/sygnaly_dane.h"

struct TStanPanelu {
  TDaneRysowaniaSygnalow DaneRysowaniaSygnalow;
  TDaneRysowaniaOdcinkow DaneRysowaniaOdcinkow;
  // Set by the windows: invalidates every visible panel paint box (update, never an immediate paint).
  std::function<void()> OnUniewaznijPulpity;
};
