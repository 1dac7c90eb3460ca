// One-shot key and button events, the frame clock and the cursor image.
#include <allegro.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_input.h"
#include "system/sys_seams.h"
#include "system/sys_time.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        key[KEY_ESC] = 0;
        mouse_b = 0;
        keyUpdate();
        mouseUpdate();
        keyReset();
        mouseClear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; i++) {
            keyUpdate();
            mouseUpdate();
        }
    }
};

TEST_F(InputTest, AHeldKeyRaisesOneEventOnRelease) {
    key[KEY_ESC] = 1;
    Frames(200);
    EXPECT_FALSE(keyCheck(KEY_ESC));
    key[KEY_ESC] = 0;
    Frames(1);
    EXPECT_TRUE(keyCheck(KEY_ESC));
    EXPECT_FALSE(keyCheck(KEY_ESC));
    Frames(5);
    EXPECT_FALSE(keyCheck(KEY_ESC));
}

TEST_F(InputTest, APendingEventWaitsUntilAskedOrReset) {
    key[KEY_ESC] = 1;
    Frames(1);
    key[KEY_ESC] = 0;
    Frames(10);
    EXPECT_TRUE(keyCheck(KEY_ESC));

    key[KEY_ESC] = 1;
    Frames(1);
    key[KEY_ESC] = 0;
    Frames(1);
    keyReset();
    EXPECT_FALSE(keyCheck(KEY_ESC));
}

TEST_F(InputTest, AResetWhileHeldKeepsTheComingRelease) {
    key[KEY_ESC] = 1;
    Frames(1);
    keyReset();
    key[KEY_ESC] = 0;
    Frames(1);
    EXPECT_TRUE(keyCheck(KEY_ESC));
}

TEST_F(InputTest, MouseButtonsFromTheStateBits) {
    mouse_b = 1 | 4;
    Frames(3);
    mouse_b = 0;
    Frames(1);
    EXPECT_TRUE(mouseClick(1));
    EXPECT_FALSE(mouseClick(2));
    EXPECT_TRUE(mouseClick(3));
    EXPECT_FALSE(mouseClick(1));

    mouse_b = 2;
    Frames(1);
    mouse_b = 0;
    Frames(1);
    mouseClear();
    EXPECT_FALSE(mouseClick(2));
    EXPECT_FALSE(mouseClick(7));  // out of range is never pressed
}

int iPauses = 0;  // pauses of timeWait; the tick comes on the third

TEST(Clock, AWaitEndsOnAFreshTickAndMissedTicksAreDropped) {
    sys_seams.Pause = [] {
        if (++iPauses == 3) timeIncrease();
    };
    struct stCase {
        int iPending;  // ticks counted before the wait
        int iPauses;   // pauses until it returns
    };
    // No tick yet; a frame that took three ticks returns at once, and the wait after
    // it needs a fresh tick: nothing is caught up.
    const stCase sCases[] = {{0, 3}, {3, 0}, {0, 3}, {1, 0}};
    iWait = 0;
    for (const stCase& c : sCases) {
        iWait += c.iPending;
        iPauses = 0;
        timeWait();
        EXPECT_EQ(iPauses, c.iPauses) << c.iPending;
        EXPECT_EQ(iWait, 0) << c.iPending;
    }
    testUseFakeSeams();
}

TEST(Clock, TheRetraceOfAWindowWaitsForATickOnItsOwnCount) {
    // A frame that presents after its retrace wait: the tick that ends the wait
    // also ends the frame wait at once, so the two cost one tick, not two.
    sys_seams.Pause = [] {
        if (++iPauses == 3) timeIncrease();
    };
    iWait = 0;
    iPauses = 0;
    timeRetrace();  // takes the ticks counted before the test
    for (int iFrame = 0; iFrame < 2; iFrame++) {
        iPauses = 0;
        timeRetrace();
        EXPECT_EQ(iPauses, 3);
        timeWait();
        EXPECT_EQ(iPauses, 3);
    }
    // A frame that took long: both waits return at once.
    timeIncrease();
    iPauses = 0;
    timeRetrace();
    timeWait();
    EXPECT_EQ(iPauses, 0);
    testUseFakeSeams();
}

TEST(Clock, TheSecondClockIsTakenOnce) {
    iSecond = 0;
    EXPECT_FALSE(timeCheck());
    timeSecondIncrease();
    EXPECT_TRUE(timeCheck());
    EXPECT_FALSE(timeCheck());
}

TEST(Cursor, AMissingImageGivesThePlaceholder) {
    testResetGlobals();
    CTempFolder tmp;
    mouseGFX("nothere");
    ASSERT_NE(mMouse, nullptr);
    EXPECT_EQ(mMouse->w, 16);
    EXPECT_EQ(getpixel(mMouse, 5, 5), makecol(255, 0, 255));
    mouseGFX("nothere");  // the previous image is freed, the new one kept
    EXPECT_EQ(mMouse->w, 16);
}

}  // namespace
