// Building, outlining and painting button pictures.
#include "common/button_picture.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "common/glyph_style.h"

stPicture pictureFromRows(std::initializer_list<const char*> tRows, const std::map<char, stRgb>& sLegend) {
    int iWidth = 0;
    // The width is the longest row and the height is the number of rows, so "ab" and "abcd" give a
    // 4 by 2 picture.
    for (const char* tRow : tRows) iWidth = std::max(iWidth, static_cast<int>(std::strlen(tRow)));
    stPicture sPicture(iWidth, static_cast<int>(tRows.size()));
    int y = 0;
    for (const char* tRow : tRows) {
        for (int x = 0; tRow[x]; x++) {
            // Letters absent from the legend are skipped, leaving their cells clear.
            const auto it = sLegend.find(tRow[x]);
            if (it != sLegend.end()) sPicture.Set(x, y, it->second);
        }
        y++;
    }
    return sPicture;
}

stPicture pictureOutlined(const stPicture& sPicture, stRgb sEdge) {
    // A mask marks which cells hold a colour, and styleGlyph builds the ring around it.
    stGlyphMask sMask;
    sMask.sInk = stGrid<bool>(sPicture.iWidth, sPicture.iHeight);
    for (int y = 0; y < sPicture.iHeight; y++)
        for (int x = 0; x < sPicture.iWidth; x++) sMask.sInk.Set(x, y, sPicture.At(x, y).has_value());

    const stStyledGlyph sRing = styleGlyph(sMask, {1, 0});
    stPicture sOutlined(sRing.sInk.iWidth, sRing.sInk.iHeight);
    for (int y = 0; y < sOutlined.iHeight; y++) {
        for (int x = 0; x < sOutlined.iWidth; x++) {
            const eInk eCell = sRing.sInk.At(x, y);
            // The ringed grid is one cell larger on every side, so body cell (x, y) takes its
            // colour from (x - 1, y - 1) of the original.
            if (eCell == eInk::Body) sOutlined.Set(x, y, sPicture.At(x - 1, y - 1));
            if (eCell == eInk::Edge) sOutlined.Set(x, y, sEdge);
        }
    }
    return sOutlined;
}

void picturePaint(BITMAP* mTarget, const stPicture& sPicture, int iX, int iY) {
    for (int y = 0; y < sPicture.iHeight; y++)
        for (int x = 0; x < sPicture.iWidth; x++)
            if (const auto sColor = sPicture.At(x, y)) toolPut(mTarget, iX + x, iY + y, *sColor);
}

void picturePaintCentred(BITMAP* mTarget, const stPicture& sPicture, int iShift) {
    // Integer division rounds the spare pixel toward the top left: a 7-wide picture on a 20-wide
    // target starts at x 6.
    picturePaint(mTarget, sPicture, (mTarget->w - sPicture.iWidth) / 2 + iShift,
                 (mTarget->h - sPicture.iHeight) / 2 + iShift);
}
