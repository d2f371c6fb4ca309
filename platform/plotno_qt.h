// The panel's canvas on QPainter: a QImage bitmap, or a widget inside its paint event.
// Antialiasing is off and the original platform's conventions of panel/plotno.h are reproduced:
// rectangles and ellipses leave out their right and bottom edge, lines show both end pixels,
// text is anchored top left with an opaque box under a solid brush.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "panel/plotno.h"

class QPaintDevice;

// The installed face that stands in for a Windows face of similar width.
QString KrojZastepczy(const std::string& krojWindows);

// The picture a canvas shows for a fixed image of the panel (the program registers them at start;
// an image not registered draws nothing).
void UstawObrazStaly(TObrazStaly obraz, const QImage& wyglad);

// Colour of the model (0x00BBGGRR) to Qt and back.
QColor KolorQt(uint32_t kolor);
uint32_t KolorZQt(QRgb rgb);

class TPlotnoQt : public IPlotno {
 public:
  // An owned bitmap, filled black.
  TPlotnoQt(int32_t szer, int32_t wys);
  // A paint device owned by someone else (a widget in its paint event); szer x wys is its size.
  TPlotnoQt(QPaintDevice* urzadzenie, int32_t szer, int32_t wys);
  ~TPlotnoQt() override;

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

  // The bitmap with everything drawn so far (owned bitmaps only).
  const QImage& Obraz();
  // Ends painting on the device; the next drawing operation starts again.
  void Zakoncz();

 private:
  QPainter& Malarz();
  void UstawPioro(bool zPioremOkraglym);
  void UstawPedzel(bool wypelnienie);

  QImage Bitmapa;
  QPaintDevice* Urzadzenie = nullptr;
  std::unique_ptr<QPainter> Painter;
  // What the painter holds now, so that unchanged pens and brushes are not set again.
  TPioro PioroMalarza;
  bool PioroUstawione = false;
  bool PioroKwadratowe = false;
  int8_t PedzelMalarza = -1;  // -1 unknown, 0 none, 1 solid
  uint32_t KolorPedzlaMalarza = 0;
};
