/*
 * Draws the panel's shapes, texts and pictures through a QPainter that Malarz opens at the first
 * drawing call and Zakoncz ends. The drawing methods take their look from Pioro, Pedzel and
 * Czcionka, which UstawPioro and UstawPedzel pass to the painter when it holds something else.
 * Fonts and laid-out texts come from two caches shared between canvases. Obraz and ZmienRozmiar
 * end the painter before the bitmap is handed out or replaced.
 */
#include "platform/plotno_qt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPolygon>
#include <QStaticText>
#include <algorithm>
#include <unordered_map>

#include "panel/wielokat_piksele.h"

namespace {

struct TKrojZastepczy {
  const char* Windows;
  const char* Linux;
};

// Faces of similar width: DejaVu Sans is as wide as Verdana, Liberation Sans and Mono have Arial's
// and Courier New's metrics; the tiny "Small fonts" becomes the condensed DejaVu face.
constexpr TKrojZastepczy KrojeZastepcze[] = {
    {"verdana", "DejaVu Sans"},          {"tahoma", "DejaVu Sans"},
    {"arial", "Liberation Sans"},        {"ms sans serif", "Liberation Sans"},
    {"small fonts", "DejaVu Sans Condensed"}, {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},      {"times new roman", "Liberation Serif"},
    {"symbol", "Standard Symbols PS"},
};

// Folds ASCII letters only, which is enough to match the lower-case names in KrojeZastepcze.
std::string MaleLitery(const std::string& s) {
  std::string w = s;
  for (char& c : w)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return w;
}

struct TCzcionkaQt {
  QFont Font;
  QFontMetrics Metryka;
  int32_t Wysokosc;
};

struct TKluczCzcionki {
  std::string Nazwa;
  int32_t Piksele;
  bool Pogrubiona;
  bool operator==(const TKluczCzcionki&) const = default;
};

struct THashCzcionki {
  size_t operator()(const TKluczCzcionki& k) const {
    return std::hash<std::string>()(k.Nazwa) ^ (static_cast<size_t>(k.Piksele) << 1) ^ (k.Pogrubiona ? 0x9e37 : 0);
  }
};

// Fonts and their metrics are made once per face, size and weight: making a QFont per text doubles
// the cost of drawing it. Painting happens on the GUI thread only.
const TCzcionkaQt& CzcionkaQt(const TCzcionka& c) {
  static std::unordered_map<TKluczCzcionki, std::unique_ptr<TCzcionkaQt>, THashCzcionki> pamiec;
  // Qt refuses pixel sizes below 1, hence the floor. The key holds the result, so sizes that come
  // to the same pixel height share one font.
  const int32_t px = std::max(1, WysokoscCzcionkiPx(c.Rozmiar));
  TKluczCzcionki klucz{c.Nazwa, px, c.Pogrubiona};
  auto it = pamiec.find(klucz);
  if (it != pamiec.end()) return *it->second;
  QFont f(KrojZastepczy(c.Nazwa));
  f.setPixelSize(px);
  f.setBold(c.Pogrubiona);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  QFontMetrics m(f);
  // The height is ascent plus descent without the leading between lines: 10 and 3 give 13. Tekst
  // uses it for the background box and RozmiarTekstu reports it.
  auto nowa = std::make_unique<TCzcionkaQt>(TCzcionkaQt{f, m, m.ascent() + m.descent()});
  const TCzcionkaQt& w = *nowa;
  // Entries are not removed from this cache, so the address of a font can stand for it in
  // TKluczTekstu.
  pamiec.emplace(std::move(klucz), std::move(nowa));
  return w;
}

QString TekstQt(const std::string& t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// A text laid out once per font: the panel shows the same names and numbers paint after paint, and
// drawing a prepared text costs a fifth of laying it out again.
struct TTekstQt {
  QStaticText Uklad;
  int32_t Szerokosc = 0;
};

struct TKluczTekstu {
  const TCzcionkaQt* Czcionka;
  std::string Tekst;
  bool operator==(const TKluczTekstu&) const = default;
};

struct THashTekstu {
  size_t operator()(const TKluczTekstu& k) const {
    return std::hash<std::string>()(k.Tekst) ^ (std::hash<const void*>()(k.Czcionka) << 1);
  }
};

constexpr size_t NajwiecejTekstow = 8192;  // then the cache starts again (train numbers keep changing)

const TTekstQt& TekstWCzcionce(const TCzcionkaQt& c, const std::string& tekst) {
  static std::unordered_map<TKluczTekstu, TTekstQt, THashTekstu> pamiec;
  TKluczTekstu klucz{&c, tekst};
  auto it = pamiec.find(klucz);
  if (it != pamiec.end()) return it->second;
  // Clearing destroys the texts behind references returned earlier, so a caller must finish with
  // one result before asking for another text.
  if (pamiec.size() >= NajwiecejTekstow) pamiec.clear();
  const QString s = TekstQt(tekst);
  TTekstQt t;
  t.Uklad.setText(s);
  // Without this, QStaticText would guess the format, and a text that looks like markup would be
  // shown as rich text.
  t.Uklad.setTextFormat(Qt::PlainText);
  t.Uklad.setPerformanceHint(QStaticText::AggressiveCaching);
  // The layout is made for this font and an untransformed painter; drawing under another font or
  // transform makes Qt lay the text out again.
  t.Uklad.prepare(QTransform(), c.Font);
  t.Szerokosc = c.Metryka.horizontalAdvance(s);
  return pamiec.emplace(std::move(klucz), std::move(t)).first->second;
}

// The image starts null, which RysujObraz takes as nothing to draw. The reference lets
// UstawObrazStaly replace it in place.
QImage& ObrazStaly(TObrazStaly obraz) {
  static QImage lt;
  switch (obraz) {
    case TObrazStaly::LT: return lt;
  }
  return lt;
}

}  // namespace

QString KrojZastepczy(const std::string& krojWindows) {
  // "Courier New" becomes "courier new" and finds Liberation Mono; a name outside the table ends
  // at DejaVu Sans.
  const std::string k = MaleLitery(krojWindows);
  for (const TKrojZastepczy& z : KrojeZastepcze)
    if (k == z.Windows) return QString::fromLatin1(z.Linux);
  return QStringLiteral("DejaVu Sans");
}

// Red sits in the lowest byte: 0x00FFFF gives red 255, green 255 and blue 0, which is yellow.
QColor KolorQt(uint32_t kolor) { return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF); }

uint32_t KolorZQt(QRgb rgb) {
  return static_cast<uint32_t>(qRed(rgb)) | (static_cast<uint32_t>(qGreen(rgb)) << 8) |
         (static_cast<uint32_t>(qBlue(rgb)) << 16);
}

TPlotnoQt::TPlotnoQt(int32_t szer, int32_t wys) { ZmienRozmiar(szer, wys); }

// No bitmap is made here: Malarz paints on urzadzenie, which must outlive the painting.
TPlotnoQt::TPlotnoQt(QPaintDevice* urzadzenie, int32_t szer, int32_t wys) : Urzadzenie(urzadzenie) {
  Szer = szer;
  Wys = wys;
}

TPlotnoQt::~TPlotnoQt() { Zakoncz(); }

std::unique_ptr<IPlotno> TPlotnoQt::UtworzBitmape(int32_t szer, int32_t wys) const {
  return std::make_unique<TPlotnoQt>(szer, wys);
}

void TPlotnoQt::ZmienRozmiar(int32_t szer, int32_t wys) {
  // The painter may be working on Bitmapa, so it ends before the image is replaced.
  Zakoncz();
  Szer = std::max(0, szer);
  Wys = std::max(0, wys);
  // A device owned elsewhere keeps its own size; only the size recorded here changes.
  if (Urzadzenie != nullptr) return;
  // QPainter cannot open an empty image, so each side is at least 1 pixel, while Szer and Wys keep
  // the requested size: 0 x 5 makes a 1 x 5 image with Szer 0. Earlier contents are lost.
  Bitmapa = QImage(std::max(1, Szer), std::max(1, Wys), QImage::Format_RGB32);
  Bitmapa.fill(Qt::black);
}

void TPlotnoQt::Zakoncz() {
  if (Painter) Painter->end();
  Painter.reset();
  // The remembered pen and brush belonged to the painter just ended. A new one starts with Qt's
  // defaults, so both are marked unknown; otherwise the next shape could skip setting them.
  PioroUstawione = false;
  PedzelMalarza = -1;
}

QPainter& TPlotnoQt::Malarz() {
  if (!Painter) {
    QPaintDevice* d = Urzadzenie != nullptr ? Urzadzenie : static_cast<QPaintDevice*>(&Bitmapa);
    Painter = std::make_unique<QPainter>(d);
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setRenderHint(QPainter::TextAntialiasing, false);
    PioroUstawione = false;
    PedzelMalarza = -1;
  }
  return *Painter;
}

// kwadratowe: a 1-px line takes square caps so that its last pixel shows.
void TPlotnoQt::UstawPioro(bool kwadratowe) {
  QPainter& p = Malarz();
  // The cap mode is compared too, because the same Pioro serves both square-capped thin lines and
  // ordinary outlines.
  if (PioroUstawione && PioroMalarza == Pioro && PioroKwadratowe == kwadratowe) return;
  QPen pen(KolorQt(Pioro.Kolor));
  pen.setWidth(std::max(1, Pioro.Grubosc));
  switch (Pioro.Styl) {
    case TStylPiora::Ciagly: pen.setStyle(Qt::SolidLine); break;
    case TStylPiora::Kropki: pen.setStyle(Qt::DotLine); break;
    case TStylPiora::Kreski: pen.setStyle(Qt::DashLine); break;
  }
  if (kwadratowe)
    pen.setCapStyle(Qt::SquareCap);
  else
    pen.setCapStyle(Pioro.Konce == TKoncePiora::Plaskie ? Qt::FlatCap : Qt::RoundCap);
  // Qt's default bevel join would cut off the corners of wide outlines.
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  PioroMalarza = Pioro;
  PioroKwadratowe = kwadratowe;
  PioroUstawione = true;
}

void TPlotnoQt::UstawPedzel(bool wypelnienie) {
  QPainter& p = Malarz();
  const bool pelny = wypelnienie && !Pedzel.Przezroczysty;
  // A transparent brush and a shape that wants no fill end in the same state, 0. The colour counts
  // only in state 1.
  if (!pelny) {
    if (PedzelMalarza != 0) p.setBrush(Qt::NoBrush);
    PedzelMalarza = 0;
    return;
  }
  if (PedzelMalarza == 1 && KolorPedzlaMalarza == Pedzel.Kolor) return;
  p.setBrush(KolorQt(Pedzel.Kolor));
  PedzelMalarza = 1;
  KolorPedzlaMalarza = Pedzel.Kolor;
}

void TPlotnoQt::WypelnijProstokat(int32_t l, int32_t t, int32_t r, int32_t b) {
  // Corners may come in either order. From 10 to 13 the fill covers columns 10, 11 and 12; equal
  // edges enclose no pixel.
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r == l || b == t) return;
  Malarz().fillRect(l, t, r - l, b - t, KolorQt(Pedzel.Kolor));
}

void TPlotnoQt::Prostokat(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r == l || b == t) return;
  QPainter& p = Malarz();
  if (!Pedzel.Przezroczysty) p.fillRect(l, t, r - l, b - t, KolorQt(Pedzel.Kolor));
  UstawPioro(false);
  // The inside is already filled, so drawRect must add the outline alone.
  UstawPedzel(false);
  // A 1-px outline covers one pixel more than the width given to drawRect. With l = 10 and r = 20
  // the width is 9 and the outline spans columns 10 to 19, leaving out the right edge.
  p.drawRect(l, t, r - l - 1, b - t - 1);
}

void TPlotnoQt::Elipsa(int32_t l, int32_t t, int32_t r, int32_t b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  if (r == l || b == t) return;
  UstawPioro(false);
  UstawPedzel(true);
  Malarz().drawEllipse(l, t, r - l - 1, b - t - 1);
}

void TPlotnoQt::Wielokat(const std::vector<TPunktCalk>& punkty) {
  if (punkty.empty()) return;
  // Only thin solid outlines take the pixel-exact way; wide, dotted or dashed ones go to
  // drawPolygon below.
  if (Pioro.Grubosc <= 1 && Pioro.Styl == TStylPiora::Ciagly) {
    // Painted from the exact pixel set: Qt's own fill loses corner pixels and steps slopes by floor.
    const TPikseleWielokata piksele = PikseleWielokata(punkty);
    QPainter& p = Malarz();
    if (!Pedzel.Przezroczysty) {
      const QColor wnetrze = KolorQt(Pedzel.Kolor);
      // X2 is exclusive: a run from 3 to 7 paints the 4 pixels 3 to 6.
      for (const TPikseleWielokata::TPas& pas : piksele.Wnetrze) p.fillRect(pas.X1, pas.Y, pas.X2 - pas.X1, 1, wnetrze);
    }
    QPolygon obrys(static_cast<int>(piksele.Obrys.size()));
    for (size_t i = 0; i < piksele.Obrys.size(); ++i)
      obrys.setPoint(static_cast<int>(i), piksele.Obrys[i].X, piksele.Obrys[i].Y);
    // The outline follows the fill, so that a pixel belonging to both shows the pen's colour.
    UstawPioro(true);
    p.drawPoints(obrys);
    return;
  }
  QPolygon w(static_cast<int>(punkty.size()));
  for (size_t i = 0; i < punkty.size(); ++i) w.setPoint(static_cast<int>(i), punkty[i].X, punkty[i].Y);
  UstawPioro(false);
  UstawPedzel(true);
  Malarz().drawPolygon(w);
}

void TPlotnoQt::Linia(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  QPainter& p = Malarz();
  if (Pioro.Grubosc <= 1) {
    // A 1-px line with flat or round caps leaves out its last pixel; square caps keep both ends.
    UstawPioro(true);
    // A line whose ends coincide still shows one pixel.
    if (x1 == x2 && y1 == y2)
      p.drawPoint(x1, y1);
    else
      p.drawLine(x1, y1, x2, y2);
    return;
  }
  UstawPioro(false);
  if (Pioro.Konce == TKoncePiora::Plaskie) {
    // A wide flat-capped line stops short of its last pixel: horizontal and vertical ones are carried
    // one pixel on so that both ends show, as for every other line.
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2) {
      // Sorting the ends puts the extra pixel on the right whatever the direction: from 12 to 5
      // the line is drawn from 5 to 13.
      p.drawLine(std::min(x1, x2), y1, std::max(x1, x2) + 1, y2);
      return;
    }
    if (x1 == x2) {
      p.drawLine(x1, std::min(y1, y2), x2, std::max(y1, y2) + 1);
      return;
    }
  }
  // Round-capped lines and slanted flat-capped ones keep their ends as given.
  p.drawLine(x1, y1, x2, y2);
}

void TPlotnoQt::Tekst(int32_t x, int32_t y, const std::string& tekst) {
  if (tekst.empty()) return;
  const TCzcionkaQt& c = CzcionkaQt(Czcionka);
  const TTekstQt& t = TekstWCzcionce(c, tekst);
  QPainter& p = Malarz();
  if (!Pedzel.Przezroczysty) p.fillRect(x, y, t.Szerokosc, c.Wysokosc, KolorQt(Pedzel.Kolor));
  p.setFont(c.Font);
  p.setPen(KolorQt(Czcionka.Kolor));
  // The text colour went into the painter's pen past UstawPioro. Without this reset an unchanged
  // Pioro would look already set, and the next line would come out in the text's colour.
  PioroUstawione = false;
  p.drawStaticText(x, y, t.Uklad);  // a prepared text is placed by its top left corner
}

// Uses the same cache as Tekst, so measuring a text also prepares it for drawing. An empty text
// has width 0 but the full font height.
TRozmiarTekstu TPlotnoQt::RozmiarTekstu(const std::string& tekst) {
  const TCzcionkaQt& c = CzcionkaQt(Czcionka);
  return {TekstWCzcionce(c, tekst).Szerokosc, c.Wysokosc};
}

void TPlotnoQt::Kopiuj(int32_t x, int32_t y, IPlotno& zrodlo) {
  auto* z = dynamic_cast<TPlotnoQt*>(&zrodlo);
  // Another kind of canvas has no bitmap to offer here, and copying a canvas onto itself is
  // skipped.
  if (z == nullptr || z == this) return;
  // Obraz ends the source's painter, so the image holds all its drawing; the source opens a new
  // one when it is next drawn on.
  const QImage& im = z->Obraz();
  Malarz().drawImage(x, y, im, 0, 0, z->Szerokosc(), z->Wysokosc());
}

void TPlotnoQt::RysujObraz(int32_t x, int32_t y, TObrazStaly obraz) {
  const QImage& im = ObrazStaly(obraz);
  if (!im.isNull()) Malarz().drawImage(x, y, im);
}

void UstawObrazStaly(TObrazStaly obraz, const QImage& wyglad) { ObrazStaly(obraz) = wyglad; }

const QImage& TPlotnoQt::Obraz() {
  Zakoncz();
  return Bitmapa;
}
