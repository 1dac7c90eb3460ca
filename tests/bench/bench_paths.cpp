// Times the reach search, the cheapest-path search and the map drawing on the
// shipped 120 by 120 map with the shipped rule set.
// Usage: bench_paths GAME_FOLDER [runs]
#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench_timing.h"
#include "data/ai_pathfinding.h"
#include "data/file_map.h"
#include "support/fixtures.h"
#include "support/headless_start.h"
#include "system/globals.h"

int main(int argc, char** argv) {
    if (argc < 2 || !testStartHeadless()) {
        std::fprintf(stderr, "usage: bench_paths GAME_FOLDER [runs]\n");
        return 2;
    }
    const int iRuns = argc > 2 ? std::atoi(argv[2]) : 200;
    std::filesystem::current_path(argv[1]);
    if (loadMap("shared/maps/great_expanse.map") != 0) {
        std::fprintf(stderr, "bench_paths: the 120 by 120 map does not load\n");
        return 1;
    }
    map.LoadTiles("001");
    // Every placed unit becomes a live one; the first is the one measured.
    testUnitsFromPlacements(giMaxUnits);
    CUnit& u = unit[0];
    for (int iMoves : {10, 99}) {
        u.iMoves = iMoves;
        char tName[64];
        std::snprintf(tName, sizeof tName, "aiRange, %d moves", iMoves);
        benchReport(tName, benchTime(iRuns, [] { aiRange(0); }));
        // The path a player asks for at the far end of the reach.
        int iBestX = u.iLocX, iBestY = u.iLocY, iBest = -1;
        for (int x = 0; x < map.iSizeX; x++)
            for (int y = 0; y < map.iSizeY; y++)
                if (map.iRange[x][y] == giReachMove || map.iRange[x][y] == giReachBoth) {
                    const int d = aiHeuristic(x, y, u.iLocX, u.iLocY);
                    if (d > iBest) iBest = d, iBestX = x, iBestY = y;
                }
        std::snprintf(tName, sizeof tName, "aiFindPath, %d moves (%d away)", iMoves, iBest);
        benchReport(tName, benchTime(iRuns, [&] { aiFindPath(0, iBestX, iBestY, false); }));
    }
    u.iMoves = 10;
    aiRange(0);
    map.bGrid = true;
    const int iViewX = std::max(0, u.iLocX - 10), iViewY = std::max(0, u.iLocY - 7);
    benchReport("CMap::Display 22x17, reach",
                benchTime(iRuns, [&] { map.Display(iViewX, iViewY, 0, 0, false, 0); }));
    return 0;
}
