// The sketch is read back as a picture so that the button pictures' outline ring
// goes around it.
#include "common/icon_sketch.h"

#include <allegro.h>

#include <cmath>
#include <vector>

#include "common/button_picture.h"
#include "common/button_plate.h"

// The sketch is two pixels narrower than the icon, which leaves one pixel on each side for the
// outline ring. For example, a 32 icon is drawn on a 30 sketch.
BITMAP* iconFromSketch(int iSize, const Sketch& fDraw) {
    const int iInner = iSize - 2;
    BITMAP* mSketch = toolCanvas(iInner, iInner, sMaskMagenta);
    fDraw(mSketch);
    stPicture sPicture(iInner, iInner);
    // Only pixels exactly equal to magenta count as empty. Any other colour the sketch leaves
    // becomes part of the picture that the outline surrounds.
    const int iMask = sketchInk(sMaskMagenta);
    for (int y = 0; y < iInner; y++) {
        for (int x = 0; x < iInner; x++) {
            const int iPixel = getpixel(mSketch, x, y);
            if (iPixel != iMask) sPicture.Set(x, y, stRgb{getr24(iPixel), getg24(iPixel), getb24(iPixel)});
        }
    }
    // The sketch is freed once it has been copied; the caller gets the new icon bitmap.
    destroy_bitmap(mSketch);
    BITMAP* mIcon = toolCanvas(iSize, iSize, sMaskMagenta);
    picturePaint(mIcon, pictureOutlined(sPicture, sButtonEdge), 0, 0);
    return mIcon;
}

int sketchInk(stRgb sColor) { return makecol24(sColor.r, sColor.g, sColor.b); }

// The direction is the unit vector between the end points. A zero-length bar falls back to the
// direction (1, 0) so there is no division by zero. For (0,0) to (10,0) with fHalf 2, the corners
// are (0,-2), (10,-2), (10,2) and (0,2).
void sketchBar(BITMAP* mSketch, double x1, double y1, double x2, double y2, double fHalf, stRgb sColor) {
    const double fLength = std::hypot(x2 - x1, y2 - y1);
    const stAxis sAxis = fLength > 0 ? stAxis{x1, y1, (x2 - x1) / fLength, (y2 - y1) / fLength}
                                     : stAxis{x1, y1, 1, 0};
    sketchPolygon(mSketch, sAxis, {{0, -fHalf}, {fLength, -fHalf}, {fLength, fHalf}, {0, fHalf}}, sColor);
}

// Each (along, across) pair becomes origin + along·(ux, uy) + across·(−uy, ux), rounded to the
// nearest pixel. With y pointing down, that puts across on the right of the direction. For origin
// (5,5), direction (0,1) and the point (2, 1), the corner is (4, 7).
void sketchPolygon(BITMAP* mSketch, const stAxis& a, std::initializer_list<std::pair<double, double>> tPoints,
                   stRgb sColor) {
    std::vector<int> vCorners;
    for (const auto& [fAlong, fAcross] : tPoints) {
        vCorners.push_back(static_cast<int>(std::lround(a.x + a.ux * fAlong - a.uy * fAcross)));
        vCorners.push_back(static_cast<int>(std::lround(a.y + a.uy * fAlong + a.ux * fAcross)));
    }
    polygon(mSketch, static_cast<int>(tPoints.size()), vCorners.data(), sketchInk(sColor));
}

bool insideEllipse(double x, double y, double cx, double cy, double a, double b, double fTurn) {
    const double dx = x - cx;
    const double dy = y - cy;
    // The offset is rotated by −fTurn into the ellipse's own axes and divided by the half-axes.
    // The test is strict, so points on the rim count as outside. For a = 4, b = 2, no turn and dx
    // = 3, u is 0.75, which is inside.
    const double u = (dx * std::cos(fTurn) + dy * std::sin(fTurn)) / a;
    const double v = (-dx * std::sin(fTurn) + dy * std::cos(fTurn)) / b;
    return u * u + v * v < 1;
}

// Visits every pixel row by row, handing fColor a zeroed colour to fill in. Pixels for which it
// returns false keep whatever the sketch already holds.
void sketchShade(BITMAP* mSketch, const std::function<bool(int x, int y, stRgb& sColor)>& fColor) {
    for (int y = 0; y < mSketch->h; y++) {
        for (int x = 0; x < mSketch->w; x++) {
            stRgb sColor{};
            if (fColor(x, y, sColor)) toolPut(mSketch, x, y, sColor);
        }
    }
}
