// Live units: the sprite clock, hit-point bars and death, walking, the combat
// figures and the turn hooks.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ai_pathfinding.h"
#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_color.h"

namespace {

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testClearMapAndUnits();
        terrain[1].iCost[0] = 1;
        giTerrainSlotsUsed = 0;
        giTerrainPres[0] = 1;
        rank[1].Purge();
        faction[1].iUnits = 1;
        msg.ClearAll();
    }
    void TearDown() override {
        unitKillAll();
        unitClear();
        msg.ClearAll();
    }
    CUnit& Make(int i) {
        CUnit& u = unit[i];
        u = CUnit();
        u.bActive = true;
        u.iClass = 1;
        u.iFaction = 1;
        return u;
    }
};

TEST_F(UnitTest, TheSpriteClockTurnsEverySixteenCalls) {
    giUnitBob[0] = giUnitBob[1] = 0;
    for (int i = 0; i < 16; i++) unitUpdate();
    EXPECT_EQ(giUnitBob[0], 1);
    for (int i = 0; i < 48; i++) unitUpdate();
    EXPECT_EQ(giUnitBob[0], 0);
}

TEST_F(UnitTest, BarsFollowHitPointsAndAUnitDiesOnce) {
    CUnit& a = Make(0);
    a.iHP = 10;
    a.iHPBar = 7;
    CUnit& b = Make(1);
    b.iHP = -3;
    b.iHPBar = 5;
    faction[1].iUnits = 2;
    std::vector<int> iBars;
    for (int i = 0; i < 6; i++) {
        unitUpdate();
        iBars.push_back(a.iHPBar);
        EXPECT_EQ(b.bActive, i < 4) << i;
    }
    EXPECT_EQ(iBars, (std::vector<int>{8, 9, 10, 10, 10, 10}));
    EXPECT_EQ(faction[1].iUnits, 1);
}

TEST_F(UnitTest, WalkingAlongAPath) {
    CUnit& u = Make(0);
    u.iHP = u.iHPBar = 5;
    u.iSpeed = 4;
    u.iLocX = 3;
    u.iLocY = 4;
    u.iX = 96;
    u.iY = 128;
    u.vPath = {{3, 4, 0}, {4, 4, 1}, {5, 4, 2}};
    u.bMoving = true;
    int iCalls = 0;
    while (u.bMoving && iCalls < 100) {
        unitUpdate();
        iCalls++;
        if (iCalls == 2) {
            EXPECT_EQ(gtDebug, "4 4 - 96 128 - 3 4");
        }
        if (u.iX == 128 && iCalls < 12) {
            EXPECT_EQ(u.iLocX, 4);
        }
        if (u.iX < 128) {
            EXPECT_EQ(u.iLocX, 3);
        }
        EXPECT_TRUE(unitMoving() == u.bMoving);
    }
    EXPECT_EQ(iCalls, 18);
    EXPECT_EQ(u.iX, 160);
    EXPECT_EQ(u.iLocX, 5);
    EXPECT_TRUE(u.vPath.empty());
    EXPECT_EQ(gtDebug, "");
}

TEST_F(UnitTest, FiguresAndQueries) {
    CUnit& u = Make(3);
    u.iSPD = 7;
    u.iLUK = 5;
    u.iAGL = 9;
    u.iLocX = 2;
    u.iLocY = 2;
    terrain[1].iAvo = 2;
    EXPECT_EQ(unitHit(3), 89);
    EXPECT_EQ(unitAvoid(3), 26);
    EXPECT_EQ(unitTerrain(3), 1);
    Make(5) = u;
    unit[5].iFaction = 2;
    EXPECT_EQ(unitAt(2, 2), 1);  // the lower slot answers
    EXPECT_EQ(unitAt(3, 3), -1);
}

TEST_F(UnitTest, TurnHooks) {
    testLoadBlockFont(4);  // the messages' font
    terrain[1].iHeal = 10;
    CUnit& a = Make(0);
    a.iMaxHP = 25;
    a.iHP = 20;
    a.iX = 96;  // its message is centred at x 112 with its top at y 184
    a.iY = 200;
    CUnit& b = Make(1);
    b.iMaxHP = 10;
    b.iHP = 10;
    b.iX = 296;
    b.iY = 400;
    CUnit& dying = Make(2);
    dying.iMaxHP = 10;
    dying.iHP = 0;  // killed, its bar still running down
    dying.iHPBar = 4;
    CUnit& other = Make(3);
    other.iFaction = 2;
    other.iMaxHP = 30;
    other.iHP = 10;
    // The messages on the screen, one string per 8-pixel row.
    auto shown = [] {
        clear_to_color(mBuffer, 0);
        msg.Display(0, 0);
        msg.ClearAll();
        return testReadBlocks(0, 0, 60, 80);
    };
    std::vector<std::string> tExpected(60);
    factionStart(1);
    EXPECT_EQ(a.iHP, 22);  // 2.5 truncated
    EXPECT_EQ(b.iHP, 10);
    EXPECT_EQ(dying.iHP, 0);
    EXPECT_EQ(other.iHP, 10);
    tExpected[23] = std::string(13, ' ') + "+2";
    EXPECT_EQ(shown(), tExpected);

    terrain[1].iHeal = 50;
    b.iHP = 9;
    factionStart(1);
    EXPECT_EQ(a.iHP, 25);  // 12 limited to the 3 missing
    EXPECT_EQ(b.iHP, 10);
    tExpected[23] = std::string(13, ' ') + "+3";
    tExpected[48] = std::string(38, ' ') + "+1";
    EXPECT_EQ(shown(), tExpected);

    terrain[1].iHeal = -20;  // harmful ground takes nothing and shows nothing
    a.iHP = 20;
    factionStart(1);
    EXPECT_EQ(a.iHP, 20);
    EXPECT_EQ(shown(), std::vector<std::string>(60));
}

TEST_F(UnitTest, TheEndOfATurnRestoresColoursAndMovementPoints) {
    int iChart[giChartRows][giChartColumns];
    std::copy(&giColorChart[0][0], &giColorChart[0][0] + giChartRows * giChartColumns, &iChart[0][0]);
    giColorChart[0][0] = makecol(10, 0, 0);
    giColorChart[3][0] = makecol(30, 0, 0);
    faction[1].iColor = 3;
    rank[1].mUnit = create_bitmap(8, 4);
    clear_to_color(rank[1].mUnit, giColorChart[0][0]);
    CUnit& a = Make(0);
    CUnit& other = Make(1);
    other.iFaction = 2;
    for (CUnit* u : {&a, &other}) {
        u->mImage = create_bitmap(8, 4);
        clear_to_color(u->mImage, makecol(1, 1, 1));  // greyed after acting
        u->iMOV = 5;
    }
    factionReset(1);
    EXPECT_EQ(getpixel(a.mImage, 0, 0), makecol(30, 0, 0));  // the class sheet in its colours
    EXPECT_EQ(getpixel(a.mImage, 7, 3), makecol(30, 0, 0));
    EXPECT_EQ(a.iMoves, 5);
    EXPECT_EQ(getpixel(other.mImage, 0, 0), makecol(1, 1, 1));
    EXPECT_EQ(other.iMoves, 0);
    destroy_bitmap(rank[1].mUnit);
    rank[1].mUnit = nullptr;
    std::copy(&iChart[0][0], &iChart[0][0] + giChartRows * giChartColumns, &giColorChart[0][0]);
}

}  // namespace
