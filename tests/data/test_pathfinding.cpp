// Reach codes, attack rings and cheapest paths, also against a plain reference
// search on random maps of mixed costs.
#include <gtest/gtest.h>

#include <random>

#include "data/ai_pathfinding.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace {

// Terrain 1 costs 1, terrain 2 costs 3, terrain 3 is impassable, for movement type 0.
void SetUpRules() {
    for (CTerrain& t : terrain) t.Purge();
    terrain[1].iCost[0] = 1;
    terrain[2].iCost[0] = 3;
    giTerrainSlotsUsed = 3;
    for (int i = 0; i < 4; i++) giTerrainPres[i] = i;
    rank[1].Purge();
    rank[1].iType = 0;
    rank[2].Purge();
    rank[2].iType = -1;  // an unknown movement type
}

// Places unit slot i of class 1 and faction f at (x, y).
void Place(int i, int f, int x, int y, int iMoves, int iNear = 1, int iRange = 0) {
    CUnit& u = unit[i];
    u = CUnit();
    u.bActive = true;
    u.iClass = 1;
    u.iFaction = f;
    u.iLocX = x;
    u.iLocY = y;
    u.iMoves = iMoves;
    u.iNear = iNear;
    u.iRange = iRange;
}

// The unit's path must start on its own cell at distance 0 and step to orthogonally
// adjacent cells inside the map that it may enter, each adding that cell's cost.
void ExpectAChainFromTheUnit(int iUnit) {
    const CUnit& u = unit[iUnit];
    const std::vector<sPath>& v = u.vPath;
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v[0].iX, u.iLocX);
    EXPECT_EQ(v[0].iY, u.iLocY);
    EXPECT_EQ(v[0].iDistance, 0);
    for (std::size_t i = 1; i < v.size(); i++) {
        const sPath& p = v[i];
        ASSERT_EQ(aiHeuristic(v[i - 1].iX, v[i - 1].iY, p.iX, p.iY), 1) << "step " << i;
        ASSERT_TRUE(p.iX >= 0 && p.iY >= 0 && p.iX < map.iSizeX && p.iY < map.iSizeY) << "step " << i;
        const int iCost = unitCost(iUnit, p.iX, p.iY);
        const int iThere = unitAt(p.iX, p.iY);
        ASSERT_GE(iCost, 0) << "step " << i;
        ASSERT_TRUE(iThere == -1 || iThere == u.iFaction) << "step " << i;
        ASSERT_EQ(p.iDistance, v[i - 1].iDistance + iCost) << "step " << i;
    }
}

class PathTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpRules();
        unitClear();
        map.Clear();
    }
    void TearDown() override {
        unitClear();
        rank[1].bNoRunAndGun = false;
    }
    std::string Row(int y, int x0, int x1) {
        std::string t;
        for (int x = x0; x <= x1; x++) t += static_cast<char>('0' + map.iRange[x][y]);
        return t;
    }
};

TEST_F(PathTest, OpenGroundWithAttackRings) {
    Place(0, 1, 10, 7, 3);
    aiRange(0);
    EXPECT_EQ(Row(7, 5, 15), "03444444430");
    EXPECT_EQ(Row(4, 9, 11), "343");
    EXPECT_EQ(map.iRange[10][3], 3);
    EXPECT_EQ(map.iRange[11][5], 4);
    EXPECT_EQ(map.iRange[12][5], 3);
}

TEST_F(PathTest, WithoutRunAndGunOnlyTheStartAttacks) {
    rank[1].bNoRunAndGun = true;
    Place(0, 1, 10, 7, 3);
    aiRange(0);
    EXPECT_EQ(Row(7, 5, 15), "00114141100");
    EXPECT_EQ(map.iRange[10][6], 4);
    EXPECT_EQ(map.iRange[10][5], 1);
}

TEST_F(PathTest, FriendsArePassedEnemiesBlock) {
    Place(0, 1, 10, 7, 3);
    Place(1, 1, 12, 7, 0);  // a friend two cells east
    Place(2, 2, 9, 7, 0);   // an enemy next to the unit on the west
    aiRange(0);
    EXPECT_EQ(map.iRange[12][7], 2);
    EXPECT_EQ(map.iRange[13][7], 1);  // behind the friend; no attack from the friend's cell
    EXPECT_EQ(map.iRange[9][7], 3);   // the enemy can be attacked, not entered
    EXPECT_EQ(map.iRange[8][6], 4);   // reached around it
    EXPECT_EQ(map.iRange[8][7], 3);   // 4 away around the enemy
}

TEST_F(PathTest, MixedCostsReachEveryCellWithinTheBudget) {
    // 5 by 4 of cost 1, one cost-3 forest next to the unit.
    map.iSizeX = 5;
    map.iSizeY = 4;
    map.iTerrain[0][1][0] = 2;
    Place(0, 1, 0, 0, 4, 0);
    aiRange(0);
    EXPECT_EQ(map.iRange[1][0], 1);  // the forest itself: cost 3
    EXPECT_EQ(map.iRange[2][0], 1);  // around it: 1 + 1 + 1 + 1 = 4
    EXPECT_EQ(map.iRange[3][1], 1);
    EXPECT_EQ(map.iRange[4][1], 0);  // 5 away
    EXPECT_EQ(map.iRange[4][0], 0);  // 5 through the forest, 6 around it
}

TEST_F(PathTest, ImpassableGroundAndUnknownMovementTypes) {
    map.iTerrain[0][5][5] = 3;
    Place(0, 1, 5, 5, 4);
    aiRange(0);
    EXPECT_EQ(map.iRange[5][5], 1);  // it cannot leave its own cell
    EXPECT_EQ(map.iRange[5][7], 0);
    EXPECT_EQ(map.iRange[5][6], 3);

    map.iTerrain[0][5][5] = 1;
    Place(0, 1, 5, 5, 4);
    unit[0].iClass = 2;
    aiRange(0);
    EXPECT_EQ(map.iRange[5][7], 0);
    EXPECT_EQ(aiFindPath(0, 6, 5, false), -1);
    EXPECT_EQ(unitCost(0, 6, 5), -1);
}

TEST_F(PathTest, TheHighestLayerThatIsNotBlankGivesTheCost) {
    map.iTerrain[3][6][5] = 3;  // rock on the top layer east of the unit
    map.iTerrain[1][5][6] = 3;  // forest over rock south of it
    map.iTerrain[2][5][6] = 2;
    Place(0, 1, 5, 5, 3, 0);
    aiRange(0);
    EXPECT_EQ(map.iRange[6][5], 0);
    EXPECT_EQ(map.iRange[5][6], 1);
    EXPECT_EQ(map.iRange[5][7], 0);  // 3 + 1 moves
    ASSERT_EQ(aiFindPath(0, 7, 5, false), 0);
    EXPECT_EQ(unit[0].vPath.back().iDistance, 4);  // round the rock
    ASSERT_EQ(aiFindPath(0, 5, 7, false), 0);
    EXPECT_EQ(unit[0].vPath.back().iDistance, 4);  // round the forest, as dear as through it
}

TEST_F(PathTest, AttackRingsStopAtTheEdge) {
    // The codes marked anywhere in the grid, beyond the map's 20 by 15 too.
    auto marked = [] {
        int n = 0;
        for (int x = 0; x < 120; x++)
            for (int y = 0; y < 120; y++) n += map.iRange[x][y] == 3;
        return n;
    };
    Place(0, 1, 10, 10, 0, 2, 1);
    aiAttackRange(0, 10, 10);
    EXPECT_EQ(marked(), 8 + 12);
    EXPECT_EQ(map.iRange[10][11], 0);
    map.ClearRange();
    aiAttackRange(0, 1, 1);  // near the corners the rings are cut off
    EXPECT_EQ(marked(), 6 + 6);
    map.ClearRange();
    aiAttackRange(0, 18, 13);
    EXPECT_EQ(marked(), 12);
    map.ClearRange();
    Place(0, 1, 0, 0, 0, 0, 0);
    aiAttackRange(0, 0, 0);
    EXPECT_EQ(map.iRange[1][0], 0);
}

TEST_F(PathTest, CheapestPaths) {
    Place(0, 1, 0, 0, 0);
    ASSERT_EQ(aiFindPath(0, 1, 1, false), 0);
    ASSERT_EQ(unit[0].vPath.size(), 3u);
    EXPECT_EQ(unit[0].vPath[1].iX, 1);
    EXPECT_EQ(unit[0].vPath[1].iY, 0);
    EXPECT_EQ(unit[0].vPath[2].iDistance, 2);

    ASSERT_EQ(aiFindPath(0, 0, 0, false), 0);
    EXPECT_EQ(unit[0].vPath.size(), 1u);

    Place(1, 2, 3, 0, 0);  // an enemy target
    EXPECT_EQ(aiFindPath(0, 3, 0, false), -1);
    EXPECT_TRUE(unit[0].vPath.empty());
    Place(1, 1, 3, 0, 0);  // a friendly target
    EXPECT_EQ(aiFindPath(0, 3, 0, false), 0);

    for (int x = 4; x <= 6; x++)
        for (int y = 4; y <= 6; y++) map.iTerrain[0][x][y] = 3;
    map.iTerrain[0][5][5] = 1;
    EXPECT_EQ(aiFindPath(0, 5, 5, false), -1);

    for (auto [x, y] : {std::pair{20, 0}, {0, 15}, {-1, 0}, {0, -1}}) {  // beyond the map
        EXPECT_EQ(aiFindPath(0, x, y, false), -1) << x << "," << y;
        EXPECT_TRUE(unit[0].vPath.empty());
    }
}

TEST_F(PathTest, AUnitBeyondTheMapsSizeStepsOnlyIntoTheMap) {
    // Units stand inside the map in a battle; damaged data may put one beyond
    // its size. A search over a wider map comes first, so that nothing of it may
    // be taken for the narrow map's cells.
    map.iSizeX = 40;
    Place(0, 1, 30, 5, 3);
    aiRange(0);
    map.iSizeX = 20;
    auto reached = [] {
        std::vector<std::pair<int, int>> v;
        for (int x = 0; x < 120; x++)
            for (int y = 0; y < 120; y++)
                if (map.iRange[x][y] != 0) v.push_back({x, y});
        return v;
    };
    using vCells = std::vector<std::pair<int, int>>;
    map.ClearRange();
    Place(0, 1, 21, 5, 3, 0);
    aiRange(0);
    EXPECT_EQ(reached(), (vCells{{21, 5}}));
    map.ClearRange();
    Place(0, 1, 20, 5, 2, 0);  // next to the east edge: it steps in
    aiRange(0);
    EXPECT_EQ(reached(), (vCells{{18, 5}, {19, 4}, {19, 5}, {19, 6}, {20, 5}}));
}

TEST_F(PathTest, AmongEqualPathsTheOneFoundFirst) {
    // Neighbours are looked at west, east, north, south, and of two cells as
    // cheap the one found first is taken: with two cells of cost 3, two roads of
    // cost 0, a friend at (6, 6) and an enemy at (9, 5), the paths are these.
    terrain[4].iCost[0] = 0;
    map.iTerrain[0][7][6] = map.iTerrain[0][8][4] = 2;
    map.iTerrain[0][4][7] = map.iTerrain[0][4][8] = 4;
    Place(0, 1, 5, 5, 0);
    Place(1, 2, 9, 5, 0);
    Place(2, 1, 6, 6, 0);
    using vSteps = std::vector<std::pair<int, int>>;
    const vSteps sPaths[] = {
        {{5, 5}, {6, 5}, {7, 5}, {7, 4}, {7, 3}},
        {{5, 5}, {4, 5}, {4, 6}, {4, 7}, {3, 7}},
        {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {8, 6}, {8, 7}, {8, 8}},
        {{5, 5}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2}},
        {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {8, 6}, {9, 6}, {10, 6}, {10, 5}},
        {{5, 5}, {6, 5}, {7, 5}, {7, 4}, {7, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}, {12, 3}, {12, 2},
         {12, 1}},
        {{5, 5}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}},
    };
    for (const vSteps& v : sPaths) {
        ASSERT_EQ(aiFindPath(0, v.back().first, v.back().second, false), 0);
        vSteps sFound;
        for (const sPath& p : unit[0].vPath) sFound.push_back({p.iX, p.iY});
        EXPECT_EQ(sFound, v) << "to " << v.back().first << "," << v.back().second;
    }
}

TEST_F(PathTest, PathsStayInsideTheMapWhereOutsideWouldBeCheaper) {
    // Along the map's last column (and last row) a wall of cost-3 forest two cells
    // thick: the way round inside the map costs 8; the grid beyond the map's size
    // holds ground of cost 1 that would make it 6.
    struct stCase {
        const char* tName;
        int sx, sy, tx, ty;
        std::vector<std::pair<int, int>> sForest;
    };
    const stCase sCases[] = {
        {"east edge", 19, 2, 19, 6, {{19, 3}, {19, 4}, {19, 5}, {18, 3}, {18, 4}, {18, 5}}},
        {"south edge", 2, 14, 6, 14, {{3, 14}, {4, 14}, {5, 14}, {3, 13}, {4, 13}, {5, 13}}},
    };
    for (const stCase& c : sCases) {
        map.Clear();
        for (auto [x, y] : c.sForest) map.iTerrain[0][x][y] = 2;
        Place(0, 1, c.sx, c.sy, 0);
        ASSERT_EQ(aiFindPath(0, c.tx, c.ty, false), 0) << c.tName;
        ExpectAChainFromTheUnit(0);
        EXPECT_EQ(unit[0].vPath.back().iDistance, 8) << c.tName;
    }
}

// Cheapest cost of reaching each cell by plain relaxation, -1 where unreachable.
// The reach never leaves a cell the unit cannot enter; a path search never tests
// the unit's own cell (bLeaveAnyStart).
std::vector<int> Reference(int iUnit, bool bLeaveAnyStart) {
    const CUnit& u = unit[iUnit];
    std::vector<int> iEnter(20 * 15);  // the cost of entering each cell, -1 where it cannot
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) {
            const int f = unitAt(x, y);
            iEnter[x * 15 + y] = f != -1 && f != u.iFaction ? -1 : unitCost(iUnit, x, y);
        }
    std::vector<int> iCost(20 * 15, -1);
    iCost[u.iLocX * 15 + u.iLocY] = 0;
    if (!bLeaveAnyStart && unitCost(iUnit, u.iLocX, u.iLocY) < 0) return iCost;
    for (bool bChanged = true; bChanged;) {
        bChanged = false;
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) {
                const int c = iCost[x * 15 + y];
                if (c < 0) continue;
                const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                for (int d = 0; d < 4; d++) {
                    const int nx = x + dx[d], ny = y + dy[d];
                    if (nx < 0 || ny < 0 || nx >= 20 || ny >= 15) continue;
                    const int e = iEnter[nx * 15 + ny];
                    if (e < 0) continue;
                    int& n = iCost[nx * 15 + ny];
                    if (n < 0 || c + e < n) {
                        n = c + e;
                        bChanged = true;
                    }
                }
            }
    }
    return iCost;
}

// The reach codes that follow from the cheapest costs: a move ends on a reachable
// cell that no other unit holds (2 where one does), and the unit attacks its band
// around its own cell and, with run-and-gun, around every cell a move may end on.
std::vector<int> ReferenceCodes(int iUnit, const std::vector<int>& iCost) {
    const CUnit& u = unit[iUnit];
    auto reached = [&](int x, int y) {
        const int c = iCost[x * 15 + y];
        return c >= 0 && c <= u.iMoves;
    };
    auto start = [&](int x, int y) { return x == u.iLocX && y == u.iLocY; };
    auto stop = [&](int x, int y) { return reached(x, y) && (start(x, y) || unitAt(x, y) == -1); };
    std::vector<std::pair<int, int>> sFrom;  // the cells the unit may attack from
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++)
            if (u.iNear > 0 && (start(x, y) || (!rank[u.iClass].bNoRunAndGun && stop(x, y))))
                sFrom.push_back({x, y});
    std::vector<int> iCode(20 * 15, 0);
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) {
            bool bAttack = false;
            for (auto [qx, qy] : sFrom) {
                const int d = aiHeuristic(qx, qy, x, y);
                if (d >= u.iNear && d <= u.iNear + u.iRange) bAttack = true;
            }
            if (reached(x, y)) iCode[x * 15 + y] = stop(x, y) ? (bAttack ? 4 : 1) : 2;
            else iCode[x * 15 + y] = bAttack ? 3 : 0;
        }
    return iCode;
}

TEST_F(PathTest, AgreesWithAPlainSearchOnRandomMaps) {
    // Ground of cost 1, forest 3, rock impassable and, on every other map, road of
    // cost 0 (else 2); units of both factions, attack bands 0 to 3, with and without
    // run-and-gun.
    std::mt19937 rng(7);
    for (int iMap = 0; iMap < 200; iMap++) {
        terrain[4].iCost[0] = iMap % 2 == 0 ? 0 : 2;
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = 1 + rng() % 4;
        unitClear();
        const int sx = rng() % 20, sy = rng() % 15;
        const int iNear = rng() % 3;
        Place(0, 1, sx, sy, rng() % 9, iNear, iNear == 0 ? 0 : rng() % 2);
        rank[1].bNoRunAndGun = rng() % 3 == 0;
        for (int i = 1; i < 6; i++) Place(i, 1 + rng() % 2, rng() % 20, rng() % 15, 0, 0);
        const std::vector<int> iCode = ReferenceCodes(0, Reference(0, false));
        const std::vector<int> iCost = Reference(0, true);
        aiRange(0);
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++)
                ASSERT_EQ(map.iRange[x][y], iCode[x * 15 + y]) << "map " << iMap << " cell " << x << "," << y;
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) {
                const int c = iCost[x * 15 + y];
                SCOPED_TRACE("map " + std::to_string(iMap) + " cell " + std::to_string(x) + "," +
                             std::to_string(y));
                if (c < 0) {
                    ASSERT_EQ(aiFindPath(0, x, y, false), -1);
                    ASSERT_TRUE(unit[0].vPath.empty());
                    continue;
                }
                ASSERT_EQ(aiFindPath(0, x, y, false), 0);
                ASSERT_NO_FATAL_FAILURE(ExpectAChainFromTheUnit(0));
                ASSERT_EQ(unit[0].vPath.back().iX, x);
                ASSERT_EQ(unit[0].vPath.back().iY, y);
                ASSERT_EQ(unit[0].vPath.back().iDistance, c);
            }
    }
}

TEST_F(PathTest, AgreesWithAPlainSearchWithWideBandsCrowdsAndDearGround) {
    // Attack bands up to 5 rings wide, many units (friends that split the ground
    // the unit attacks from into several parts), and on every third map a
    // terrain so dear that the searches order their cells another way.
    std::mt19937 rng(9);
    for (int iMap = 0; iMap < 300; iMap++) {
        terrain[4].iCost[0] = iMap % 3 == 0 ? 5000 : 0;
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = rng() % 6 == 0 ? 1 + rng() % 4 : 1;
        unitClear();
        const int iNear = rng() % 5;
        Place(0, 1, rng() % 20, rng() % 15, iMap % 3 == 0 ? 5100 : rng() % 30, iNear,
              iNear == 0 ? 0 : rng() % 5);
        rank[1].bNoRunAndGun = rng() % 4 == 0;
        const int iOthers = 1 + rng() % 30;
        for (int i = 1; i <= iOthers; i++)
            Place(i, rng() % 4 == 0 ? 2 : 1, rng() % 20, rng() % 15, 0, 0);
        const std::vector<int> iCode = ReferenceCodes(0, Reference(0, false));
        const std::vector<int> iCost = Reference(0, true);
        aiRange(0);
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) {
                ASSERT_EQ(map.iRange[x][y], iCode[x * 15 + y])
                    << "map " << iMap << " cell " << x << "," << y;
                const int c = iCost[x * 15 + y];
                ASSERT_EQ(aiFindPath(0, x, y, false), c < 0 ? -1 : 0) << "map " << iMap;
                if (c >= 0) {
                    ASSERT_EQ(unit[0].vPath.back().iDistance, c) << "map " << iMap;
                }
            }
    }
}

TEST_F(PathTest, EditingThePlannedPath) {
    Place(0, 1, 3, 4, 5);
    unit[0].vPath = {{3, 4, 0}, {4, 4, 1}};
    unitAddPath(0, 5, 4, false);
    ASSERT_EQ(unit[0].vPath.size(), 3u);
    EXPECT_EQ(unit[0].vPath[2].iDistance, 2);
    unitAddPath(0, 3, 4, false);  // back over the path cuts it
    EXPECT_EQ(unit[0].vPath.size(), 1u);
    unitAddPath(0, 8, 8, false);  // a jump rebuilds
    EXPECT_EQ(unit[0].vPath.back().iDistance, 9);

    unit[0].vPath.clear();  // an empty path and a hovered neighbour: a path is found
    unitAddPath(0, 4, 4, false);
    ExpectAChainFromTheUnit(0);
    EXPECT_EQ(unit[0].vPath.size(), 2u);

    // Going back along a path cuts it there, even where a cheaper path exists.
    unit[0].vPath = {{3, 4, 0}, {3, 5, 1}, {4, 5, 2}, {5, 5, 3}, {5, 4, 4}, {6, 4, 5}};
    unitAddPath(0, 5, 4, false);
    EXPECT_EQ(unit[0].vPath.size(), 5u);
    EXPECT_EQ(unit[0].vPath.back().iDistance, 4);

    unit[0].vPath.clear();
    unit[0].iMoves = 4;
    map.iTerrain[0][4][4] = 2;
    unitAddPath(0, 3, 4, false);
    ASSERT_EQ(unit[0].vPath.size(), 1u);  // the unit's own cell starts the path
    unitAddPath(0, 4, 4, false);
    ASSERT_EQ(unit[0].vPath.size(), 2u);
    EXPECT_EQ(unit[0].vPath[1].iDistance, 3);
    unitAddPath(0, 5, 4, false);
    EXPECT_EQ(unit[0].vPath.size(), 3u);
    unitAddPath(0, 6, 4, false);  // 4 + 1 > 4 moves: rebuilt by a cheapest path
    EXPECT_EQ(unit[0].vPath.back().iDistance, 5);
    EXPECT_EQ(unit[0].vPath.front().iX, 3);

    // A path left from another cell is rebuilt, even where it could be extended.
    unit[0].iMoves = 20;
    unit[0].vPath = {{7, 7, 0}, {8, 7, 1}};
    unitAddPath(0, 9, 7, false);
    ExpectAChainFromTheUnit(0);
    EXPECT_EQ(unit[0].vPath.back().iX, 9);
    EXPECT_EQ(unit[0].vPath.back().iDistance, 9);
}

TEST_F(PathTest, AttackTest) {
    Place(0, 1, 5, 5, 3, 0);
    Place(1, 2, 6, 5, 3);
    map.iRange[0][0] = 1;
    EXPECT_FALSE(unitCanAttack(0, 5, 5));  // cannot attack: codes untouched
    EXPECT_EQ(map.iRange[0][0], 1);
    unit[0].iNear = 2;
    EXPECT_FALSE(unitCanAttack(0, 5, 5));
    EXPECT_TRUE(unitCanAttack(0, 4, 5));
    EXPECT_EQ(map.iRange[6][5], 0);
    EXPECT_EQ(map.iRange[0][0], 0);

    // Only an active unit of another faction counts, on any cell of the map.
    Place(1, 1, 6, 5, 3);  // a friend
    Place(2, 2, 6, 5, 3);
    unit[2].bActive = false;
    EXPECT_FALSE(unitCanAttack(0, 4, 5));
    Place(3, 2, 0, 0, 3);
    EXPECT_TRUE(unitCanAttack(0, 2, 0));
    EXPECT_TRUE(unitCanAttack(0, 0, 2));
    Place(3, 2, 19, 14, 3);
    EXPECT_TRUE(unitCanAttack(0, 17, 14));
}

}  // namespace
