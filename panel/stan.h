// The panel's state kept between paints: what the element drawings work out once after loading.
#pragma once

#include "panel/odcinki_dane.h"
#include "panel/sygnaly_dane.h"

struct TStanPanelu {
  TDaneRysowaniaSygnalow DaneRysowaniaSygnalow;
  TDaneRysowaniaOdcinkow DaneRysowaniaOdcinkow;
};
