// Checks the shipped font sheets and mouse pointers as the game reads them: sheet
// geometry, colours, advances, glyphs that are whole and readable, pointer focus.
#include <allegro.h>
#include <gtest/gtest.h>
#include <loadpng.h>

#include <fstream>
#include <iterator>
#include <string>

#include "system/sys_font.h"
#include "tool_allegro.h"

namespace {

const std::string tGame = GAME_FOLDER;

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

void PrintTo(const stSheet& s, std::ostream* pOut) { *pOut << s.tFile; }

const stSheet sSheets[] = {
    {"standard.bmp", 8, 8, false},  {"lat16w.bmp", 16, 16, true}, {"lat12w.bmp", 12, 12, false},
    {"solid16w.bmp", 16, 16, true}, {"lat32i.bmp", 32, 32, true},
};

bool IsText_(int c) { return (c >= 32 && c < 127) || c >= 160; }
bool IsSpace_(int c) { return c == 32 || c == 160; }

class FontSheet : public ::testing::TestWithParam<stSheet> {
protected:
    void SetUp() override {
        StartAllegro_();
        txtSetFont(1, tGame + "/system/images/fonts/" + GetParam().tFile, GetParam().iWidth,
                   GetParam().iHeight);
        pFont = &sFont[1];
    }

    int W() const { return GetParam().iWidth; }
    int H() const { return GetParam().iHeight; }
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
            const bool bMarkerLine = y % (H() + 1) == H() && x >= W() && y < 16 * (H() + 1);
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

TEST_P(FontSheet, DrawsEveryTextCodeLightOnDarkAndLeavesTheRestBlank) {
    for (int c = 0; c < iTotalChars; c++) {
        const bool bInk = IsText_(c) && !IsSpace_(c);
        EXPECT_EQ(Count(c, sInkBody) > 0, bInk) << "code " << c;
        EXPECT_EQ(Count(c, sInkEdge) > 0, bInk) << "code " << c;
    }
}

// Each accent must reach above its base letter, and descenders below the x-height.
TEST_P(FontSheet, KeepsAccentsAndDescendersInTheCell) {
    const struct {
        int iAccented;
        int iBase;
    } sPairs[] = {{0xC5, 'A'}, {0xC9, 'E'}, {0xD1, 'N'}, {0xD6, 'O'}, {0xDC, 'U'},
                  {0xE5, 'a'}, {0xE9, 'e'}, {0xF1, 'n'}, {0xF6, 'o'}, {0xFF, 'y'}};
    for (const auto& p : sPairs)
        EXPECT_LT(BodyRow(p.iAccented, false), BodyRow(p.iBase, false)) << "code " << p.iAccented;
    for (int c : {'g', 'j', 'p', 'q', 'y'})
        EXPECT_GT(BodyRow(c, true), BodyRow('x', true)) << "code " << c;
}

TEST_P(FontSheet, OutlinesEveryBodyPixelWhereTheCellHasRoom) {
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

std::string Bytes_(const std::string& tPath) {
    std::ifstream pFile(tPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(pFile), {});
}

const std::string tPointer = tGame + "/system/images/mouse/Pointer_01.png";

TEST(MousePointer, ShipsTheSameRgbImageUnderBothNames) {
    const std::string tBytes = Bytes_(tPointer);
    ASSERT_GT(tBytes.size(), 25u);
    EXPECT_EQ(tBytes[25], 2) << "PNG colour type must be RGB without alpha";
    EXPECT_EQ(tBytes, Bytes_(tGame + "/system/images/mouse/pointer_01.png"));
}

TEST(MousePointer, HasItsTipOnTheFocusPoint) {
    StartAllegro_();
    BITMAP* mPointer = load_png(tPointer.c_str(), nullptr);
    ASSERT_NE(mPointer, nullptr);
    EXPECT_EQ(mPointer->w, 64);
    EXPECT_EQ(mPointer->h, 64);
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
    EXPECT_GT(iWhite, 40);
    destroy_bitmap(mPointer);
}

}  // namespace
