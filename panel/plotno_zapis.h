// A canvas that only records what is drawn on it, with the pen, brush and font of each operation.
// Tests of the painter look at these records; no Qt is needed. Text metrics are a fixed rule
// (every character 0.6 of the pixel height wide, rounded; the height is the pixel height), so
// positions derived from them are predictable.
#pragma once

#include <string>
#include <vector>

#include "panel/plotno.h"

enum class TRodzajOperacji : uint8_t { Wypelnienie, Prostokat, Elipsa, Wielokat, Linia, Tekst, Kopia, Obraz };

struct TOperacjaPlotna {
  TRodzajOperacji Rodzaj = TRodzajOperacji::Linia;
  std::vector<TPunktCalk> Punkty;  // rectangles and ellipses: (l, t), (r, b); lines: the two ends; text, copies: (x, y)
  std::string Tekst;
  TPioro Pioro;
  TPedzel Pedzel;
  TCzcionka Czcionka;
  const IPlotno* Zrodlo = nullptr;  // the copied bitmap
  TObrazStaly Obraz = TObrazStaly::LT;
};

// One operation in a short readable form, for failure messages.
std::string OpisOperacji(const TOperacjaPlotna& op);

class TPlotnoZapis : public IPlotno {
 public:
  TPlotnoZapis(int32_t szer, int32_t wys);

  std::vector<TOperacjaPlotna> Operacje;

  std::unique_ptr<IPlotno> UtworzBitmape(int32_t szer, int32_t wys) const override;
  void ZmienRozmiar(int32_t szer, int32_t wys) override;
  void WypelnijProstokat(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Prostokat(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Elipsa(int32_t l, int32_t t, int32_t r, int32_t b) override;
  void Wielokat(const std::vector<TPunktCalk>& punkty) override;
  void Linia(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void Tekst(int32_t x, int32_t y, const std::string& tekst) override;
  TRozmiarTekstu RozmiarTekstu(const std::string& tekst) override;
  void Kopiuj(int32_t x, int32_t y, IPlotno& zrodlo) override;
  void RysujObraz(int32_t x, int32_t y, TObrazStaly obraz) override;

  // The recorded operations of one kind, in order.
  std::vector<TOperacjaPlotna> Tylko(TRodzajOperacji rodzaj) const;
  // The texts drawn, in order.
  std::vector<std::string> Teksty() const;

 private:
  TOperacjaPlotna& Dodaj(TRodzajOperacji rodzaj);
};
