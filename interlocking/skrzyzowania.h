// Whether two track axes cross, or a level crossing's road crosses a track axis, decided exactly on
// the whole 1/16-cell units of the layout; and the table of crossings, computed once after loading.
#pragma once

#include <cstdint>
#include <vector>

struct Nastawnia;

// A point in 1/16 of a cell (cell (x, y) covers 16x to 16x + 16).
struct TPunkt16 {
  int64_t X = 0, Y = 0;
};

// The line a * x + b * y + c = 0 through two points, with whole coefficients.
struct TWspolczynnikiProstej {
  __int128 a = 0, b = 0, c = 0;
};

// A point with rational coordinates X / M, Y / M (M > 0): where two lines meet.
struct TPunktWymierny {
  __int128 X = 0, Y = 0, M = 1;
};

// The line through p1 and p2: vertical (a 1, b 0), horizontal (a 0, b 1), else a slope scaled to whole
// numbers (the same line as b = 1, a = (y1 - y2) / (x2 - x1)).
TWspolczynnikiProstej LiczWspolczynnikiProstej(TPunkt16 p1, TPunkt16 p2);
// True when the point of the segment's line lies between a and b and more than 2 units from each end.
bool SprawdzPunktNaOdcinku(const TPunktWymierny& p, TPunkt16 a, TPunkt16 b);
// True when the segments a1-a2 and b1-b2 meet at a point inside both (more than 2 units from every
// end); parallel segments never do.
bool OdcinkiSiePrzecinaja(TPunkt16 a1, TPunkt16 a2, TPunkt16 b1, TPunkt16 b2);

// The axis of a track section: between its two end points as the panel draws them.
void OsOdcinka(const Nastawnia& n, int32_t odcinek, TPunkt16& p1, TPunkt16& p2);
// The road line of a station level crossing: between the centres of its two road ends.
void DrogaPrzejazdu(const Nastawnia& n, int32_t przejazd, TPunkt16& p1, TPunkt16& p2);

// True when the axes cross: the first is a section, or (pierwszyPrzejazd) the road of the level
// crossing with that index in Przejazdy; the second is always a section.
bool SprawdzSkrzyzowanie(const Nastawnia& n, int32_t pierwszy, int32_t drugi, bool pierwszyPrzejazd);

// The crossings of the loaded station, which never change: for every section the sections whose axes
// cross its axis, and for every station level crossing the sections whose axes cross its road, each
// list in index order.
struct TGeometriaSkrzyzowan {
  std::vector<std::vector<int32_t>> KrzyzujaceOdcinki;  // by section index
  std::vector<std::vector<int32_t>> OdcinkiPrzejazdow;  // by index in Przejazdy
};

// Fills n.Skrzyzowania; every pair whose bounding boxes meet is tested once.
void ZbudujGeometrieSkrzyzowan(Nastawnia& n);
