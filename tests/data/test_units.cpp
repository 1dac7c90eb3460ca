// Live units: the sprite clock, hit-point bars and death, walking, the combat
// figures and the turn hooks.
#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/ai_pathfinding.h"
#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_image-budget.h"
#include "system/sys_time.h"

namespace {

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testClearMapAndUnits();
        terrain[1].iCost[0] = 1;
        giTerrainSlotsUsed = 0;
        giTerrainPres[0] = 1;
        rank[1].Clear();
        rank[1].Purge();
        rank[1].bDefined = true;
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
    // A unit in slot 0 standing on (x, y) and starting to walk along the path.
    CUnit& Walker(int iSpeed, int x, int y, const std::vector<sPath>& vPath) {
        CUnit& u = Make(0);
        u.iHP = u.iHPBar = 5;
        u.iSpeed = iSpeed;
        u.iLocX = x;
        u.iLocY = y;
        u.iX = giTileX * x;
        u.iY = giTileY * y;
        u.vPath = vPath;
        u.bMoving = true;
        return u;
    }
};

TEST_F(UnitTest, TheSpriteClockTurnsEverySixteenCalls) {
    giUnitBob[0] = giUnitBob[1] = 0;
    timeWait();  // each call stands for the one tick of a plain wait
    std::vector<int> iTurns;  // the calls after which the frame changed
    for (int i = 1; i <= 80; i++) {
        const int iFrame = giUnitBob[0];
        unitUpdate();
        if (giUnitBob[0] != iFrame) iTurns.push_back(i);
    }
    EXPECT_EQ(iTurns, (std::vector<int>{16, 32, 48, 64, 80}));
    EXPECT_EQ(giUnitBob[0], 1);  // 0 again after 64 calls, then on
}

TEST_F(UnitTest, AtRestTheSpriteClockTurnsOnTheSameTicksAndWakesTheFrameForIt) {
    // Frames at rest that sleep until the clock is due: the frame changes on ticks
    // 16, 32, ... as frame by frame, with one frame for each and one after it,
    // for a screen that drew its units before the step.
    giUnitBob[0] = giUnitBob[1] = 0;
    timeWait();
    int iTick = 1, iFrames = 0;  // the tick the frame stands at
    std::vector<int> iTurns;
    while (iTick < 80) {
        const int iFrame = giUnitBob[0];
        const int iDue = unitUpdate();
        if (giUnitBob[0] != iFrame) iTurns.push_back(iTick);
        testUseTickingClock();
        timeRest(iDue);
        iTick += giTestTicks;
        iFrames++;
    }
    EXPECT_EQ(iTurns, (std::vector<int>{16, 32, 48, 64}));
    EXPECT_EQ(iFrames, 9);
    // A walk or a running bar goes on at the next tick.
    struct stCase {
        const char* tName;
        std::function<void()> fnUnit;
        int iTicks;  // of the rest after the step
    };
    const stCase sCases[] = {
        {"a unit standing", [this] {
             CUnit& u = Make(0);
             u.iHP = u.iHPBar = 3;
         }, 15},
        {"a unit walking", [this] { Walker(2, 3, 4, {{3, 4, 0}, {4, 4, 1}}); }, 1},
        {"a bar running", [this] { Make(0).iHP = 3; }, 1},
    };
    for (const stCase& c : sCases) {
        giUnitBob[0] = giUnitBob[1] = 0;
        timeWait();
        c.fnUnit();
        EXPECT_EQ(unitUpdate(), c.iTicks) << c.tName;
    }
    testUseFakeSeams();
}

TEST_F(UnitTest, BarsFollowHitPointsAndAUnitDiesOnce) {
    CUnit& a = Make(0);
    a.iHP = 10;
    a.iHPBar = 7;
    CUnit& b = Make(1);
    b.iHP = -3;
    b.iHPBar = 5;
    b.iSpeed = 4;  // walking away when it dies: the walk stops with it
    b.vPath = {{1, 0, 1}};
    b.bMoving = true;
    faction[1].iUnits = 2;
    std::vector<int> iBars;
    for (int i = 0; i < 6; i++) {
        unitUpdate();
        iBars.push_back(a.iHPBar);
        EXPECT_EQ(b.bActive, i < 4) << i;
    }
    EXPECT_EQ(iBars, (std::vector<int>{8, 9, 10, 10, 10, 10}));
    EXPECT_EQ(faction[1].iUnits, 1);
    EXPECT_EQ(b.iX, 16);  // four steps, none on the call it died

    b.mImage = create_bitmap(4, 4);
    a.mImage = create_bitmap(4, 4);
    unitKillAll();
    EXPECT_FALSE(a.bActive);
    EXPECT_EQ(a.mImage, nullptr);
    EXPECT_EQ(b.mImage, nullptr);
}

TEST_F(UnitTest, WalkingAlongAPath) {
    CUnit& u = Walker(4, 3, 4, {{3, 4, 0}, {4, 4, 1}, {5, 4, 2}});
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

TEST_F(UnitTest, WalksInEveryDirection) {
    // From (3, 4) south, west, north and east back to the start: 4 cells at 8 pixels
    // a call take 4 calls each, and 2 more.
    CUnit& u = Walker(8, 3, 4, {{3, 4, 0}, {3, 5, 1}, {2, 5, 2}, {2, 4, 3}, {3, 4, 4}});
    std::vector<std::pair<int, int>> sArrivals;  // pixel positions where the cell changed
    int iCalls = 0;
    for (; u.bMoving && iCalls < 100; iCalls++) {
        const int iCellX = u.iLocX, iCellY = u.iLocY;
        unitUpdate();
        if (u.iLocX != iCellX || u.iLocY != iCellY) sArrivals.push_back({u.iX, u.iY});
    }
    EXPECT_EQ(sArrivals, (std::vector<std::pair<int, int>>{{96, 160}, {64, 160}, {64, 128}, {96, 128}}));
    EXPECT_EQ(iCalls, 4 * 4 + 2);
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
    CUnit& c = Make(4);
    c.iMaxHP = 100;
    c.iHP = 1;
    c.iX = 500;  // "+10" centred at x 516 from x 504, its top at y 88
    c.iY = 104;
    // The messages on the screen, one string per 8-pixel row.
    auto shown = [] {
        clear_to_color(mBuffer, 0);
        testPaint([](CPicture& p) { msg.Display(p, 0, 0); });
        msg.ClearAll();
        return testReadBlocks(0, 0, 60, 80);
    };
    std::vector<std::string> tExpected(60);
    factionStart(1);
    EXPECT_EQ(a.iHP, 22);  // 2.5 truncated
    EXPECT_EQ(b.iHP, 10);
    EXPECT_EQ(c.iHP, 11);
    EXPECT_EQ(dying.iHP, 0);
    EXPECT_EQ(other.iHP, 10);
    tExpected[11] = std::string(63, ' ') + "+10";
    tExpected[23] = std::string(13, ' ') + "+2";
    EXPECT_EQ(shown(), tExpected);
    // Drawn from exactly its corner: nothing one pixel above or left of it.
    EXPECT_EQ(testReadBlocks(503, 87, 2, 1), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(testReadBlocks(504, 87, 1, 1), std::vector<std::string>{""});

    terrain[1].iHeal = 50;
    b.iHP = 9;
    factionStart(1);
    EXPECT_EQ(a.iHP, 25);  // 12 limited to the 3 missing
    EXPECT_EQ(b.iHP, 10);
    tExpected[11] = std::string(63, ' ') + "+50";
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
    CChartKeeper sKeep;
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
    CUnit& bare = Make(2);  // without a sheet of its own, only its points come back
    bare.iMOV = 3;
    // One that no copy was allowed: its stand-in comes back, not the class sheet.
    CUnit& standIn = Make(3);
    const long long iBudget = sys_iImageBudget;
    sys_iImageBudget = 0;
    ::testing::internal::CaptureStderr();
    standIn.mImage = classUnitSheet(1, 3, standIn.bStandIn);
    ::testing::internal::GetCapturedStderr();
    sys_iImageBudget = iBudget;
    ASSERT_TRUE(standIn.bStandIn);
    clear_to_color(standIn.mImage, makecol(1, 1, 1));
    factionReset(1);
    EXPECT_EQ(getpixel(standIn.mImage, 0, 0), makecol(255, 0, 255));
    EXPECT_EQ(getpixel(standIn.mImage, 32 + 32 + 2, 32 + 48 + 2), classStandInColor());
    EXPECT_EQ(getpixel(a.mImage, 0, 0), makecol(30, 0, 0));  // the class sheet in its colours
    EXPECT_EQ(getpixel(a.mImage, 7, 3), makecol(30, 0, 0));
    EXPECT_EQ(a.iMoves, 5);
    EXPECT_EQ(bare.iMoves, 3);
    EXPECT_EQ(getpixel(other.mImage, 0, 0), makecol(1, 1, 1));
    EXPECT_EQ(other.iMoves, 0);
    for (int iFaction : {-1, giMaxFactions}) {  // no faction of that number: nothing changes
        other.iFaction = iFaction;
        factionReset(iFaction);
        EXPECT_EQ(other.iMoves, 0) << iFaction;
    }
    rank[1].Clear();
}

}  // namespace
