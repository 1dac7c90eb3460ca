#include "system/sys_color.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>

#include "system/sys_gfx.h"
#include "system/sys_image-watch.h"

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

namespace {

bool Palette_(int p) { return p >= 0 && p < giChartPalettes; }

// Recolours palette iFrom[i] to iTo[i] for each of the n pairs in one pass: each
// pixel is read once and compared with every shade of every pair, so a colour
// just written is never matched again; where several shades match, the last
// (highest shade of the last pair) decides.
void SwapPalettes_(BITMAP* bImage, const int* iFrom, const int* iTo, int n) {
    const int iMask = Mask_();
    for (int y = 0; y < bImage->h; y++) {
        for (int x = 0; x < bImage->w; x++) {
            const int iPixel = getpixel(bImage, x, y);
            if (iPixel == iMask) continue;
            for (int i = 0; i < n; i++) {
                for (int k = 0; k < giChartShades; k++) {
                    const int iTarget = giColorChart[iTo[i]][k];
                    if (iPixel == giColorChart[iFrom[i]][k] && iTarget != -1)
                        putpixel(bImage, x, y, iTarget);
                }
            }
        }
    }
}

}  // namespace

int colorSwap(BITMAP* bImage, int iFrom, int iTo) {
    gfxImageChanged(bImage);
    if (!Palette_(iFrom) || !Palette_(iTo)) return 0;
    SwapPalettes_(bImage, &iFrom, &iTo, 1);
    return 0;
}

int colorSwapBoth(BITMAP* bImage, int iFrom1, int iTo1, int iFrom2, int iTo2) {
    gfxImageChanged(bImage);
    if (!Palette_(iFrom1) || !Palette_(iTo1) || !Palette_(iFrom2) || !Palette_(iTo2)) return 0;
    const int iFrom[] = {iFrom1, iFrom2}, iTo[] = {iTo1, iTo2};
    SwapPalettes_(bImage, iFrom, iTo, 2);
    return 0;
}

int colorGray(BITMAP* bImage) {
    gfxImageChanged(bImage);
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
    gfxImageChanged(bImage);
    // Every loaded image goes through here: a 32-bit one word by word, as the
    // library's pixel calls read and write it, a few dozen times faster.
    if (bitmap_color_depth(bImage) == 32 && is_memory_bitmap(bImage)) {
        const auto iFrom = static_cast<std::uint32_t>(iColor);
        const auto iTo = static_cast<std::uint32_t>(iReplace);
        for (int y = 0; y < bImage->h; y++) {
            std::uint32_t* p = reinterpret_cast<std::uint32_t*>(bImage->line[y]);
            std::replace(p, p + bImage->w, iFrom, iTo);
        }
        return 0;
    }
    for (int y = 0; y < bImage->h; y++)
        for (int x = 0; x < bImage->w; x++)
            if (getpixel(bImage, x, y) == iColor) putpixel(bImage, x, y, iReplace);
    return 0;
}

