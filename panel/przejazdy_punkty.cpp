// Where tracks cross the roads of level crossings and SSP crossings, and the SSP sensor points.
#include <algorithm>
#include <cmath>

#include "model/nastawnia.h"
#include "panel/geometria_plaska.h"
#include "panel/przejazdy_rys.h"

namespace {

// Strictly inside the segment's bounding box widened by one base unit.
bool Blisko(double x, double y, double x1, double y1, double x2, double y2) {
  return std::min(x1, x2) - 1 < x && x < std::max(x1, x2) + 1 && std::min(y1, y2) - 1 < y && y < std::max(y1, y2) + 1;
}

// The crossing of a track segment with the road from end cell 1 to end cell 2.
bool PrzeciecieDrogi(int32_t k1x, int32_t k1y, int32_t k2x, int32_t k2y, float x1, float y1, float x2, float y2,
                     double& x, double& y) {
  const double rx1 = k1x * 16.0 + 8, ry1 = k1y * 16.0 + 8, rx2 = k2x * 16.0 + 8, ry2 = k2y * 16.0 + 8;
  if (!ZnajdzPrzeciecie(rx1, ry1, rx2, ry2, x1, y1, x2, y2, x, y)) return false;
  return Blisko(x, y, x1, y1, x2, y2) && Blisko(x, y, rx1, ry1, rx2, ry2);
}

}  // namespace

void ZnajdzPrzecieciaPrzejazdow(Nastawnia& n, float x1, float y1, float x2, float y2) {
  double x = 0, y = 0;
  for (TPrzejazd& p : n.Przejazdy)
    if (PrzeciecieDrogi(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y, x1, y1, x2, y2, x, y))
      p.PunktyPrzeciecia.push_back({x, y});
  for (TPrzejazdSz& p : n.PrzejazdySz)
    if (PrzeciecieDrogi(p.Koniec1X, p.Koniec1Y, p.Koniec2X, p.Koniec2Y, x1, y1, x2, y2, x, y))
      p.PunktyCzujnikow.push_back({x, y, std::string()});
}

void UmiescCzujnikiSSP(Nastawnia& n) {
  for (TPrzejazdSz& p : n.PrzejazdySz) {
    const size_t liczba = std::min<size_t>(p.NumeryTorow.size(), 4);
    if (p.PunktyCzujnikow.empty()) {
      // No track crosses the road: the sensors are spread evenly between the end cells.
      const double e1x = p.Koniec1X * 16.0 + 8, e1y = p.Koniec1Y * 16.0 + 8;
      const double e2x = p.Koniec2X * 16.0 + 8, e2y = p.Koniec2Y * 16.0 + 8;
      for (size_t i = 0; i < liczba; ++i) {
        const double t = static_cast<double>(i + 1) / static_cast<double>(liczba + 1);
        p.PunktyCzujnikow.push_back({e1x + (e2x - e1x) * t, e1y + (e2y - e1y) * t, std::string()});
      }
    }
    // Track numbers go top to bottom, or left to right along a horizontal road.
    for (size_t t = 0; t < liczba; ++t) {
      bool poziomo = true;
      for (size_t i = 1; i < p.PunktyCzujnikow.size(); ++i)
        if (std::fabs(p.PunktyCzujnikow[i].Y - p.PunktyCzujnikow[i - 1].Y) > 0.1) poziomo = false;
      TPunktCzujnika* wybrany = nullptr;
      for (TPunktCzujnika& c : p.PunktyCzujnikow) {
        if (!c.Nazwa.empty()) continue;
        if (wybrany == nullptr || (poziomo ? c.X < wybrany->X : c.Y < wybrany->Y)) wybrany = &c;
      }
      if (wybrany == nullptr) break;
      wybrany->Nazwa = p.NumeryTorow[t];
    }
  }
}
