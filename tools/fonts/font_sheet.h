// Lays out the 256 codes of a proportional font on a sheet of cells as the game
// reads it: glyph blocks, advance markers above each glyph row, pink elsewhere.
#pragma once

#include "common/glyph_style.h"

struct BITMAP;

struct stFontSheet {
    const char* tFile;
    int iCellWidth;
    int iCellHeight;
    stGlyphStyle sStyle;
    GlyphSource fGlyph;  // asked for Latin-1 code points with a visible glyph
    // Lets edge pixels fall off the cell where there is no room for them (small
    // cells have none above the tallest accents or below descenders); body pixels
    // never may.
    bool bClipEdge = false;
};

// The finished sheet, 17 cells by 17 rows; throws std::runtime_error naming the
// code when a glyph has no ink or would not fit its cell.
BITMAP* sheetBuild(const stFontSheet& sSheet);
