// The view handlers of a panel window (the main window, index -1, and every extra window): the zoom
// buttons with the zoom remembered per screen, the arrow buttons between screens, the scroll bars,
// the switch between the panel and the recorder, and the main window's layout. The GUI forwards its
// buttons and bars here and mirrors the view fields back.
#pragma once

#include <cstdint>
#include <string>

#include "model/widok.h"

struct Nastawnia;

// The scroll bars' range: Position runs 0 .. MaksPaska - PageSize.
constexpr int32_t MaksPaska = 500;

// The zoom ladder: the cell size after "+" and after "-" (10 .. 32 from the even sizes, 9 .. 33 from
// the odd ones; at either end nothing changes).
int32_t KratkaPoPlus(int32_t c);
int32_t KratkaPoMinus(int32_t c);

// Remembers the zoom chosen for screen (x, y) until the program ends; a zoom below 1 is not kept.
void ZapiszPowiekszenie(Nastawnia& n, int32_t x, int32_t y, int32_t cellPx);

// "+" and "-" of window indeks: the next zoom of the ladder, remembered for the window's screen.
void btnZoomPClick(Nastawnia& n, int32_t indeks);
void btnZoomMClick(Nastawnia& n, int32_t indeks);

// The arrow buttons of window indeks: the screen dx columns and dy rows on, held within the layout's
// screens, with that screen's size and zoom.
void PrzesunObraz(Nastawnia& n, int32_t indeks, int32_t dx, int32_t dy);
inline void Button1Click(Nastawnia& n, int32_t indeks) { PrzesunObraz(n, indeks, -1, 0); }
inline void Button7Click(Nastawnia& n, int32_t indeks) { PrzesunObraz(n, indeks, 1, 0); }
inline void Button8Click(Nastawnia& n, int32_t indeks) { PrzesunObraz(n, indeks, 0, -1); }
inline void Button9Click(Nastawnia& n, int32_t indeks) { PrzesunObraz(n, indeks, 0, 1); }

// The captions of Label8 and Label9: the screen counted from 1, "/" and the number of screens ("2/3").
std::string PodpisObrazu(int32_t biezacy, int32_t liczba);
std::string PodpisKolumny(const TWidokPulpitu& w);
std::string PodpisWiersza(const TWidokPulpitu& w);

// Where the two bars of a window go, in the paint box's parent.
struct TProstokat {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TProstokat&, const TProstokat&) = default;
};
struct TMiejscaPaskow {
  TProstokat H, V;
};

// imgPulpitResize of window indeks: a bar shows when the screen is wider (higher) than the paint box
// by more than one cell, and the main window's bars hide while the recorder covers the panel; the
// scroll fractions follow the bars. (W, H): the paint box's size, at (left, top) in its parent;
// gruboscH, gruboscV: the height of the horizontal and the width of the vertical bar.
TMiejscaPaskow imgPulpitResize(Nastawnia& n, int32_t indeks, int32_t left, int32_t top, int32_t W, int32_t H,
                               int32_t gruboscH, int32_t gruboscV);

// The scroll fraction a bar stands for: Position / (Max - PageSize), the middle for a full page.
float UlamekPaska(const TPasekPrzewijania& p);

// ScrollBarHChange, ScrollBarVChange: the operator moved a bar of window indeks to position.
void ScrollBarHChange(Nastawnia& n, int32_t indeks, int32_t position);
void ScrollBarVChange(Nastawnia& n, int32_t indeks, int32_t position);

// "Pulpit" and "Rejestrator" of the main window.
void Button10Click(Nastawnia& n);
void Button11Click(Nastawnia& n);

// The main window's controls for a client area of CW x CH (Part of the form's layout; the recorder
// panel lays out its own panes).
struct TUkladOknaGlownego {
  TProstokat imgPulpit, pnlRejestrator, Panel2, Edit1, Button12;
  TProstokat Button1, Button7, Button8, Button9, btnZoomP, btnZoomM, Button10, Button11, Button13;
  TProstokat Label8, Label9;
};
constexpr int32_t WysokoscPaskaPolecen = 41;  // the strip under the panel
constexpr int32_t SzerokoscButton12 = 75;
TUkladOknaGlownego UkladOknaGlownego(int32_t CW, int32_t CH);

// The extra window's bottom panel Panel1 (WysokoscPaskaPolecen high) of width P1: its command line and
// the view controls' panel Panel3 with what it holds, in Panel3's own coordinates.
struct TUkladPaskaOkna {
  TProstokat Panel2, Edit1, Button12, Panel3;
  TProstokat Label8, Label9, Button1, Button7, Button8, Button9, btnZoomP, btnZoomM;
};
TUkladPaskaOkna UkladPaskaOkna(int32_t CW);

// The grid cell at the top left of screen (x, y): the screen times RozmiarBazowy, held within int32
// (a screen index read from a file may be anything).
TPunkt PoczatekObrazuDla(const Nastawnia& n, TPunkt obraz);
