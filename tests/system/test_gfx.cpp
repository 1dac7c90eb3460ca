// Image search over the data roots, the colour chart and the colour tools.
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_gfx.h"
#include "system/sys_image-budget.h"

namespace {

// The width of what gfxLoad returns (the tests tell files apart by their size).
int LoadedWidth(const std::string& tFile, const std::string& tLocation) {
    BITMAP* m = gfxLoad(tFile, tLocation);
    int w = m->w;
    destroy_bitmap(m);
    return w;
}

class GfxTest : public ::testing::Test {
protected:
    void SetUp() override { testResetGlobals(); }
    void Write(const std::string& tPath, int w) { testWriteImage(tPath, w, 4, makecol(10, 20, 30)); }
    CTempFolder tmp;
};

TEST_F(GfxTest, LocationKeysPickTheFolder) {
    struct stCase {
        const char* tLocation;
        const char* tExpected;
    };
    const stCase sCases[] = {
        {"attributes", "attributes/x"}, {"bg", "images/bg/x"},
        {"but", "images/buttons/x"},    {"elements", "images/elements/x"},
        {"fonts", "images/fontsx"},     {"fullbody", "images/fullbody/x"},
        {"gui", "images/gui/x"},        {"items", "images/items/x"},
        {"mouse", "images/mouse/x"},    {"root", "x"},
        {"skills", "images/skills/x"},  {"teams", "images/teams/x"},
        {"text", "text/x"},             {"tiles", "images/tilesets/x"},
        {"titles", "images/titles/x"},  {"units", "images/units/x"},
        {"avatar", "/avatars/x"},       {"Root", ""},
        {"", ""},
    };
    for (const stCase& c : sCases)
        EXPECT_EQ(gfxRelativeName("x", c.tLocation), c.tExpected) << c.tLocation;
}

TEST_F(GfxTest, RootsComeBeforeExtensions) {
    sys_tPath = "shared/rulesets/r/";
    Write("shared/rulesets/r/images/bg/a.bmp", 20);
    Write("system/images/bg/a.png", 30);
    EXPECT_EQ(LoadedWidth("a", "bg"), 20);

    Write("system/images/bg/b.jpg", 40);
    Write("system/images/bg/b.png", 50);
    EXPECT_EQ(LoadedWidth("b", "bg"), 50);  // ".png" hides ".jpg"

    Write("images/bg/c.jpeg", 60);  // the working folder is the second root
    Write("system/images/bg/c.png", 70);
    EXPECT_EQ(LoadedWidth("c", "bg"), 60);
}

TEST_F(GfxTest, AChosenProfileIsTheSecondRoot) {
    sys_tPath = "shared/rulesets/r/";
    Write("images/bg/e.png", 20);
    Write("users/ann/images/bg/e.png", 30);
    Write("system/images/bg/e.png", 40);
    EXPECT_EQ(LoadedWidth("e", "bg"), 20);  // no profile: the working folder
    sys_tUser = "ann";
    EXPECT_EQ(LoadedWidth("e", "bg"), 30);
    sys_tUser = "bob";  // a profile without the image: on to "system/"
    EXPECT_EQ(LoadedWidth("e", "bg"), 40);
}

TEST_F(GfxTest, WhatCannotBeFoundOrDecodedGivesThePlaceholder) {
    tmp.Write("system/images/bg/broken.png", "not an image");
    for (const char* tFile : {"missing", "broken"}) {
        BITMAP* m = gfxLoad(tFile, "bg");
        EXPECT_EQ(m->w, 16);
        EXPECT_EQ(m->h, 16);
        EXPECT_EQ(getpixel(m, 15, 15), makecol(255, 0, 255));
        destroy_bitmap(m);
        EXPECT_EQ(gfxTryLoad(tFile, "bg"), nullptr) << tFile;
    }
    Write("system/images/bg/d.png", 20);
    EXPECT_EQ(LoadedWidth("d", "Root"), 16);  // an unknown key drops the name
}

TEST_F(GfxTest, ImagesPastTheBudgetGiveThePlaceholderUntilOthersAreFreed) {
    sys_tPath = "shared/rulesets/r/";
    const std::string tUnits = "shared/rulesets/r/images/units/";
    for (const char* tName : {"a", "b", "c", "d"}) Write(tUnits + tName + ".png", 100);
    Write("system/images/bg/s.png", 200);
    Write("system/images/units/e.png", 100);  // the system's own, wherever it is looked up
    const long long iEach = gfxImageBytes(100, 4);
    ASSERT_EQ(iEach, 1600);
    // Rule-set images that earlier tests left loaded stay counted.
    const long long iBefore = gfxBudgetUsed();
    sys_iImageBudget = iBefore + 3 * iEach;
    BITMAP* m[8] = {};
    // Each step: what it does, the bitmap it makes or frees, the width it gives
    // (16: the placeholder, 0: none), the bytes counted after it, and whether it
    // names what it refused on standard error.
    struct stStep {
        const char* tWhat;
        std::function<BITMAP*()> fnMake;  // null: free m[iSlot]
        int iSlot;
        int iWidth;
        long long iUsed;
        const char* tNamed;
    };
    const stStep sSteps[] = {
        {"a", [] { return gfxLoad("a", "units"); }, 0, 100, iEach, ""},
        {"b", [] { return gfxLoad("b", "units"); }, 1, 100, 2 * iEach, ""},
        {"a copy of a", [&] { return gfxCopy(m[0]); }, 2, 100, 3 * iEach, ""},
        {"c, past the budget", [] { return gfxLoad("c", "units"); }, 3, 16, 3 * iEach,
         "shared/rulesets/r/images/units/c.png: the placeholder stands in"},
        {"c, past it, for a stand-in of the caller's", [] { return gfxTryLoad("c", "units"); }, 4, 0,
         3 * iEach, "shared/rulesets/r/images/units/c.png: the placeholder stands in"},
        {"a copy, past it", [&] { return gfxCopy(m[1]); }, 4, 0, 3 * iEach,
         "a copy of shared/rulesets/r/images/units/b.png: the placeholder stands in"},
        {"the system's backdrop", [] { return gfxLoad("s", "bg"); }, 5, 200, 3 * iEach, ""},
        {"the system's sheet", [] { return gfxLoad("e", "units"); }, 6, 100, 3 * iEach, ""},
        {"a freed", nullptr, 0, 0, 2 * iEach, ""},
        {"c now", [] { return gfxLoad("c", "units"); }, 3, 100, 3 * iEach, ""},
        {"the copy freed", nullptr, 2, 0, 2 * iEach, ""},
        {"c freed", nullptr, 3, 0, iEach, ""},
        {"a missing file", [] { return gfxLoad("x", "units"); }, 4, 16, iEach, ""},
        {"a copy of a placeholder", [&] { return gfxCopy(m[4]); }, 7, 16, iEach + gfxImageBytes(16, 16), ""},
        {"d", [] { return gfxLoad("d", "units"); }, 0, 100, 2 * iEach + gfxImageBytes(16, 16), ""},
    };
    for (const stStep& c : sSteps) {
        ::testing::internal::CaptureStderr();
        if (c.fnMake) {
            if (m[c.iSlot]) destroy_bitmap(m[c.iSlot]);  // a placeholder, not counted
            m[c.iSlot] = c.fnMake();
            if (c.iWidth == 0) EXPECT_EQ(m[c.iSlot], nullptr) << c.tWhat;
            else EXPECT_EQ(m[c.iSlot]->w, c.iWidth) << c.tWhat;
        } else {
            BITMAP* mFreed = m[c.iSlot];
            destroy_bitmap(mFreed);
            m[c.iSlot] = nullptr;
            // Forgotten, not only given back: its address may hold the next bitmap.
            EXPECT_EQ(gfxBudgetFile(mFreed), "") << c.tWhat;
        }
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(gfxBudgetUsed() - iBefore, c.iUsed) << c.tWhat;
        EXPECT_EQ(tReport.rfind(c.tNamed, 0), 0u) << c.tWhat << ": " << tReport;
        EXPECT_EQ(tReport.empty(), *c.tNamed == '\0') << c.tWhat << ": " << tReport;
    }
    EXPECT_EQ(gfxBudgetFile(m[0]), tUnits + "d.png");
    EXPECT_EQ(gfxBudgetFile(m[7]), "");  // a placeholder's copy names no file
    for (BITMAP* b : m)
        if (b) destroy_bitmap(b);
    EXPECT_EQ(gfxBudgetUsed(), iBefore);
    // A copy is the picture itself, every pixel of it.
    BITMAP* mSheet = gfxLoad("a", "units");
    BITMAP* mCopy = gfxCopy(mSheet);
    for (const auto& p : {std::pair{0, 0}, std::pair{99, 3}})
        EXPECT_EQ(getpixel(mCopy, p.first, p.second), makecol(10, 20, 30));
    destroy_bitmap(mCopy);
    destroy_bitmap(mSheet);
}

// A chart whose palette i, shade j is (10 + i, 20 + j, 0).
void WriteChart(const CTempFolder& tmp) {
    tmp.Write("system/images/elements/color.bmp", "");
    BITMAP* m = create_bitmap(40, 28);
    clear_to_color(m, makecol(255, 0, 255));
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 7; j++) rectfill(m, 4 * i, 4 * j, 4 * i + 3, 4 * j + 3, makecol(10 + i, 20 + j, 0));
    save_bmp("system/images/elements/color.bmp", m, nullptr);
    destroy_bitmap(m);
}

TEST_F(GfxTest, TheChartIsReadFromItsSwatches) {
    WriteChart(tmp);
    colorGet();
    EXPECT_EQ(giColorChart[0][0], makecol(10, 20, 0));
    EXPECT_EQ(giColorChart[9][6], makecol(19, 26, 0));
    EXPECT_EQ(giColorChart[3][4], makecol(13, 24, 0));
    EXPECT_EQ(giColorChart[10][0], 0);
    EXPECT_EQ(giColorChart[0][7], 0);
}

TEST_F(GfxTest, WithoutAChartThePlaceholderIsRead) {
    colorGet();
    EXPECT_EQ(giColorChart[3][3], makecol(255, 0, 255));
    EXPECT_EQ(giColorChart[4][0], -1);
    EXPECT_EQ(giColorChart[0][4], -1);
}

TEST_F(GfxTest, SwapRecoloursShadesAndLeavesTheRestAlone) {
    WriteChart(tmp);
    colorGet();
    BITMAP* m = create_bitmap(4, 1);
    putpixel(m, 0, 0, giColorChart[0][2]);
    putpixel(m, 1, 0, makecol(255, 0, 255));
    putpixel(m, 2, 0, makecol(1, 1, 1));
    putpixel(m, 3, 0, giColorChart[0][6]);
    colorSwap(m, 0, 2);
    EXPECT_EQ(getpixel(m, 0, 0), giColorChart[2][2]);
    EXPECT_EQ(getpixel(m, 1, 0), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(m, 2, 0), makecol(1, 1, 1));
    EXPECT_EQ(getpixel(m, 3, 0), giColorChart[2][6]);

    // Same palette, rows the chart does not define: nothing changes, also where
    // the undefined rows' zeros would match a black pixel.
    putpixel(m, 2, 0, makecol(0, 0, 0));
    for (int iTo : {2, 10, 19, 20, -1}) {
        colorSwap(m, 2, iTo);
        EXPECT_EQ(getpixel(m, 0, 0), giColorChart[2][2]) << iTo;
    }
    for (int iFrom : {10, 19, 20, -1}) {
        colorSwap(m, iFrom, 2);
        EXPECT_EQ(getpixel(m, 2, 0), makecol(0, 0, 0)) << iFrom;
    }
    colorSwap(m, 2, 0);  // and back to palette 0
    EXPECT_EQ(getpixel(m, 0, 0), giColorChart[0][2]);
    EXPECT_EQ(getpixel(m, 3, 0), giColorChart[0][6]);
    destroy_bitmap(m);
}

TEST_F(GfxTest, SwapComparesTheColourReadBeforeAnyWrite) {
    CChartKeeper sKeep;
    for (auto& iRow : giColorChart)
        for (int& iShade : iRow) iShade = makecol(1, 1, 1);
    const int a = makecol(10, 0, 0), b = makecol(20, 0, 0), c = makecol(30, 0, 0);
    const int x = makecol(0, 10, 0), y = makecol(0, 20, 0);
    giColorChart[0][0] = a;  // a becomes b, and b is itself a later source shade
    giColorChart[2][0] = b;
    giColorChart[0][1] = b;
    giColorChart[2][1] = x;
    giColorChart[0][2] = c;  // c stands twice in the source: the higher shade decides
    giColorChart[2][2] = x;
    giColorChart[0][4] = c;
    giColorChart[2][4] = y;
    BITMAP* m = create_bitmap(3, 1);
    putpixel(m, 0, 0, a);
    putpixel(m, 1, 0, b);
    putpixel(m, 2, 0, c);
    colorSwap(m, 0, 2);
    EXPECT_EQ(getpixel(m, 0, 0), b);
    EXPECT_EQ(getpixel(m, 1, 0), x);
    EXPECT_EQ(getpixel(m, 2, 0), y);
    destroy_bitmap(m);
}

TEST_F(GfxTest, SwapNeverTouchesTheMaskNorWritesAMissingShade) {
    colorGet();  // the placeholder chart: magenta swatches and -1 elsewhere
    giColorChart[1][0] = makecol(5, 5, 5);
    BITMAP* m = create_bitmap(2, 1);
    putpixel(m, 0, 0, makecol(255, 0, 255));
    putpixel(m, 1, 0, makecol(5, 5, 5));
    colorSwap(m, 0, 1);
    EXPECT_EQ(getpixel(m, 0, 0), makecol(255, 0, 255));
    colorSwap(m, 1, 5);  // shade 0 of palette 5 is -1
    EXPECT_EQ(getpixel(m, 1, 0), makecol(5, 5, 5));
    destroy_bitmap(m);
}

TEST_F(GfxTest, GrayDarkensAllButTheMask) {
    struct stCase {
        int r, g, b, er, eg, eb;
    };
    const stCase sCases[] = {
        {0, 0, 0, 0, 0, 0}, {100, 50, 200, 36, 0, 136}, {255, 0, 255, 255, 0, 255},
        {64, 64, 64, 0, 0, 0}, {255, 255, 255, 191, 191, 191},
    };
    for (const stCase& c : sCases) {
        BITMAP* m = create_bitmap(1, 1);
        putpixel(m, 0, 0, makecol(c.r, c.g, c.b));
        colorGray(m);
        EXPECT_EQ(getpixel(m, 0, 0), makecol(c.er, c.eg, c.eb)) << c.r << "," << c.g << "," << c.b;
        destroy_bitmap(m);
    }
}

TEST_F(GfxTest, ReplaceChangesOneColour) {
    // In 32 bits the pixel is compared whole, its fourth byte too, as the
    // library's pixel calls read it; in 16 bits the same rule with fewer shades.
    for (const int iDepth : {32, 16}) {
        BITMAP* m = create_bitmap_ex(iDepth, 3, 2);
        const int iPink = makecol_depth(iDepth, 255, 128, 255);
        const int iMask = makecol_depth(iDepth, 255, 0, 255);
        const int iNear = makecol_depth(iDepth, 255, 128, 200);
        const int iPinkWithAlpha = iDepth == 32 ? makeacol32(255, 128, 255, 7) : iNear;
        putpixel(m, 0, 0, iPink);
        putpixel(m, 1, 0, iNear);
        putpixel(m, 2, 0, iPinkWithAlpha);
        putpixel(m, 2, 1, iPink);  // the last pixel of the last row
        colorReplace(m, iPink, iMask);
        EXPECT_EQ(getpixel(m, 0, 0), iMask) << iDepth;
        EXPECT_EQ(getpixel(m, 1, 0), iNear) << iDepth;
        EXPECT_EQ(getpixel(m, 2, 0), iPinkWithAlpha) << iDepth;
        EXPECT_EQ(getpixel(m, 2, 1), iMask) << iDepth;
        destroy_bitmap(m);
    }
}

}  // namespace
