// Text objects: declaring, typing speeds, resets and the grid unit.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_text-objects.h"

namespace {

// Drives text objects through txtNew, txtType, txtReset, txtKill, txtMove and txtDisplay, reading
// their state straight from sText. Every object uses block font 9, so whatever txtDisplay draws
// into mBuffer can be read back as text with testReadBlocks. Each txtType call is one frame of
// typing.
constexpr int iFont = 9;

class TextObjectTest : public ::testing::Test {
protected:
    // Every id is killed first: txtNew refuses an id that is still active, so an object left by
    // another test would turn a declaration into -1.
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(iFont);
        txtKillAll();
        clear_to_color(mBuffer, 0);
    }
    void TearDown() override { txtKillAll(); }
};

TEST_F(TextObjectTest, TypingSpeeds) {
    struct stCase {
        int iSpeed;
        std::vector<int> iShown;  // characters shown after each drawn frame
    };
    // A positive speed adds that many characters each frame up to the seven of "abcdefg": speed 3
    // gives 3, then 6, then 7. Speed 0 shows the whole text on the first frame.
    const stCase sCases[] = {
        {0, {7, 7}},
        {1, {1, 2, 3, 4, 5, 6, 7, 7}},
        {3, {3, 6, 7, 7}},
        {-2, {1, 1, 1, 2, 2, 2, 3}},  // characters appear on frames 1, 4, 7
    };
    for (const stCase& c : sCases) {
        // The id is freed before each case, or txtNew would return -1 and keep the previous case's
        // text.
        txtKill(0);
        ASSERT_EQ(txtNew(0, 0, 0, "abcdefg", iFont, 0, 0, c.iSpeed), 0);
        std::vector<int> iShown;
        for (std::size_t f = 0; f < c.iShown.size(); f++) {
            txtType();
            iShown.push_back(sText[0].iToPrint);
        }
        EXPECT_EQ(iShown, c.iShown) << "speed " << c.iSpeed;
    }
}

TEST_F(TextObjectTest, DeclaringAnActiveIdKeepsTheOldObject) {
    ASSERT_EQ(txtNew(3, 1, 2, "old", iFont, 0, 0, 1), 0);
    txtType();
    // After one typed frame at speed 1, iToPrint is 1, and the refused declaration must leave it
    // at 1.
    EXPECT_EQ(txtNew(3, 5, 5, "new", iFont, 0, 0, 0), -1);
    EXPECT_EQ(sText[3].tText, "old");
    EXPECT_EQ(sText[3].iX, 1);
    EXPECT_EQ(sText[3].iToPrint, 1);
    EXPECT_EQ(txtNew(100, 0, 0, "x", iFont, 0, 0, 0), -1);  // no such id
}

TEST_F(TextObjectTest, ResetShowsTheWholeTextAtOnce) {
    txtNew(0, 0, 0, "abcdefgh", iFont, 0, 0, 1);
    txtType();
    txtReset(0, "xyz");
    EXPECT_FALSE(txtType()) << "shown whole: nothing types on";
    testPaint(txtDisplay);
    EXPECT_EQ(testReadBlocks(0, 0, 1, 4), std::vector<std::string>{"xyz"});

    txtReset(5, "stored");  // an inactive id only stores the text
    EXPECT_FALSE(sText[5].bActive);
    // Declaring the inactive id replaces the text stored by txtReset.
    txtNew(5, 0, 0, "replaced", iFont, 0, 0, 0);
    EXPECT_EQ(sText[5].tText, "replaced");
}

TEST_F(TextObjectTest, AlignmentAndKilling) {
    txtNew(0, 0, 0, "ab", iFont, 0, 0, 0);
    txtNew(1, 40, 8, "cd", iFont, 0, 1, 0);   // centred on x 40
    txtNew(2, 0, 16, "ef", iFont, 0, 2, 0);   // other alignments are not drawn
    txtNew(3, 0, 24, "gh", iFont, 0, 0, 0);
    txtKill(3);
    testPaint(txtDisplay);
    // "cd" is 16 pixels wide, so centring it on x 40 starts it at x 32, the fifth 8-pixel cell;
    // hence the four leading blanks.
    EXPECT_EQ(testReadBlocks(0, 0, 4, 6), (std::vector<std::string>{"ab", "    cd", "", ""}));
}

TEST_F(TextObjectTest, PositionsAndWidthFollowTheGridUnit) {
    // Positions and width given while giGrid is 8 are kept in pixels, so setting it back to 1
    // changes nothing: 2, 3 and 10 become 16, 24 and 80.
    giGrid = 8;
    txtNew(0, 2, 3, "abcd efgh", iFont, 10, 0, 0);
    txtMove(1, 4, 4);
    giGrid = 1;
    EXPECT_EQ(sText[0].iX, 16);
    EXPECT_EQ(sText[0].iY, 24);
    EXPECT_EQ(sText[0].iWidth, 80);
    EXPECT_EQ(sText[1].iX, 32);
}

}  // namespace
