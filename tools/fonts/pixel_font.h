// The 8x8 face of the small system font, drawn pixel by pixel in this project:
// capitals six rows tall, a four-row x-height, one row of descender.
#pragma once

#include "common/ink_grid.h"

// Every Latin-1 code point with a visible glyph of its own (33-126 and 161-255
// less the accented letters) and the dotless i; all eight rows of the cell count
// as above the baseline. Throws for any other code.
stGlyphMask pixelGlyph(int iCodePoint);
// The letter an accent goes on: capitals come one row shorter to make room.
stGlyphMask pixelAccentBase(int iCodePoint);
