// Translucent rectangles and masked copies drawn in plain loops must match the
// library's own drawing bit for bit: every level, every kind of pixel, clipping.
#include <allegro.h>
#include <gtest/gtest.h>

#include <random>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_draw.h"

namespace {

// Each test draws the same thing into two identical pictures, one with the plain loops and one
// with the library's own calls, then compares them pixel by pixel.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { testResetGlobals(); }
    void TearDown() override {
        Free_();
        // Tests change the translucent blender's level, so it is reset here to the resting level
        // the rest of the suite expects.
        set_trans_blender(0, 0, 0, giRestingTranslucency);
    }
    void Free_() {
        for (BITMAP* m : {mOurs, mLibrary})
            if (m) destroy_bitmap(m);
        // Nulling both lets Noise be called again in a loop, and lets TearDown run after a test
        // that already freed them.
        mOurs = mLibrary = nullptr;
    }
    // Two copies of one picture of random pixels (the top byte too).
    void Noise(int iDepth, unsigned iSeed) {
        Free_();
        mOurs = create_bitmap_ex(iDepth, 70, 50);
        mLibrary = create_bitmap_ex(iDepth, 70, 50);
        std::mt19937 rng(iSeed);
        for (int y = 0; y < 50; y++)
            for (int x = 0; x < 70; x++) {
                const unsigned p = rng();
                // In 32 bits the whole random word is kept, top byte included; in 16 bits only the
                // low half fits, so 0x89ABCDEF becomes 0xCDEF.
                putpixel(mOurs, x, y, static_cast<int>(iDepth == 32 ? p : p & 0xffff));
            }
        // A blit copies without blending, so both pictures start the same.
        blit(mOurs, mLibrary, 0, 0, 0, 0, 70, 50);
    }
    void Both(int x1, int y1, int x2, int y2, int iColor) {
        drawTransRect(mOurs, x1, y1, x2, y2, iColor);
        // In translucent mode rectfill blends through the current blender. solid_mode afterwards
        // keeps the next Noise's putpixel and blit from being blended too.
        drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
        rectfill(mLibrary, x1, y1, x2, y2, iColor);
        solid_mode();
    }
    void ExpectSame(const std::string& tWhat) {
        for (int y = 0; y < 50; y++)
            for (int x = 0; x < 70; x++)
                ASSERT_EQ(getpixel(mOurs, x, y), getpixel(mLibrary, x, y))
                    << tWhat << " at " << x << "," << y;
    }
    BITMAP* mOurs = nullptr;
    BITMAP* mLibrary = nullptr;
};

TEST_F(DrawTest, EveryLevelAndColourOverRandomPixels) {
    std::mt19937 rng(3);
    for (int iLevel = 0; iLevel < 256; iLevel++) {
        // Every level gets fresh noise, seeded by the level, so no level is checked over a picture
        // already blended by an earlier one.
        Noise(32, iLevel);
        set_trans_blender(0, 0, 0, iLevel);
        for (int iColor :
             {0, 0xffffff, static_cast<int>(rng() & 0xffffff), static_cast<int>(rng())}) {
            Both(0, 0, 69, 49, iColor);
            ASSERT_NO_FATAL_FAILURE(ExpectSame("level " + std::to_string(iLevel)));
        }
    }
}

TEST_F(DrawTest, CornersInAnyOrderClippedLikeTheLibrary) {
    Noise(32, 1);
    Both(60, 40, 10, 5, makecol(255, 0, 0));     // swapped corners
    Both(-20, -20, 5, 100, makecol(0, 255, 0));  // across the edges
    Both(200, 3, 300, 8, makecol(0, 0, 255));    // wholly outside
    set_clip_rect(mOurs, 20, 10, 40, 30);
    set_clip_rect(mLibrary, 20, 10, 40, 30);
    Both(0, 0, 69, 49, makecol(9, 99, 199));  // inside a clip rectangle
    ExpectSame("edges");
}

TEST_F(DrawTest, OtherBlendersAndDepthsAreLeftToTheLibrary) {
    Noise(32, 2);
    set_add_blender(0, 0, 0, 100);
    Both(5, 5, 50, 40, makecol(100, 50, 25));
    ExpectSame("additive blender");
    // The translucent blender is set again so that the 16-bit case is checked with translucency
    // and not the additive blender.
    set_trans_blender(0, 0, 0, 127);
    Noise(16, 3);
    Both(5, 5, 50, 40, makecol16(100, 50, 25));
    ExpectSame("16-bit colour");
}

TEST_F(DrawTest, FillsCoverTheClippingRectangleLikeTheLibrary) {
    for (int iDepth : {32, 16}) {
        Noise(iDepth, 4);
        for (const auto& c : {std::pair(0, 0), std::pair(20, 10)}) {
            set_clip_rect(mOurs, c.first, c.second, 40, 30);
            set_clip_rect(mLibrary, c.first, c.second, 40, 30);
            // drawFill is given no rectangle. The library rectfill covers the whole picture and is
            // clipped, and the two must agree.
            drawFill(mOurs, 0x123456 & (iDepth == 32 ? 0xffffff : 0xffff));
            rectfill(mLibrary, 0, 0, 69, 49, 0x123456 & (iDepth == 32 ? 0xffffff : 0xffff));
            ExpectSame("depth " + std::to_string(iDepth));
        }
    }
}

TEST_F(DrawTest, MaskedCopiesMatchTheLibraryWhereverTheyFall) {
    // A sprite of random pixels, a third of them the mask colour, some magenta
    // with a top byte (not the mask colour).
    std::mt19937 rng(5);
    BITMAP* mSprite = create_bitmap_ex(32, 23, 17);
    for (int y = 0; y < 17; y++)
        for (int x = 0; x < 23; x++) {
            // r runs 0 to 5: 0 and 1 give the mask colour, 2 gives magenta with a top byte, and 3
            // to 5 give random pixels.
            const unsigned r = rng() % 6;
            putpixel(mSprite, x, y,
                     r < 2    ? MASK_COLOR_32
                     : r == 2 ? 0xFFFF00FF
                              : static_cast<int>(rng()));
        }
    for (int i = 0; i < 400; i++) {
        Noise(32, i);
        // Every third picture is clipped.
        if (i % 3 == 0) {
            set_clip_rect(mOurs, 10, 5, 50, 40);
            set_clip_rect(mLibrary, 10, 5, 50, 40);
        }
        // Source and destination corners may start off the pictures, and width and height run from
        // -2 to 27 and -2 to 22, so empty and negative sizes are tried.
        const int sx = static_cast<int>(rng() % 40) - 10, sy = static_cast<int>(rng() % 30) - 8;
        const int dx = static_cast<int>(rng() % 100) - 20, dy = static_cast<int>(rng() % 80) - 20;
        const int w = static_cast<int>(rng() % 30) - 2, h = static_cast<int>(rng() % 25) - 2;
        drawMasked(mSprite, mOurs, sx, sy, dx, dy, w, h);
        masked_blit(mSprite, mLibrary, sx, sy, dx, dy, w, h);
        drawSprite(mOurs, mSprite, dy, dx);
        draw_sprite(mLibrary, mSprite, dy, dx);
        ASSERT_NO_FATAL_FAILURE(ExpectSame("copy " + std::to_string(i)));
    }
    destroy_bitmap(mSprite);
}

}  // namespace
