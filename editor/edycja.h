// Editing with the mouse on grid points: adding objects click by click in the mode the toolbox chose,
// selecting with a rubber band and the modifier keys, moving, shifting by a view, deleting. The window
// only turns mouse events into these calls and redraws after each.
#pragma once

#include <cstdint>
#include <string>

#include "editor/dialogi_edytora.h"
#include "editor/model_edytora.h"
#include "editor/przybornik.h"

namespace edytor {

struct TModyfikatory {
  bool Shift = false, Ctrl = false, Alt = false;
};

// The grid point under a pixel of the drawing (16 px a cell, truncated toward zero, from the view's origin).
TPunkt PunktSiatki(const TEdytor& e, int32_t x, int32_t y);

// The toolbox's "Dodaj" of a page: the add mode and its first prompt. The graphics page's "Dodaj"
// starts only with a symbol chosen, the text's (strona DodajTekst) only with a text typed. False when
// nothing started.
inline constexpr int32_t DodajTekst = -2;
bool RozpocznijDodawanie(TEdytor& e, const TPrzybornik& p, int32_t strona);
// Whether the page's values make an object, checked when its "Dodaj" is pressed so that a bad name or
// number is told before the clicks: the message, empty when they do.
std::string SprawdzStrone(const TPrzybornik& p, int32_t strona);

// The right button: cancels a mode or clears the prompt; true when nothing was pending, so that the
// popup menu opens.
bool PrawyPrzycisk(TEdytor& e);
// The left (or middle) button at grid point g: the anchor of a selection or move, or a click of an add.
// A value the new object cannot take gives its message and adds nothing.
std::string MyszWcisnieta(TEdytor& e, const TPrzybornik& p, TPunkt g);
// The mouse moved to g: the point shown, the rubber band, the drag of a move. True when a redraw is due.
bool MyszRuch(TEdytor& e, TPunkt g);
// The button released at g: the selection by the band and the modifiers, the summary, the end of a move.
// The toolbox page filled from a single selection, -1 when none.
int32_t MyszPuszczona(TEdytor& e, TPrzybornik& p, TModyfikatory m, TPunkt g);

// Translates the selected objects (or all, by the move flags) by whole cells.
void PrzesunObiekty(TEdytor& e, int32_t dx, int32_t dy);
// The three move items: the move flags, mode 1 and its prompt.
void Przesu1Click(TEdytor& e);
void Przesubezs1Click(TEdytor& e);
void Przesuwszystkie1Click(TEdytor& e);
// Shifts by one view (kx, ky one of -1, 0, 1): refused with a message when there is one view on that axis.
void PrzesunOObraz(TEdytor& e, IDialogiEdytora& d, int32_t kx, int32_t ky);
// "Usuń": asks, then removes every selected object.
void Usu1Click(TEdytor& e, IDialogiEdytora& d);

// The summary of the selection for the status bar ("Zaznaczono: 1 torów, 2 sygn./powt."), empty when
// nothing but side points is selected.
std::string PodsumowanieZaznaczenia(const TEdytor& e);

}  // namespace edytor
