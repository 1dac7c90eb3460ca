// One-shot key and button events, the frame clock and the cursor image.
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/setup.h"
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

TEST(Clock, ARestEndsAtTheTickDueOrTheTickOfInputAndDropsTheTicksBeyond) {
    struct stCase {
        const char* tName;
        int iPending;  // ticks counted before the rest
        int iDue;
        int iInputAt;  // the tick input comes on (0: none)
        int iTicks;    // ticks the rest takes
        int iPast;     // what it stood for
    };
    const stCase sCases[] = {
        {"nothing due", 0, giLongestRest, 0, giLongestRest, giLongestRest},
        {"due in five", 0, 5, 0, 5, 5},
        {"due now: the next tick", 0, 0, 0, 1, 1},
        {"due later than the longest rest", 0, 99, 0, giLongestRest, giLongestRest},
        {"input first", 0, 8, 3, 3, 3},
        {"a tick counted before", 2, 5, 0, 3, 5},
        {"a slow frame past the due: the rest dropped", 7, 5, 0, 0, 5},
    };
    for (const stCase& c : sCases) {
        timeWait();  // a fresh count, as after every frame
        iWait = c.iPending;
        testUseTickingClock(c.iInputAt);
        timeRest(c.iDue);
        EXPECT_EQ(giTestTicks, c.iTicks) << c.tName;
        EXPECT_EQ(timeTicksPast(), c.iPast) << c.tName;
        EXPECT_EQ(iWait, 0) << c.tName;
    }
    // Input during a frame ends its rest at the next tick; a plain wait stands
    // for one tick.
    timeWait();
    EXPECT_EQ(timeTicksPast(), 1);
    timeWake();
    testUseTickingClock();
    timeRest(giLongestRest);
    EXPECT_EQ(giTestTicks, 1);
    testUseFakeSeams();
}

TEST(Clock, KeyAndMouseEventsEndARestAtTheNextTick) {
    setup.Input();
    const std::function<void()> fnEvents[] = {[] { keyboard_lowlevel_callback(KEY_A); },
                                              [] { mouse_callback(MOUSE_FLAG_MOVE); }};
    for (const auto& fnEvent : fnEvents) {
        timeWait();
        fnEvent();
        testUseTickingClock();
        timeRest(20);
        EXPECT_EQ(giTestTicks, 1);
    }
    keyboard_lowlevel_callback = nullptr;
    mouse_callback = nullptr;
    testUseFakeSeams();
}

TEST(Clock, TheTickSignalWakesTheWaitAfterARestAndInputWakesARest) {
    // The real sleep on the tick signal: a signal missing fails the test after a
    // second instead of passing. The waits here run on a clock that signals nothing.
    sys_seams.Pause = [] { iWait = iWait + 1; };
    timeWake();
    timeSleep();  // takes whatever was signalled before: nothing is left
    iWait = 0;
    timeWait();  // a fresh count
    timeWake();
    EXPECT_TRUE(timeSleep()) << "input signals at once";
    timeWait();
    timeRest(5);
    EXPECT_EQ(timeTicksPast(), 5);
    timeIncrease();
    EXPECT_TRUE(timeSleep()) << "after a rest, the next tick signals";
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
