// Text boxes: focus by mouse, one key a frame, limits, caret and frame colour.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_input.h"

namespace {

constexpr int iFont = 9;

int Char(char c) { return static_cast<unsigned char>(c); }
int Scan(int iScan) { return iScan << 8; }

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(iFont);
        field.KillAll();
        mouse_b = 0;
    }
    void TearDown() override {
        field.KillAll();
        mouse_b = 0;
    }
    void Press(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = 1;
        field.Update();
        mouse_b = 0;
    }
    // Queues the keys and runs one frame per key.
    void Type(const std::vector<int>& iKeys) {
        for (int k : iKeys) gSeamKeys.push_back(k);
        for (std::size_t i = 0; i < iKeys.size(); i++) field.Update();
    }
    void TypeText(const std::string& tText) {
        std::vector<int> iKeys;
        for (char c : tText) iKeys.push_back(Char(c));
        Type(iKeys);
    }
};

TEST_F(TextBoxTest, ACharacterLimit) {
    std::string tName;
    field.New(0, iFont, tName, 10, 10, 300, 8, 16);
    Press(20, 12);
    TypeText("abcdefghijklmnopq");
    EXPECT_EQ(tName, "abcdefghijklmnop");
    Type({Scan(KEY_BACKSPACE) | 8});
    EXPECT_EQ(tName, "abcdefghijklmno");
}

TEST_F(TextBoxTest, AOneLineBoxRefusesWhatWouldWrap) {
    std::string tName;
    field.New(0, iFont, tName, 0, 0, 40, 8, -1);
    Press(1, 1);
    TypeText("ab cd e");
    EXPECT_EQ(tName, "ab cd");  // a space, or "cde", would wrap onto a second line
}

TEST_F(TextBoxTest, AWordNeverRunsPastTheBoxsWidth) {
    // A word without spaces never wraps, so the height alone would let it grow.
    std::string tName, tText;
    field.New(0, iFont, tName, 0, 0, 40, 8, -1);
    field.New(1, iFont, tText, 0, 20, 40, 24, -1);
    Press(1, 1);
    TypeText("abcdefg");
    EXPECT_EQ(tName, "abcde");
    Press(1, 21);
    TypeText("ab cdefgh ij");
    EXPECT_EQ(tText, "ab cdefg ij");
}

TEST_F(TextBoxTest, OnlyPrintableAsciiIsTyped) {
    std::string tName;
    field.New(0, iFont, tName, 0, 0, 200, 8, -1);
    Press(1, 1);
    Type({0xE9, 9, 127, Char('~'), Char(' ')});
    EXPECT_EQ(tName, "~ ");
}

TEST_F(TextBoxTest, KeysWithoutFocusAreConsumed) {
    std::string tName;
    field.New(0, iFont, tName, 0, 0, 200, 8, -1);
    TypeText("abc");
    EXPECT_EQ(tName, "");
    EXPECT_TRUE(gSeamKeys.empty());
    Press(300, 300);  // a press outside every box gives no focus
    TypeText("a");
    EXPECT_EQ(field.ActiveField(), -1);
}

TEST_F(TextBoxTest, FocusMovesByMouseAndLeavesOnEnterOrEsc) {
    std::string tLow = "low", tHigh = "high";
    field.New(2, iFont, tLow, 0, 0, 100, 16, -1);
    field.New(7, iFont, tHigh, 50, 0, 100, 16, -1);
    Press(60, 5);  // both boxes are under the mouse: the higher id wins
    EXPECT_EQ(field.ActiveField(), 7);
    Type({Scan(KEY_ENTER) | 13});
    EXPECT_EQ(field.ActiveField(), -1);
    EXPECT_EQ(tHigh, "high");
    Press(5, 5);
    Type({Scan(KEY_BACKSPACE) | 8, Scan(KEY_ESC) | 27});
    EXPECT_EQ(tLow, "lo");
    EXPECT_EQ(field.ActiveField(), -1);
}

TEST_F(TextBoxTest, ATapAtTheLastSampleFocusesTheBoxUnderThePointer) {
    std::string tText;
    field.New(3, iFont, tText, 0, 0, 100, 16, -1);
    mouse_x = mouse_y = 5;
    mouseEvent(MOUSE_FLAG_LEFT_DOWN);
    mouseEvent(MOUSE_FLAG_LEFT_UP);
    mouseUpdate();
    field.Update();
    EXPECT_EQ(field.ActiveField(), 3);
}

TEST_F(TextBoxTest, RedeclaringReplacesTheBindingAndKeepsTheFocus) {
    std::string tFirst, tSecond;
    field.New(0, iFont, tFirst, 0, 0, 100, 8, -1);
    Press(1, 1);
    field.New(0, iFont, tSecond, 0, 0, 100, 8, -1);
    TypeText("x");
    EXPECT_EQ(tFirst, "");
    EXPECT_EQ(tSecond, "x");
    std::string tEmpty;
    field.New(0, iFont, tEmpty, 0, 0, 100, 8, -1);
    Type({Scan(KEY_BACKSPACE) | 8});
    EXPECT_EQ(tEmpty, "");
}

TEST_F(TextBoxTest, TheFocusedBoxShowsACaretAndAYellowFrame) {
    std::string tName = "ab";
    field.New(0, iFont, tName, 16, 16, 64, 8, -1);
    field.New(1, iFont, tName, 16, 48, 64, 8, -1);
    Press(20, 20);
    clear_to_color(mBuffer, 0);
    testPaint([](CPicture& p) { field.Display(p); });
    EXPECT_EQ(testReadBlocks(16, 16, 1, 4), std::vector<std::string>{"ab|"});
    EXPECT_EQ(getpixel(mBuffer, 14, 14), makecol(255, 255, 0));
    EXPECT_EQ(getpixel(mBuffer, 81, 24), makecol(255, 255, 0));
    EXPECT_EQ(testReadBlocks(16, 48, 1, 4), std::vector<std::string>{"ab"});
    EXPECT_EQ(getpixel(mBuffer, 14, 46), makecol(255, 255, 255));
}

TEST_F(TextBoxTest, ATextLongerThanItsBoxIsCutOffAtTheFrame) {
    // Set from elsewhere, as a map file's name is: a word wider than the box, and a
    // text of more lines than it holds.
    std::string tWide = "abcdefghijkl";
    std::string tTall = "ab cd ef gh";
    field.New(0, iFont, tWide, 16, 16, 64, 8, -1);
    field.New(1, iFont, tTall, 16, 48, 24, 16, -1);
    Press(20, 52);  // the caret of the focused box is cut off too
    set_clip_rect(mBuffer, 3, 5, 300, 200);
    clear_to_color(mBuffer, 0);
    testPaint([](CPicture& p) { field.Display(p); });
    EXPECT_EQ(testReadBlocks(16, 16, 1, 10), std::vector<std::string>{"abcdefgh"});
    EXPECT_EQ(testReadBlocks(16, 48, 4, 4), (std::vector<std::string>{"ab", "cd", "", ""}));
    // The frames are drawn whole, and the target's clipping is given back.
    EXPECT_EQ(getpixel(mBuffer, 81, 24), makecol(255, 255, 255));
    EXPECT_EQ(getpixel(mBuffer, 41, 64), makecol(255, 255, 0));
    int x1, y1, x2, y2;
    get_clip_rect(mBuffer, &x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({3, 5, 300, 200}));
    set_clip_rect(mBuffer, 0, 0, mBuffer->w - 1, mBuffer->h - 1);
}

}  // namespace
