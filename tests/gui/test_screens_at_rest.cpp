// The modal screens over a still picture, run headless: at rest they present no
// frame, and leaving frames out shows, frame by frame, what drawing every frame
// shows: the load and save dialogs, the map-properties dialog, the victory screen.
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/mp_core.h"
#include "editor/editor_map-properties.h"
#include "gui/file_dialog.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "support/shown_frames.h"
#include "system/globals.h"

namespace {

constexpr int iRest = 30;

class ScreensAtRestTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        guiKillAll();
        sys_tLanguage = "EN";
        for (const char* tName : {"a.map", "b.map", "c.map"}) tmp.Write(std::string("files/") + tName, "");
        tmp.Write("system/text/EN/victory.txt", "[victory] Victory!^[winner] wins^");
        gTxt.Put("save", "Save");
        gTxt.Put("cancel", "Cancel");
        faction[1].tName = "Red";
    }
    void TearDown() override {
        guiKillAll();
        gTxt.Clear();
        txt.Clear();
        faction[1].tName.clear();
        testResetGlobals();
    }
    // Runs the screen both ways with the pointer at rest, then the click or key
    // that closes it; the frames from the fifth on present nothing.
    static void ExpectStillAtRest(const std::function<void()>& fnScreen,
                                  const std::function<void(CInputScript&)>& fnClose) {
        int iFrom = 0;
        const std::vector<int> v = testRunBothWays([&](CShownFrames& cShown) {
            clear_to_color(mBuffer, makecol(40, 90, 60));
            CInputScript s;
            s.fnEachTick = [&cShown] { cShown.Tick(); };
            s.Move(600, 20).Wait(4).Then([&] { iFrom = static_cast<int>(cShown.vShown.size()); });
            s.Wait(iRest);
            fnClose(s);
            fnScreen();
        });
        ASSERT_GT(v.size(), static_cast<size_t>(iFrom + iRest));
        EXPECT_EQ(v[iFrom + iRest], v[iFrom]);
    }
    CTempFolder tmp;
};

// Buttons are 16 by 16 placeholders at their corners here.
TEST_F(ScreensAtRestTest, TheLoadDialog) {
    ExpectStillAtRest([] { EXPECT_EQ(loadDialog("files/", ".map", "", "Load", 0), ""); },
                      [](CInputScript& s) { s.Click(344, 328); });  // Cancel
}

TEST_F(ScreensAtRestTest, TheSaveDialog) {
    // Keys typed at once: the name box takes one a frame, by itself, also past
    // keys that change nothing it shows.
    ExpectStillAtRest([] { EXPECT_EQ(saveDialog("files/", ".map", "x", "Save", 0), ""); },
                      [](CInputScript& s) {
                          s.Click(300, 166).Keys({'a', KEY_UP << 8, KEY_UP << 8, KEY_UP << 8, 'b'});
                          s.Wait(8).Click(344, 328);  // Cancel
                      });
}

TEST_F(ScreensAtRestTest, TheMapPropertiesDialog) {
    map.Clear();
    ExpectStillAtRest([] { mapProperties(); }, [](CInputScript& s) { s.Click(390, 350); });
}

TEST_F(ScreensAtRestTest, TheVictoryScreen) {
    ExpectStillAtRest([] { mpWin(1); }, [](CInputScript& s) { s.Tap(KEY_ESC); });
}

}  // namespace
