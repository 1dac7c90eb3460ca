// Surrounds glyph ink with dark edge pixels, an outline ring and/or a drop shadow,
// so light text stays readable on dark panels and on light backgrounds alike.
#pragma once

#include "common/ink_grid.h"

struct stGlyphStyle {
    int iOutline = 0;  // width of the ring of edge pixels around the body
    int iShadow = 0;   // how far the (outlined) shape is repeated down and right
};

struct stStyledGlyph {
    stGrid<eInk> sInk;
    int iTop = 0;  // rows above the baseline, as in stGlyphMask
};

// The body sits iOutline pixels in from the left and top of the result.
stStyledGlyph styleGlyph(const stGlyphMask& sMask, const stGlyphStyle& sStyle);
