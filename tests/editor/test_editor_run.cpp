// The map editor on the shipped rule set run headless as a person would use it:
// the frames it leaves out because nothing changed show, frame by frame, what a
// run that draws every frame shows; at rest it draws nothing, or only the
// sprite clock's frames while a unit is shown.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/editor_map.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "support/shown_frames.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

const fs::path tGame = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game";

int At(int iCell) { return 32 * iCell + 16; }

constexpr int iRestFrames = 48;

class EditorRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        guiKillAll();
        testLoadBlockFont(5);  // the rule-set loader's loading line
        tOldFolder = fs::current_path();
        fs::current_path(tGame);
        sys_tLanguage = "EN";
        map.bGrid = false;
    }
    void TearDown() override {
        fs::current_path(tOldFolder);
        guiKillAll();
        map.Clear();
        testResetGlobals();
    }

    // Marks the frame the script has reached.
    static void Mark(CInputScript& s, CShownFrames& cShown, int& iFrame) {
        s.Then([&] { iFrame = static_cast<int>(cShown.vShown.size()); });
    }

    // One run of the editor from a new map to "quit" in its menu.
    void Edit(CShownFrames& cShown) {
        edit.iOffsetXX = edit.iOffsetYY = edit.iWaiterX = edit.iWaiterY = 0;
        giUnitBob[0] = giUnitBob[1] = 0;
        CInputScript s;
        s.fnEachTick = [&cShown] { cShown.Tick(); };
        s.Move(At(10), At(7)).Wait(10);
        Mark(s, cShown, iStill);
        s.Wait(iRestFrames);
        s.Move(At(11), At(7)).Move(At(12), At(8)).Wait(2);
        s.Drag({{At(3), At(5)}, {At(4), At(5)}, {At(5), At(5)}}).Wait(2);  // a road
        s.Tap(KEY_EQUALS).Wait(2);
        s.Tap(KEY_U).Move(At(10), At(7)).Wait(4);  // the unit tool: its preview bobs
        Mark(s, cShown, iBobbing);
        s.Wait(iRestFrames);
        s.Paint(At(6), At(6)).Wait(20);  // a unit placed, bobbing on the map
        s.Tap(KEY_F).Paint(At(8), At(6)).Wait(2);
        s.Move(At(2), At(2)).Wait(3);  // the status texts dodge
        s.Tap(KEY_G).Wait(2).Tap(KEY_G).Wait(2);
        // Cells changed with no input: terrain, a placed unit's class, a flag.
        s.Then([] { map.iTerrain[0][5][9] = 2; }).Wait(2);
        s.Then([] {
            map.iGeneric[7][9] = 1;
            map.iFaction[7][9] = 1;
        }).Wait(2);
        s.Then([] { map.iGeneric[7][9] = 2; }).Wait(2);
        s.Then([] { map.iFlag[9][9] = 1; }).Wait(2);
        s.Then([] {
            map.iSizeX = 30;
            map.iSizeY = 20;
        });
        s.Move(At(10), At(7)).HoldKey(KEY_RIGHT, 10).Wait(6).HoldKey(KEY_DOWN, 5).Wait(6);
        s.HoldKey(KEY_LEFT, 14).HoldKey(KEY_UP, 9).Wait(6);
        s.Tap(KEY_TAB).Wait(10).Tap(KEY_ESC).Wait(4);  // the palette, closed
        s.Tap(KEY_ESC).Wait(4);                         // the menu
        Mark(s, cShown, iMenu);
        s.Wait(iRestFrames).Click(200, 308).Wait(2);  // "quit"
        editMap();
    }
    fs::path tOldFolder;
    int iStill = 0, iBobbing = 0, iMenu = 0;
};

TEST_F(EditorRunTest, FramesLeftOutShowWhatDrawingEveryFrameShows) {
    const std::vector<int> v = testRunBothWays([this](CShownFrames& c) { Edit(c); });
    EXPECT_EQ(v[iStill + iRestFrames] - v[iStill], 0) << "a new map with the pointer at rest";
    EXPECT_EQ(v[iBobbing + iRestFrames] - v[iBobbing], iRestFrames / 16) << "the unit preview";
    EXPECT_EQ(v[iMenu + iRestFrames] - v[iMenu], iRestFrames / 16)
        << "the menu over the map, where the placed unit bobs";
}

}  // namespace
