// The battle loop: set-up from the map, elimination and the end, the turn order,
// the banner's timing, the camera and the header's side.
#include <allegro.h>

#include <functional>

#include "battle/loop_display.h"
#include "battle/loop_player.h"
#include "data/file_map.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "support/input_script.h"
#include "system/sys_color.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"
#include "system/sys_time.h"

namespace {

// Each test starts from a battle on faction 1's turn with the turn already begun, the mouse at
// rest mid-screen, no arrow key down, and a one-entry English gameplay text written into a
// temporary folder.
class LoopTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Tests that hold an arrow key also clear it again, so no key left down scrolls the view
        // in the next test.
        for (int k : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN}) key[k] = 0;
        // Mid-screen is far from the edge bands that start a scroll: x up to 31 or from 609 on, y
        // up to 31 or from 449 on.
        mouse_x = 320;
        mouse_y = 240;
        mouseClear();
        keyReset();
        // At speed 4 a one-cell scroll takes four frames of 8 pixels each, which is why several
        // tests step four times to finish one cell.
        loop.iScrollSpeed = 4;
        loop.iFaction = 1;
        // A test that wants the start-of-turn step sets this back to false.
        loop.bTurnHasStarted = true;
        sys_tLanguage = "EN";
        folder.Write("system/text/EN/gameplay.txt", "[units] Units: ^\n");
        sys_tPath = "system/";
    }
    // Makes the next player step choose "end" from its menu.
    void EndTurnNextStep() {
        // The menu is cleared first, so "end" is its only item when the clicked button is read.
        player.ClearMenu();
        player.MenuItem(giMenuEnd, "end");
        player.bMenu = true;
        butNew(10, 0, 0, "plain_small", 0);
        sButton[10].bClicked = true;
    }
    // Runs frames until the player turn has taken a step; returns how many.
    int FramesToPlayerStep(int iMax) {
        // Frames are counted from 1, so a step in the first frame returns 1, and -1 means no
        // player step happened within iMax frames.
        for (int i = 1; i <= iMax; i++) {
            // The sentinel -5 is restored before every frame, so any other value afterwards shows
            // that the player step ran in that frame.
            player.iStats = -5;
            loop.Step_();
            if (player.iStats != -5) return i;
        }
        return -1;
    }
    // Lets the one-cell scroll counters of both axes run out without scrolling.
    void SettleCamera() {
        // Whatever MoveMap_ leaves in the counters, both are zeroed at the end, so each case
        // starts with the camera at rest.
        loop.iOffsetXX = loop.iOffsetYY = 1;
        for (int i = 0; i < 4; i++) {
            loop.MoveMap_(6);
            loop.MoveMap_(2);
        }
        loop.iOffsetXX = loop.iOffsetYY = 0;
    }
    CTempFolder folder;
};

TEST_F(LoopTest, SetUpTurnsPlacedUnitsIntoLiveOnesColumnByColumn) {
    rank[1].iBHP = 17;
    rank[1].iBSTR = 6;
    rank[1].iBMOV = 4;
    rank[1].iNear = 2;
    rank[1].iRange = 1;
    rank[1].iSkill[0] = 3;
    rank[1].tItem[0] = "sword";
    rank[1].iSlots = 2;
    // With one skill in total, only skill slot 0 is checked after the copy.
    giTotalSkills = 1;
    // A sheet with one pixel in shade 0 of palette 0, which becomes faction 2's shade 0.
    for (int p = 0; p < giChartPalettes; p++)
        for (int s = 0; s < giChartShades; s++) giColorChart[p][s] = makecol(10 * p + 5, s, 9);
    // The fixture's rule set may already hold a sheet for class 1, and it is freed before being
    // replaced.
    if (rank[1].mUnit) destroy_bitmap(rank[1].mUnit);  // a sheet a rule set loaded earlier
    rank[1].mUnit = create_bitmap(416, 128);
    clear_to_color(rank[1].mUnit, makecol(255, 0, 255));
    // Pixel (40, 50) is the only non-mask pixel, so after set-up it must appear in the shade 0 of
    // the unit's own faction palette.
    putpixel(rank[1].mUnit, 40, 50, giColorChart[0][0]);
    map.iSizeX = 20;
    map.iSizeY = 15;
    map.iGeneric[3][9] = 1;
    map.iFaction[3][9] = 2;
    map.iGeneric[3][2] = 1;
    map.iFaction[3][2] = 1;
    map.iGeneric[1][14] = 1;
    map.iFaction[1][14] = 2;
    map.iGeneric[1][0] = 1;
    map.iFaction[1][0] = 1;
    // Values no rule set defines are passed over.
    map.iGeneric[7][7] = 400;
    map.iFaction[7][7] = 1;
    map.iGeneric[8][8] = 1;
    map.iFaction[8][8] = 40;
    // Two flags go to faction 2 and one to faction 1, while faction 0 owns none and keeps -1.
    map.iFlag[4][4] = 2;
    map.iFlag[5][4] = 2;
    map.iFlag[6][4] = 1;

    loop.SetupMap();
    EXPECT_EQ(giTeams, 2);
    EXPECT_EQ(faction[1].iUnits, 2);
    EXPECT_EQ(faction[2].iUnits, 2);
    EXPECT_EQ(faction[1].iFlags, 1);
    EXPECT_EQ(faction[2].iFlags, 2);
    EXPECT_EQ(faction[0].iFlags, -1);
    // The expected order is by column first and then by row, so (1, 14) comes before (3, 2).
    const int iCells[][2] = {{1, 0}, {1, 14}, {3, 2}, {3, 9}};
    for (int i = 0; i < 4; i++) {
        const CUnit& u = unit[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(u.bActive);
        EXPECT_EQ(u.iLocX, iCells[i][0]);
        EXPECT_EQ(u.iLocY, iCells[i][1]);
        EXPECT_EQ(u.iX, 32 * iCells[i][0]);
        // A converted marker is cleared from the map, so running set-up again cannot place the
        // unit a second time.
        EXPECT_EQ(map.iGeneric[iCells[i][0]][iCells[i][1]], 0);
        EXPECT_EQ(u.tName, faction[u.iFaction].tName);
        EXPECT_EQ(u.iHP, 17);
        EXPECT_EQ(u.iMaxHP, 17);
        // The bar starts empty and climbs towards the hit points in later frames.
        EXPECT_EQ(u.iHPBar, 0);
        EXPECT_EQ(u.iSTR, 6);
        EXPECT_EQ(u.iMoves, 4);
        EXPECT_EQ(u.iSpeed, 4);
        EXPECT_EQ(u.iLev, 1);
        EXPECT_EQ(u.iNear, 2);
        EXPECT_EQ(u.iRange, 1);
        EXPECT_EQ(u.iSkill[0], 3);
        EXPECT_EQ(u.tItem[0], "sword");
        ASSERT_NE(u.mImage, nullptr);
        EXPECT_EQ(getpixel(u.mImage, 40, 50), giColorChart[faction[u.iFaction].iColor][0]);
    }
    // Only four markers are valid, so slot 4 stays empty.
    EXPECT_FALSE(unit[4].bActive);
    destroy_bitmap(rank[1].mUnit);
    rank[1].mUnit = nullptr;
}

TEST_F(LoopTest, ARuleSetWithGapsFightsWithTheClassesAndFactionsItDefines) {
    // Rule set "sparse": classes 1, 5 and 20, factions 1 (Red) and 9 (Gold), terrain 7 heals.
    folder.CopyRuleSets();
    testLoadBlockFont(5);
    // The ninth and tenth values of each cell match the class and faction the expectations below
    // check, so (4, 4) and (5, 5) fall into gaps, and the flag at (6, 6) is counted for no
    // faction.
    folder.Write("gaps.map", testMapText("sparse", 20, 15,
                                         {{{2, 2}, {1, 0, 0, 0, 0, 0, 0, 0, 5, 1, -1}},
                                          {{3, 2}, {1, 0, 7, 0, 0, 0, 0, 0, 20, 9, -1}},
                                          {{4, 4}, {1, 0, 0, 0, 0, 0, 0, 0, 2, 1, -1}},
                                          {{5, 5}, {1, 0, 0, 0, 0, 0, 0, 0, 5, 2, -1}},
                                          {{6, 6}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}}}));
    ::testing::internal::CaptureStderr();
    // Whatever the loader prints to stderr is captured and thrown away, and only its return value
    // counts.
    ASSERT_EQ(loadMap("gaps.map"), 0);
    ::testing::internal::GetCapturedStderr();
    loop.SetupMap();
    EXPECT_EQ(giTeams, 2);
    EXPECT_EQ(unit[0].iClass, 5);
    EXPECT_EQ(unit[0].tName, "Red");
    EXPECT_EQ(unit[0].iMaxHP, 18);
    EXPECT_EQ(unit[0].iMoves, 4);
    EXPECT_EQ(unit[1].iClass, 20);
    EXPECT_EQ(unit[1].tName, "Gold");
    EXPECT_EQ(unit[1].tDescription, "From the far hills");
    EXPECT_EQ(unit[1].iMaxHP, 12);
    EXPECT_EQ(unit[1].iNear, 2);
    EXPECT_EQ(unit[1].iSkill[0], 3);
    EXPECT_EQ(unit[1].tItem[0], "rock");
    // Slot 2 would hold the unit from (4, 4) or (5, 5), and neither may exist.
    EXPECT_FALSE(unit[2].bActive) << "no unit of a class or faction in a gap";
    for (int f = 0; f < giMaxFactions; f++) {
        EXPECT_EQ(faction[f].bActive, f == 1 || f == 9) << f;
        EXPECT_EQ(faction[f].iFlags, -1) << f;
    }

    loop.Begin_();
    EXPECT_EQ(loop.iFaction, 1);
    loop.iFade = 0;
    loop.Step_();  // the start of the first turn
    unit[1].iHP = 2;
    // Factions 1 and 9 take turns with nothing in between, so no faction index is taken from the
    // gaps.
    const int iTurns[] = {9, 1, 9};
    for (int iNext : iTurns) {
        EndTurnNextStep();
        loop.iFade = 0;
        loop.Step_();
        ASSERT_EQ(loop.iFaction, iNext);
        loop.iFade = 0;
        loop.Step_();  // the start of the turn
        EXPECT_TRUE(loop.bTurnHasStarted);
    }
    // The healing raises 2 to 8 on the first turn, and on the second 8 would pass the 12 maximum,
    // so it stops at 12.
    EXPECT_EQ(unit[1].iHP, 12) << "healed on the marsh at the start of each of its turns: 2, 8, 12";
    EXPECT_EQ(unit[0].iHP, 18);
    EXPECT_EQ(displayHeaderText(9).substr(0, 4), "Gold");

    // The bar must run out before the unit leaves, so one point of bar and an update are enough
    // for faction 9 to drop out in the next step.
    unit[1].iHP = 0;
    unit[1].iHPBar = 1;
    unitUpdate();
    loop.Step_();
    EXPECT_TRUE(loop.bQuit);
    EXPECT_EQ(loop.iWinner, 1);
    loop.End_();
}

TEST_F(LoopTest, AMapWithoutUnitsGivesNoBattle) {
    EXPECT_EQ(playMap(), giNoBattle);
    EXPECT_EQ(giTeams, 0);
}

struct stElimination {
    const char* tName;
    // Slots 0 and 2 hold faction 1's units, so only faction 2 can drop out.
    int iUnits;  // of faction 2 (index giTotalFactions), whose unit stands at slot 1
    int iFlags;
    bool bOut;
    bool bUnitGone;
};

TEST_F(LoopTest, AFactionIsOutWithoutUnitsOrWhenItLostEveryFlagItHeld) {
    const stElimination cases[] = {
        {"units and no flags ever", 1, -1, false, false},
        {"no units left", 0, -1, true, false},
        {"flags left", 1, 2, false, false},
        {"last flag lost", 1, 0, true, true},
        {"both at once", 0, 0, true, true},
    };
    for (const stElimination& c : cases) {
        SCOPED_TRACE(c.tName);
        unitClear();
        for (CFaction& f : faction) f.bActive = false, f.iUnits = 0;
        giTeams = 0;
        Place(0, 1, 1, 1);
        Place(1, 2, 2, 2);
        Place(2, 1, 3, 3);
        faction[2].iUnits = c.iUnits;
        faction[2].iFlags = c.iFlags;
        // Running the check twice shows that a faction already out is not subtracted from giTeams
        // again.
        loop.FactionCheck_();
        EXPECT_EQ(faction[2].bActive, !c.bOut);
        EXPECT_EQ(giTeams, c.bOut ? 1 : 2);
        EXPECT_EQ(unit[1].bActive, !c.bUnitGone);
        // The unit count is read and never recomputed, so 0 here marks the faction out even though
        // its unit is still on the map.
        EXPECT_EQ(faction[2].iUnits, c.iUnits) << "the count itself is left alone";
        EXPECT_TRUE(unit[0].bActive && unit[2].bActive);
        loop.FactionCheck_();
        EXPECT_EQ(giTeams, c.bOut ? 1 : 2) << "counted out once";
    }
}

TEST_F(LoopTest, TheLastFactionLeftWins) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    loop.Step_();
    EXPECT_FALSE(loop.bQuit);
    // The count alone is set to 0 without removing the unit, and the next step ends the battle.
    faction[1].iUnits = 0;
    loop.Step_();
    EXPECT_TRUE(loop.bQuit);
    EXPECT_EQ(loop.iWinner, 2);
}

TEST_F(LoopTest, TheBattleEndsWithTheOneFactionLeftOrWithNoneAtAll) {
    const struct {
        const char* tName;
        int iLast;      // the faction of unit 0
        bool bBothOut;  // faction 2's last flag goes as unit 0's bar runs out
        int iWinner;
    } cases[] = {{"faction 0 is left", 0, false, 0}, {"both drop out at once", 1, true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tName);
        unitClear();
        for (CFaction& f : faction) f.bActive = false, f.iUnits = 0, f.iFlags = -1;
        giTeams = 0;
        loop.bQuit = false;
        loop.iWinner = -1;
        Place(0, c.iLast, 1, 1);
        Place(1, 2, 2, 2);
        faction[2].iFlags = 1;
        // Unit 0 is defeated but still on the map while its bar runs down.
        unit[0].iHP = c.bBothOut ? 0 : 20;
        unit[0].iHPBar = 1;
        // The first step must not end anything while faction 2 still holds a flag and unit 0's bar
        // is not yet empty.
        loop.Step_();
        EXPECT_FALSE(loop.bQuit);
        faction[2].iFlags = 0;
        unitUpdate();
        loop.Step_();
        EXPECT_EQ(giTeams, c.bBothOut ? 0 : 1);
        EXPECT_TRUE(loop.bQuit);
        EXPECT_EQ(loop.iWinner, c.iWinner);
    }
}

TEST_F(LoopTest, EveryBattleOpensWithTheBannerAndNoBox) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    // The battle before ended in the middle of a turn.
    loop.bTurnHasStarted = true;
    loop.Begin_();
    loop.Step_();
    EXPECT_TRUE(loop.bTurnHasStarted) << "the first frame is the start-of-turn step";
    EXPECT_FALSE(sText[5].bActive) << "no terrain box under the banner";
    // One frame has already run, so 1 + 128 gives the 129 frames counted when the banner is timed
    // from the battle's start below.
    EXPECT_EQ(FramesToPlayerStep(200), 128);
    loop.End_();
}

// Factions 0, 2 and 4 are in play, so 1 and 3 are skipped, faction 4 at giTotalFactions still gets
// a turn, and then the turn goes back to 0.
TEST_F(LoopTest, EndingTheTurnPassesItToTheNextActiveFactionAndWrapsToZero) {
    giTotalFactions = 4;
    Place(0, 0, 1, 1);
    Place(1, 2, 2, 2);
    Place(2, 4, 3, 3);
    const int iExpected[] = {2, 4, 0, 2};
    loop.iFaction = 0;
    for (int iNext : iExpected) {
        EndTurnNextStep();
        loop.iFade = 0;
        loop.Step_();
        EXPECT_EQ(loop.iFaction, iNext);
        EXPECT_FALSE(loop.bTurnHasStarted);
        // Each hand-over starts the banner at level 8 and leaves the start of the new turn for
        // later.
        EXPECT_EQ(loop.iFade, 8);
        // Setting this by hand skips the banner and the start step, so the next loop pass goes
        // straight to the hand-over.
        loop.bTurnHasStarted = true;
    }
}

TEST_F(LoopTest, TheHandOverRestoresTheSpentUnitsOfTheFactionWhoseTurnEnds) {
    Place(0, 1, 1, 1).iMoves = 0;
    Place(1, 2, 2, 2).iMoves = 0;
    EndTurnNextStep();
    loop.Step_();
    // Only faction 1, whose turn ended, gets its moves back, while faction 2's unit stays spent
    // until its own turn.
    EXPECT_EQ(unit[0].iMoves, 5);
    EXPECT_EQ(unit[1].iMoves, 0);
}

TEST_F(LoopTest, TheBannerHoldsTheTurnBackAndAClickEndsIt) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    // Battle start: the start-of-turn step in frame 1, then 64 frames up and 64 down.
    loop.bTurnHasStarted = false;
    loop.iFadeSpeed = 4;
    // The count is 1 start-of-turn frame + 64 frames up + 64 frames down.
    EXPECT_EQ(FramesToPlayerStep(200), 129);
    // A hand-over: 32 frames up, 64 down, then the start-of-turn step.
    EndTurnNextStep();
    // This step is the one that hands the turn over and raises the banner.
    loop.Step_();
    int iFrames = 0;
    while (!loop.bTurnHasStarted && iFrames < 200) {
        loop.Step_();
        iFrames++;
    }
    // The count is 32 frames up + 64 frames down, and the frame that takes the start-of-turn step
    // is not counted.
    EXPECT_EQ(iFrames, 96);
    EXPECT_EQ(loop.iFade, 0);
    // A click of either button during the banner ends it and never reaches the turn.
    for (int iButton : {1, 2}) {
        EndTurnNextStep();
        loop.Step_();
        // This leaves no "end" choice in place for the frames that follow the hand-over.
        player.ClearMenu();
        loop.Step_();
        ASSERT_GT(loop.iFade, 0);
        butcheck.bPressed[iButton] = true;
        player.iStats = -5;
        loop.Step_();
        EXPECT_EQ(loop.iFade, 0) << iButton;
        // The click is used up by the banner, so nothing later in the frame sees it.
        EXPECT_FALSE(mouseClick(iButton));
        EXPECT_EQ(player.iStats, -5) << "the turn did not step in that frame";
        loop.Step_();
        EXPECT_EQ(loop.iFade, 0) << "the banner does not come back";
    }
}

TEST_F(LoopTest, EscEndsTheBattleWithoutAWinnerAndGTogglesTheGrid) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    keycheck.bPressed[KEY_G] = true;
    loop.Step_();
    EXPECT_TRUE(map.bGrid);
    keycheck.bPressed[KEY_ESC] = true;
    // Esc is honoured even while the banner is up.
    loop.iFade = 100;
    loop.Step_();
    EXPECT_TRUE(loop.bQuit);
    EXPECT_EQ(loop.iWinner, -1);
}

struct stEdge {
    const char* tName;
    int x, y;
    bool bScrollX, bScrollY;
};

// A 60 by 40 map leaves room to scroll both ways from cell (5, 5).
TEST_F(LoopTest, TheMouseAtAnEdgeScrollsWhileTheViewCanMove) {
    map.iSizeX = 60;
    map.iSizeY = 40;
    const stEdge cases[] = {
        {"x 608", 608, 240, false, false}, {"x 609", 609, 240, true, false},
        {"x 31", 31, 240, true, false},    {"x 32", 32, 240, false, false},
        {"y 448", 320, 448, false, false}, {"y 449", 320, 449, false, true},
        {"y 31", 320, 31, false, true},    {"corner", 0, 0, true, true},
    };
    for (const stEdge& c : cases) {
        SCOPED_TRACE(c.tName);
        loop.iOffsetX = loop.iOffsetY = 5;
        SettleCamera();
        mouse_x = c.x;
        mouse_y = c.y;
        loop.Step_();
        EXPECT_EQ(loop.iOffsetXX != 0, c.bScrollX);
        EXPECT_EQ(loop.iOffsetYY != 0, c.bScrollY);
        // Three more frames finish the four-frame step, so the cell offset has changed by then.
        for (int i = 0; i < 3; i++) loop.Step_();
        EXPECT_EQ(loop.iOffsetX != 5, c.bScrollX);
        EXPECT_EQ(loop.iOffsetY != 5, c.bScrollY);
    }
}

TEST_F(LoopTest, WhatRunsByItselfKeepsTheNextStepAtTheNextTick) {
    map.iSizeX = 60;
    map.iSizeY = 40;
    struct stCase {
        const char* tName;
        std::function<void()> fnSet;
        // giLongestRest is the rest allowed when nothing moves, and 1 tick is allowed while
        // anything still runs.
        int iTicks;  // the rest after the step may last
    };
    const stCase sCases[] = {
        {"nothing", [] {}, giLongestRest},
        {"the banner fading", [] { loop.iFadeSpeed = 4; }, 1},
        {"an attack playing",
         [this] {
             Place(0, 1, 1, 1);
             Place(1, 2, 2, 2);
             battle.Calculate(0, 1);
         },
         1},
        {"the mouse at an edge", [] { mouse_x = 630; }, 1},
        {"a step scrolling", [] { loop.iOffsetXX = -8; }, 1},
    };
    for (const stCase& c : sCases) {
        loop.iOffsetX = loop.iOffsetY = 5;
        SettleCamera();
        // The fade, its speed and the camera are reset for each case, so only what fnSet turns on
        // is running.
        loop.iFade = loop.iFadeSpeed = 0;
        mouse_x = 320;
        c.fnSet();
        EXPECT_EQ(loop.Step_(), c.iTicks) << c.tName;
        // The attack started in one case would otherwise keep the later cases at one tick.
        battle.bActive = false;
    }
}

TEST_F(LoopTest, TheViewScrollsUpToTheMapsEdgesAndNoFarther) {
    // The view is 20 by 15 cells, so x may reach 30 - 20 = 10 and y 20 - 15 = 5, and at those
    // limits, or at 0, the key does nothing.
    map.iSizeX = 30;
    map.iSizeY = 20;
    const struct {
        int iKey;
        int x, y;  // the view's cell
        bool bScrolls;
    } cases[] = {{KEY_LEFT, 0, 3, false}, {KEY_LEFT, 1, 3, true},   {KEY_RIGHT, 10, 3, false},
                 {KEY_RIGHT, 9, 3, true}, {KEY_UP, 3, 0, false},    {KEY_UP, 3, 1, true},
                 {KEY_DOWN, 3, 5, false}, {KEY_DOWN, 3, 4, true}};
    for (const auto& c : cases) {
        loop.iOffsetX = c.x;
        loop.iOffsetY = c.y;
        SettleCamera();
        key[c.iKey] = 1;
        loop.Step_();
        key[c.iKey] = 0;
        EXPECT_EQ(loop.iOffsetXX != 0 || loop.iOffsetYY != 0, c.bScrolls) << c.iKey << " " << c.x << "," << c.y;
        // Four frames finish any step that began, so the next case starts at rest.
        for (int i = 0; i < 4; i++) loop.Step_();
    }
}

TEST_F(LoopTest, AHeldKeyScrollsFifteenCellsASecondUpToTheMapsEdge) {
    map.iSizeX = 40;
    map.iSizeY = 15;
    SettleCamera();
    key[KEY_RIGHT] = 1;
    key[KEY_DOWN] = 1;
    std::vector<int> iSteps;
    for (int i = 0; i < 4; i++) {
        loop.Step_();
        iSteps.push_back(loop.iOffsetXX);
    }
    // The offset grows by 8 pixels each frame until 32 pixels make one cell, and then it returns
    // to 0 as iOffsetX moves on.
    EXPECT_EQ(iSteps, (std::vector<int>{-8, -16, -24, 0}));
    EXPECT_EQ(loop.iOffsetX, 1);
    for (int i = 0; i < 56; i++) loop.Step_();
    // After 60 frames at 4 frames a cell, the view has moved 15 cells.
    EXPECT_EQ(loop.iOffsetX, 15);
    for (int i = 0; i < 60; i++) loop.Step_();
    // The map is 40 cells wide and the view 20, so 60 more frames stop at 20 and not at 30.
    EXPECT_EQ(loop.iOffsetX, 20) << "the last column of the map reaches the screen's edge";
    EXPECT_EQ(loop.iOffsetXX, 0);
    EXPECT_EQ(loop.iOffsetY, 0) << "a map as high as the screen does not scroll";
    key[KEY_RIGHT] = key[KEY_DOWN] = 0;
    key[KEY_LEFT] = 1;
    SettleCamera();
    loop.Step_();
    // Scrolling left gives a positive offset, the mirror of the -8 seen going right.
    EXPECT_EQ(loop.iOffsetXX, 8);
    for (int i = 0; i < 3; i++) loop.Step_();
    EXPECT_EQ(loop.iOffsetX, 19);
    key[KEY_LEFT] = 0;
}

TEST_F(LoopTest, TheCellUnderTheMouseIgnoresTheSmoothOffset) {
    loop.iOffsetX = 3;
    loop.iOffsetY = 2;
    loop.iOffsetXX = -16;
    mouse_x = 100;
    mouse_y = 70;
    loop.FindMouse_();
    // The cell is found from the pixel alone: 100 / 32 = 3 and 70 / 32 = 2, with the -16 offset
    // ignored.
    EXPECT_EQ(loop.iX, 3);
    EXPECT_EQ(loop.iY, 2);
    EXPECT_EQ(loop.iXPos, 96);
    EXPECT_EQ(loop.iYPos, 64);
    // The map cell adds the view's cells: 3 + 3 = 6 and 2 + 2 = 4.
    EXPECT_EQ(giMTileX, 6);
    EXPECT_EQ(giMTileY, 4);
}

TEST_F(LoopTest, TheHeaderKeepsAwayFromTheMouse) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    loop.Begin_();
    const struct {
        int x, iHeader;
    } moves[] = {{500, 0}, {223, 464}, {300, 464}, {415, 464}, {416, 0}, {224, 0}};
    for (const auto& m : moves) {
        mouse_x = m.x;
        loop.Display_();
        EXPECT_EQ(loop.iHeader, m.iHeader) << m.x;
    }
    loop.End_();
}

TEST_F(LoopTest, TheBattlesImagesComeFromTheirFilesAndTheArrowsPinkIsMadeTheMask) {
    // Each image one colour, told apart by its width.
    const struct {
        BITMAP* const* pImage;
        const char* tFile;
        int w;
    } images[] = {{&loop.mHP, "elements/hp_bar", 16},     {&loop.mArrows, "elements/movement", 480},
                  {&loop.mStatBG[0], "gui/stats_bg", 41}, {&loop.mStatBG[1], "gui/stats_01", 42},
                  {&loop.mStatBG[2], "gui/stats_02", 43}, {&loop.mStatBG[3], "gui/stats_04", 44},
                  {&loop.mStatBG[4], "gui/stat_row", 45}};
    // The images differ in width, so each loaded bitmap can be matched to its file.
    const int iArrow = makecol(10, 20, 30);
    for (const auto& i : images)
        testWriteImage(std::string("system/images/") + i.tFile + ".bmp", i.w, 32, iArrow);
    // Light pink in the first arrow piece's corner.
    BITMAP* m = load_bitmap("system/images/elements/movement.bmp", nullptr);
    // Light pink is put only in a 4 by 4 corner, so pixel (2, 2) tests the change to the mask
    // colour and pixel (4, 2) the colour that stays.
    rectfill(m, 0, 0, 3, 3, makecol(255, 128, 255));
    save_bitmap("system/images/elements/movement.bmp", m, nullptr);
    destroy_bitmap(m);
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    loop.Begin_();
    for (const auto& i : images) {
        ASSERT_NE(*i.pImage, nullptr) << i.tFile;
        EXPECT_EQ((*i.pImage)->w, i.w) << i.tFile;
    }
    EXPECT_EQ(getpixel(loop.mArrows, 2, 2), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(loop.mArrows, 4, 2), iArrow);
    loop.End_();
    // End_ must free each image and leave its pointer null.
    for (const auto& i : images) EXPECT_EQ(*i.pImage, nullptr) << i.tFile << " freed";
}

TEST_F(LoopTest, TheFirstTurnGoesToTheFirstFactionFromOneUpAndStartsItsMusic) {
    giTotalFactions = 3;
    const struct {
        std::vector<int> iFactions;
        int iFirst;
    } cases[] = {{{1, 2}, 1}, {{2, 3}, 2}, {{0, 3}, 3}, {{3, 0}, 3}, {{0}, 0}};
    for (const auto& c : cases) {
        unitClear();
        for (int f = 0; f <= 3; f++) {
            faction[f].bActive = false;
            faction[f].iUnits = 0;
            // Each faction's music number is 10 + its index, so the music now playing shows which
            // faction got the first turn.
            faction[f].iMusic = 10 + f;
        }
        giTeams = 0;
        for (int i = 0; i < static_cast<int>(c.iFactions.size()); i++) Place(i, c.iFactions[i], i, 1);
        loop.Begin_();
        EXPECT_EQ(loop.iFaction, c.iFirst);
        EXPECT_EQ(music.iNowPlaying, 10 + c.iFirst);
        loop.End_();
        EXPECT_EQ(music.iNowPlaying, 0) << "the music ends with the battle";
    }
}

TEST_F(LoopTest, TheHeaderComesBackWhenThePanelThatHidItCloses) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    // A selected unit with its item slots open and the menu on is the panel that hides the header.
    player.iSelected = player.iInvUp = 0;
    player.bMenu = true;
    loop.Step_();
    EXPECT_FALSE(loop.bHeaderOn) << "the item slots hide it";
    player.iInvUp = -1;
    player.iSelected = -1;
    player.bMenu = false;
    loop.Step_();
    EXPECT_TRUE(loop.bHeaderOn);
}

TEST_F(LoopTest, ABattleRunsFrameByFrameUntilEscOrOneFactionIsLeft) {
    const struct {
        const char* tName;
        bool bEsc;
        int iWinner;
    } cases[] = {{"Esc", true, -1}, {"the other faction falls", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tName);
        unitClear();
        rank[1].iBHP = 10;
        // Both markers use class 1, whose 10 base hit points apply to each unit.
        map.iGeneric[2][2] = map.iGeneric[5][5] = 1;
        map.iFaction[2][2] = 1;
        map.iFaction[5][5] = 2;
        CInputScript s;
        s.Move(320, 240).Wait(3);
        if (c.bEsc) s.Tap(KEY_ESC);
        else s.Then([] { unit[1].iHP = 0; });  // its bar runs down, then it is gone
        EXPECT_EQ(playMap(), c.iWinner);
    }
}

TEST_F(LoopTest, ABattleEndsCleanAndTheNextStartsWithNoAttackPlaying) {
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    loop.Begin_();
    // An attack and a message are left running so that End_ and the next Begin_ can be seen
    // clearing them.
    battle.bActive = true;
    msg.New(10, 10, "x");
    loop.End_();
    for (const CUnit& u : unit) {
        EXPECT_FALSE(u.bActive);
        EXPECT_EQ(u.mImage, nullptr);
    }
    EXPECT_EQ(loop.mHP, nullptr);
    EXPECT_EQ(Messages(), "");
    Place(0, 1, 1, 1);
    Place(1, 2, 2, 2);
    player.iSelected = 1;
    player.bMenu = true;
    // A stale page is set here so that Begin_ can be seen resetting it to the profile page.
    loop.iStatPage = STAT_SKILLS;  // the last battle's status window was left there
    loop.Begin_();
    EXPECT_FALSE(battle.bActive);
    EXPECT_EQ(player.iSelected, -1) << "the turn state starts afresh";
    EXPECT_FALSE(player.bMenu);
    EXPECT_EQ(loop.iStatWindow, -1);
    EXPECT_EQ(loop.iStatPage, STAT_PROFILE) << "a status window opens on its first page";
    EXPECT_EQ(loop.iWinner, -1);
    loop.End_();
}

}  // namespace
