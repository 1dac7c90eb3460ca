// Presenting the back buffer and the fade step counts.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_screen.h"

namespace {

// Globals are reset before each test, so the seam counters start at zero and sys_bDisplay is on.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { testResetGlobals(); }
};

TEST_F(ScreenTest, DisplayWaitsForTheRetraceThenPresents) {
    screenDisplay();
    EXPECT_EQ(gSeamCalls.iRetrace, 1);
    EXPECT_EQ(gSeamCalls.iPresent, 1);
    // With sys_bDisplay off, the present is skipped.
    sys_bDisplay = false;
    screenDisplay();
    EXPECT_EQ(gSeamCalls.iPresent, 1);
}

// Speed 16 gives 16 steps and 32 gives 8; a speed of 0 or below counts as 16, and one of 255 or
// more is a single step. Each step waits for two retraces and presents once, and a fade-out ends
// with one fill.
TEST_F(ScreenTest, FadeStepCounts) {
    struct stCase {
        bool bIn;
        int iSpeed;
        int iSteps;
    };
    const stCase sCases[] = {
        {true, 16, 16}, {true, 32, 8}, {true, 0, 16}, {true, -5, 16}, {true, 255, 1},
        {false, 16, 16}, {false, 32, 8}, {false, 0, 16}, {false, 300, 1},
    };
    for (const stCase& c : sCases) {
        // The counters are reset for each case, since all the cases run in one test.
        gSeamCalls = stSeamCalls();
        if (c.bIn)
            screenIn(c.iSpeed, 0);
        else
            screenOut(c.iSpeed, 0);
        EXPECT_EQ(gSeamCalls.iPresent, c.iSteps) << c.bIn << " speed " << c.iSpeed;
        EXPECT_EQ(gSeamCalls.iRetrace, 2 * c.iSteps);
        EXPECT_EQ(gSeamCalls.iFill, c.bIn ? 0 : 1);
    }
}

TEST_F(ScreenTest, FadeInEndsOneStepShortOfThePicture) {
    clear_to_color(mBuffer, makecol(200, 200, 200));
    screenIn(255, makecol(0, 0, 0));  // one step, at level 0: only the colour
    EXPECT_EQ(getpixel(mBuffer, 10, 10), makecol(0, 0, 0));
}

// Even with the display off, a fade-out still fills once with its colour.
TEST_F(ScreenTest, FadeOutEndsOnThePlainColour) {
    sys_bDisplay = false;
    clear_to_color(mBuffer, makecol(200, 200, 200));
    screenOut(32, makecol(10, 20, 30));
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    EXPECT_EQ(gSeamCalls.iFill, 1);
    EXPECT_EQ(gSeamCalls.iFillColor, makecol(10, 20, 30));
}

// The far corner pixel shows that the whole 640 by 480 buffer was copied.
TEST_F(ScreenTest, GetCopiesTheBackBuffer) {
    clear_to_color(mBuffer, makecol(1, 2, 3));
    BITMAP* mCopy = create_bitmap(640, 480);
    screenGet(mCopy);
    EXPECT_EQ(getpixel(mCopy, 639, 479), makecol(1, 2, 3));
    destroy_bitmap(mCopy);
}

}  // namespace
