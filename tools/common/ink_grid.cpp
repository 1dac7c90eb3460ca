// Trimming a glyph's ink to the columns it really uses.
#include "common/ink_grid.h"

namespace {

// Reads through At, so a column index outside the grid simply reports no ink.
bool ColumnHasInk_(const stGrid<bool>& sInk, int iX) {
    for (int iY = 0; iY < sInk.iHeight; iY++)
        if (sInk.At(iX, iY)) return true;
    return false;
}

}  // namespace

// The left scan stops at the first inked column and the right scan never passes it. A blank glyph
// therefore keeps its height with width 0. Ink only in columns 2 to 5 of 8 gives iLeft 2, iRight 6
// and width 4.
stGlyphMask maskTrimColumns(const stGlyphMask& sMask) {
    const stGrid<bool>& sInk = sMask.sInk;
    int iLeft = 0;
    while (iLeft < sInk.iWidth && !ColumnHasInk_(sInk, iLeft)) iLeft++;
    int iRight = sInk.iWidth;
    while (iRight > iLeft && !ColumnHasInk_(sInk, iRight - 1)) iRight--;

    stGlyphMask sTrimmed;
    sTrimmed.iTop = sMask.iTop;
    sTrimmed.sInk = stGrid<bool>(iRight - iLeft, sInk.iHeight);
    for (int iY = 0; iY < sInk.iHeight; iY++)
        for (int iX = iLeft; iX < iRight; iX++) sTrimmed.sInk.Set(iX - iLeft, iY, sInk.At(iX, iY));
    return sTrimmed;
}
