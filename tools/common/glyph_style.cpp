// Outline and drop shadow around glyph ink.
#include "common/glyph_style.h"

namespace {

// True when a body pixel lies up to iOutline pixels away from (iX, iY) in any
// direction, or up to iOutline + iShadow pixels up and to the left of it.
bool NearBody_(const stGrid<bool>& sBody, int iX, int iY, const stGlyphStyle& sStyle) {
    const int iReach = sStyle.iOutline + sStyle.iShadow;
    for (int dy = -sStyle.iOutline; dy <= iReach; dy++)
        for (int dx = -sStyle.iOutline; dx <= iReach; dx++)
            if (sBody.At(iX - dx, iY - dy)) return true;
    return false;
}

}  // namespace

stStyledGlyph styleGlyph(const stGlyphMask& sMask, const stGlyphStyle& sStyle) {
    const int iPad = sStyle.iOutline;
    const stGrid<bool>& sBody = sMask.sInk;
    stStyledGlyph sGlyph;
    sGlyph.iTop = sMask.iTop + iPad;
    if (sBody.iWidth == 0) return sGlyph;

    const int iGrow = 2 * iPad + sStyle.iShadow;
    sGlyph.sInk = stGrid<eInk>(sBody.iWidth + iGrow, sBody.iHeight + iGrow);
    for (int iY = 0; iY < sGlyph.sInk.iHeight; iY++) {
        for (int iX = 0; iX < sGlyph.sInk.iWidth; iX++) {
            const int iBodyX = iX - iPad;
            const int iBodyY = iY - iPad;
            if (sBody.At(iBodyX, iBodyY))
                sGlyph.sInk.Set(iX, iY, eInk::Body);
            else if (NearBody_(sBody, iBodyX, iBodyY, sStyle))
                sGlyph.sInk.Set(iX, iY, eInk::Edge);
        }
    }
    return sGlyph;
}
