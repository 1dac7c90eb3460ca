// Draws the arrow mouse pointer: 64x64, its tip on the focus point (32,32), magenta
// around it, saved as RGB PNGs under both names the game looks for:
//   make_cursors [output folder]
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <string>

#include "glyph_style.h"
#include "tool_allegro.h"

namespace {

constexpr int iImageSize = 64;
constexpr int iFocus = 32;

// The white body of the arrow, tip at the top left; the outline goes around it.
const char* const tArrow[] = {
    "#",         "##",        "###",      "####",     "#####",    "######",
    "#######",   "########",  "#########", "#####",   "##.##",    "#..##",
    "....##",    "....##",    ".....##",  ".....##",
};

stGlyphMask ArrowMask_() {
    const int iRows = sizeof(tArrow) / sizeof(tArrow[0]);
    stGlyphMask sMask;
    sMask.sInk = stGrid<bool>(iImageSize, iRows);
    for (int iY = 0; iY < iRows; iY++)
        for (int iX = 0; tArrow[iY][iX]; iX++) sMask.sInk.Set(iX, iY, tArrow[iY][iX] == '#');
    return sMask;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/system/images/mouse/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    BITMAP* mPointer = toolCanvas(iImageSize, iImageSize, sMaskMagenta);
    // The outline ring starts one pixel up and left of the white tip.
    const stStyledGlyph sArrow = styleGlyph(ArrowMask_(), {1, 0});
    toolPaint(mPointer, sArrow.sInk, iFocus, iFocus);

    int iFailed = 0;
    for (const char* tName : {"Pointer_01.png", "pointer_01.png"}) {
        const std::string tPath = tFolder + tName;
        if (save_png(tPath.c_str(), mPointer, nullptr) != 0) {
            std::fprintf(stderr, "make_cursors: cannot write %s\n", tPath.c_str());
            iFailed = 1;
        }
    }
    destroy_bitmap(mPointer);
    return iFailed;
}
