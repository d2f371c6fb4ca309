// The one GUI application of the platform tests (fonts need one), made on first use. It is the widget
// application of aplikacja_qt.h, so the canvas tests and the dialog tests of one run share a single
// application object whichever of them runs first.
#pragma once

#include "tests/platform/aplikacja_qt.h"

inline void ZapewnijAplikacje() { TestowaAplikacja(); }
