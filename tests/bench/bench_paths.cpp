// Times the reach search and the cheapest-path search on open plains of 20 by 15
// and of 120 by 120 with a unit in the middle, and the map drawing on the shipped
// 120 by 120 map, with the camera still and while it scrolls as the battle
// scrolls it.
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

constexpr double dSmallMapGoal = 0.02;  // a search on a 20 by 15 map
constexpr double dLargeMapGoal = 0.25;  // on open 120 by 120, at 99 moves or cells at most
constexpr double dStillGoal = 0.25;
constexpr double dScrollGoal = 0.5;
constexpr int iPlains = 1;
constexpr int iWater = 6;  // no class but the flier crosses it

std::string Name_(const char* tFormat, const char* tMap, int iValue) {
    char t[80];
    std::snprintf(t, sizeof t, tFormat, tMap, iValue);
    return t;
}

// Open plains of iW by iH cells, no flags, no placed units; a soldier of faction
// 1 in the middle, with an enemy at (iEnemyX, iEnemyY).
void Plains_(int iW, int iH, int iEnemyX, int iEnemyY) {
    map.iSizeX = iW;
    map.iSizeY = iH;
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
    unit[0].iLocX = iW / 2;
    unit[0].iLocY = iH / 2;
    unit[1].iLocX = iEnemyX;
    unit[1].iLocY = iEnemyY;
}

// The cell iDistance steps from the middle of an iW by iH map towards the corner
// (iSignX, iSignY), across first, then down or up; no nearer the edges than
// iMargin cells, and so no farther than they allow.
struct stCell {
    int x, y;
};
stCell Toward_(int iW, int iH, int iSignX, int iSignY, int iDistance, int iMargin) {
    const int mx = iW / 2, my = iH / 2;
    const int iRoomX = iSignX > 0 ? iW - 1 - iMargin - mx : mx - iMargin;
    const int iRoomY = iSignY > 0 ? iH - 1 - iMargin - my : my - iMargin;
    const int dx = std::min(iDistance, iRoomX), dy = std::min(iDistance - dx, iRoomY);
    return {mx + iSignX * dx, my + iSignY * dy};
}

// The searches of a unit in the middle of open plains of iW by iH cells: its
// reach and paths iMoves cells away (as far as the map allows), to an enemy and
// to a cell walled in by water, where every cell the unit can enter is searched.
void Searches_(int iW, int iH, double dGoal, int iRuns) {
    char tMap[16];
    std::snprintf(tMap, sizeof tMap, "%dx%d", iW, iH);
    const stCell e = Toward_(iW, iH, -1, -1, 99, 0);
    Plains_(iW, iH, e.x, e.y);
    CUnit& u = unit[0];
    int iLastAway = -1;
    for (int iMoves : {10, 25, 50, 99}) {
        u.iMoves = iMoves;
        benchReport(Name_("aiRange %s, %d moves", tMap, iMoves).c_str(),
                    benchTime(iRuns, [] { aiRange(0); }), dGoal);
        const stCell t = Toward_(iW, iH, 1, 1, iMoves, 0);
        const int iAway = aiHeuristic(u.iLocX, u.iLocY, t.x, t.y);
        if (iAway == iLastAway) continue;  // the far end, already timed
        iLastAway = iAway;
        benchReport(Name_("aiFindPath %s, %d cells away", tMap, iAway).c_str(),
                    benchTime(iRuns, [&] { aiFindPath(0, t.x, t.y, false); }), dGoal);
    }
    benchReport(Name_("aiFindPath %s, to an enemy %d away", tMap,
                      aiHeuristic(u.iLocX, u.iLocY, e.x, e.y)).c_str(),
                benchTime(iRuns, [&] { aiFindPath(0, e.x, e.y, false); }), dGoal);
    const stCell w = Toward_(iW, iH, -1, 1, 99, 1);
    for (int x = w.x - 1; x <= w.x + 1; x++)
        for (int y = w.y - 1; y <= w.y + 1; y++)
            if (x != w.x || y != w.y) map.iTerrain[0][x][y] = iWater;
    benchReport(Name_("aiFindPath %s, to a walled-in cell %d away", tMap,
                      aiHeuristic(u.iLocX, u.iLocY, w.x, w.y)).c_str(),
                benchTime(iRuns, [&] { aiFindPath(0, w.x, w.y, false); }), dGoal);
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
    Drawing_(iRuns);  // loads the rule set the searches' unit comes from
    Searches_(giTilesWide, giTilesHigh, dSmallMapGoal, iRuns);
    Searches_(giMaxMapSize, giMaxMapSize, dLargeMapGoal, iRuns);
    return 0;
}
