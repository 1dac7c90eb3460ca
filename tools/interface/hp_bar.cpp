// Frame, empty well and the fill column of the hit-point bar.
#include "interface/hp_bar.h"

#include <allegro.h>

#include "common/button_plate.h"
#include "common/color_mix.h"

namespace {

constexpr int iWidth = 8;
constexpr int iHeight = 24;
constexpr int iTop = 2;      // the first row of the fill
constexpr int iBottom = 21;  // its last row
constexpr int iInner = 2;    // the well spans x 2..5 of the frame

constexpr stRgb sRim{150, 166, 206};
constexpr stRgb sWell{30, 22, 30};
constexpr stRgb sFull{86, 214, 92};
constexpr stRgb sHalf{236, 204, 64};
constexpr stRgb sLow{222, 58, 44};

void DrawFrame_(BITMAP* mBar) {
    rect(mBar, 0, 0, iWidth - 1, iHeight - 1, makecol24(sButtonEdge.r, sButtonEdge.g, sButtonEdge.b));
    rect(mBar, 1, 1, iWidth - 2, iHeight - 2, makecol24(sRim.r, sRim.g, sRim.b));
    rectfill(mBar, iInner, iTop, iWidth - 1 - iInner, iBottom, makecol24(sWell.r, sWell.g, sWell.b));
}

// Rows from green through yellow to red, the left column lit, the right shaded.
void DrawFill_(BITMAP* mBar) {
    for (int y = iTop; y <= iBottom; y++) {
        const double t = static_cast<double>(y - iTop) / (iBottom - iTop);
        const stRgb sRow = t < 0.5 ? rgbMix(sFull, sHalf, 2 * t) : rgbMix(sHalf, sLow, 2 * t - 1);
        for (int x = iInner; x <= iWidth - 1 - iInner; x++) {
            const double fLight = x == iInner ? 1.25 : x == iWidth - 1 - iInner ? 0.8 : 1.0;
            toolPut(mBar, iWidth + x, y, rgbScale(sRow, fLight));
        }
    }
}

}  // namespace

BITMAP* hpBarDraw() {
    BITMAP* mBar = toolCanvas(2 * iWidth, iHeight, sMaskMagenta);
    DrawFrame_(mBar);
    DrawFill_(mBar);
    return mBar;
}
