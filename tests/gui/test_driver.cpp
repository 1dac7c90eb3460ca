// The per-frame driver: what it paints and presents of a frame, when it rests,
// drawing order, hot keys, frame skipping, the frame counter, the clean slate
// and the loading overlay.
#include <allegro.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "gui/gui_text-box.h"
#include "support/fixtures.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_color.h"
#include "system/sys_gfx.h"
#include "system/sys_image-watch.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_seams.h"
#include "system/sys_text-objects.h"
#include "system/sys_time.h"

namespace {

BITMAP* mPresented = nullptr;  // a copy of the last frame handed to the screen
std::vector<stScreenArea> gPresentedAreas;  // the parts of the last frame presented

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        guiKillAll();
        for (int k : {KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F9, KEY_A}) key[k] = 0;
        mouse_b = 0;
        cPicture.Fill(makecol(90, 90, 90));
        screenLost();
        Frame();
        gSeamCalls = stSeamCalls();
    }
    void TearDown() override {
        guiKillAll();
        testUseFakeSeams();
        testResetGlobals();
    }
    void Frame() { displayAll(cPicture); }
    // One call with a picture unlike the last: something new to show.
    void Changed() {
        iShade = (iShade + 1) % 200;
        cPicture.Clear();
        cPicture.Fill(makecol(iShade, 90, 90));
        Frame();
    }
    // Holds a key down for two calls and lets it go for two, so that a drawn
    // frame sees both, with frame skipping on or off.
    void Tap(int iKey) {
        key[iKey] = 1;
        Frame();
        Frame();
        key[iKey] = 0;
        Frame();
        Frame();
    }
    // Presents as the screen would: every area presented is copied over the last.
    static void KeepPresented() {
        mPresented = create_bitmap(mBuffer->w, mBuffer->h);
        clear_to_color(mPresented, 0);
        sys_seams.Present = [](BITMAP* m, const std::vector<stScreenArea>& v) {
            gSeamCalls.iPresent++;
            gPresentedAreas = v;
            for (const stScreenArea& a : v) blit(m, mPresented, a.iX, a.iY, a.iX, a.iY, a.iW, a.iH);
        };
    }
    static void DropPresented() {
        destroy_bitmap(mPresented);
        mPresented = nullptr;
    }
    CPicture cPicture;
    int iShade = 90;
};

TEST_F(DriverTest, EveryCallWithSomethingNewPresentsUnlessFramesAreSkipped) {
    for (int i = 0; i < 4; i++) Changed();
    EXPECT_EQ(gSeamCalls.iPresent, 4);
    EXPECT_EQ(gSeamCalls.iPresentWithCursor, 4);  // shown for the screen, then taken off
    EXPECT_EQ(gSeamCalls.mCursorOn, nullptr);
    key[KEY_F7] = 1;
    Frame();
    key[KEY_F7] = 0;
    Frame();  // F7 switches skipping on at the end of this drawn frame
    EXPECT_TRUE(sys_bFrameSkip);
    gSeamCalls = stSeamCalls();
    Changed();  // so the next call is skipped
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    for (int i = 0; i < 3; i++) Changed();
    EXPECT_EQ(gSeamCalls.iPresent, 2);
    Tap(KEY_F7);
    EXPECT_FALSE(sys_bFrameSkip);
    EXPECT_EQ(sys_iFrameSkip, 0);
}

TEST_F(DriverTest, ACallThatWouldShowTheSameFrameIsNeitherPaintedNorPresented) {
    testLoadBlockFont(1);
    mouse_x = 5;  // a pointer resting away from the corner
    mouse_y = 7;
    win.New(1, "window", 100, 100, 40, 40);  // translucent: painted twice it would darken twice
    Frame();
    const int iPanel = getpixel(mBuffer, 120, 120);
    gSeamCalls = stSeamCalls();
    for (int i = 0; i < 3; i++) Frame();
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    EXPECT_EQ(getpixel(mBuffer, 120, 120), iPanel);

    struct stCase {
        const char* tName;
        std::function<void()> fnChange;
    };
    std::string tBox = "ab";
    field.New(0, 1, tBox, 0, 20, 10, 1, -1);
    butNew(4, 400, 300, "none", 0);
    BITMAP* mCursor = create_bitmap(64, 64);  // its focus at (32, 32)
    clear_to_color(mCursor, makecol(255, 0, 255));
    BITMAP* mWas = mMouse;
    BITMAP* mShown = create_bitmap(8, 8);
    clear_to_color(mShown, makecol(1, 2, 3));
    image.mImage[7] = mShown;  // a layered image of the test's own, taken back before a kill
    const stCase sCases[] = {
        {"another cursor", [mCursor] { mMouse = mCursor; }},
        {"the mouse moved, with a cursor", [] { mouse_x = (mouse_x + 1) % 640; }},
        {"the button under the mouse held", [] {
             mouse_x = 405;
             mouse_y = 305;
             mouse_b = 1;
         }},
        {"a window declared", [] { win.New(2, "window", 300, 100, 40, 40); }},
        {"a text object changed in its table", [] { sText[3].tText += "x"; }},
        {"a button's opacity changed", [] { butOpacity(4, 100); }},
        {"a text box's text changed by the program", [&tBox] { tBox += "x"; }},
        {"another picture presented", [] { screenDisplay(); }},
        {"a new display mode", [] { screenLost(); }},
        {"an image shown, recoloured where it is", [mShown] { colorGray(mShown); }},
        {"an image shown, drawn into where it is", [mShown] {
             putpixel(mShown, 1, 1, makecol(9, 9, 9));
             gfxImageChanged(mShown);
         }},
        // As if freed and made anew at the same address: the library's hooks see both.
        {"another image at a freed one's address", [mShown] {
             system_driver->destroy_bitmap(mShown);
             system_driver->created_bitmap(mShown);
         }},
    };
    txtNew(3, 0, 300, "t", 1, 0, 0, 0);
    image.bActive[7] = true;
    Frame();
    for (const stCase& c : sCases) {
        c.fnChange();
        gSeamCalls = stSeamCalls();
        Frame();
        EXPECT_EQ(gSeamCalls.iPresent, 1) << c.tName;
        Frame();
        EXPECT_EQ(gSeamCalls.iPresent, 1) << c.tName << ": the call after it has nothing new";
    }
    mouse_b = 0;
    image.bActive[7] = false;
    image.mImage[7] = nullptr;
    destroy_bitmap(mShown);
    mMouse = mWas;
    destroy_bitmap(mCursor);
    field.Kill(0);
}

TEST_F(DriverTest, InputIsSampledInFramesThatShowNothingNew) {
    mouse_x = 5;
    Frame();
    gSeamCalls = stSeamCalls();
    key[KEY_A] = 1;
    Frame();
    key[KEY_A] = 0;
    Frame();
    EXPECT_TRUE(keyCheck(KEY_A));
    mouse_b = 2;
    Frame();
    mouse_b = 0;
    Frame();
    EXPECT_TRUE(mouseClick(2));
    EXPECT_EQ(gSeamCalls.iPresent, 0);
}

TEST_F(DriverTest, AScreenAtRestSleepsFromItsSecondStillFrameOnUntilSomethingIsDue) {
    cPicture.Box(0, 0, 3, 3, 0);
    Frame();
    struct stStep {
        const char* tName;
        std::function<void()> fnBefore;
        int iDue;    // what the screen says of itself
        int iTicks;  // the call's wait
    };
    const stStep sSteps[] = {
        {"the first still frame: its step may act on the last change", [] {}, giLongestRest, 1},
        {"the second: nothing due", [] {}, giLongestRest, giLongestRest},
        {"something due", [] {}, 4, 4},
        {"something new", [this] { cPicture.Box(0, 0, 5, 5, 0); }, giLongestRest, 1},
        {"still once more", [] {}, giLongestRest, 1},
        {"and resting again", [] {}, 9, 9},
        {"keys waiting for the text boxes", [] { gSeamKeys = {'a', 'b'}; }, giLongestRest, 1},
        {"a text typing on, a character every third frame", [] {
             gSeamKeys.clear();
             txtNew(1, 0, 0, "ab", 1, 0, 0, -2);
         }, giLongestRest, 1},
        {"between two characters", [] {}, giLongestRest, 1},
        {"the second frame that shows nothing new: still typing", [] {}, giLongestRest, 1},
        {"the last character", [] {}, giLongestRest, 1},
        {"typed", [] {}, giLongestRest, 1},
        {"at rest", [] {}, giLongestRest, giLongestRest},
        {"the debug bar, whose figures count every frame", [] { sys_bDebugMode = true; },
         giLongestRest, 1},
        {"the debug bar still", [] {}, giLongestRest, 1},
        {"and still", [] {}, giLongestRest, 1},
        {"without it", [] { sys_bDebugMode = false; }, giLongestRest, 1},
        {"frame skipping: still", [] { sys_bFrameSkip = true; }, giLongestRest, 1},
        {"a still frame rests, skipped or not", [] {}, giLongestRest, giLongestRest},
        {"drawn and skipped in turn", [] {}, 6, 6},
        {"something new with frame skipping", [this] { cPicture.Box(0, 0, 9, 9, 0); },
         giLongestRest, 1},
    };
    testLoadBlockFont(1);
    for (const stStep& c : sSteps) {
        c.fnBefore();
        testUseTickingClock();
        displayAll(cPicture, c.iDue);
        EXPECT_EQ(giTestTicks, c.iTicks) << c.tName;
    }
    testUseFakeSeams();
}

TEST_F(DriverTest, AFrameWhoseCursorMayBeDrawnElsewhereThanItsInputIsNotKept) {
    // The mouse moves on while a frame is shown, whole or in part, and back
    // before the next call: the cursor went where the mouse was as it was shown.
    const std::function<void(int)> fnFrames[] = {
        [this](int iState) {  // a whole frame when it changes
            cPicture.Clear();
            cPicture.Fill(makecol(iState, 0, 0));
            Frame();
        },
        [this](int iState) {
            cPicture.Clear();
            cPicture.Fill(0);
            cPicture.Box(10, 10, 17, 17, makecol(iState, 0, 0));
            Frame();
        }};
    for (const auto& fnFrame : fnFrames) {
        mouse_x = 50;
        mouse_y = 60;
        fnFrame(0);
        fnFrame(0);
        sys_seams.ShowMouse = [](BITMAP* mOn) {
            if (mOn) mouse_x = 51;
        };
        fnFrame(1);
        testUseFakeSeams();
        mouse_x = 50;
        gSeamCalls = stSeamCalls();
        fnFrame(1);
        EXPECT_EQ(gSeamCalls.iPresent, 1);
        fnFrame(1);
        EXPECT_EQ(gSeamCalls.iPresent, 1);
    }
}

TEST_F(DriverTest, ATapWhileAScreenRestsActsAtTheNextFrame) {
    butNew(4, 400, 300, "none", 0);
    mouse_x = 401;
    mouse_y = 301;
    for (int i = 0; i < 3; i++) Frame();
    keyEvent(KEY_F9);
    keyEvent(KEY_F9 | 0x80);
    mouseEvent(MOUSE_FLAG_LEFT_DOWN);
    mouseEvent(MOUSE_FLAG_LEFT_UP);
    gSeamCalls = stSeamCalls();
    testUseTickingClock();
    Frame();
    EXPECT_TRUE(sys_bDebugMode);
    EXPECT_EQ(butCheck(4), 1);
    EXPECT_EQ(gSeamCalls.iPresent, 1);
    EXPECT_EQ(giTestTicks, 1) << "the frame of a tap waits a tick: its step acts on it";
    testUseFakeSeams();
}

TEST_F(DriverTest, AFrameComposedUnseenIsPresentedByTheNextCall) {
    sys_bDisplay = false;
    cPicture.Box(0, 0, 9, 9, makecol(1, 2, 3));
    Frame();
    EXPECT_EQ(getpixel(mBuffer, 5, 5), makecol(1, 2, 3)) << "composed";
    sys_bDisplay = true;
    gSeamCalls = stSeamCalls();
    Frame();
    Frame();
    EXPECT_EQ(gSeamCalls.iPresent, 1);
}

TEST_F(DriverTest, APicturePaintedOutsideAFrameIsInTheBufferAndTheNextFrameIsWhole) {
    CPicture cBackdrop;
    cBackdrop.Box(0, 0, 9, 9, makecol(4, 5, 6));
    guiPaint(cBackdrop);
    EXPECT_EQ(getpixel(mBuffer, 5, 5), makecol(4, 5, 6));
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    Frame();  // the frame shown before, which the buffer no longer holds
    EXPECT_EQ(getpixel(mBuffer, 5, 5), makecol(90, 90, 90));
    EXPECT_EQ(gSeamCalls.iPresent, 1);
}

TEST_F(DriverTest, OnlyThePartsThatChangedArePaintedAndPresented) {
    // Five squares of the colour of their states over a grey fill; the second and
    // third change together and are close enough, for their size, to be drawn as
    // one; the fourth lies off the screen, the fifth half.
    KeepPresented();
    int iStates[5] = {0, 0, 0, 0, 0};
    stScreenArea cAreas[5] = {{10, 10, 20, 20}, {300, 200, 60, 60}, {370, 200, 60, 60},
                              {-30, 5, 20, 9}, {-5, 60, 20, 10}};
    auto frame = [&](int iGrey) {
        cPicture.Clear();
        cPicture.Fill(makecol(iGrey, iGrey, iGrey));
        for (int i = 0; i < 5; i++)
            cPicture.Box(cAreas[i].iX, cAreas[i].iY, cAreas[i].iX + cAreas[i].iW - 1,
                         cAreas[i].iY + cAreas[i].iH - 1, makecol(40 * iStates[i], 0, 0));
        Frame();
    };
    const stScreenArea cWhole = {0, 0, mBuffer->w, mBuffer->h};
    const stScreenArea cLastTwo = {300, 200, 130, 60};
    const struct {
        const char* tName;
        int iGrey, iFirst, iSecond, iFirstX;
        std::vector<stScreenArea> vPresented;
        int iOff = 0;   // the state of the square off the screen
        int iHalf = 0;  // and of the one half off it
    } sSteps[] = {
        {"the first frame", 90, 0, 0, 10, {cWhole}},
        {"the first square", 90, 1, 0, 10, {cAreas[0]}},
        {"nothing new", 90, 1, 0, 10, {}},
        {"the second square, drawn with the third", 90, 1, 2, 10, {cLastTwo}},
        {"both", 90, 2, 3, 10, {{10, 10, 20, 20}, cLastTwo}},
        {"the fill and a square", 91, 3, 3, 10, {cWhole}},
        {"a square moved: where it was and where it is", 91, 3, 3, 13, {{10, 10, 23, 20}}},
        {"a square off the screen", 91, 3, 3, 13, {}, 1},
        {"a square half off the screen", 91, 3, 3, 13, {{0, 60, 15, 10}}, 1, 1},
    };
    screenLost();
    for (const auto& c : sSteps) {
        iStates[0] = c.iFirst;
        iStates[1] = iStates[2] = c.iSecond;
        cAreas[0].iX = c.iFirstX;
        iStates[3] = c.iOff;
        iStates[4] = c.iHalf;
        const int iPresented = gSeamCalls.iPresent;
        gPresentedAreas.clear();
        frame(c.iGrey);
        EXPECT_EQ(gSeamCalls.iPresent - iPresented, c.vPresented.empty() ? 0 : 1) << c.tName;
        EXPECT_EQ(gPresentedAreas, c.vPresented) << c.tName;
        // What the screen and the buffer hold is the whole picture of these states.
        for (BITMAP* m : {mBuffer, mPresented}) {
            EXPECT_EQ(getpixel(m, 315, 205), makecol(40 * c.iSecond, 0, 0)) << c.tName;
            EXPECT_EQ(getpixel(m, 400, 230), makecol(40 * c.iSecond, 0, 0)) << c.tName;
            EXPECT_EQ(getpixel(m, 0, 65), makecol(40 * c.iHalf, 0, 0)) << c.tName;
            EXPECT_EQ(getpixel(m, c.iFirstX + 5, 15), makecol(40 * c.iFirst, 0, 0)) << c.tName;
            EXPECT_EQ(getpixel(m, 200, 100), makecol(c.iGrey, c.iGrey, c.iGrey)) << c.tName;
        }
    }
    EXPECT_EQ(mBuffer->cl, 0);
    EXPECT_EQ(mBuffer->cr, mBuffer->w) << "the clipping is given back";
    DropPresented();
}

TEST_F(DriverTest, ABackdropIsCopiedWholeAndOnlyWhenItChanges) {
    BITMAP* mBackdrops[2];
    for (int i = 0; i < 2; i++) {
        mBackdrops[i] = create_bitmap(640, 480);
        clear_to_color(mBackdrops[i], makecol(10 + i, 20, 30));
        putpixel(mBackdrops[i], 0, 0, makecol(200, i, 0));
        putpixel(mBackdrops[i], 639, 479, makecol(i, 200, 0));
    }
    displayAll(mBackdrops[0]);
    EXPECT_EQ(getpixel(mBuffer, 0, 0), makecol(200, 0, 0));
    EXPECT_EQ(getpixel(mBuffer, 639, 479), makecol(0, 200, 0));
    putpixel(mBuffer, 0, 0, 0);  // what a painting would cover
    displayAll(mBackdrops[0]);
    EXPECT_EQ(getpixel(mBuffer, 0, 0), 0) << "nothing new: not painted";
    displayAll(mBackdrops[1]);
    EXPECT_EQ(getpixel(mBuffer, 0, 0), makecol(200, 1, 0)) << "another backdrop";
    EXPECT_EQ(gSeamCalls.iPresent, 2);
    // A new backdrop at a freed one's address (the library's hooks see the free
    // and the making) is another picture.
    system_driver->destroy_bitmap(mBackdrops[1]);
    system_driver->created_bitmap(mBackdrops[1]);
    putpixel(mBackdrops[1], 0, 0, makecol(7, 7, 7));
    displayAll(mBackdrops[1]);
    EXPECT_EQ(getpixel(mBuffer, 0, 0), makecol(7, 7, 7));
    for (BITMAP* m : mBackdrops) destroy_bitmap(m);
}

TEST_F(DriverTest, SkippedFramesSampleNothing) {
    sys_bFrameSkip = true;
    Frame();  // phase 1: skipped
    Frame();  // phase 0: drawn
    mouse_b = 1;   // a press and release between two drawn frames
    Frame();
    mouse_b = 0;
    Frame();
    EXPECT_FALSE(mouseClick(1));

    key[KEY_A] = 1;
    Frame();  // skipped
    Frame();  // drawn: seen down
    key[KEY_A] = 0;
    Frame();  // skipped: the release waits
    EXPECT_FALSE(keyCheck(KEY_A));
    Frame();
    EXPECT_TRUE(keyCheck(KEY_A));
}

TEST_F(DriverTest, ReleasesAreSeenByTheCallThatSamplesThem) {
    key[KEY_F4] = key[KEY_A] = 1;
    Frame();
    key[KEY_F4] = key[KEY_A] = 0;
    Frame();
    EXPECT_FALSE(sys_bSoundOn);  // the hot key acts in the same call
    EXPECT_FALSE(keyCheck(KEY_F4));
    EXPECT_TRUE(keyCheck(KEY_A));  // and the screen sees its key right after it
}

TEST_F(DriverTest, ThePresentedFrameStacksTheElementsInOrder) {
    // Every element is 40 pixels wide and starts 20 pixels right of the one it must
    // cover, so each overlap shows which of two neighbours in the order came last.
    CTempFolder tmp;
    testLoadBlockFont(1);
    const int iLayer[4] = {makecol(200, 0, 0), makecol(0, 200, 0), makecol(0, 0, 200),
                           makecol(200, 200, 0)};
    for (int l = 0; l < 4; l++)
        testWriteImage("system/images/elements/l" + std::to_string(l) + ".bmp", 40, 370, iLayer[l]);
    const int iButton = makecol(0, 200, 200);
    for (const char* tState : {"_u", "_d", "_h"})
        testWriteImage(std::string("system/images/buttons/b") + tState + ".bmp", 40, 40, iButton);
    image.New(1, "l3", "elements", 0, 100, 3);
    win.New(1, "window", 20, 100, 40, 40);
    image.New(2, "l2", "elements", 40, 100, 2);
    std::string tBoxText = "AAAAA";
    field.New(1, 1, tBoxText, 60, 100, 40, 8, -1);
    butNew(1, 80, 100, "b", 0);
    image.New(3, "l1", "elements", 100, 100, 1);
    txtNew(1, 120, 100, "TTTTT", 1, 0, 0, 0);
    image.New(4, "l0", "elements", 140, 100, 0);
    sys_bDebugMode = true;  // the debug bar crosses the layer-0 image at y 457 to 472

    KeepPresented();
    cPicture.Clear();
    cPicture.Fill(0);
    Frame();
    auto at = [](int x, int y) { return getpixel(mPresented, x, y); };
    EXPECT_LT(getr(at(30, 104)), 200);              // the window darkens layer 3
    EXPECT_GT(getr(at(30, 104)), 0);
    EXPECT_EQ(at(50, 104), iLayer[2]);              // layer 2 over the window
    EXPECT_EQ(at(70, 104), testGlyphColor('A'));    // the text box over layer 2
    EXPECT_EQ(at(90, 104), iButton);                // the button over the text box
    EXPECT_EQ(at(110, 104), iLayer[1]);             // layer 1 over the button
    EXPECT_EQ(at(130, 104), testGlyphColor('T'));   // the text object over layer 1
    EXPECT_EQ(at(150, 104), iLayer[0]);             // layer 0 over the text object
    EXPECT_NEAR(getr(at(160, 465)), 100, 2);        // the debug bar over layer 0
    DropPresented();
}

TEST_F(DriverTest, HotKeysAreConsumedInside) {
    testLoadBlockFont(1);  // the debug bar's font
    Tap(KEY_F9);
    EXPECT_TRUE(sys_bDebugMode);
    EXPECT_FALSE(keyCheck(KEY_F9));
    Tap(KEY_F4);
    EXPECT_FALSE(sys_bSoundOn);

    CTempFolder tmp;
    tmp.Write("system/sound/bgm/m.mid", gTinyMidi);
    music.tBGM[3] = "m";
    ASSERT_EQ(music.Play(3), 0);
    gSeamCalls = stSeamCalls();
    Tap(KEY_F3);  // stops the piece
    EXPECT_FALSE(sys_bMusicOn);
    EXPECT_EQ(gSeamCalls.iMidiStop, 1);
    Tap(KEY_F3);  // and starts it again from its beginning
    EXPECT_TRUE(sys_bMusicOn);
    EXPECT_EQ(gSeamCalls.iMidiPlay, 1);
    music.Purge();
}

TEST_F(DriverTest, TheDebugBarShowsTheFrameCountAndTheDebugLine) {
    testLoadBlockFont(1);
    sys_bDebugMode = true;
    gtDebug = "ab";
    cPicture.Clear();
    cPicture.Fill(makecol(200, 200, 200));
    Frame();
    // A translucent black bar from (8, 457) to (632, 472).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 457}, {632, 472}, {100, 465}})
        EXPECT_NEAR(getr(getpixel(mBuffer, x, y)), 100, 2) << x << "," << y;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 457}, {8, 456}, {633, 472}, {632, 473}})
        EXPECT_EQ(getr(getpixel(mBuffer, x, y)), 200) << x << "," << y;
    // Each text centred on its x with its top at y 461.
    const std::string tFPS = "FPS: " + std::to_string(guiFPS());
    struct stText {
        std::string tText;
        int iCentre;
    };
    for (const stText& t : {stText{tFPS, 28}, stText{"ab", 320}}) {
        const int x = t.iCentre - 4 * static_cast<int>(t.tText.size());
        EXPECT_EQ(testReadBlocks(x, 461, 1, t.tText.size()), std::vector<std::string>{t.tText});
        EXPECT_EQ(testReadBlocks(x - 1, 460, 1, 1), std::vector<std::string>{""}) << t.tText;
        EXPECT_EQ(testReadBlocks(x, 460, 1, 1), std::vector<std::string>{""}) << t.tText;
        EXPECT_EQ(testReadBlocks(x - 1, 461, 1, 1), std::vector<std::string>{""}) << t.tText;
    }
    gtDebug.clear();
}

TEST_F(DriverTest, TextBoxesTakeTheFocusAndAKeyEachDrawnFrame) {
    testLoadBlockFont(1);
    std::string tText;
    field.New(1, 1, tText, 300, 300, 100, 8, -1);
    mouse_x = 310;
    mouse_y = 302;
    mouse_b = 1;
    gSeamKeys = {'x', 'y'};
    Frame();
    mouse_b = 0;
    EXPECT_EQ(field.ActiveField(), 1);
    EXPECT_EQ(tText, "x");
    Frame();
    EXPECT_EQ(tText, "xy");
    mouse_x = mouse_y = 0;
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
    Frame();
    for (int i = 0; i < 9; i++) Frame();
    sys_bFrameSkip = true;  // skipped frames count too
    for (int i = 0; i < 4; i++) Frame();
    iSecond = 1;
    Frame();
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
    butNew(1, 0, 0, "b", 0);
    image.New(1, "i", "elements", 0, 0, 0);
    std::string tText;
    field.New(1, 4, tText, 300, 300, 100, 8, -1);
    mouse_x = mouse_y = 302;
    key[KEY_A] = 1;
    mouse_b = 1;
    Frame();
    key[KEY_A] = 0;
    mouse_b = 0;
    Frame();
    mouse_x = mouse_y = 0;
    ASSERT_EQ(field.ActiveField(), 1);
    guiKillAll();
    EXPECT_FALSE(keyCheck(KEY_A));
    EXPECT_FALSE(mouseClick(1));
    EXPECT_EQ(field.ActiveField(), -1);
    EXPECT_FALSE(sButton[1].bActive);
    EXPECT_FALSE(image.bActive[1]);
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
    gTxt.Put("loading", "l d");
    clear_to_color(mBuffer, makecol(200, 200, 200));
    iWait = 0;
    guiLoading();
    EXPECT_EQ(gSeamCalls.iPresent, 1);
    EXPECT_EQ(gSeamCalls.iPresentWithCursor, 0);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {639, 479}, {10, 10}})
        EXPECT_NEAR(getr(getpixel(mBuffer, x, y)), 100, 2) << x << "," << y;  // all darkened
    EXPECT_EQ(testReadBlocks(448, 432, 2, 3), (std::vector<std::string>{"l d", ""}));
    gTxt.Clear();
}

}  // namespace
