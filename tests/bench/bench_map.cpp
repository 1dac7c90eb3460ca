// Times loadMap (which loads the map's rule set too) and saveMap on a full-size
// map: 120 by 120 cells with terrain on all four layers, units and flags.
// Usage: bench_map [runs]; prints the median and the fastest run of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/file_map.h"
#include "support/headless_start.h"
#include "support/fixtures.h"
#include "bench_timing.h"
#include "system/globals.h"

namespace {

constexpr int iSide = giMaxMapSize;
constexpr int iUnitSpacing = 144;  // one unit every 144 cells: 100 units, the most a map holds

// The map file, one value a line as the game writes it, using only the terrains,
// classes and factions that the loaded rule set defines.
std::string BigMap_(int iTerrains, int iClasses, int iFactions) {
    std::string t = std::string(gtMapHeader) + "\n" + gtMapVersion + "\nclassic\n" +
                    "Benchmark Plains\nBenchmark\nA full-size map with every layer in use\n" +
                    std::to_string(iSide) + "\n" + std::to_string(iSide) + "\n";
    auto value = [&](int v) { t += std::to_string(v) + "\n"; };
    for (int x = 0; x < iSide; x++)
        for (int y = 0; y < iSide; y++) {
            const int iCell = x * iSide + y;
            value(1 + (x * 3 + y * 5) % (iTerrains - 1));  // the ground is never blank
            value((x + y) % (giMaxTileVariant + 1));
            for (int l = 1; l < giTerrainLayers; l++) {
                value((x * l + y * 7) % iTerrains);  // blank on some cells
                value((x * 5 + y * l) % (giMaxTileVariant + 1));
            }
            const bool bUnit = iCell % iUnitSpacing == 0;
            const int iUnit = iCell / iUnitSpacing;
            value(bUnit ? 1 + iUnit % iClasses : 0);
            value(bUnit ? 1 + iUnit % iFactions : 0);
            value(iCell % 37 == 0 ? 1 + iCell % iFactions : -1);
        }
    return t;
}

bool Fail_(const char* tWhat) {
    std::fprintf(stderr, "bench_map: %s\n", tWhat);
    return false;
}

bool Run_(int iRuns) {
    CTempFolder tmp;
    tmp.CopyRuleSets();
    if (rulesetLoad("classic") != 0) return Fail_("the fixture rule set does not load");
    tmp.Write("big.map", BigMap_(giTerrainSlotsUsed + 1, giClassSlotsUsed, giTotalFactions));

    int iDropped = -1;
    if (loadMap("big.map", &iDropped) != 0 || iDropped != 0 || map.iSizeX != iSide)
        return Fail_("the benchmark map does not load whole");
    if (saveMap("saved.map") != 0) return Fail_("the benchmark map cannot be saved");

    benchReport("loadMap 120x120", benchTime(iRuns, [] { loadMap("big.map"); }));
    benchReport("saveMap 120x120", benchTime(iRuns, [] { saveMap("saved.map"); }));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int iRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    if (!testStartHeadless()) return Fail_("the library does not start"), 1;
    return Run_(iRuns) ? 0 : 1;
}
