// The status window is built from the button plates: raised slate panels, sunken
// wells for the white texts, the gold hover rim around the portrait window.
#include "interface/status_window.h"

#include <allegro.h>

#include <cmath>

#include "common/button_plate.h"
#include "common/color_mix.h"
#include "interface/paint_noise.h"

namespace {

constexpr int iScreenW = 640;
constexpr int iScreenH = 480;

struct stBox {
    int x, y, w, h;
};

constexpr stBox sPortrait{24, 90, 224, 199};
constexpr stBox sTitleWell{264, 88, 360, 48};
// Rows of the stats page are 32 pixels from y 144 (the first value's top).
constexpr int iStatsTop = 144;
constexpr int iStatRow = 32;

int Ink_(stRgb s) { return makecol24(s.r, s.g, s.b); }

void PlateAt_(BITMAP* mTarget, const stBox& b, const stPlateStyle& sStyle, eButtonState eState) {
    BITMAP* mPlate = plateDraw(b.w, b.h, sStyle, eState);
    masked_blit(mPlate, mTarget, 0, 0, b.x, b.y, b.w, b.h);
    destroy_bitmap(mPlate);
}

void WellAt_(BITMAP* mTarget, const stBox& b) { PlateAt_(mTarget, b, {2, 1}, eButtonState::Down); }

// Alternate rows of a well a little lighter, so a label and its figure read as a pair.
void BandRows_(BITMAP* mTarget, const stBox& b, int iFirstTop, int iRows) {
    constexpr stRgb sBand{52, 62, 98};
    for (int r = 0; r < iRows; r += 2)
        rectfill(mTarget, b.x + 2, iFirstTop + r * iStatRow, b.x + b.w - 3, iFirstTop + (r + 1) * iStatRow - 1,
                 Ink_(sBand));
}

// A rule of gold between the two groups of the stats page, with a diamond at each end.
void GoldRule_(BITMAP* mTarget, int x1, int x2, int y) {
    constexpr stRgb sGold{232, 188, 76};
    rectfill(mTarget, x1, y - 2, x2, y + 2, Ink_(sButtonEdge));
    hline(mTarget, x1, y - 1, x2, Ink_(rgbScale(sGold, 1.15)));
    hline(mTarget, x1, y, x2, Ink_(sGold));
    hline(mTarget, x1, y + 1, x2, Ink_(rgbScale(sGold, 0.7)));
    for (int x : {x1, x2}) {
        const int iDiamond[] = {x - 6, y, x, y - 6, x + 6, y, x, y + 6};
        polygon(mTarget, 4, iDiamond, Ink_(sButtonEdge));
        const int iInner[] = {x - 4, y, x, y - 4, x + 4, y, x, y + 4};
        polygon(mTarget, 4, iInner, Ink_(sGold));
    }
}

BITMAP* Overlay_() { return toolCanvas(iScreenW, iScreenH, sMaskMagenta); }

}  // namespace

BITMAP* statusBackdropDraw() {
    constexpr stRgb sGlow{104, 80, 92};
    constexpr stRgb sDark{18, 20, 38};
    const double fCx = sPortrait.x + sPortrait.w / 2.0;
    const double fCy = sPortrait.y + sPortrait.h * 0.4;
    BITMAP* mBack = toolCanvas(iScreenW, iScreenH, sDark);
    for (int y = 0; y < iScreenH; y++) {
        for (int x = 0; x < iScreenW; x++) {
            const double fReach = std::hypot(x - fCx, (y - fCy) * 1.2) / 300;
            const double fGrain = 0.92 + 0.16 * noiseFractal(x / 6.0, y / 40.0, 7, 3);
            toolPut(mBack, x, y, rgbScale(rgbMix(sGlow, sDark, fReach), fGrain));
        }
    }
    return mBack;
}

BITMAP* statusFrameDraw() {
    BITMAP* mFrame = toolCanvas(iScreenW, iScreenH, sMaskMagenta);
    PlateAt_(mFrame, {0, 0, iScreenW, iScreenH}, {6, 3}, eButtonState::Up);
    WellAt_(mFrame, {16, 8, 608, 72});    // faction name and class
    WellAt_(mFrame, {16, 298, 240, 146});  // level, hit points, magic points, experience
    // The portrait window: a gold rim, then the opening.
    const stBox& p = sPortrait;
    PlateAt_(mFrame, {p.x - 4, p.y - 4, p.w + 8, p.h + 8}, {3, 1}, eButtonState::Hover);
    rectfill(mFrame, p.x - 1, p.y - 1, p.x + p.w, p.y + p.h, Ink_(sButtonEdge));
    rectfill(mFrame, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, Ink_(sMaskMagenta));
    return mFrame;
}

BITMAP* statusStatsOverlayDraw() {
    BITMAP* mOverlay = Overlay_();
    WellAt_(mOverlay, sTitleWell);
    // Ten base statistics in two columns of five rows, then four combat figures.
    for (int iColumnX : {276, 452}) {
        const stBox sBase{iColumnX, iStatsTop - 4, 140, 5 * iStatRow + 8};
        WellAt_(mOverlay, sBase);
        BandRows_(mOverlay, sBase, iStatsTop, 5);
        const stBox sCombat{iColumnX, iStatsTop + 7 * iStatRow - 4, 140, 2 * iStatRow + 8};
        WellAt_(mOverlay, sCombat);
        BandRows_(mOverlay, sCombat, iStatsTop + 7 * iStatRow, 2);
    }
    GoldRule_(mOverlay, 288, 580, iStatsTop + 6 * iStatRow);
    return mOverlay;
}

BITMAP* statusTextOverlayDraw() {
    BITMAP* mOverlay = Overlay_();
    WellAt_(mOverlay, sTitleWell);
    WellAt_(mOverlay, {264, 140, 360, 328});
    return mOverlay;
}

// The game right-aligns "/ max" to 304 pixels from the row's left; the plate
// runs on past it, so the glyphs' overhang stays on it.
BITMAP* statusRowDraw() {
    constexpr int iWidth = 320;
    constexpr int iHeight = 32;
    BITMAP* mRow = toolCanvas(iWidth, iHeight, sMaskMagenta);
    PlateAt_(mRow, {0, 0, iHeight, iHeight}, {2, 1}, eButtonState::Hover);
    PlateAt_(mRow, {iHeight + 2, 0, iWidth - iHeight - 2, iHeight}, {2, 1}, eButtonState::Down);
    return mRow;
}
