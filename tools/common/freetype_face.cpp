// Monochrome glyph rendering through FreeType.
#include "common/freetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

// Each failure path releases what the earlier steps acquired before it throws, because a
// constructor that throws never reaches the destructor. A width of 0 in FT_Set_Pixel_Sizes lets
// FreeType take it from the height, so iPixelSize sets the em size.
CFreeTypeFace::CFreeTypeFace(const std::string& tFontFile, int iPixelSize) : tFile(tFontFile) {
    if (FT_Init_FreeType(&pLibrary) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(pLibrary, tFile.c_str(), 0, &pFace) != 0) {
        FT_Done_FreeType(pLibrary);
        throw std::runtime_error("cannot open font " + tFile);
    }
    if (FT_Set_Pixel_Sizes(pFace, 0, iPixelSize) != 0) {
        FT_Done_Face(pFace);
        FT_Done_FreeType(pLibrary);
        throw std::runtime_error("cannot size font " + tFile);
    }
}

CFreeTypeFace::~CFreeTypeFace() {
    FT_Done_Face(pFace);
    FT_Done_FreeType(pLibrary);
}

// Glyph index 0 is FreeType's missing glyph, so an absent character throws rather than rendering a
// box. Loading with FT_LOAD_RENDER and the mono target gives a one-bit bitmap whose bitmap_top is
// the number of rows above the baseline.
stGlyphMask CFreeTypeFace::Render(int iCodePoint) const {
    const FT_UInt iIndex = FT_Get_Char_Index(pFace, iCodePoint);
    const std::string tWhat = tFile + " code point " + std::to_string(iCodePoint);
    if (iIndex == 0) throw std::runtime_error("no glyph in " + tWhat);
    if (FT_Load_Glyph(pFace, iIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        throw std::runtime_error("cannot render " + tWhat);

    const FT_GlyphSlot pSlot = pFace->glyph;
    const FT_Bitmap& sBitmap = pSlot->bitmap;
    stGlyphMask sMask;
    sMask.iTop = pSlot->bitmap_top;
    sMask.sInk = stGrid<bool>(static_cast<int>(sBitmap.width), static_cast<int>(sBitmap.rows));
    for (int iY = 0; iY < sMask.sInk.iHeight; iY++) {
        // Rows are pitch bytes apart, which can be more than the width needs. Within a row each
        // byte holds eight pixels with the leftmost in the high bit, so x = 10 reads bit 5 of byte
        // 1.
        const unsigned char* pRow = sBitmap.buffer + iY * sBitmap.pitch;
        for (int iX = 0; iX < sMask.sInk.iWidth; iX++)
            sMask.sInk.Set(iX, iY, (pRow[iX / 8] >> (7 - iX % 8)) & 1);
    }
    // Trimming drops the blank columns either side of the ink but keeps every row, so iTop stays
    // valid.
    return maskTrimColumns(sMask);
}
