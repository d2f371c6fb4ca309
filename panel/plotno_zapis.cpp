/*
 * Keeps a list of drawing calls in place of pixels. Each drawing method appends one record through
 * Dodaj, which stores the current pen, brush and font, and then fills in its points, text or
 * source. RozmiarTekstu answers from the font size alone and records nothing. The list grows over
 * successive paints until ZmienRozmiar empties it.
 */
#include "panel/plotno_zapis.h"

#include <cmath>
#include <cstdio>

namespace {

// Characters, not bytes, of a UTF-8 text: continuation bytes do not count.
int32_t LiczbaZnakow(const std::string& t) {
  int32_t n = 0;
  // A two-byte letter such as C5 BC counts once: C5 & C0 is C0, while BC & C0 is 80 and adds
  // nothing.
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

const char* NazwaRodzaju(TRodzajOperacji r) {
  switch (r) {
    case TRodzajOperacji::Wypelnienie: return "fill";
    case TRodzajOperacji::Prostokat: return "rect";
    case TRodzajOperacji::Elipsa: return "ellipse";
    case TRodzajOperacji::Wielokat: return "polygon";
    case TRodzajOperacji::Linia: return "line";
    case TRodzajOperacji::Tekst: return "text";
    case TRodzajOperacji::Kopia: return "copy";
    case TRodzajOperacji::Obraz: return "picture";
  }
  // Only a value outside the enumeration gets here.
  return "?";
}

}  // namespace

std::string OpisOperacji(const TOperacjaPlotna& op) {
  std::string s = NazwaRodzaju(op.Rodzaj);
  for (const TPunktCalk& p : op.Punkty) s += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
  char buf[96];
  std::snprintf(buf, sizeof buf, " pen %06X/%d brush %06X%s", static_cast<unsigned>(op.Pioro.Kolor), op.Pioro.Grubosc,
                static_cast<unsigned>(op.Pedzel.Kolor), op.Pedzel.Przezroczysty ? " clear" : "");
  s += buf;
  if (op.Rodzaj == TRodzajOperacji::Tekst) {
    // snprintf stops at 95 characters, so a very long font name pushes out the size and colour;
    // the drawn text is appended outside the buffer and stays whole.
    std::snprintf(buf, sizeof buf, " font %s %d %06X", op.Czcionka.Nazwa.c_str(), op.Czcionka.Rozmiar,
                  static_cast<unsigned>(op.Czcionka.Kolor));
    s += buf;
    s += " \"" + op.Tekst + "\"";
  }
  return s;
}

TPlotnoZapis::TPlotnoZapis(int32_t szer, int32_t wys) {
  Szer = szer;
  Wys = wys;
}

// The new bitmap has its own list: what is drawn on it shows up here only as a Kopia record
// pointing to it.
std::unique_ptr<IPlotno> TPlotnoZapis::UtworzBitmape(int32_t szer, int32_t wys) const {
  return std::make_unique<TPlotnoZapis>(szer, wys);
}

void TPlotnoZapis::ZmienRozmiar(int32_t szer, int32_t wys) {
  Szer = szer;
  Wys = wys;
  Operacje.clear();
}

// The reference points into Operacje and holds only until the next append or clear, so callers
// fill the record at once. Pen, brush and font are copied, so later changes to them leave earlier
// records as they were.
TOperacjaPlotna& TPlotnoZapis::Dodaj(TRodzajOperacji rodzaj) {
  TOperacjaPlotna& op = Operacje.emplace_back();
  op.Rodzaj = rodzaj;
  op.Pioro = Pioro;
  op.Pedzel = Pedzel;
  op.Czcionka = Czcionka;
  return op;
}

void TPlotnoZapis::WypelnijProstokat(int32_t l, int32_t t, int32_t r, int32_t b) {
  Dodaj(TRodzajOperacji::Wypelnienie).Punkty = {{l, t}, {r, b}};
}

void TPlotnoZapis::Prostokat(int32_t l, int32_t t, int32_t r, int32_t b) {
  Dodaj(TRodzajOperacji::Prostokat).Punkty = {{l, t}, {r, b}};
}

void TPlotnoZapis::Elipsa(int32_t l, int32_t t, int32_t r, int32_t b) {
  Dodaj(TRodzajOperacji::Elipsa).Punkty = {{l, t}, {r, b}};
}

void TPlotnoZapis::Wielokat(const std::vector<TPunktCalk>& punkty) {
  Dodaj(TRodzajOperacji::Wielokat).Punkty = punkty;
}

void TPlotnoZapis::Linia(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Dodaj(TRodzajOperacji::Linia).Punkty = {{x1, y1}, {x2, y2}};
}

void TPlotnoZapis::Tekst(int32_t x, int32_t y, const std::string& tekst) {
  TOperacjaPlotna& op = Dodaj(TRodzajOperacji::Tekst);
  op.Punkty = {{x, y}};
  op.Tekst = tekst;
}

TRozmiarTekstu TPlotnoZapis::RozmiarTekstu(const std::string& tekst) {
  const int32_t h = WysokoscCzcionkiPx(Czcionka.Rozmiar);
  // The width is rounded per character before multiplying: at a height of 13, 0.6 * 13 = 7.8
  // becomes 8, so five characters measure 40, not 39.
  const int32_t znak = static_cast<int32_t>(std::nearbyint(0.6 * h));
  return {znak * LiczbaZnakow(tekst), h};
}

void TPlotnoZapis::Kopiuj(int32_t x, int32_t y, IPlotno& zrodlo) {
  TOperacjaPlotna& op = Dodaj(TRodzajOperacji::Kopia);
  op.Punkty = {{x, y}};
  // Only the address is kept, so the source has to outlive any use of this pointer.
  op.Zrodlo = &zrodlo;
}

void TPlotnoZapis::RysujObraz(int32_t x, int32_t y, TObrazStaly obraz) {
  TOperacjaPlotna& op = Dodaj(TRodzajOperacji::Obraz);
  op.Punkty = {{x, y}};
  op.Obraz = obraz;
}

std::vector<TOperacjaPlotna> TPlotnoZapis::Tylko(TRodzajOperacji rodzaj) const {
  std::vector<TOperacjaPlotna> w;
  for (const TOperacjaPlotna& op : Operacje)
    if (op.Rodzaj == rodzaj) w.push_back(op);
  return w;
}

std::vector<std::string> TPlotnoZapis::Teksty() const {
  std::vector<std::string> w;
  for (const TOperacjaPlotna& op : Operacje)
    if (op.Rodzaj == TRodzajOperacji::Tekst) w.push_back(op.Tekst);
  return w;
}
