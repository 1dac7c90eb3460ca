#include "system/sys_font.h"

#include <allegro.h>

#include "system/sys_color.h"
#include "system/sys_draw.h"
#include "system/sys_fatal.h"
#include "system/sys_image-file.h"

stFont sFont[iTotalFonts];
BITMAP* mTxtTo = nullptr;

namespace {

int Glyph_(char c) { return static_cast<unsigned char>(c); }

bool IsMarker_(const std::string& tText, std::size_t i) {
    return i + 1 < tText.size() && tText[i] == '/' && tText[i + 1] == 'n';
}

void DrawGlyph_(const stFont& f, int iCode, int iX, int iY) {
    drawMasked(f.bSource, mTxtTo, (iCode % 16 + 1) * f.iWidthSource,
                (iCode / 16 + 1) * (f.iHeight + 1), iX, iY, f.iWidthSource, f.iHeight);
}

// Glyph visitors of the layouts: fnGlyph (code, x, y) is called for every glyph
// laid out, at its cell's corner.
void NoGlyph_(int, int, int) {}

// Lays out a left-aligned text with word wrap from (iX, iY); returns the pen's y
// after the last line break. piWidest, when given, receives the width of the
// widest line.
template <typename F>
int LayOutLeft_(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
                F fnGlyph, int* piWidest = nullptr) {
    const stFont& f = sFont[iFont];
    const std::size_t iLen = tText.size();
    const std::size_t n = (iCount < 0 || static_cast<std::size_t>(iCount) > iLen) ? iLen : iCount;
    const int iX0 = iX;
    std::size_t i = 0;
    while (i < n) {
        bool bMoved = false;
        // Word wrap: only at a space, measuring the whole next word with one space.
        if (tText[i] == ' ' && iWrap > 0) {
            std::size_t iEnd = tText.find(' ', i + 1);
            if (iEnd == std::string::npos) iEnd = iLen;
            std::string tWord = " " + tText.substr(i + 1, iEnd - (i + 1));
            if (iX + txtCheckWordLength(iFont, tWord) > iX0 + iWrap) {
                while (i < iLen && tText[i] == ' ') i++;
                iY += f.iHeight;
                iX = iX0;
                bMoved = true;
            }
        }
        // Line-break markers: the slash, the n and the character after them.
        while (i < iLen && IsMarker_(tText, i)) {
            i += 3;
            iY += f.iHeight;
            iX = iX0;
            bMoved = true;
        }
        if (bMoved && (i >= n || i >= iLen)) break;
        fnGlyph(Glyph_(tText[i]), iX, iY);
        iX += f.iWidth[Glyph_(tText[i])];
        if (piWidest && iX - iX0 > *piWidest) *piWidest = iX - iX0;
        i++;
    }
    return iY;
}

// Centred (bRight false) or right-aligned lines, wrapping inside words; returns
// the y of the last line.
template <typename F>
int LayOutAligned_(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
                   bool bRight, F fnGlyph) {
    const std::size_t iLen = tText.size();
    const std::size_t n = (iCount < 0 || static_cast<std::size_t>(iCount) > iLen) ? iLen : iCount;
    auto drawLine = [&](const std::string& tLine) {
        int iLineWidth = txtCheckWordLength(iFont, tLine);
        int iOffset = bRight ? iLineWidth : iLineWidth / 2;
        LayOutLeft_(iFont, iX - iOffset, iY, tLine, 0, -1, fnGlyph);
    };
    std::string tLine;
    std::size_t p = 0;
    while (p < n) {
        const bool bMarker = IsMarker_(tText, p);
        // An empty line always takes one character, so a glyph wider than the
        // wrap width cannot stop the text from advancing.
        const bool bTooWide = iWrap > 0 && !tLine.empty() &&
                              txtCheckWordLength(iFont, tLine + tText[p]) > iWrap;
        if (bMarker || bTooWide) {
            if (bMarker) p += 2;
            while (p < n && tText[p] == ' ') p++;
            drawLine(tLine);
            iY += sFont[iFont].iHeight;
            tLine.clear();
        } else {
            tLine += tText[p];
            p++;
        }
    }
    drawLine(tLine);
    return iY;
}

}  // namespace

int txtSetFont(int iFont, const std::string& tFile, int iCellWidth, int iCellHeight) {
    if (iFont < 0 || iFont >= iTotalFonts) return -1;
    if (!exists(tFile.c_str())) sysFatalMissing(tFile);
    if (txtLoadFont(iFont, tFile, iCellWidth, iCellHeight) != 0)
        sysFatal("Cannot read the " + tFile + " file.  It is damaged, not a BMP image, or larger than " +
                     std::to_string(giMaxImageSide) + " by " + std::to_string(giMaxImageSide) + " pixels.",
                 sys_iExitMissingFile);
    return 0;
}

int txtLoadFont(int iFont, const std::string& tFile, int iCellWidth, int iCellHeight) {
    if (iFont < 0 || iFont >= iTotalFonts) return -1;
    BITMAP* mSheet = gfxDecode(tFile, EImageFormat::Bmp, load_bmp);
    if (!mSheet) return -1;
    stFont& f = sFont[iFont];
    if (f.bSource) destroy_bitmap(f.bSource);
    f.bSource = mSheet;
    colorReplace(mSheet, makecol(255, 128, 255), makecol(255, 0, 255));
    const int iMarker = makecol(0, 0, 255);
    for (int c = 0; c < iTotalChars; c++) {
        f.iWidth[c] = iCellWidth;
        const int iY = (c / 16) * (iCellHeight + 1) + iCellHeight;
        for (int j = 0; j < iCellWidth; j++) {
            if (getpixel(mSheet, (c % 16 + 1) * iCellWidth + j, iY) == iMarker) {
                f.iWidth[c] = j;
                break;
            }
        }
    }
    f.iHeight = iCellHeight;
    f.iWidthSource = iCellWidth;
    return 0;
}

int txtSetBitmap(BITMAP* mTarget) {
    mTxtTo = mTarget;
    return 0;
}

namespace {

// Lays the text out in an alignment of giAlignLeft, giAlignCentre or giAlignRight.
template <typename F>
void LayOut_(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
             int iAlign, F fnGlyph) {
    if (iAlign == giAlignLeft) LayOutLeft_(iFont, iX, iY, tText, iWrap, iCount, fnGlyph);
    else LayOutAligned_(iFont, iX, iY, tText, iWrap, iCount, iAlign == giAlignRight, fnGlyph);
}

void Draw_(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount, int iAlign) {
    const stFont& f = sFont[iFont];
    LayOut_(iFont, iX, iY, tText, iWrap, iCount, iAlign,
            [&f](int iCode, int x, int y) { DrawGlyph_(f, iCode, x, y); });
}

}  // namespace

int txtOut(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount) {
    Draw_(iFont, iX, iY, tText, iWrap, iCount, giAlignLeft);
    return 0;
}

int txtCenter(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount) {
    Draw_(iFont, iX, iY, tText, iWrap, iCount, giAlignCentre);
    return 0;
}

int txtRight(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount) {
    Draw_(iFont, iX, iY, tText, iWrap, iCount, giAlignRight);
    return 0;
}

stScreenArea txtArea(int iFont, int iX, int iY, const std::string& tText, int iWrap, int iCount,
                     int iAlign) {
    const stFont& f = sFont[iFont];
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the last pixel
    bool bAny = false;
    LayOut_(iFont, iX, iY, tText, iWrap, iCount, iAlign, [&](int, int x, int y) {
        if (!bAny || x < x0) x0 = x;
        if (!bAny || y < y0) y0 = y;
        if (!bAny || x + f.iWidthSource > x1) x1 = x + f.iWidthSource;
        if (!bAny || y + f.iHeight > y1) y1 = y + f.iHeight;
        bAny = true;
    });
    return {x0, y0, x1 - x0, y1 - y0};
}

int txtHeight(int iFont, const std::string& tText, int iWrap, int iCount) {
    return LayOutLeft_(iFont, 0, 0, tText, iWrap, iCount, NoGlyph_) + sFont[iFont].iHeight;
}

int txtAlignedHeight(int iFont, const std::string& tText, int iWrap, int iCount) {
    return LayOutAligned_(iFont, 0, 0, tText, iWrap, iCount, false, NoGlyph_) +
           sFont[iFont].iHeight;
}

std::string txtBreakWords(int iFont, const std::string& tText, int iWrap) {
    if (iWrap <= 0) return tText;
    std::string tOut;
    std::string tLine;
    bool bOpen = false;  // the line holds a word (an empty one between two spaces too)
    auto endLine = [&] {
        tOut += tLine + "/n ";
        tLine.clear();
        bOpen = false;
    };
    auto addWord = [&](std::string tWord) {
        if (bOpen && txtCheckWordLength(iFont, tLine + " " + tWord) <= iWrap) {
            tLine += " " + tWord;
            return;
        }
        if (bOpen) endLine();
        // A word wider than a whole line: as many of its letters on each line as
        // fit, at least one.
        while (tWord.size() > 1 && txtCheckWordLength(iFont, tWord) > iWrap) {
            std::size_t k = 1;
            while (txtCheckWordLength(iFont, tWord.substr(0, k + 1)) <= iWrap) k++;
            tLine = tWord.substr(0, k);
            endLine();
            tWord.erase(0, k);
        }
        tLine = tWord;
        bOpen = true;
    };
    std::size_t iStart = 0;
    std::size_t i = 0;
    while (i <= tText.size()) {
        const bool bMarker = IsMarker_(tText, i);
        if (i < tText.size() && tText[i] != ' ' && !bMarker) {
            i++;
            continue;
        }
        addWord(tText.substr(iStart, i - iStart));
        i++;
        // A line-break marker stays one, with the one space that follows it.
        if (bMarker) {
            endLine();
            i++;
            if (i < tText.size() && tText[i] == ' ') i++;
        }
        iStart = i;
    }
    return tOut + tLine;
}

int txtWidth(int iFont, const std::string& tText, int iWrap, int iCount) {
    int iWidest = 0;
    LayOutLeft_(iFont, 0, 0, tText, iWrap, iCount, NoGlyph_, &iWidest);
    return iWidest;
}

int txtCheckWordLength(int iFont, const std::string& tText) {
    int iWidth = 0;
    for (char c : tText) iWidth += sFont[iFont].iWidth[Glyph_(c)];
    return iWidth;
}

std::string txtInt(int iNumber) { return std::to_string(iNumber); }
