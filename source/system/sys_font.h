// Proportional bitmap fonts cut from font sheets, and text drawing with wrapping.
// "/n" in a text is a line break; every byte 0 to 255 is its own glyph.
#pragma once

#include <string>

#include "system/sys_screen.h"

struct BITMAP;

inline constexpr int iTotalChars = 256;
inline constexpr int iTotalFonts = 10;

// How a text stands on its x: txtOut, txtCenter and txtRight.
inline constexpr int giAlignLeft = 0;
inline constexpr int giAlignCentre = 1;
inline constexpr int giAlignRight = 2;

struct stFont {
    BITMAP* bSource = nullptr;   // the font sheet
    int iHeight = 0;             // cell height, also the line advance
    int iWidth[iTotalChars] = {};  // advance width of each code
    int iWidthSource = 0;        // cell width
};

extern stFont sFont[iTotalFonts];
extern BITMAP* mTxtTo;

// Loads a sheet of w by h cells into font slot iFont; a sheet that is missing or
// cannot be read ends the program with a message that names it.
int txtSetFont(int iFont, const std::string& tFile, int iCellWidth, int iCellHeight);
// The same without ending the program: -1 when the slot does not exist or the
// sheet cannot be read as a BMP image (the slot then keeps what it held).
int txtLoadFont(int iFont, const std::string& tFile, int iCellWidth, int iCellHeight);
int txtSetBitmap(BITMAP* mTarget);

// iWrap <= 0: no wrapping; iCount < 0 or beyond the text: the whole text.
int txtOut(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount);
int txtCenter(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount);
int txtRight(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount);
// The smallest rectangle holding the cells of every glyph the text lays out in
// the alignment; iW and iH 0 when it lays out none.
stScreenArea txtArea(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
                     int iAlign);
int txtHeight(int iFont, const std::string& tText, int iWrap, int iCount);
// The height txtCenter and txtRight fill, whose lines break inside words.
int txtAlignedHeight(int iFont, const std::string& tText, int iWrap, int iCount);
// The text with a line break ("/n ") in place of each space after which its line
// would grow wider than iWrap, and inside each word wider than iWrap alone: drawn
// without a wrap width in any alignment, no line of it is wider than iWrap.
std::string txtBreakWords(int iFont, const std::string& tText, int iWrap);
// The widest line of the text as txtOut lays it out: a word longer than the wrap
// width stays whole on its line and makes it wider.
int txtWidth(int iFont, const std::string& tText, int iWrap, int iCount);
int txtCheckWordLength(int iFont, const std::string& tText);
std::string txtInt(int iNumber);
