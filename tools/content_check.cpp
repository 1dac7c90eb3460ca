// Checks the shipped font sheets, mouse pointers and buttons as the game reads them:
// sheet geometry, colours, advances, readable glyphs, pointer focus, button states.
#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "system/sys_font.h"
#include "tool_allegro.h"

namespace {

// GAME_FOLDER must be defined by the build as the folder holding the shipped game files.
const std::string tGame = GAME_FOLDER;

// Every fixture calls this in SetUp, and the flag keeps Allegro from being installed twice in one
// test process. makecol in Color_ builds colours for the depth set here, which is the form the
// pixel comparisons use.
void StartAllegro_() {
    static bool bStarted = false;
    if (bStarted) return;
    toolStartAllegro();
    set_color_depth(32);
    bStarted = true;
}

int Color_(stRgb s) { return makecol(s.r, s.g, s.b); }

struct stSheet {
    const char* tFile;
    int iWidth;
    int iHeight;
    bool bWholeOutline;  // false where the cell leaves no room for every edge pixel
};

// Google Test uses this overload to name each sheet in test names and failure messages.
void PrintTo(const stSheet& s, std::ostream* pOut) { *pOut << s.tFile; }

const stSheet sSheets[] = {
    {"standard.bmp", 8, 8, false},  {"lat16w.bmp", 16, 16, true}, {"lat12w.bmp", 12, 12, false},
    {"solid16w.bmp", 16, 16, true}, {"lat32i.bmp", 32, 32, true},
};

// Printable ASCII and Latin-1 from 160 up are text. Codes 0 to 31 and 127 to 159 must stay blank
// with no advance.
bool IsText_(int c) { return (c >= 32 && c < 127) || c >= 160; }
bool IsSpace_(int c) { return c == 32 || c == 160; }

class FontSheet : public ::testing::TestWithParam<stSheet> {
protected:
    // The sheet is loaded into font slot 1 through the game's own loader, so the tests see what
    // the game sees.
    void SetUp() override {
        StartAllegro_();
        txtSetFont(1, tGame + "/system/images/fonts/" + GetParam().tFile, GetParam().iWidth,
                   GetParam().iHeight);
        pFont = &sFont[1];
    }

    int W() const { return GetParam().iWidth; }
    int H() const { return GetParam().iHeight; }
    // The sheet is a 17 by 17 grid of blocks, each W wide and H + 1 tall. The first column and row
    // are skipped, so code c sits in block column c % 16 + 1 and block row c / 16 + 1. For W = H =
    // 16, 'A' (65) starts at x 32, y 85.
    int Pixel(int c, int x, int y) const {
        return getpixel(pFont->bSource, (c % 16 + 1) * W() + x, (c / 16 + 1) * (H() + 1) + y);
    }
    bool Body(int c, int x, int y) const { return Pixel(c, x, y) == Color_(sInkBody); }
    int Count(int c, stRgb sColor) const {
        int n = 0;
        for (int y = 0; y < H(); y++)
            for (int x = 0; x < W(); x++) n += Pixel(c, x, y) == Color_(sColor);
        return n;
    }
    // The first (or, from the bottom, the last) cell row holding body pixels.
    int BodyRow(int c, bool bFromBottom) const {
        // Returns −1 when the glyph has no body pixels. With bFromBottom it returns the lowest
        // such row instead of the highest.
        for (int i = 0; i < H(); i++) {
            const int y = bFromBottom ? H() - 1 - i : i;
            for (int x = 0; x < W(); x++)
                if (Body(c, x, y)) return y;
        }
        return -1;
    }

    const stFont* pFont = nullptr;
};

TEST_P(FontSheet, HasTheExactSheetSize) {
    // 16 glyph columns plus the leading spare one, and 16 glyph rows plus the spare top row, each
    // H + 1 tall.
    EXPECT_EQ(pFont->bSource->w, 17 * W());
    EXPECT_EQ(pFont->bSource->h, 17 * (H() + 1));
}

// Anything but the mask, the two ink colours and the markers would show as a
// fringe; ink outside a glyph block or blue off a marker line is a layout fault.
TEST_P(FontSheet, HoldsOnlyGlyphInkAndMarkers) {
    BITMAP* mSheet = pFont->bSource;
    for (int y = 0; y < mSheet->h; y++) {
        for (int x = 0; x < mSheet->w; x++) {
            const int iPixel = getpixel(mSheet, x, y);
            // The permitted marker lines are the spare line of each block row except the last.
            // That puts one directly above each glyph row; for H = 8 they are y = 8, 17, …, 143.
            // The spare line below the last glyph row must hold no blue.
            const bool bMarkerLine = y % (H() + 1) == H() && x >= W() && y < 16 * (H() + 1);
            // Ink may lie only right of the spare column, below the spare row and off the spare
            // lines.
            const bool bGlyphBlock = x >= W() && y >= H() + 1 && y % (H() + 1) != H();
            if (iPixel == Color_(sMaskMagenta)) continue;
            if (iPixel == Color_(sMarkerBlue))
                EXPECT_TRUE(bMarkerLine) << "marker at " << x << "," << y;
            else if (iPixel == Color_(sInkBody) || iPixel == Color_(sInkEdge))
                EXPECT_TRUE(bGlyphBlock) << "ink at " << x << "," << y;
            else
                ADD_FAILURE() << "colour " << std::hex << iPixel << " at " << std::dec << x << "," << y;
        }
    }
}

// A space must advance between a third and a half of the cell: for W = 16 that is 6 to 8. Other
// text codes advance between 2 and W. The two comparisons check that widths really vary.
TEST_P(FontSheet, GivesProportionalAdvances) {
    for (int c = 0; c < iTotalChars; c++) {
        const int iAdvance = pFont->iWidth[c];
        if (!IsText_(c)) {
            EXPECT_EQ(iAdvance, 0) << "code " << c;
        } else if (IsSpace_(c)) {
            EXPECT_GE(3 * iAdvance, W()) << "code " << c;
            EXPECT_LE(2 * iAdvance, W()) << "code " << c;
        } else {
            EXPECT_GE(iAdvance, 2) << "code " << c;
            EXPECT_LE(iAdvance, W()) << "code " << c;
        }
    }
    EXPECT_LT(pFont->iWidth['i'], pFont->iWidth['n']);
    EXPECT_LT(pFont->iWidth['.'], pFont->iWidth['W']);
}

// Every inked glyph needs both white body and black edge pixels. Spaces and non-text codes must
// hold neither.
TEST_P(FontSheet, DrawsEveryTextCodeLightOnDarkAndLeavesTheRestBlank) {
    for (int c = 0; c < iTotalChars; c++) {
        const bool bInk = IsText_(c) && !IsSpace_(c);
        EXPECT_EQ(Count(c, sInkBody) > 0, bInk) << "code " << c;
        EXPECT_EQ(Count(c, sInkEdge) > 0, bInk) << "code " << c;
    }
}

// Each accent must reach above its base letter, and descenders below the x-height.
TEST_P(FontSheet, KeepsAccentsAndDescendersInTheCell) {
    // The Latin-1 codes of letters with a ring, acute, tilde or diaeresis are paired with their
    // plain base letters.
    const struct {
        int iAccented;
        int iBase;
    } sPairs[] = {{0xC5, 'A'}, {0xC9, 'E'}, {0xD1, 'N'}, {0xD6, 'O'}, {0xDC, 'U'},
                  {0xE5, 'a'}, {0xE9, 'e'}, {0xF1, 'n'}, {0xF6, 'o'}, {0xFF, 'y'}};
    for (const auto& p : sPairs)
        EXPECT_LT(BodyRow(p.iAccented, false), BodyRow(p.iBase, false)) << "code " << p.iAccented;
    // The lowest body row of each descender letter must lie below the lowest row of 'x'.
    for (int c : {'g', 'j', 'p', 'q', 'y'})
        EXPECT_GT(BodyRow(c, true), BodyRow('x', true)) << "code " << c;
}

TEST_P(FontSheet, OutlinesEveryBodyPixelWhereTheCellHasRoom) {
    // A body pixel on the cell border leaves no room for the edge pixel beyond it, so this check
    // is skipped for sheets flagged false.
    if (!GetParam().bWholeOutline) GTEST_SKIP() << "edges may be clipped in this cell size";
    for (int c = 0; c < iTotalChars; c++)
        for (int y = 0; y < H(); y++)
            for (int x = 0; x < W(); x++)
                if (Body(c, x, y)) {
                    EXPECT_TRUE(x > 0 && y > 0 && x < W() - 1 && y < H() - 1)
                        << "code " << c << " body at the cell edge " << x << "," << y;
                }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FontSheet, ::testing::ValuesIn(sSheets));

// A file that cannot be opened gives an empty string, which the size assertions then catch.
std::string Bytes_(const std::string& tPath) {
    std::ifstream pFile(tPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(pFile), {});
}

const std::string tPointer = tGame + "/system/images/mouse/Pointer_01.png";

TEST(MousePointer, ShipsTheSameRgbImageUnderBothNames) {
    const std::string tBytes = Bytes_(tPointer);
    ASSERT_GT(tBytes.size(), 25u);
    // Byte 25 is the colour-type field of the PNG header (8 signature bytes, then the chunk
    // length, type, width, height and bit depth). Type 2 is RGB without alpha.
    EXPECT_EQ(tBytes[25], 2) << "PNG colour type must be RGB without alpha";
    // Both spellings of the name must hold the very same bytes.
    EXPECT_EQ(tBytes, Bytes_(tGame + "/system/images/mouse/pointer_01.png"));
}

TEST(MousePointer, HasItsTipOnTheFocusPoint) {
    StartAllegro_();
    BITMAP* mPointer = load_png(tPointer.c_str(), nullptr);
    ASSERT_NE(mPointer, nullptr);
    EXPECT_EQ(mPointer->w, 64);
    EXPECT_EQ(mPointer->h, 64);
    // The centre (32, 32) is the focus point. Everything left of it or above it must be mask, so
    // the drawn pointer starts exactly there.
    EXPECT_NE(getpixel(mPointer, 32, 32), Color_(sMaskMagenta));
    int iWhite = 0;
    for (int y = 0; y < 64; y++) {
        for (int x = 0; x < 64; x++) {
            const int iPixel = getpixel(mPointer, x, y);
            if (x < 32 || y < 32) {
                EXPECT_EQ(iPixel, Color_(sMaskMagenta)) << x << "," << y;
            }
            iWhite += iPixel == Color_(sInkBody);
        }
    }
    // More than 40 white pixels rules out an image that is nearly empty apart from its tip.
    EXPECT_GT(iWhite, 40);
    destroy_bitmap(mPointer);
}

struct stButtonFile {
    const char* tName;
    int iWidth;
    int iHeight;
    int iLabelLeft;  // where the game's white text may start, -1 where none is drawn
};

void PrintTo(const stButtonFile& b, std::ostream* pOut) { *pOut << b.tName; }

const stButtonFile sButtonFiles[] = {
    {"big_01", 256, 26, 4},    {"sml_01", 112, 24, 4},     {"file", 240, 16, 4},
    {"scrollup", 32, 48, -1},  {"scrolldown", 32, 48, -1}, {"plain_small", 112, 16, 4},
    {"plain_big", 192, 32, 4}, {"en", 104, 64, -1},        {"sw", 104, 64, -1},
    {"du", 104, 64, -1},       {"sp", 104, 64, -1},        {"terrain", 32, 32, -1},
    {"flag", 32, 32, -1},      {"gunit", 32, 32, -1},      {"eraser", 32, 32, -1},
    {"up", 20, 8, -1},         {"down", 20, 8, -1},        {"login", 320, 64, 64},
};

// The order up, down, hover sets the index of each state in mState.
const char* const tButtonStates[] = {"_u", "_d", "_h"};

class ButtonImages : public ::testing::TestWithParam<stButtonFile> {
protected:
    void SetUp() override {
        StartAllegro_();
        for (int i = 0; i < 3; i++) {
            // A failed ASSERT ends SetUp and skips the test body, leaving later slots null.
            // TearDown still runs and skips those null slots.
            mState[i] = load_png(Path(i).c_str(), nullptr);
            ASSERT_NE(mState[i], nullptr) << Path(i);
        }
    }
    void TearDown() override {
        for (BITMAP* m : mState)
            if (m) destroy_bitmap(m);
    }

    std::string Path(int iState) const {
        return tGame + "/system/images/buttons/" + GetParam().tName + tButtonStates[iState] + ".png";
    }

    BITMAP* mState[3] = {};
};

TEST_P(ButtonImages, AreRgbPngsWithoutAlphaOfTheLaidOutSize) {
    for (int i = 0; i < 3; i++) {
        const std::string tBytes = Bytes_(Path(i));
        ASSERT_GT(tBytes.size(), 25u);
        EXPECT_EQ(tBytes[25], 2) << Path(i) << ": PNG colour type must be RGB without alpha";
        EXPECT_EQ(mState[i]->w, GetParam().iWidth) << Path(i);
        EXPECT_EQ(mState[i]->h, GetParam().iHeight) << Path(i);
    }
}

// The up image is the hit box, so its middle must be solid; pink is the font
// sheets' background and would show as a stray colour here.
TEST_P(ButtonImages, AreSolidInTheMiddleAndNeverPink) {
    for (int i = 0; i < 3; i++) {
        BITMAP* m = mState[i];
        EXPECT_NE(getpixel(m, m->w / 2, m->h / 2), Color_(sMaskMagenta)) << Path(i);
        for (int y = 0; y < m->h; y++)
            for (int x = 0; x < m->w; x++)
                ASSERT_NE(getpixel(m, x, y), Color_(sSheetPink)) << Path(i) << " at " << x << "," << y;
    }
}

// Hover and pressed must be told apart from up and from each other at a glance,
// not by a pixel or two: at least a tenth of the button changes.
TEST_P(ButtonImages, ShowEveryStateVisiblyDifferent) {
    const int iWidth = GetParam().iWidth;
    const int iHeight = GetParam().iHeight;
    for (int a = 0; a < 3; a++) {
        for (int b = a + 1; b < 3; b++) {
            int iDiffering = 0;
            for (int y = 0; y < iHeight; y++)
                for (int x = 0; x < iWidth; x++)
                    iDiffering += getpixel(mState[a], x, y) != getpixel(mState[b], x, y);
            // At least a tenth of the pixels must differ, for example 16 of the 160 in a 20 by 8
            // up arrow.
            EXPECT_GE(10 * iDiffering, iWidth * iHeight) << Path(a) << " and " << Path(b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ButtonImages, ::testing::ValuesIn(sButtonFiles));

// Only entries with iLabelLeft of 0 or more are kept: big_01, sml_01, file, plain_small, plain_big
// and login.
std::vector<stButtonFile> LabelledButtons_() {
    std::vector<stButtonFile> vLabelled;
    for (const stButtonFile& b : sButtonFiles)
        if (b.iLabelLeft >= 0) vLabelled.push_back(b);
    return vLabelled;
}

// Reuses ButtonImages' loading of the three states, but is run only over the labelled buttons.
class LabelledButton : public ButtonImages {};

// White outlined labels go over the middle: it must be dark enough for them and
// plain, one colour along each row, in every state.
TEST_P(LabelledButton, KeepsTheLabelAreaDarkAndPlain) {
    const stButtonFile& b = GetParam();
    for (int i = 0; i < 3; i++) {
        // Checks rows 4 to h − 5 and columns from iLabelLeft to w − 5, leaving the four-pixel
        // border free for the plate outline and bevel. Each row must match the colour at its left
        // end.
        for (int y = 4; y < b.iHeight - 4; y++) {
            const int iRowColor = getpixel(mState[i], b.iLabelLeft, y);
            // The luma uses the 299/587/114 weights; sTextGround (26, 24, 34) gives 25, well under
            // 120.
            const int iLuma = (299 * getr(iRowColor) + 587 * getg(iRowColor) + 114 * getb(iRowColor)) / 1000;
            EXPECT_LT(iLuma, 120) << Path(i) << " row " << y;
            for (int x = b.iLabelLeft; x < b.iWidth - 4; x++)
                ASSERT_EQ(getpixel(mState[i], x, y), iRowColor) << Path(i) << " at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LabelledButton, ::testing::ValuesIn(LabelledButtons_()));

}  // namespace
