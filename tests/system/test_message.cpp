// Floating messages: placement, rising and lifetime.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_font.h"

namespace {

constexpr int iMessageFont = 4;

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        testLoadBlockFont(iMessageFont);
        msg.ClearAll();
    }
    void TearDown() override { msg.ClearAll(); }
    // The top row drawn by one frame of the messages (drawn, then aged), or -1
    // when nothing was drawn.
    int DrawnTop(int iLeft) {
        clear_to_color(mBuffer, 0);
        testPaint([this](CPicture& p) { msg.Display(p, iOffsetX, iOffsetY); });
        msg.Age();
        for (int y = 0; y < 480; y++)
            if (getpixel(mBuffer, iLeft, y) == testGlyphColor('7')) return y;
        return -1;
    }
    int iOffsetX = 0, iOffsetY = 0;
};

TEST_F(MessageTest, RisesOnePixelAFrameAndLastsThirtyOneFrames) {
    ASSERT_EQ(msg.New(100, 200, "7"), 0);
    EXPECT_EQ(DrawnTop(96), 200);  // centred on x 100
    EXPECT_EQ(getpixel(mBuffer, 95, 200), 0);
    for (int i = 1; i <= 30; i++) EXPECT_EQ(DrawnTop(96), 200 - i);
    EXPECT_EQ(DrawnTop(96), -1);
}

TEST_F(MessageTest, PositionsAreLessTheViewOffset) {
    iOffsetX = 64;
    iOffsetY = 32;
    msg.New(100, 200, "7");
    EXPECT_EQ(DrawnTop(32), 168);  // centre 36
}

TEST_F(MessageTest, FiftySlotsAndClearAll) {
    for (int i = 0; i < 50; i++) ASSERT_EQ(msg.New(100, 200, "7"), 0);
    EXPECT_EQ(msg.New(100, 200, "7"), -1);
    msg.ClearAll();
    EXPECT_EQ(DrawnTop(96), -1);
    EXPECT_EQ(msg.New(100, 200, "7"), 0);
}

}  // namespace
