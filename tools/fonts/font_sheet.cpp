// Font sheet layout: shared baseline, proportional advances and the marker line.
#include "fonts/font_sheet.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "common/tool_allegro.h"

namespace {

constexpr int iCodes = 256;

// Codes 32-126 and 160-255 are Latin-1 text; the rest stay blank.
bool IsText_(int c) { return (c >= 32 && c < 127) || c >= 160; }
bool IsSpace_(int c) { return c == 32 || c == 160; }
bool HasInk_(int c) { return IsText_(c) && !IsSpace_(c); }

std::runtime_error Fault_(const stFontSheet& sSheet, int c, const char* tWhat) {
    return std::runtime_error(std::string(sSheet.tFile) + ": code " + std::to_string(c) + " " + tWhat);
}

using Glyphs = std::array<stStyledGlyph, iCodes>;

Glyphs StyleAll_(const stFontSheet& sSheet) {
    Glyphs sGlyphs;
    for (int c = 0; c < iCodes; c++) {
        if (!HasInk_(c)) continue;
        sGlyphs[c] = styleGlyph(sSheet.fGlyph(c), sSheet.sStyle);
        if (sGlyphs[c].sInk.iWidth == 0) throw Fault_(sSheet, c, "has no ink");
    }
    return sGlyphs;
}

struct stSpan {
    int iAbove = 0;  // rows above the baseline
    int iBelow = 0;
    int Height() const { return iAbove + iBelow; }
};

// How far the glyphs reach above and below the baseline, with their edge pixels
// or, when bBodyOnly is set, without.
stSpan Span_(const stFontSheet& sSheet, const Glyphs& sGlyphs, bool bBodyOnly) {
    const int iOutline = bBodyOnly ? sSheet.sStyle.iOutline : 0;
    const int iShadow = bBodyOnly ? sSheet.sStyle.iShadow : 0;
    stSpan sSpan;
    for (int c = 0; c < iCodes; c++) {
        if (!HasInk_(c)) continue;
        const int iTop = sGlyphs[c].iTop - iOutline;
        const int iHeight = sGlyphs[c].sInk.iHeight - 2 * iOutline - iShadow;
        sSpan.iAbove = std::max(sSpan.iAbove, iTop);
        sSpan.iBelow = std::max(sSpan.iBelow, iHeight - iTop);
    }
    return sSpan;
}

// The cell row the baseline runs along: the glyphs with their edges are centred
// in the cell height, or, where they cannot fit, the bodies alone.
int Baseline_(const stFontSheet& sSheet, const Glyphs& sGlyphs) {
    stSpan sSpan = Span_(sSheet, sGlyphs, false);
    if (sSpan.Height() > sSheet.iCellHeight) sSpan = Span_(sSheet, sGlyphs, true);
    return sSpan.iAbove + std::max(0, sSheet.iCellHeight - sSpan.Height()) / 2;
}

bool InCell_(const stFontSheet& sSheet, int iX, int iRow) {
    return iX < sSheet.iCellWidth && iRow >= 0 && iRow < sSheet.iCellHeight;
}

// Throws unless every pixel the glyph needs lies inside its cell when its top row
// is iTopRow.
void CheckFits_(const stFontSheet& sSheet, const stStyledGlyph& sGlyph, int iTopRow, int c) {
    const stGrid<eInk>& sInk = sGlyph.sInk;
    for (int y = 0; y < sInk.iHeight; y++) {
        for (int x = 0; x < sInk.iWidth; x++) {
            const eInk eCell = sInk.At(x, y);
            const bool bInside = InCell_(sSheet, x, iTopRow + y);
            const bool bDroppable = eCell == eInk::None || (eCell == eInk::Edge && sSheet.bClipEdge);
            if (!bInside && !bDroppable) throw Fault_(sSheet, c, "does not fit its cell");
        }
    }
}

// The glyph with every pixel that would land outside its cell left out.
stGrid<eInk> ClipToCell_(const stFontSheet& sSheet, stGrid<eInk> sInk, int iTopRow) {
    for (int y = 0; y < sInk.iHeight; y++) {
        for (int x = 0; x < sInk.iWidth; x++) {
            if (!InCell_(sSheet, x, iTopRow + y)) sInk.Set(x, y, eInk::None);
        }
    }
    return sInk;
}

// One pixel of spacing after the ink, where the outlines of neighbouring glyphs
// may share a column; never more than the cell. Spaces get a fixed share of the
// cell and blank codes take no room at all.
int Advance_(const stFontSheet& sSheet, const Glyphs& sGlyphs, int c) {
    if (IsSpace_(c)) return (3 * sSheet.iCellWidth + 4) / 8;
    if (!HasInk_(c)) return 0;
    const int iWidth = sGlyphs[c].sInk.iWidth + 1 - sSheet.sStyle.iOutline;
    return std::min(iWidth, sSheet.iCellWidth);
}

}  // namespace

BITMAP* sheetBuild(const stFontSheet& sSheet) {
    const int w = sSheet.iCellWidth;
    const int h = sSheet.iCellHeight;
    const Glyphs sGlyphs = StyleAll_(sSheet);
    const int iBaseline = Baseline_(sSheet, sGlyphs);
    for (int c = 0; c < iCodes; c++)
        if (HasInk_(c)) CheckFits_(sSheet, sGlyphs[c], iBaseline - sGlyphs[c].iTop, c);

    BITMAP* mSheet = toolCanvas(17 * w, 17 * (h + 1), sSheetPink);
    for (int c = 0; c < iCodes; c++) {
        const int iCellX = (c % 16 + 1) * w;
        const int iCellY = (c / 16 + 1) * (h + 1);
        const int iAdvance = Advance_(sSheet, sGlyphs, c);
        if (iAdvance < w) toolPut(mSheet, iCellX + iAdvance, iCellY - 1, sMarkerBlue);
        if (!HasInk_(c)) continue;
        const int iTopRow = iBaseline - sGlyphs[c].iTop;
        toolPaint(mSheet, ClipToCell_(sSheet, sGlyphs[c].sInk, iTopRow), iCellX, iCellY + iTopRow);
    }
    return mSheet;
}
