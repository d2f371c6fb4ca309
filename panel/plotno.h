// The canvas the panel painter draws on. Every coordinate here is an integer pixel and every pen,
// brush and font is stated in full; the drawing context (kontekst_rysowania.h) computes them.
// Back ends: the QPainter canvas in platform/ and the recording canvas for tests (plotno_zapis.h).
//
// Conventions every back end keeps (they are those of the platform the panel was designed on):
// - A rectangle (l, t, r, b) covers columns l..r-1 and rows t..b-1: the right and bottom edge are out.
//   Its outline is drawn with the pen on that area's border, the inside is filled with the brush.
// - An ellipse takes its bounding rectangle in the same way.
// - A line shows both of its end pixels (the original drew every line there and back).
// - Text is anchored at its top left corner; with a solid brush its box (advance width x text height)
//   is first filled with the brush colour, with a clear brush only the glyphs are drawn.
// - Colours are 0x00BBGGRR.
// - No antialiasing anywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TPunktCalk {
  int32_t X = 0, Y = 0;
  bool operator==(const TPunktCalk&) const = default;
};

enum class TStylPiora : uint8_t { Ciagly, Kropki, Kreski };
enum class TKoncePiora : uint8_t { Okragle, Plaskie };

struct TPioro {
  uint32_t Kolor = 0x000000;
  int32_t Grubosc = 1;  // pixels
  TStylPiora Styl = TStylPiora::Ciagly;
  TKoncePiora Konce = TKoncePiora::Okragle;
  bool operator==(const TPioro&) const = default;
};

struct TPedzel {
  uint32_t Kolor = 0xFFFFFF;
  bool Przezroczysty = false;  // a clear brush: shapes are not filled, text has no background
  bool operator==(const TPedzel&) const = default;
};

// A font as the panel asks for it. Rozmiar follows the original platform: a positive value is a size
// in points at 96 dots per inch, a negative one the character height in pixels.
struct TCzcionka {
  std::string Nazwa = "Verdana";  // the Windows face name; platform/ maps it to an installed face
  int32_t Rozmiar = 8;
  bool Pogrubiona = false;
  uint32_t Kolor = 0x000000;
  bool operator==(const TCzcionka&) const = default;
};

// The character height in pixels of a font size given in the platform's convention
// (points are converted at 96/72 and rounded as the platform did, halves away from zero).
inline int32_t WysokoscCzcionkiPx(int32_t rozmiar) {
  if (rozmiar < 0) return -rozmiar;
  return (rozmiar * 96 + 36) / 72;
}

struct TRozmiarTekstu {
  int32_t Szerokosc = 0, Wysokosc = 0;
};

// The pictures the panel shows that are not drawn from shapes.
enum class TObrazStaly : uint8_t {
  LT,  // the small plate beside the clock, 118 x 19 px
};

class IPlotno {
 public:
  virtual ~IPlotno() = default;

  int32_t Szerokosc() const { return Szer; }
  int32_t Wysokosc() const { return Wys; }

  // The current pen, brush and font, as on the original canvas: callers set them, the shapes use them.
  TPioro Pioro;
  TPedzel Pedzel;
  TCzcionka Czcionka;

  // A bitmap of the same kind as this canvas, of the given size, filled black, with default pen,
  // brush and font.
  virtual std::unique_ptr<IPlotno> UtworzBitmape(int32_t szer, int32_t wys) const = 0;
  // Makes this bitmap szer x wys; its content is undefined afterwards (the painter fills it).
  virtual void ZmienRozmiar(int32_t szer, int32_t wys) = 0;

  // Fills the rectangle (l, t, r, b) with the brush colour; no outline. Ignores a clear brush's style.
  virtual void WypelnijProstokat(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  // Outline with the pen, inside with the brush (unless the brush is clear).
  virtual void Prostokat(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  virtual void Elipsa(int32_t l, int32_t t, int32_t r, int32_t b) = 0;
  virtual void Wielokat(const std::vector<TPunktCalk>& punkty) = 0;
  // A line with both end pixels shown, in the pen's width, style and end caps.
  virtual void Linia(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void Tekst(int32_t x, int32_t y, const std::string& tekst) = 0;
  virtual TRozmiarTekstu RozmiarTekstu(const std::string& tekst) = 0;
  // Copies the whole of a bitmap made by UtworzBitmape of this canvas's kind with its top left at (x, y).
  virtual void Kopiuj(int32_t x, int32_t y, IPlotno& zrodlo) = 0;
  virtual void RysujObraz(int32_t x, int32_t y, TObrazStaly obraz) = 0;

 protected:
  int32_t Szer = 0, Wys = 0;
};
