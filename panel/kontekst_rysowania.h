// The drawing context of one paint and the primitives every element of the panel is drawn with.
// Shapes are given in base units (1/16 of a grid cell, a cell's centre at 16x + 8); the primitives
// turn them into pixels of the layout bitmap at the current cell size, snap nearly diagonal edges,
// widen lines when zoomed in, apply the per-zoom pixel corrections and stretch long symbols.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel/plotno.h"

// The view one paint shows: which cells, at which zoom, scrolled how far.
struct TWidokRysowania {
  int32_t OriginX = 0, OriginY = 0;  // grid cell at the top left of the shown screen
  int32_t Cols = 64, Rows = 37;      // size of the shown screen in cells
  int32_t CellPx = 16;               // cell size in pixels (never below 1 once it reaches the painter)
  float HFrac = 0.5f, VFrac = 0.5f;  // scroll fractions 0..1
};

// The cell sizes the painter works with: the primitives and the mouse arithmetic divide by the cell
// size, and fonts and bitmaps grow with it, so a damaged window-layout file is held to this range.
constexpr int32_t MinimalnyRozmiarKratki = 1, MaksymalnyRozmiarKratki = 256;
inline int32_t BezpiecznyRozmiarKratki(int32_t cellPx) {
  return cellPx < MinimalnyRozmiarKratki ? MinimalnyRozmiarKratki
                                         : cellPx > MaksymalnyRozmiarKratki ? MaksymalnyRozmiarKratki : cellPx;
}

// A coordinate rounded half to even to a whole pixel, held far outside any bitmap but within int32,
// so that elements placed far away in a layout are simply not seen.
int32_t ZaokraglijPiksel(double v);

// The layout bitmap's side for a number of cells: held to NajwiekszyBokBitmapy pixels, so that a wild
// screen size in a layout cannot ask for gigabytes (nor overflow the arithmetic).
constexpr int32_t NajwiekszyBokBitmapy = 8192;
int32_t BokWarstwy(int32_t komorki, int32_t cellPx);

// Rows and columns of the per-zoom pixel-correction table.
constexpr int32_t PierwszyWierszPoprawek = 10, OstatniWierszPoprawek = 33, KolumnyPoprawek = 101;
constexpr int32_t WierszePoprawek = OstatniWierszPoprawek - PierwszyWierszPoprawek + 1;

// Decodes one cell of the correction table: a plain value up to 50, else two packed corrections
// (long-symbol one in the thousands, normal one below), each stored as 100 + correction.
int32_t DekodujPoprawke(int32_t v, bool symbSygnX2);

class KontekstRysowania {
 public:
  // poprawki: the correction table, WierszePoprawek rows of KolumnyPoprawek ints, row 0 for 10 px per
  // cell; nullptr means no corrections.
  KontekstRysowania(IPlotno& plotno, const TWidokRysowania& widok, const int32_t* poprawki, bool symbSygnX2);

  IPlotno& Plotno;  // the layout bitmap
  int32_t OriginX, OriginY, Cols, Rows, CellPx;
  bool StalaGrubosc = false;            // lines keep their width whatever the zoom
  int32_t OstatniaSzerokoscTekstu = 0;  // pixel width of the last text, without a "!" suffix
  TPunktCalk OstatniKoniecLinii;        // pixel end of the last line, after snapping and corrections
  int32_t OstatniaGruboscLinii = 1;     // pen width the last line was drawn with

  // Base units to scaled units (pixels before the origin is taken off); identity at 16 px per cell.
  void Skaluj(float& x, float& y) const;
  // Scaled units to a pixel of the layout bitmap: the origin taken off, rounded half to even.
  int32_t PikselX(float x) const;
  int32_t PikselY(float y) const;
  // A base-unit point straight to its pixel.
  TPunktCalk Piksel(float x, float y) const;

  // Grid points: one cell beyond the right and bottom edge still counts, so border elements show.
  bool WidocznyPunkt(int32_t x, int32_t y) const;
  bool WidocznyOdcinek(int32_t ax, int32_t ay, int32_t bx, int32_t by) const;

  // Text centred vertically on (X, Y); alignment 0 centres it on X, 1 starts it at X, -1 ends it at X.
  // With the flag, a "!" hangs beyond the aligned text. Outside 16 px per cell the font is scaled
  // and the face becomes Arial for this text only.
  void RysujTekst(const std::string& tekst, bool wykrzyknik, float X, float Y, int32_t wyrownanie);
  // Filled polygon of base-unit points; base names the correction of point i as base + 2i (x) and
  // base + 2i + 1 (y).
  void RysujWielokat(const std::vector<TPunktCalk>& punkty, int32_t tryb, bool bezWyrownania, float kat,
                     int32_t baza);
  void RysujKropke(float X, float Y);
  void RysujProstokat(int32_t tryb, float X1, float Y1, float X2, float Y2);
  // A line whose width grows with the zoom (unless StalaGrubosc), flat-capped when horizontal,
  // snapped off near diagonals, with a correction per coordinate (index 0: none).
  void RysujLinie(int32_t tryb, int32_t c1, int32_t c2, int32_t c3, int32_t c4, float X1, float Y1, float X2,
                  float Y2, float kat);

  // Horizontal stretch of long symbols: 1 doubles the width right of a, 2 about the centre, 3 left of b.
  static void RozciagnijX(int32_t& x, int32_t a, int32_t b, int32_t tryb);
  // The pixel correction of one coordinate at this zoom for a symbol at angle 0 or +-pi; 0 otherwise.
  int32_t LiczPoprawkePiksela(int32_t indeks, float kat) const;

 private:
  const int32_t* Poprawki;
  bool SymbSygnX2;
};

// A segment in pixels is "nearly diagonal" when, with its second end moved by (dx, dy), it is one or
// two pixels off a 45-degree line (and neither horizontal nor vertical).
bool PrawieUkosny(TPunktCalk p, TPunktCalk q, int32_t dx, int32_t dy);

// The text after its last "_"; the whole text when it has none.
std::string NazwaBezPrefiksu(const std::string& tekst);

// Layout-bitmap pixel to paint-box pixel and back. wysokoscPaska is the status bar's height, W and H
// the paint box's size. A screen smaller than the space below the status bar is centred in it; a
// larger one is placed by the scroll fractions.
void PrzeliczNaEkran(int32_t wysokoscPaska, int32_t W, int32_t H, const TWidokRysowania& widok, int32_t& x, int32_t& y);
void PrzeliczZEkranu(int32_t wysokoscPaska, int32_t W, int32_t H, const TWidokRysowania& widok, int32_t& x, int32_t& y);
