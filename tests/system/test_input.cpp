// One-shot key and button events, the frame clock and the cursor image.
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_input.h"
#include "system/sys_seams.h"
#include "system/sys_time.h"

namespace {

class InputTest : public ::testing::Test {
protected:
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
    EXPECT_FALSE(mouseClick(-1));
}

// The input thread's part of a press or release as the library does it: the
// table first, then the callback, for the key and the button alike. d and u put
// the tables down and up, D and U call back a press and a release, p and r do
// both; s samples and reads the events.
std::string Play_(const std::string& tSteps) {
    std::string tEvents;
    for (char c : tSteps) {
        const bool bDown = c == 'p' || c == 'd';
        if (c == 'p' || c == 'r' || c == 'd' || c == 'u') {
            key[KEY_F9] = bDown ? -1 : 0;
            mouse_b = bDown ? 1 : 0;
        }
        if (c == 'p' || c == 'r' || c == 'D' || c == 'U') {
            const bool bPress = c == 'p' || c == 'D';
            keyEvent(bPress ? KEY_F9 : KEY_F9 | 0x80);
            mouseEvent(bPress ? MOUSE_FLAG_LEFT_DOWN : MOUSE_FLAG_LEFT_UP);
        }
        if (c == 's') {
            keyUpdate();
            mouseUpdate();
            const bool bKey = keyCheck(KEY_F9), bButton = mouseClick(1);
            tEvents += bKey == bButton ? (bKey ? '1' : '0') : '?';
        }
    }
    return tEvents;
}

TEST_F(InputTest, EveryReleaseSinceTheLastSampleRaisesOneEventAtTheNext) {
    struct stCase {
        const char* tName;
        const char* tSteps;
        const char* tEvents;  // after each sample: 1 for an event
    };
    const stCase sCases[] = {
        {"held across samples", "psssrs", "0001"},
        {"tapped between two samples", "prss", "10"},
        {"repeating its press while held, released soon after one", "psppprss", "010"},
        {"tapped, then pressed again and held", "prpssrs", "101"},
        {"two taps between two samples", "prprs", "1"},
        {"released with no press seen (held since before)", "rs", "0"},
        // A sample may come between the table and the callback.
        {"a press called back after a sample saw it", "dsDrss", "010"},
        {"a release called back after a sample saw it", "psusUs", "010"},
        {"both", "dsDusUs", "010"},
    };
    for (const stCase& c : sCases) EXPECT_EQ(Play_(c.tSteps), c.tEvents) << c.tName;
}

TEST_F(InputTest, ATapCountsAsHeldForTheFrameThatTookItAndWakesTheDriver) {
    keyEvent(KEY_F9);
    EXPECT_FALSE(inputTapWaiting()) << "a press alone shows in the tables";
    keyEvent(KEY_F9 | 0x80);
    EXPECT_TRUE(inputTapWaiting());
    Frames(1);
    EXPECT_FALSE(inputTapWaiting());
    EXPECT_TRUE(keyHeld(KEY_F9));
    EXPECT_FALSE(keyHeld(KEY_F8));
    Frames(1);
    EXPECT_FALSE(keyHeld(KEY_F9));
    EXPECT_TRUE(keyCheck(KEY_F9));

    mouseEvent(MOUSE_FLAG_MIDDLE_DOWN | MOUSE_FLAG_MOVE);
    mouseEvent(MOUSE_FLAG_MIDDLE_UP);
    EXPECT_TRUE(inputTapWaiting());
    mouse_b = 1;
    Frames(1);
    EXPECT_EQ(mouseHeld(), 1 | 4);
    mouse_b = 0;
    EXPECT_EQ(mouseHeld(), 4);
    Frames(1);
    EXPECT_EQ(mouseHeld(), 0);
    EXPECT_TRUE(mouseClick(3));
    EXPECT_TRUE(mouseClick(1));
    // Codes outside the key table are no keys.
    keyEvent(KEY_MAX);
    keyEvent(KEY_MAX | 0x80);
    EXPECT_FALSE(inputTapWaiting());
    EXPECT_FALSE(keyHeld(-1));
    EXPECT_FALSE(keyHeld(KEY_MAX));
}

TEST_F(InputTest, AResetDropsTheTapItsSampleTookAsItDropsEveryPendingEvent) {
    keyEvent(KEY_ESC);
    keyEvent(KEY_ESC | 0x80);
    mouseEvent(MOUSE_FLAG_LEFT_DOWN);
    mouseEvent(MOUSE_FLAG_LEFT_UP);
    Frames(1);
    keyReset();
    mouseClear();
    EXPECT_FALSE(keyCheck(KEY_ESC));
    EXPECT_FALSE(keyHeld(KEY_ESC));
    EXPECT_FALSE(mouseClick(1));
    EXPECT_EQ(mouseHeld(), 0);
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

TEST(Clock, KeyAndMouseEventsEndARestAtTheNextTickAndAreSeen) {
    setup.Input();
    const std::function<void()> fnEvents[] = {
        [] { mouse_callback(MOUSE_FLAG_MOVE); },
        [] {
            keyboard_lowlevel_callback(KEY_A);
            keyboard_lowlevel_callback(KEY_A | 0x80);
        },
        [] {
            mouse_callback(MOUSE_FLAG_RIGHT_DOWN);
            mouse_callback(MOUSE_FLAG_RIGHT_UP);
        }};
    for (const auto& fnEvent : fnEvents) {
        timeWait();
        fnEvent();
        testUseTickingClock();
        timeRest(20);
        EXPECT_EQ(giTestTicks, 1);
    }
    keyboard_lowlevel_callback = nullptr;
    mouse_callback = nullptr;
    keyUpdate();
    mouseUpdate();
    EXPECT_TRUE(keyCheck(KEY_A));
    EXPECT_TRUE(mouseClick(2));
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
