// Plane geometry of the panel: lines through two points and where two segments cross.
// Used where tracks cross a level crossing's road and where a double line must not cross itself.
#pragma once

struct TProstaPlaska {
  double K = 0, M = 0;  // y = K x + M
  bool Pionowa = false;  // x = const; K and M are 0 then
};

// The line through two points; vertical when their x values are equal within 1e-5.
TProstaPlaska LiczProsta(double x1, double y1, double x2, double y2);

// Where the line through (ax1, ay1)-(ax2, ay2) meets the line through (bx1, by1)-(bx2, by2).
// False for two vertical or two parallel lines. A vertical line against a horizontal one does meet.
bool ZnajdzPrzeciecie(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2, double by2,
                      double& x, double& y);

// True when the two segments' lines meet inside both segments' bounding boxes (bounds included).
bool SprawdzPrzeciecieOdcinkow(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2);
