// Class and terrain data may hold any int: bands, costs and bonuses near the int
// limits neither hang the searches nor wrap into reachable cells or odd figures.
#include <allegro.h>

#include <climits>

#include "data/ai_pathfinding.h"
#include "support/battle_fixture.h"

namespace {

using ExtremeValues = BattleTest;

TEST_F(ExtremeValues, AHugeAttackBandMarksTheWholeMapAtOnce) {
    CUnit& u = Place(0, 1, 3, 4);
    u.iNear = 1;
    u.iRange = INT_MAX;
    aiAttackRange(0, 3, 4);
    int iMarked = 0;
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) iMarked += map.iRange[x][y] == giReachAttack;
    EXPECT_EQ(iMarked, map.iSizeX * map.iSizeY - 1);
    EXPECT_EQ(map.iRange[3][4], giReachNone);
    map.ClearRange();
    // A band that starts beyond the map marks nothing.
    u.iNear = INT_MAX;
    u.iRange = INT_MAX;
    aiAttackRange(0, 3, 4);
    EXPECT_TRUE(unitCanAttack(0, 3, 4) == false);
    u.iNear = 1;
    u.iRange = INT_MAX;
    Place(1, 2, 19, 14);
    EXPECT_TRUE(unitCanAttack(0, 3, 4));
}

TEST_F(ExtremeValues, CostsNearTheLimitNeverWrapIntoReach) {
    CUnit& u = Place(0, 1, 5, 5);
    u.iMoves = INT_MAX;
    terrain[2] = terrain[1];
    terrain[2].iCost[0] = INT_MAX;
    for (int y = 0; y < map.iSizeY; y++) map.iTerrain[0][6][y] = 2;  // a wall of dear ground
    aiRange(0);
    const auto Reached = [](int x, int y) {
        return map.iRange[x][y] == giReachMove || map.iRange[x][y] == giReachBoth;
    };
    EXPECT_TRUE(Reached(6, 5)) << "one step of INT_MAX is affordable";
    EXPECT_FALSE(Reached(7, 5)) << "two are not, and do not wrap";
    EXPECT_FALSE(Reached(12, 5));
    EXPECT_EQ(aiFindPath(0, 7, 5, false), -1);
    EXPECT_TRUE(u.vPath.empty());
    // Editing a path by hand does not wrap either.
    u.vPath = {{5, 5, 0}, {6, 5, INT_MAX}};
    unitAddPath(0, 7, 5, false);
    for (const sPath& p : u.vPath) EXPECT_GE(p.iDistance, 0);
}

TEST_F(ExtremeValues, HitAndAvoidStayInRange) {
    CUnit& u = Place(0, 1, 5, 5);
    u.iSPD = u.iLUK = u.iAGL = INT_MAX;
    terrain[1].iAvo = INT_MAX;
    EXPECT_EQ(unitHit(0), INT_MAX);
    EXPECT_EQ(unitAvoid(0), INT_MAX);
    u.iSPD = u.iLUK = u.iAGL = INT_MIN;
    terrain[1].iAvo = INT_MIN;
    EXPECT_EQ(unitHit(0), INT_MIN);
    EXPECT_EQ(unitAvoid(0), INT_MIN);
}

}  // namespace
