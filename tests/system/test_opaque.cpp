// The part of an image's rectangle that is not the mask colour, over a row of
// frames, and how long an answer is kept; the numbers that tell a bitmap
// from what stood at its address before.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/sys_color.h"
#include "system/sys_image-watch.h"
#include "system/sys_opaque.h"

namespace {

class OpaqueTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        // Three frames of 10 by 10 side by side: a pixel in the first, two in the
        // second, the third all mask; a magenta with a top byte is not the mask.
        m = create_bitmap_ex(32, 30, 10);
        clear_to_color(m, MASK_COLOR_32);
        putpixel(m, 3, 2, iInk);
        putpixel(m, 10 + 6, 7, iInk);
        putpixel(m, 10 + 1, 4, static_cast<int>(0xFFFF00FF));
    }
    void TearDown() override { destroy_bitmap(m); }
    static void Expect(const stOpaque& o, int x, int y, int w, int h) {
        EXPECT_EQ(o.iX, x);
        EXPECT_EQ(o.iY, y);
        EXPECT_EQ(o.iW, w);
        EXPECT_EQ(o.iH, h);
    }
    BITMAP* m = nullptr;
    const int iInk = makecol(10, 20, 30);
};

TEST_F(OpaqueTest, TheSmallestRectangleOverEveryFrameOfTheRow) {
    const struct {
        int iX, iY, iW, iH, iCount;
        int x, y, w, h;  // the answer
    } cases[] = {
        {0, 0, 10, 10, 1, 3, 2, 1, 1},   // the first frame
        {10, 0, 10, 10, 1, 1, 4, 6, 4},  // the second
        {0, 0, 10, 10, 2, 1, 2, 6, 6},   // both, laid over each other
        {20, 0, 10, 10, 1, 0, 0, 0, 0},  // all mask
        {0, 0, 10, 10, 5, 1, 2, 6, 6},   // frames past the image's edge hold nothing
        {-5, -1, 10, 10, 1, 8, 3, 1, 1}, // a rectangle reaching out of the image
        {10, 5, 10, 10, 1, 6, 2, 1, 1},  // and below it
        {0, 2, 10, 10, 1, 3, 0, 1, 1},   // a pixel on the rectangle's first row
        {3, 0, 5, 5, 1, 0, 2, 1, 1},     // and on its first column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.iX) + " " + std::to_string(c.iCount));
        Expect(opaqueBounds(m, c.iX, c.iY, c.iW, c.iH, c.iCount), c.x, c.y, c.w, c.h);
    }
    Expect(opaqueBounds(nullptr, 0, 0, 10, 10), 0, 0, 0, 0);
    // Other depths through the library's pixel reading.
    BITMAP* m16 = create_bitmap_ex(16, 10, 10);
    clear_to_color(m16, MASK_COLOR_16);
    putpixel(m16, 4, 6, makecol16(10, 20, 30));
    Expect(opaqueBounds(m16, 0, 0, 10, 10), 4, 6, 1, 1);
    destroy_bitmap(m16);
}

TEST_F(OpaqueTest, AnAnswerHoldsWhileTheImageHoldsWhatItHeld) {
    Expect(opaqueBounds(m, 20, 0, 10, 10), 0, 0, 0, 0);
    putpixel(m, 25, 5, iInk);  // drawn into without a word: not seen, as promised
    Expect(opaqueBounds(m, 20, 0, 10, 10), 0, 0, 0, 0);
    colorReplace(m, makecol(1, 1, 1), makecol(2, 2, 2));  // any recolouring
    Expect(opaqueBounds(m, 20, 0, 10, 10), 5, 5, 1, 1);
    putpixel(m, 21, 1, iInk);
    gfxImageChanged(m);
    Expect(opaqueBounds(m, 20, 0, 10, 10), 1, 1, 5, 5);
}

int giFreed = 0;
const BITMAP* gmFreed = nullptr;

TEST(ImageWatchTest, ABitmapKeepsItsNumberUntilItIsDrawnIntoOrFreed) {
    static const bool bListening = (gfxOnImageFreed([](BITMAP* m) {
                                        giFreed++;
                                        gmFreed = m;
                                    }),
                                    true);
    ASSERT_TRUE(bListening);
    BITMAP* a = create_bitmap(4, 4);
    const int iA = gfxImageSerial(a);
    EXPECT_EQ(gfxImageSerial(a), iA);
    gfxImageChanged(a);
    const int iDrawn = gfxImageSerial(a);
    EXPECT_NE(iDrawn, iA);
    // Made by any means, a bitmap has a number no other bitmap had, also when it
    // stands at a freed one's address.
    BITMAP* b = create_bitmap_ex(16, 4, 4);
    EXPECT_GT(gfxImageSerial(b), iDrawn);
    const int iFreedBefore = giFreed;
    destroy_bitmap(a);
    EXPECT_EQ(giFreed, iFreedBefore + 1);
    EXPECT_EQ(gmFreed, a);
    BITMAP* c = create_bitmap(4, 4);
    EXPECT_GT(gfxImageSerial(c), gfxImageSerial(b));
    destroy_bitmap(b);
    destroy_bitmap(c);
    EXPECT_EQ(gfxImageSerial(nullptr), 0);
}

}  // namespace
