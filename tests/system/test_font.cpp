// Font sheets, glyph widths and the three text layouts.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/image_files.h"
#include "system/globals.h"
#include "system/sys_font.h"

namespace {

constexpr int iBlock = 9;  // a font slot the tests own

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(iBlock);
        clear_to_color(mBuffer, 0);
    }
};

using Lines = std::vector<std::string>;

TEST_F(FontTest, LeftAlignedWrapsAtTheWholeNextWord) {
    struct stCase {
        const char* tText;
        int iWrap;
        int iCount;
        Lines tExpected;
    };
    const stCase sCases[] = {
        {"abcd efgh", 72, -1, {"abcd efgh", ""}},  // 32 + " efgh" = 72 fits
        {"abcd efgh", 71, -1, {"abcd", "efgh"}},
        {"abcd efgh", 0, -1, {"abcd efgh", ""}},    // no wrapping
        {"abcd efgh", 71, 5, {"abcd", ""}},         // typed up to the wrapping space
        {"abcd efgh", 71, 7, {"abcd", "ef"}},       // a word being typed is already on its line
        {"abcdefghijkl", 24, -1, {"abcdefghijkl", ""}},  // a word is never split
        {"ab/n cd", 0, -1, {"ab", "cd"}},
        {"ab/ncd", 0, -1, {"ab", "d"}},              // the marker takes one more character
        {"ab/n /n cd", 0, -1, {"ab", "", "cd"}},
        {"ab/n", 0, -1, {"ab", ""}},                 // a marker at the very end
        {"ab/", 0, -1, {"ab/", ""}},
        {"ab cd", 16, -1, {"ab", "cd"}},
    };
    for (const stCase& c : sCases) {
        clear_to_color(mBuffer, 0);
        txtOut(iBlock, 0, 0, c.tText, c.iWrap, c.iCount);
        EXPECT_EQ(testReadBlocks(0, 0, static_cast<int>(c.tExpected.size()), 16), c.tExpected)
            << '"' << c.tText << "\" wrap " << c.iWrap << " count " << c.iCount;
    }
}

TEST_F(FontTest, EveryByteDrawsItsOwnGlyph) {
    txtOut(iBlock, 0, 0, "\xE9\xFF\x80", 0, -1);
    EXPECT_EQ(testReadBlocks(0, 0, 1, 4), Lines{"\xE9\xFF\x80"});
}

TEST_F(FontTest, CentredAndRightAlignedLines) {
    // Lines are placed at x - width / 2 (centred) or x - width (right-aligned).
    txtCenter(iBlock, 100, 0, "abcdef", 24, -1);
    EXPECT_EQ(testReadBlocks(88, 0, 2, 4), (Lines{"abc", "def"}));

    clear_to_color(mBuffer, 0);
    txtCenter(iBlock, 100, 0, "ab cd", 24, -1);
    EXPECT_EQ(testReadBlocks(88, 0, 1, 4), Lines{"ab"});   // "ab " is 24 wide
    EXPECT_EQ(testReadBlocks(92, 8, 1, 4), Lines{"cd"});   // "cd" is 16 wide

    clear_to_color(mBuffer, 0);
    txtCenter(iBlock, 100, 0, "ab/n   cd", 0, -1);
    EXPECT_EQ(testReadBlocks(92, 0, 2, 4), (Lines{"ab", "cd"}));

    clear_to_color(mBuffer, 0);
    txtRight(iBlock, 100, 0, "abc/n d", 0, -1);
    EXPECT_EQ(testReadBlocks(76, 0, 1, 4), Lines{"abc"});
    EXPECT_EQ(testReadBlocks(92, 8, 1, 2), Lines{"d"});
}

TEST_F(FontTest, AGlyphWiderThanTheWrapStillAdvances) {
    txtCenter(iBlock, 4, 0, "abc", 4, -1);
    EXPECT_EQ(testReadBlocks(0, 0, 3, 1), (Lines{"a", "b", "c"}));
}

TEST_F(FontTest, HeightCountsEveryBreak) {
    EXPECT_EQ(txtHeight(iBlock, "", 0, -1), 8);
    EXPECT_EQ(txtHeight(iBlock, "a/n b", 0, -1), 16);
    EXPECT_EQ(txtHeight(iBlock, "abcd efgh", 71, -1), 16);
    EXPECT_EQ(txtHeight(iBlock, "abcd ", 32, -1), 16);  // a final space that wraps
}

TEST_F(FontTest, AlignedHeightCountsTheLinesTheyAreDrawnIn) {
    const struct {
        const char* tText;
        int iWrap;
        int iLines;
    } cases[] = {
        {"", 0, 1},
        {"abcdef", 24, 2},              // a word wider than the line breaks inside
        {"abcdefghijkl", 24, 4},        // where the left-aligned layout keeps one line
        {"ab cd", 24, 2},
        {"ab/n   cd", 0, 2},
        {"abcdef", 0, 1},
        {"ab cd ef", 0, 1},             // each line is drawn whole, spaces and all
    };
    for (const auto& c : cases) {
        clear_to_color(mBuffer, 0);
        txtCenter(iBlock, 100, 0, c.tText, c.iWrap, -1);
        int iDrawn = 0;  // the band below the last row holding a glyph
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 200; x++)
                if (getpixel(mBuffer, x, y) != 0) iDrawn = y / 8 + 1;
        EXPECT_EQ(txtAlignedHeight(iBlock, c.tText, c.iWrap, -1), 8 * c.iLines) << c.tText;
        if (*c.tText) {
            EXPECT_EQ(iDrawn, c.iLines) << c.tText;
        }
    }
    EXPECT_EQ(txtHeight(iBlock, "abcdefghijkl", 24, -1), 8) << "the left-aligned measure differs";
}

TEST_F(FontTest, BreakingAtWordsPutsMarkersWhereALineWouldGrowTooWide) {
    const struct {
        const char* tText;
        int iWrap;
        const char* tBroken;
    } cases[] = {
        {"abcd efgh", 72, "abcd efgh"},
        {"abcd efgh", 71, "abcd/n efgh"},
        {"ab cd ef gh", 40, "ab cd/n ef gh"},
        {"abcdefghij", 32, "abcd/n efgh/n ij"},   // a word wider than the line, cut to fit
        {"ab abcdefghij c", 32, "ab/n abcd/n efgh/n ij c"},
        {"ab/n cd ef", 24, "ab/n cd/n ef"},        // a marker stays a marker
        {"ab/ncd", 0, "ab/ncd"},                   // no wrap width, nothing changes
        {"", 40, ""},
        {"a", 4, "a"},                             // one letter wider than the line
        {"ab", 4, "a/n b"},                        // each line takes one of them
        {"ab/n", 40, "ab/n "},
    };
    for (const auto& c : cases) {
        const std::string t = txtBreakWords(iBlock, c.tText, c.iWrap);
        EXPECT_EQ(t, c.tBroken) << c.tText;
        if (c.iWrap >= 8) {  // no narrower than a letter
            EXPECT_LE(txtWidth(iBlock, t, 0, -1), c.iWrap) << c.tText;
            EXPECT_EQ(txtAlignedHeight(iBlock, t, c.iWrap, -1), txtHeight(iBlock, t, 0, -1))
                << c.tText << ": centred it breaks nowhere else";
        }
    }
}

TEST_F(FontTest, AWordIsCutWhereItsOwnLettersStopFitting) {
    // A font whose "i" is 2 pixels wide and every other letter 8.
    CTempFolder tmp;
    std::vector<int> iAdvance(256, 8);
    iAdvance['i'] = 2;
    testWriteFontSheet("narrow_i.bmp", 8, 8, iAdvance);
    txtSetFont(iBlock - 1, "narrow_i.bmp", 8, 8);
    EXPECT_EQ(txtBreakWords(iBlock - 1, "WWiiii", 12), "W/n Wii/n ii");
    EXPECT_EQ(txtBreakWords(iBlock - 1, "iiiiii Wi", 12), "iiiiii/n Wi");
    testLoadBlockFont(iBlock - 1);
}

TEST_F(FontTest, WidthIsTheWidestLineAsLaidOut) {
    EXPECT_EQ(txtWidth(iBlock, "", 0, -1), 0);
    EXPECT_EQ(txtWidth(iBlock, "ab/n cdef/n g", 0, -1), 32);
    EXPECT_EQ(txtWidth(iBlock, "abc defgh ij", 40, -1), 40);    // wraps before "defgh"
    EXPECT_EQ(txtWidth(iBlock, "abcdefghijk lm", 40, -1), 88);  // a word is never cut
    EXPECT_EQ(txtWidth(iBlock, "abcd      ", 32, -1), 32);      // spaces at the wrap take none
    EXPECT_EQ(txtWidth(iBlock, "abcdef", 0, 3), 24);
    EXPECT_EQ(testReadBlocks(0, 0, 2, 12), (Lines{"", ""})) << "measuring drew";
}

TEST_F(FontTest, AdvanceWidthsComeFromTheBlueMarkers) {
    CTempFolder tmp;
    std::vector<int> iAdvance(256, 12);
    iAdvance['i'] = 3;
    iAdvance['m'] = 0;
    iAdvance['w'] = 11;
    testWriteFontSheet("sheet.bmp", 12, 12, iAdvance);
    txtSetFont(iBlock, "sheet.bmp", 12, 12);
    EXPECT_EQ(sFont[iBlock].iWidth['i'], 3);
    EXPECT_EQ(sFont[iBlock].iWidth['m'], 0);
    EXPECT_EQ(sFont[iBlock].iWidth['w'], 11);
    EXPECT_EQ(sFont[iBlock].iWidth['x'], 12);  // no marker: the cell width
    EXPECT_EQ(sFont[iBlock].iHeight, 12);
    EXPECT_EQ(txtCheckWordLength(iBlock, "imw/n"), 3 + 0 + 11 + 12 + 12);
}

TEST_F(FontTest, PinkInTheSheetIsTransparent) {
    clear_to_color(mBuffer, makecol(1, 2, 3));
    txtOut(iBlock, 0, 0, "a b", 0, -1);
    EXPECT_EQ(getpixel(mBuffer, 8, 0), makecol(1, 2, 3));  // the blank space glyph
    EXPECT_EQ(getpixel(mBuffer, 0, 0), testGlyphColor('a'));
}

TEST_F(FontTest, NumbersAsText) {
    EXPECT_EQ(txtInt(-5), "-5");
    EXPECT_EQ(txtInt(0), "0");
    EXPECT_EQ(txtInt(1234), "1234");
}

TEST_F(FontTest, ASheetThatCannotBeReadKeepsTheSlot) {
    CTempFolder tmp;
    tmp.Write("broken.bmp", "not an image");
    tmp.Write("huge.bmp", testDeclaredSize(testImageBytes("bmp", 8, 8), "bmp", 60000, 60000));
    tmp.Write("named.bmp", testImageBytes("png", 136, 153));  // a PNG file
    const std::string tSheet = testImageBytes("bmp", 136, 153);
    tmp.Write("cut.bmp", tSheet.substr(0, tSheet.size() / 2));  // its glyphs would be white bars
    const BITMAP* mBefore = sFont[iBlock].bSource;
    for (const char* tFile : {"broken.bmp", "huge.bmp", "named.bmp", "cut.bmp", "nothere.bmp"}) {
        EXPECT_EQ(txtLoadFont(iBlock, tFile, 8, 8), -1) << tFile;
        EXPECT_EQ(sFont[iBlock].bSource, mBefore) << tFile;
    }
    EXPECT_EQ(txtLoadFont(iTotalFonts, "broken.bmp", 8, 8), -1);
}

TEST(FontDeathTest, ASheetThatCannotBeReadIsFatalAndSaysSo) {
    CTempFolder tmp;
    tmp.Write("system/images/fonts/broken.bmp", "not an image");
    EXPECT_EXIT(
        {
            dup2(2, 1);
            txtSetFont(2, "system/images/fonts/broken.bmp", 16, 16);
        },
        ::testing::ExitedWithCode(255), "Cannot read the system/images/fonts/broken.bmp file.");
}

TEST(FontDeathTest, AMissingSheetIsFatalAndNamesTheFile) {
    EXPECT_EXIT(
        {
            dup2(2, 1);
            txtSetFont(2, "system/images/fonts/nothere.bmp", 16, 16);
        },
        ::testing::ExitedWithCode(255),
        "Cannot find the system/images/fonts/nothere.bmp file");
}

}  // namespace
