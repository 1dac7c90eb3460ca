// Draws the mouse pointers, each 64x64 with its hot spot on the focus point (32,32)
// and magenta around it, saved as RGB PNGs:
//   make_cursors [output folder]
// The arrow goes under both names the game looks for; the map editor's tool
// cursors put a cross-hair on the hot spot and the tool's picture up and left of it,
// clear of the preview the editor draws to the right of the mouse.
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/glyph_style.h"
#include "common/tool_allegro.h"
#include "interface/button_icons.h"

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

void Arrow_(BITMAP* mPointer) {
    // The outline ring starts one pixel up and left of the white tip.
    toolPaint(mPointer, styleGlyph(ArrowMask_(), {1, 0}).sInk, iFocus, iFocus);
}

// A dot on the hot spot and four arms that leave the cell under it visible.
void CrossHair_(BITMAP* mPointer) {
    constexpr int iReach = 8;
    constexpr int iGap = 3;
    stGlyphMask sMask;
    sMask.sInk = stGrid<bool>(2 * iReach + 1, 2 * iReach + 1);
    sMask.sInk.Set(iReach, iReach, true);
    for (int d = iGap; d <= iReach; d++) {
        sMask.sInk.Set(iReach + d, iReach, true);
        sMask.sInk.Set(iReach - d, iReach, true);
        sMask.sInk.Set(iReach, iReach + d, true);
        sMask.sInk.Set(iReach, iReach - d, true);
    }
    constexpr int iOutline = 1;
    const int iCorner = iFocus - iReach - iOutline;
    toolPaint(mPointer, styleGlyph(sMask, {iOutline, 0}).sInk, iCorner, iCorner);
}

void Tool_(BITMAP* mPointer, const stPicture& sTool) {
    CrossHair_(mPointer);
    constexpr int iClear = 4;  // between the picture and the hot spot
    picturePaint(mPointer, sTool, iFocus - iClear - sTool.iWidth, iFocus - iClear - sTool.iHeight);
}

struct stCursor {
    std::vector<const char*> vNames;
    stPicture sTool;  // empty for the arrow
};

std::vector<stCursor> Cursors_() {
    return {{{"Pointer_01.png", "pointer_01.png"}, {}},
            {{"terrain_tool_01.png"}, iconTerrain()},
            {{"unit_tool_01.png"}, iconSoldier()},
            {{"erase_tool_01.png"}, iconEraser()},
            {{"flag_tool_01.png"}, iconFlag()}};
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/system/images/mouse/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    int iFailed = 0;
    for (const stCursor& c : Cursors_()) {
        BITMAP* mPointer = toolCanvas(iImageSize, iImageSize, sMaskMagenta);
        if (c.sTool.iWidth > 0)
            Tool_(mPointer, c.sTool);
        else
            Arrow_(mPointer);
        for (const char* tName : c.vNames) {
            const std::string tPath = tFolder + tName;
            if (save_png(tPath.c_str(), mPointer, nullptr) != 0) {
                std::fprintf(stderr, "make_cursors: cannot write %s\n", tPath.c_str());
                iFailed = 1;
            }
        }
        destroy_bitmap(mPointer);
    }
    return iFailed;
}
