// Display-less Allegro start-up and the drawing helpers of the content tools.
#include "common/tool_allegro.h"

#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

void toolStartAllegro() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        std::fprintf(stderr, "Allegro did not start\n");
        std::exit(1);
    }
    // Without a graphics mode the packing defaults to blue first; the files must
    // hold red, green and blue where the loaders expect them.
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    _rgb_r_shift_24 = 16;
    _rgb_g_shift_24 = 8;
    _rgb_b_shift_24 = 0;
}

BITMAP* toolCanvas(int iWidth, int iHeight, stRgb sFill) {
    BITMAP* mCanvas = create_bitmap_ex(24, iWidth, iHeight);
    clear_to_color(mCanvas, makecol24(sFill.r, sFill.g, sFill.b));
    return mCanvas;
}

void toolPut(BITMAP* mCanvas, int iX, int iY, stRgb sColor) {
    putpixel(mCanvas, iX, iY, makecol24(sColor.r, sColor.g, sColor.b));
}

void toolPaint(BITMAP* mCanvas, const stGrid<eInk>& sInk, int iX, int iY) {
    for (int y = 0; y < sInk.iHeight; y++) {
        for (int x = 0; x < sInk.iWidth; x++) {
            const eInk eCell = sInk.At(x, y);
            if (eCell != eInk::None)
                toolPut(mCanvas, iX + x, iY + y, eCell == eInk::Body ? sInkBody : sInkEdge);
        }
    }
}
