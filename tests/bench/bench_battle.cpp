// Times one whole battle frame on the shipped rule set: the map window, 30 units
// with their bars and markers, the arrows of a 10-step path, floating texts, and
// the faction header or the turn banner, composed and handed to the GUI driver
// (presenting goes to a test seam, so it costs nothing here); and a frame of the
// battle at rest (the turn's step and the drawing's, which finds nothing new),
// and one of its sprite clock (the units' sprites drawn again).
// Usage: bench_battle GAME_FOLDER [runs]
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "battle/loop_player.h"
#include "bench_timing.h"
#include "data/file_map.h"
#include "support/headless_start.h"
#include "system/globals.h"
#include "system/sys_screen.h"

constexpr double dGoal = 0.5;
constexpr double dRestGoal = 0.02;

int main(int argc, char** argv) {
    if (argc < 2 || !testStartHeadless()) {
        std::fprintf(stderr, "usage: bench_battle GAME_FOLDER [runs]\n");
        return 2;
    }
    const int iRuns = argc > 2 ? std::atoi(argv[2]) : 300;
    std::filesystem::current_path(argv[1]);
    sys_tLanguage = "EN";
    if (loadMap("shared/maps/four_crowns.map") != 0) {
        std::fprintf(stderr, "bench_battle: the map does not load\n");
        return 1;
    }
    loop.SetupMap();
    loop.Begin_();
    // Thirty units in the view, a 10-step path of the first, three floating texts.
    int iPlaced = 0;
    for (CUnit& u : unit) {
        if (!u.bActive) continue;
        if (iPlaced == 30) {
            u.bActive = false;
            continue;
        }
        u.iLocX = 1 + (iPlaced % 10) * 2;
        u.iLocY = 2 + (iPlaced / 10) * 4;
        u.iX = u.iLocX * giTileX;
        u.iY = u.iLocY * giTileY;
        u.iHPBar = u.iHP;
        iPlaced++;
    }
    unit[0].vPath.clear();
    for (int i = 0; i < 10; i++) unit[0].vPath.push_back({1 + i / 2, 2 + (i + 1) / 2, i});
    for (int i = 0; i < 3; i++) msg.New(100 + 60 * i, 200, "-12");
    loop.iFade = 0;
    // Every frame timed here is drawn: a new display mode was set, as far as the
    // driver knows, so the screen no longer shows the last one.
    benchReport("battle frame, header", benchTime(iRuns, [] {
                    msg.New(300, 300, "-3");
                    screenLost();
                    loop.Display_();
                }), dGoal);
    loop.iFade = 128;
    benchReport("battle frame, banner", benchTime(iRuns, [] {
                    screenLost();
                    loop.Display_();
                }), dGoal);
    // At rest: the banner over, nothing selected, the pointer still over a unit. The
    // median leaves out the frames of the sprite clock, which are drawn.
    loop.iFade = loop.iFadeSpeed = 0;
    loop.bTurnHasStarted = true;
    msg.ClearAll();
    unit[0].vPath.clear();
    mouse_x = unit[1].iX + 16;
    mouse_y = unit[1].iY + 16;
    benchReport("battle frame at rest", benchTime(iRuns, [] {
                    loop.Step_();
                    loop.Display_();
                }), dRestGoal);
    // At rest, a frame of the sprite clock: the units' sprites are drawn again.
    benchReport("battle frame at rest, sprite clock", benchTime(iRuns, [] {
                    loop.Step_();
                    giUnitBob[0] = giUnitBob[0] == 0 ? 1 : 0;
                    giUnitBob[1] = 0;
                    loop.Display_();
                }), dGoal);
    loop.End_();
    return 0;
}
