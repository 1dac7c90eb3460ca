// One TrueType face at a fixed pixel size, rendering code points as hinted
// one-bit glyphs (no anti-aliasing, so no blended edge pixels).
#pragma once

#include <string>

#include "common/ink_grid.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

class CFreeTypeFace {
public:
    // Throws std::runtime_error when the face cannot be opened or sized.
    CFreeTypeFace(const std::string& tFile, int iPixelSize);
    ~CFreeTypeFace();
    CFreeTypeFace(const CFreeTypeFace&) = delete;
    CFreeTypeFace& operator=(const CFreeTypeFace&) = delete;

    // Throws when the face has no glyph for the code point.
    stGlyphMask Render(int iCodePoint) const;

private:
    std::string tFile;
    FT_LibraryRec_* pLibrary = nullptr;
    FT_FaceRec_* pFace = nullptr;
};
