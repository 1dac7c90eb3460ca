// Rings drawn as ever smaller rounded rectangles over one another.
#include "common/panel_frame.h"

#include <allegro.h>

#include <algorithm>

// Each ring is a whole filled rounded rectangle, one pixel in from the previous one on every side.
// Later fills cover the inside of earlier ones, leaving a one-pixel band of each and the last
// colour in the middle. The corner radius shrinks with the inset and stops at 0; for example,
// radius 3 gives square rings from the fourth ring on.
void panelFrame(BITMAP* mTarget, int iLeft, int iTop, int iRight, int iBottom, int iRadius,
                const std::vector<stRgb>& vRings) {
    int iInset = 0;
    for (const stRgb& sRing : vRings) {
        const int c = makecol24(sRing.r, sRing.g, sRing.b);
        const int l = iLeft + iInset;
        const int t = iTop + iInset;
        const int r = iRight - iInset;
        const int b = iBottom - iInset;
        const int iCorner = std::max(iRadius - iInset, 0);
        // Two crossing rectangles plus a filled circle at each corner centre make the rounded
        // shape.
        rectfill(mTarget, l + iCorner, t, r - iCorner, b, c);
        rectfill(mTarget, l, t + iCorner, r, b - iCorner, c);
        for (int x : {l + iCorner, r - iCorner})
            for (int y : {t + iCorner, b - iCorner}) circlefill(mTarget, x, y, iCorner, c);
        iInset++;
    }
}
