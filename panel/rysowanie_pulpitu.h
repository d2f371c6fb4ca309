// The panel painter: one paint of a panel window draws the status bar, the shown screen of the layout
// with every element in its state colours, and the message line, into bitmaps kept between paints,
// and copies the composed frame onto the paint box in one step. A paint also writes the few model
// fields the rest of the program relies on (route-mark clean-up, label points of tracks, the work
// of the first paint).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "panel/kontekst_rysowania.h"
#include "panel/plotno.h"

struct Nastawnia;
struct TWidokPulpitu;

// The three bitmaps of a paint box: layout L, status bar S and frame F. They live as long as the
// paint box and are made again only when the size they need changes.
struct TBuforyPulpitu {
  std::unique_ptr<IPlotno> Warstwa, Pasek, Ramka;
};

// The view fields of a window as the painter takes them.
TWidokRysowania WidokRysowania(const TWidokPulpitu& w);

// Draws the panel for one paint box (pole: its canvas, whose size is the paint box's) and one view.
void RysujPulpit(Nastawnia& n, IPlotno& pole, TBuforyPulpitu& bufory, const TWidokRysowania& widok);

// The panel background of this paint: black, or dark grey while a special command waits for its
// confirmation.
uint32_t KolorTlaPulpitu(const Nastawnia& n);

// A route is being set: switches or route parts wait, or a signal is chosen as a start or sets a route.
bool NastawianiePrzebiegu(const Nastawnia& n);

// Clears the route marks of unlocked switches and sections; run while no route is being set.
void CzyscZnacznikiPrzebiegow(Nastawnia& n);

// The status bar on S: indicator boxes, heartbeat squares, clock and the small plate.
void RysujPasekStanu(Nastawnia& n, IPlotno& s, uint32_t tlo);

// One status-bar box: the rectangle with the current pen and brush, the text centred on a clear brush.
void RysujPoleStanu(IPlotno& s, int32_t x, int32_t y, int32_t w, int32_t h, const std::string& tekst);

// The first-paint pass: asks for one more, complete paint and places the SSP sensor points.
void PierwszeRysowaniePulpitu(Nastawnia& n);
