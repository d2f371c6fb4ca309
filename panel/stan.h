// The panel's state kept between paints: what the element drawings work out once after loading, and
// the windows' hook for repaints.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "panel/odcinki_dane.h"
#include "panel/okna_pulpitu.h"
#include "panel/sygnaly_dane.h"

struct TStanPanelu {
  TDaneRysowaniaSygnalow DaneRysowaniaSygnalow;
  TDaneRysowaniaOdcinkow DaneRysowaniaOdcinkow;
  // Set by the windows: invalidates every visible panel paint box (update, never an immediate paint).
  std::function<void()> OnUniewaznijPulpity;

  // Panel windows. The recorder panel covers the main window's panel while this is set.
  uint8_t RejestratorWidoczny = 0;
  // Hooks set by the windows (window index -1 the main window, 0.. OknaPulpitu):
  std::function<void(int32_t)> OnUlozPaski;            // re-lay the window's scroll bars (imgPulpitResize)
  std::function<void(int32_t)> OnPokazOkno;            // make or show again the Qt window of an extra window
  std::function<void(int32_t, const TGeometriaOkna&)> OnUstawGeometrie;  // place a window
  std::function<TGeometriaOkna(int32_t)> OnGeometria;  // where a window stands now
  std::function<void()> OnWidokRejestratora;           // RejestratorWidoczny changed: mirror it
  std::function<std::vector<TProstokatEkranu>()> OnEkrany;  // the monitors' available areas
};
