// A battle on a shipped map run headless as players would play it: the frames
// it leaves out because nothing changed show, frame by frame, what a run that
// draws every frame shows; at rest only the sprite clock's frames are drawn.
#include <allegro.h>

#include <utility>
#include <filesystem>

#include "battle/loop_header.h"
#include "data/file_map.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "support/shown_frames.h"
#include "system/sys_color.h"

namespace fs = std::filesystem;

namespace {

const fs::path tGame = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game";

int At(int iCell) { return 32 * iCell + 16; }

constexpr int iRestFrames = 48;

class BattleRunTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        testLoadBlockFont(5);  // the rule-set loader's loading line
        tOldFolder = fs::current_path();
        fs::current_path(tGame);
        sys_tLanguage = "EN";
        sys_bMusicOn = false;
    }
    void TearDown() override {
        fs::current_path(tOldFolder);
        BattleTest::TearDown();
    }
    fs::path tOldFolder;
    int iRest = 0, iSelected = 0;

    // One battle of "four_crowns" (faction 1's units stand in the top-left corner),
    // from its banner to Esc; the frames where the battle stands still and where a
    // unit has just been selected are noted.
    void Play(CShownFrames& cShown) {
        ASSERT_EQ(loadMap(sys_tMPMapPath + "four_crowns.map"), 0);
        map.LoadTiles("001");
        loop = CMainLoop();
        battle = CBattle();
        giUnitBob[0] = giUnitBob[1] = 0;
        map.iGlowValue = map.iGlowAt = 0;
        battle.fnRoll = [] { return 1; };  // every blow that can land lands
        CInputScript s;
        s.fnEachTick = [&cShown] { cShown.Tick(); };
        s.Move(320, 240).Wait(140);  // the first banner fades in and out by itself
        s.Then([&] { iRest = static_cast<int>(cShown.vShown.size()); }).Wait(iRestFrames);
        s.Move(At(2), At(2)).Wait(4);  // over a unit: its box
        s.Click(At(2), At(2));         // selected: its reach pulses
        s.Then([&] { iSelected = static_cast<int>(cShown.vShown.size()); }).Wait(20);
        s.Move(At(3), At(4)).Wait(3);   // the path's arrows
        s.Click(At(3), At(4)).Wait(24);  // it walks, then the orders menu opens
        s.Hold(2).Hold(0).Wait(4);       // the move undone
        s.Then([] {
            // A blow from the unit at (2, 3) on an enemy brought next to it.
            int a = -1, d = -1;
            for (int i = 0; i < giMaxUnits; i++) {
                const CUnit& u = unit[i];
                if (u.bActive && u.iLocX == 2 && u.iLocY == 3) a = i;
                if (u.bActive && u.iFaction != 1 && d == -1) d = i;
            }
            ASSERT_NE(a, -1);
            ASSERT_NE(d, -1);
            unit[d].iLocX = 3;
            unit[d].iLocY = 3;
            unit[d].iX = unit[d].iY = 96;
            battle.Calculate(a, d);
        });
        s.Wait(70);
        // The same blow played where the view does not show it: nothing on the
        // screen changes while it plays, and the view comes back to its end.
        s.Then([] {
            loop.iOffsetX = 12;
            int a = -1, d = -1;
            for (int i = 0; i < giMaxUnits; i++) {
                const CUnit& u = unit[i];
                if (u.bActive && u.iLocX == 2 && u.iLocY == 3) a = i;
                if (u.bActive && u.iLocX == 3 && u.iLocY == 3) d = i;
            }
            if (a != -1 && d != -1) battle.Calculate(a, d);
        }).Wait(40);
        s.Then([] { loop.iOffsetX = 0; }).Wait(4);
        s.Move(At(4), At(2)).Hold(2).Hold(0).Wait(3);  // a unit's status window
        s.Click(320, 300).Wait(3);                       // its next page
        s.Hold(2).Hold(0).Wait(3);                       // closed
        // Changes that come with no input: a path planned for the unit at (1, 1),
        // then bent and dropped; a faction's markers swapped; a unit greyed.
        s.Then([] { unit[0].vPath = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}}; }).Wait(2);
        s.Then([] { unit[0].vPath[2].iX = 1; }).Wait(2);
        s.Then([] { unit[0].vPath.clear(); }).Wait(2);
        s.Then([] { std::swap(faction[1].mIcon, faction[2].mIcon); }).Wait(2);
        s.Then([] { std::swap(faction[1].mIcon, faction[2].mIcon); }).Wait(2);
        s.Then([] { colorGray(unit[0].mImage); }).Wait(2);
        s.Tap(KEY_G).Wait(3).Tap(KEY_G).Wait(3);
        s.HoldKey(KEY_RIGHT, 10).Wait(6).HoldKey(KEY_DOWN, 5).Wait(6);
        s.HoldKey(KEY_LEFT, 14).HoldKey(KEY_UP, 9).Wait(6);
        s.Click(At(8), At(8)).Wait(3);  // the end-turn menu on empty ground
        // A unit of the next faction loses all its hit points: its bar runs down by
        // itself while the banner comes, and on after the banner is clicked away
        // early; then the unit goes and the header counts one unit less.
        s.Then([] {
            for (CUnit& u : unit)
                if (u.bActive && u.iFaction == 2) {
                    u.iMaxHP = u.iHPBar = 60;
                    u.iHP = 0;
                    break;
                }
        });
        s.Click(At(8), At(8) + 40).Wait(12);  // "end": the next faction's banner
        s.Click(At(12), At(9)).Wait(70);
        s.Move(636, At(9)).Wait(40);  // the mouse at the edge: the view scrolls by itself
        s.Tap(KEY_ESC);
        EXPECT_EQ(playMap(), -1);
    }
};

TEST_F(BattleRunTest, FramesLeftOutShowWhatDrawingEveryFrameShows) {
    const std::vector<int> v = testRunBothWays([this](CShownFrames& c) { Play(c); });
    // At rest only the frames of the sprite clock are drawn, one every 16.
    EXPECT_EQ(v[iRest + iRestFrames] - v[iRest], iRestFrames / 16);
    // Frames that change are all drawn: the pulse of the reach shows in every one.
    EXPECT_EQ(v[iSelected + 18] - v[iSelected], 18);
}

}  // namespace
