// Live units: the sprite clock, hit-point bars and death, walking, the combat
// figures, the turn hooks, and the map drawing of terrain pieces and overlays.
#include <allegro.h>
#include <gtest/gtest.h>

#include "data/ai_pathfinding.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace {

class UnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        unitClear();
        map.Clear();
        map.bGrid = false;  // a clear keeps the grid setting of earlier tests
        for (CTerrain& t : terrain) t.Purge();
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
    terrain[1].iHeal = 10;
    CUnit& a = Make(0);
    a.iMaxHP = 25;
    a.iHP = 20;
    CUnit& b = Make(1);
    b.iMaxHP = 10;
    b.iHP = 10;
    CUnit& dying = Make(2);
    dying.iMaxHP = 10;
    dying.iHP = 0;  // killed, its bar still running down
    dying.iHPBar = 4;
    CUnit& other = Make(3);
    other.iFaction = 2;
    other.iMaxHP = 30;
    other.iHP = 10;
    factionStart(1);
    EXPECT_EQ(a.iHP, 22);
    EXPECT_EQ(b.iHP, 10);
    EXPECT_EQ(dying.iHP, 0);
    EXPECT_EQ(other.iHP, 10);
    EXPECT_EQ(msg.New(0, 0, "x"), 0);  // one message ("+2") was made before this one
    terrain[1].iHeal = 50;
    b.iHP = 9;
    factionStart(1);
    EXPECT_EQ(b.iHP, 10);

    a.iMOV = 5;
    a.iMoves = 0;
    other.iMoves = 0;
    factionReset(1);
    EXPECT_EQ(a.iMoves, 5);
    EXPECT_EQ(other.iMoves, 0);
}

// A tile set whose piece p of terrain row b is a solid block of colour (b, p, 7).
void MakeTiles() {
    map.mTiles = create_bitmap(640, 48 * 4);
    clear_to_color(map.mTiles, makecol(255, 0, 255));
    for (int b = 1; b < 4; b++)
        for (int c = 1; c < 20; c++)
            rectfill(map.mTiles, 32 * c, 48 * b + 16, 32 * c + 31, 48 * b + 47, makecol(b, c - 1, 7));
}

TEST_F(UnitTest, AutotilePiecesFollowTheNeighbours) {
    // Terrain 1 plain ground (off), 2 water (on), 3 forest (diagonal); water is
    // listed first, so it is drawn last.
    terrain[2].iSmooth = giSmoothOn;
    terrain[3].iSmooth = giSmoothDiagonal;
    giTerrainSlotsUsed = 2;
    giTerrainPres[0] = 2;
    giTerrainPres[1] = 3;
    giTerrainPres[2] = 1;
    MakeTiles();
    struct stCase {
        const char* tName;
        std::vector<std::pair<int, int>> sWater;  // cells of water around (5, 5)
        int iPiece;                               // the last water piece on (5, 5)
    };
    const stCase sCases[] = {
        {"west only", {{4, 5}}, 6},
        {"north and west", {{4, 5}, {5, 4}}, 2},
        {"all four", {{4, 5}, {5, 4}, {6, 5}, {5, 6}}, 1},
        {"north-east corner", {{6, 4}}, 15},
        {"three sides but east", {{4, 5}, {5, 4}, {5, 6}}, 10},
        {"south and east with a lone north-west", {{6, 5}, {5, 6}, {4, 4}}, 14},
    };
    for (const stCase& c : sCases) {
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = 1;
        for (auto [x, y] : c.sWater) map.iTerrain[0][x][y] = 2;
        clear_to_color(mBuffer, 0);
        map.Display(0, 0, 0, 0, false, 0);
        const int iPixel = getpixel(mBuffer, 5 * 32 + 16, 5 * 32 + 16);
        EXPECT_EQ(getr(iPixel), 2) << c.tName;
        EXPECT_EQ(getg(iPixel), c.iPiece) << c.tName;
    }
    // A 2 by 2 forest fills its inner corners: bottom-right 4, bottom-left 3, top-right 2, top-left 1.
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = 1;
    for (int x = 8; x <= 9; x++)
        for (int y = 8; y <= 9; y++) map.iTerrain[0][x][y] = 3;
    map.Display(0, 0, 0, 0, false, 0);
    EXPECT_EQ(getg(getpixel(mBuffer, 9 * 32 + 16, 9 * 32 + 16)), 4);
    EXPECT_EQ(getg(getpixel(mBuffer, 8 * 32 + 16, 9 * 32 + 16)), 3);
    EXPECT_EQ(getg(getpixel(mBuffer, 9 * 32 + 16, 8 * 32 + 16)), 2);
    EXPECT_EQ(getg(getpixel(mBuffer, 8 * 32 + 16, 8 * 32 + 16)), 1);
    // The map's border shows no edges towards the outside: a water column at x 0.
    for (int y = 0; y < 15; y++) map.iTerrain[0][0][y] = 2;
    map.Display(0, 0, 0, 0, false, 0);
    EXPECT_EQ(getg(getpixel(mBuffer, 16, 16)), 0);
}

TEST_F(UnitTest, OverlayPulseGridFlagsAndPlacement) {
    MakeTiles();
    map.iGlowValue = 0;
    map.iGlowAt = 0;
    map.iRange[1][1] = giReachAttack;
    clear_to_color(mBuffer, 0);
    map.Display(0, 0, 0, 0, false, 0);
    // Half-translucent pure red over the ground piece (1, 0, 7).
    EXPECT_NEAR(getr(getpixel(mBuffer, 40, 40)), 128, 2);
    EXPECT_EQ(getpixel(mBuffer, 32, 32), makecol(1, 0, 7));  // the overlay leaves a 1 px rim
    for (int i = 1; i < 64; i++) map.Display(0, 0, 0, 0, false, 0);
    EXPECT_EQ(map.iGlowValue, 128);
    for (int i = 0; i < 64; i++) map.Display(0, 0, 0, 0, false, 0);
    EXPECT_EQ(map.iGlowValue, 0);

    map.ClearRange();
    faction[2].mBanner = create_bitmap(96, 96);
    clear_to_color(faction[2].mBanner, makecol(9, 9, 9));
    map.iFlag[5][5] = 2;
    map.iFlag[6][6] = 40;  // a faction outside the table draws nothing
    map.Display(0, 0, 0, 0, false, 0);
    EXPECT_EQ(getpixel(mBuffer, 128, 112), makecol(9, 9, 9));
    EXPECT_NE(getpixel(mBuffer, 127, 111), makecol(9, 9, 9));
    map.iGeneric[2][2] = 200;  // a class without a sheet draws nothing
    map.Display(-1, -1, 0, 0, false, 0);  // a window reaching beyond the grid
    map.bGrid = true;
    map.Display(0, 0, 0, 0, false, 0);
    EXPECT_LT(getg(getpixel(mBuffer, 100, 64)), 2);
}

}  // namespace
