// Small icons drawn with Allegro's primitives on a magenta sketch, then ringed with
// the dark outline of the button pictures and set on a magenta square.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "common/tool_allegro.h"

struct BITMAP;

// Draws on a square sketch two pixels smaller than the icon.
using Sketch = std::function<void(BITMAP* mSketch)>;

struct stNamedSketch {
    const char* tName;  // the file name without its extension
    Sketch fDraw;
};

// An iSize square 24-bit icon; the outline takes the pixel on every side.
BITMAP* iconFromSketch(int iSize, const Sketch& fDraw);

int sketchInk(stRgb sColor);
// A straight bar iHalf pixels to either side of the line between the two points.
void sketchBar(BITMAP* mSketch, double x1, double y1, double x2, double y2, double fHalf, stRgb sColor);
// Axes for objects that lie at an angle: a point is given as (along, across) from
// the origin, along the unit direction (ux, uy) and across to its right.
struct stAxis {
    double x, y;    // origin
    double ux, uy;  // unit direction
};
void sketchPolygon(BITMAP* mSketch, const stAxis& sAxis, std::initializer_list<std::pair<double, double>> tPoints,
                   stRgb sColor);
// True inside the ellipse of half-axes a and b centred on (cx, cy), turned by fTurn radians.
bool insideEllipse(double x, double y, double cx, double cy, double a, double b, double fTurn);

// Sets every pixel (x, y) of the sketch for which fColor gives a colour.
void sketchShade(BITMAP* mSketch, const std::function<bool(int x, int y, stRgb& sColor)>& fColor);

// The colours the icons share, so that the same material looks the same everywhere.
inline constexpr stRgb sSteelLight{236, 240, 248};
inline constexpr stRgb sSteel{188, 196, 214};
inline constexpr stRgb sSteelDark{116, 126, 150};
inline constexpr stRgb sGoldLight{252, 222, 120};
inline constexpr stRgb sGold{224, 176, 64};
inline constexpr stRgb sGoldDark{160, 112, 36};
inline constexpr stRgb sWoodLight{180, 126, 72};
inline constexpr stRgb sWood{138, 90, 50};
inline constexpr stRgb sWoodDark{92, 58, 32};
inline constexpr stRgb sLeather{112, 66, 40};
inline constexpr stRgb sRed{204, 52, 44};
inline constexpr stRgb sRedDark{140, 30, 34};
inline constexpr stRgb sLeafLight{132, 204, 88};
inline constexpr stRgb sLeaf{70, 156, 60};
inline constexpr stRgb sLeafDark{40, 104, 44};
inline constexpr stRgb sCloth{56, 96, 186};
inline constexpr stRgb sClothDark{36, 62, 130};
inline constexpr stRgb sParchment{240, 228, 196};
