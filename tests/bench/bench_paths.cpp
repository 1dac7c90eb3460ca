// Times the reach search and the cheapest-path search on open 120 by 120 plains
// with a unit in the middle, and the map drawing on the shipped 120 by 120 map,
// with the camera still and while it scrolls as the battle scrolls it.
// Usage: bench_paths GAME_FOLDER [runs]
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "data/ai_pathfinding.h"
#include "data/file_map.h"
#include "support/fixtures.h"
#include "support/headless_start.h"
#include "system/globals.h"

namespace {

constexpr double dSearchGoal = 0.5;
constexpr double dStillGoal = 0.25;
constexpr double dScrollGoal = 0.5;
constexpr int iPlains = 1;
constexpr int iWater = 6;  // no class but the flier crosses it
constexpr int iMiddle = giMaxMapSize / 2;

std::string Name_(const char* tFormat, int iValue) {
    char t[64];
    std::snprintf(t, sizeof t, tFormat, iValue);
    return t;
}

// The whole grid of plains, no flags, no placed units; a soldier of faction 1 in
// the middle, with an enemy at (iEnemyX, iEnemyY).
void Plains_(int iEnemyX, int iEnemyY) {
    map.iSizeX = map.iSizeY = giMaxMapSize;
    for (int l = 0; l < giTerrainLayers; l++)
        for (int x = 0; x < giMaxMapSize; x++)
            for (int y = 0; y < giMaxMapSize; y++) {
                map.iTerrain[l][x][y] = l == 0 ? iPlains : 0;
                map.iTile[l][x][y] = 0;
            }
    for (int i = 0; i < giMaxUnits; i++) unit[i] = CUnit();
    for (int i : {0, 1}) {
        CUnit& u = unit[i];
        u.bActive = true;
        u.iClass = 1;
        u.iFaction = 1 + i;
        u.iNear = rank[1].iNear;
        u.iRange = rank[1].iRange;
    }
    unit[0].iLocX = unit[0].iLocY = iMiddle;
    unit[1].iLocX = iEnemyX;
    unit[1].iLocY = iEnemyY;
}

void Searches_(int iRuns) {
    // An enemy stands 99 cells away to the north-west; the paths lead south-east.
    const int iFarX = 1, iFarY = iMiddle - 99 + (iMiddle - iFarX);
    Plains_(iFarX, iFarY);
    CUnit& u = unit[0];
    for (int iMoves : {10, 25, 50, 99}) {
        u.iMoves = iMoves;
        benchReport(Name_("aiRange, %d moves", iMoves).c_str(),
                    benchTime(iRuns, [] { aiRange(0); }), dSearchGoal);
        // A target iMoves cells away, as far east as the map allows.
        const int dx = std::min(iMoves, giMaxMapSize - 1 - iMiddle);
        const int tx = iMiddle + dx, ty = iMiddle + iMoves - dx;
        benchReport(Name_("aiFindPath, %d cells away", aiHeuristic(iMiddle, iMiddle, tx, ty)).c_str(),
                    benchTime(iRuns, [&] { aiFindPath(0, tx, ty, false); }), dSearchGoal);
    }
    benchReport("aiFindPath, to an enemy 99 away", benchTime(iRuns, [&] {
                    aiFindPath(0, iFarX, iFarY, false);
                }), dSearchGoal);
    // A cell 99 away ringed by water: every cell the unit can enter is searched.
    const int wx = 10, wy = iMiddle + 99 - (iMiddle - wx);
    for (int x = wx - 1; x <= wx + 1; x++)
        for (int y = wy - 1; y <= wy + 1; y++)
            if (x != wx || y != wy) map.iTerrain[0][x][y] = iWater;
    benchReport("aiFindPath, to a walled-in cell 99 away", benchTime(iRuns, [&] {
                    aiFindPath(0, wx, wy, false);
                }), dSearchGoal);
}

void Drawing_(int iRuns) {
    if (loadMap("shared/maps/great_expanse.map") != 0) {
        std::fprintf(stderr, "bench_paths: the 120 by 120 map does not load\n");
        std::exit(1);
    }
    map.LoadTiles("001");
    testUnitsFromPlacements(giMaxUnits);
    CUnit& u = unit[0];
    u.iMoves = 10;
    aiRange(0);
    map.bGrid = true;
    const int iViewX = std::max(0, u.iLocX - 10), iViewY = std::max(0, u.iLocY - 7);
    benchReport("CMap::Display 22x17, camera still",
                benchTime(iRuns, [&] { map.Display(iViewX, iViewY, 0, 0, false, 0); }),
                dStillGoal);
    // The battle scrolls 8 pixels a frame, four frames a cell: the camera's states
    // along a sweep right, down, left and up round the unit's reach.
    struct stCamera {
        int x, y, dx, dy;
    };
    std::vector<stCamera> sPath;
    const int x0 = std::max(0, iViewX - 4), y0 = std::max(0, iViewY - 3), x1 = x0 + 8, y1 = y0 + 6;
    for (int c = x0; c < x1; c++)
        for (int s = 0; s < 4; s++) sPath.push_back({c, y0, -8 * s, 0});
    for (int c = y0; c < y1; c++)
        for (int s = 0; s < 4; s++) sPath.push_back({x1, c, 0, -8 * s});
    for (int c = x1; c > x0; c--)
        for (int s = 0; s < 4; s++) sPath.push_back({c, y1, 8 * s, 0});
    for (int c = y1; c > y0; c--)
        for (int s = 0; s < 4; s++) sPath.push_back({x0, c, 0, 8 * s});
    size_t iFrame = 0;
    benchReport("CMap::Display 22x17, scrolling", benchTime(iRuns, [&] {
                    const stCamera& c = sPath[iFrame++ % sPath.size()];
                    map.Display(c.x, c.y, c.dx, c.dy, false, 0);
                }), dScrollGoal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || !testStartHeadless()) {
        std::fprintf(stderr, "usage: bench_paths GAME_FOLDER [runs]\n");
        return 2;
    }
    const int iRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::filesystem::current_path(argv[1]);
    Drawing_(iRuns);
    Searches_(iRuns);
    return 0;
}
