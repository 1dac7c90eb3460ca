#include "system/sys_color.h"

#include <allegro.h>

#include <algorithm>

#include "system/sys_gfx.h"

int giColorChart[giChartRows][giChartColumns] = {};

namespace {
constexpr int iSwatch = 4;  // pixels between two swatches of the chart image
int Mask_() { return makecol(255, 0, 255); }
}  // namespace

int colorGet() {
    BITMAP* mChart = gfxLoad("color", "elements");
    for (int i = 0; i < giChartPalettes; i++)
        for (int j = 0; j < giChartShades; j++)
            giColorChart[i][j] = getpixel(mChart, iSwatch * i, iSwatch * j);
    destroy_bitmap(mChart);
    return 0;
}

int colorSwap(BITMAP* bImage, int iFrom, int iTo) {
    if (iFrom < 0 || iFrom >= giChartPalettes || iTo < 0 || iTo >= giChartPalettes) return 0;
    const int iMask = Mask_();
    for (int y = 0; y < bImage->h; y++) {
        for (int x = 0; x < bImage->w; x++) {
            const int iPixel = getpixel(bImage, x, y);
            if (iPixel == iMask) continue;
            for (int k = 0; k < giChartShades; k++) {
                const int iTarget = giColorChart[iTo][k];
                if (iPixel == giColorChart[iFrom][k] && iTarget != -1)
                    putpixel(bImage, x, y, iTarget);
            }
        }
    }
    return 0;
}

int colorGray(BITMAP* bImage) {
    const int iMask = Mask_();
    for (int y = 0; y < bImage->h; y++) {
        for (int x = 0; x < bImage->w; x++) {
            const int iPixel = getpixel(bImage, x, y);
            if (iPixel == iMask) continue;
            putpixel(bImage, x, y,
                     makecol(std::max(getr(iPixel) - 64, 0), std::max(getg(iPixel) - 64, 0),
                             std::max(getb(iPixel) - 64, 0)));
        }
    }
    return 0;
}

int colorReplace(BITMAP* bImage, int iColor, int iReplace) {
    for (int y = 0; y < bImage->h; y++)
        for (int x = 0; x < bImage->w; x++)
            if (getpixel(bImage, x, y) == iColor) putpixel(bImage, x, y, iReplace);
    return 0;
}
