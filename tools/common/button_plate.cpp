// Plates shaded pixel by pixel from how deep each one lies inside the shape.
#include "common/button_plate.h"

#include <allegro.h>

#include <algorithm>

#include "common/ink_grid.h"

namespace {

struct stPlateColors {
    stRgb sOutline;
    stRgb sUpperEdge;  // the bevel along the top and left
    stRgb sLowerEdge;  // the bevel along the bottom and right
    stRgb sFillTop;
    stRgb sFillBottom;
};

stPlateColors Colors_(eButtonState eState) {
    switch (eState) {
        case eButtonState::Hover:
            return {{232, 188, 76}, {150, 168, 212}, {34, 42, 70}, {86, 104, 150}, {66, 82, 126}};
        case eButtonState::Down:
            return {sButtonEdge, {22, 26, 44}, {92, 108, 150}, {38, 46, 76}, {46, 56, 90}};
        case eButtonState::Up:
            break;
    }
    return {sButtonEdge, {118, 136, 180}, {28, 34, 58}, {66, 80, 120}, {50, 62, 98}};
}

stRgb Mix_(stRgb a, stRgb b, int iPart, int iWhole) {
    if (iWhole == 0) return a;
    return {a.r + (b.r - a.r) * iPart / iWhole, a.g + (b.g - a.g) * iPart / iWhole,
            a.b + (b.b - a.b) * iPart / iWhole};
}

// A rectangle with quarter circles of radius iCorner cut into its corners.
stGrid<bool> Shape_(int iWidth, int iHeight, int iCorner) {
    stGrid<bool> sShape(iWidth, iHeight);
    for (int y = 0; y < iHeight; y++) {
        for (int x = 0; x < iWidth; x++) {
            const int dx = x - std::clamp(x, iCorner, iWidth - 1 - iCorner);
            const int dy = y - std::clamp(y, iCorner, iHeight - 1 - iCorner);
            sShape.Set(x, y, dx * dx + dy * dy <= iCorner * iCorner + iCorner);
        }
    }
    return sShape;
}

// How many rings of the shape lie between (x, y) and its outside, counted up to
// iLimit: 0 on the outline, 1 just inside it, and so on.
int Depth_(const stGrid<bool>& sShape, int x, int y, int iLimit) {
    for (int d = 0; d < iLimit; d++)
        for (int dy = -d - 1; dy <= d + 1; dy++)
            for (int dx = -d - 1; dx <= d + 1; dx++)
                if (!sShape.At(x + dx, y + dy)) return d;
    return iLimit;
}

stRgb Shade_(const stGrid<bool>& sShape, int x, int y, const stPlateStyle& sStyle,
             const stPlateColors& c) {
    const int iLimit = sStyle.iBevel + 1;
    const int iDepth = Depth_(sShape, x, y, iLimit);
    if (iDepth == 0) return c.sOutline;
    if (iDepth == iLimit) return Mix_(c.sFillTop, c.sFillBottom, y, sShape.iHeight - 1);
    // On the bevel the edge nearer up-left is lit; where both are as near (the
    // top-right and bottom-left corners) the two bevel colours meet halfway.
    const int iUpLeft = Depth_(sShape, x - 1, y - 1, iLimit);
    const int iDownRight = Depth_(sShape, x + 1, y + 1, iLimit);
    if (iUpLeft < iDownRight) return c.sUpperEdge;
    if (iUpLeft > iDownRight) return c.sLowerEdge;
    return Mix_(c.sUpperEdge, c.sLowerEdge, 1, 2);
}

}  // namespace

int plateShift(eButtonState eState) { return eState == eButtonState::Down ? 1 : 0; }

BITMAP* plateDraw(int iWidth, int iHeight, const stPlateStyle& sStyle, eButtonState eState) {
    const stGrid<bool> sShape = Shape_(iWidth, iHeight, sStyle.iCorner);
    const stPlateColors sColors = Colors_(eState);
    BITMAP* mPlate = toolCanvas(iWidth, iHeight, sMaskMagenta);
    for (int y = 0; y < iHeight; y++)
        for (int x = 0; x < iWidth; x++)
            if (sShape.At(x, y)) toolPut(mPlate, x, y, Shade_(sShape, x, y, sStyle, sColors));
    return mPlate;
}
