// A core object with a recording paint box: the painter's tests paint it and read what was drawn.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/nastawnia.h"
#include "panel/plotno_zapis.h"
#include "panel/poprawki_pikseli.h"
#include "panel/rysowanie_pulpitu.h"

struct TScenaPulpitu {
  Nastawnia n;
  TPlotnoZapis pole{1224, 756};
  TBuforyPulpitu bufory;
  TWidokRysowania widok;  // 64 x 37 cells at 16 px from (0, 0)

  TScenaPulpitu() {
    WypelnijPoprawkiPikseli(n);
    n.PierwszeRysowanie = 0;  // most tests look at an ordinary paint
  }

  void Rysuj() {
    for (auto* b : {bufory.Warstwa.get(), bufory.Pasek.get(), bufory.Ramka.get()})
      if (b != nullptr) static_cast<TPlotnoZapis*>(b)->Operacje.clear();
    pole.Operacje.clear();
    RysujPulpit(n, pole, bufory, widok);
  }

  TPlotnoZapis& L() { return static_cast<TPlotnoZapis&>(*bufory.Warstwa); }
  TPlotnoZapis& S() { return static_cast<TPlotnoZapis&>(*bufory.Pasek); }
  TPlotnoZapis& F() { return static_cast<TPlotnoZapis&>(*bufory.Ramka); }

  // Lines on the layout bitmap, in order.
  std::vector<TOperacjaPlotna> Linie() { return L().Tylko(TRodzajOperacji::Linia); }
  // The texts drawn on the layout bitmap with exactly this text.
  std::vector<TOperacjaPlotna> Teksty(const std::string& t) {
    std::vector<TOperacjaPlotna> w;
    for (const TOperacjaPlotna& op : L().Operacje)
      if (op.Rodzaj == TRodzajOperacji::Tekst && op.Tekst == t) w.push_back(op);
    return w;
  }
};

// Every operation of a canvas, one per line, for failure messages.
inline std::string Opis(const TPlotnoZapis& p) {
  std::string s;
  for (const TOperacjaPlotna& op : p.Operacje) s += OpisOperacji(op) + "\n";
  return s;
}
