// The per-frame driver: drawing order, hot keys, frame skipping, the frame
// counter, the clean slate and the loading overlay.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"
#include "system/sys_time.h"

namespace {

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        guiKillAll();
        for (int k : {KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F9, KEY_A}) key[k] = 0;
        mouse_b = 0;
        displayAll();
        gSeamCalls = stSeamCalls();
    }
    void TearDown() override {
        guiKillAll();
        testResetGlobals();
    }
    // Holds a key down for two calls and lets it go for two, so that a drawn
    // frame sees both, with frame skipping on or off.
    void Tap(int iKey) {
        key[iKey] = 1;
        displayAll();
        displayAll();
        key[iKey] = 0;
        displayAll();
        displayAll();
    }
};

TEST_F(DriverTest, EveryCallPresentsUnlessFramesAreSkipped) {
    for (int i = 0; i < 4; i++) displayAll();
    EXPECT_EQ(gSeamCalls.iPresent, 4);
    key[KEY_F7] = 1;
    displayAll();
    key[KEY_F7] = 0;
    displayAll();  // F7 switches skipping on at the end of this drawn frame
    EXPECT_TRUE(sys_bFrameSkip);
    gSeamCalls = stSeamCalls();
    displayAll();  // so the next call is skipped
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    for (int i = 0; i < 3; i++) displayAll();
    EXPECT_EQ(gSeamCalls.iPresent, 2);
    Tap(KEY_F7);
    EXPECT_FALSE(sys_bFrameSkip);
    EXPECT_EQ(sys_iFrameSkip, 0);
}

TEST_F(DriverTest, SkippedFramesSampleNothing) {
    sys_bFrameSkip = true;
    displayAll();  // phase 1: skipped
    displayAll();  // phase 0: drawn
    mouse_b = 1;   // a press and release between two drawn frames
    displayAll();
    mouse_b = 0;
    displayAll();
    EXPECT_FALSE(mouseClick(1));

    key[KEY_A] = 1;
    displayAll();  // skipped
    displayAll();  // drawn: seen down
    key[KEY_A] = 0;
    displayAll();  // skipped: the release waits
    EXPECT_FALSE(keyCheck(KEY_A));
    displayAll();
    EXPECT_TRUE(keyCheck(KEY_A));
}

TEST_F(DriverTest, HotKeysAreConsumedInside) {
    testLoadBlockFont(1);  // the debug bar's font
    Tap(KEY_F9);
    EXPECT_TRUE(sys_bDebugMode);
    EXPECT_FALSE(keyCheck(KEY_F9));
    Tap(KEY_F4);
    EXPECT_FALSE(sys_bSoundOn);
    Tap(KEY_F3);
    EXPECT_FALSE(sys_bMusicOn);
    EXPECT_EQ(gSeamCalls.iMidiStop, 1);
    Tap(KEY_F3);
    EXPECT_TRUE(sys_bMusicOn);
}

TEST_F(DriverTest, DisplayModeKeysFallBackToTheRunningMode) {
    ASSERT_TRUE(setupOpenDisplay(true));
    gSeamModesSet.clear();
    gSeamModeResult[GFX_AUTODETECT_FULLSCREEN] = -1;
    Tap(KEY_F5);
    EXPECT_EQ(gSeamModesSet, (std::vector<int>{GFX_AUTODETECT_FULLSCREEN, GFX_AUTODETECT_WINDOWED}));
    gSeamModesSet.clear();
    Tap(KEY_F6);
    EXPECT_EQ(gSeamModesSet, std::vector<int>{GFX_AUTODETECT_WINDOWED});
    EXPECT_FALSE(sys_bWindowedMode);  // the settings flag is not touched
}

TEST_F(DriverTest, NoDisplayModeLeftIsFatal) {
    ASSERT_TRUE(setupOpenDisplay(true));
    gSeamModeResult[GFX_AUTODETECT_FULLSCREEN] = -1;
    gSeamModeResult[GFX_AUTODETECT_WINDOWED] = -1;
    EXPECT_EXIT(
        {
            dup2(2, 1);
            setupSwitchDisplay(false);
        },
        ::testing::ExitedWithCode(302 & 0xff), "unable to setup the WINDOWED display");  // 8 bits
}

TEST_F(DriverTest, TheFrameCounterCountsCallsOfTheLastSecond) {
    iSecond = 1;
    displayAll();
    for (int i = 0; i < 9; i++) displayAll();
    sys_bFrameSkip = true;  // skipped frames count too
    for (int i = 0; i < 4; i++) displayAll();
    iSecond = 1;
    displayAll();
    EXPECT_EQ(guiFPS(), 14);
}

TEST_F(DriverTest, TheGridUnit) {
    EXPECT_EQ(guiEZ(0), -1);
    EXPECT_EQ(giGrid, 1);
    EXPECT_EQ(guiEZ(16), 0);
    EXPECT_EQ(giGrid, 16);
    guiKillAll();
    EXPECT_EQ(giGrid, 16);  // the clean slate keeps the grid
}

TEST_F(DriverTest, KillAllDropsElementsAndPendingInputButNotMessages) {
    testLoadBlockFont(4);
    txtNew(1, 0, 0, "a", 4, 0, 0, 0);
    win.New(1, "window", 0, 0, 10, 10);
    msg.New(10, 10, "m");
    key[KEY_A] = 1;
    displayAll();
    key[KEY_A] = 0;
    displayAll();
    guiKillAll();
    EXPECT_FALSE(keyCheck(KEY_A));
    EXPECT_FALSE(sText[1].bActive);
    EXPECT_EQ(win.New(1, "window", 0, 0, 10, 10), 0);  // the id is free again
    EXPECT_EQ(msg.New(10, 10, "m"), 0);
    for (int i = 0; i < 49; i++) msg.New(10, 10, "m");
    EXPECT_EQ(msg.New(10, 10, "m"), -1);  // the first message was kept
    msg.ClearAll();
}

TEST_F(DriverTest, TheLoadingOverlayIsPresentedAtOnce) {
    testLoadBlockFont(5);
    gTxt.Clear();
    gTxt.Put("loading", "ld");
    clear_to_color(mBuffer, makecol(200, 200, 200));
    iWait = 0;
    guiLoading();
    EXPECT_EQ(gSeamCalls.iPresent, 1);
    EXPECT_NEAR(getr(getpixel(mBuffer, 10, 10)), 100, 2);
    EXPECT_EQ(testReadBlocks(448, 432, 1, 3), std::vector<std::string>{"ld"});
    gTxt.Clear();
}

}  // namespace
