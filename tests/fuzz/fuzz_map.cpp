// libFuzzer target for the map reader, with the fixture rule sets ("classic" and
// "other") in place so that well-formed maps get through the rule-set load. A map
// that loads must come back the same, cell for cell, after saveMap and loadMap.
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <vector>

#include "data/file_map.h"
#include "fuzz_setup.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace {

// The size and every value the map file holds for the cells, in file order.
std::vector<int> Cells_() {
    std::vector<int> iCells = {map.iSizeX, map.iSizeY};
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            for (int l = 0; l < giTerrainLayers; l++) {
                iCells.push_back(map.iTerrain[l][x][y]);
                iCells.push_back(map.iTile[l][x][y]);
            }
            iCells.push_back(map.iGeneric[x][y]);
            // The faction counts only where a unit stands.
            iCells.push_back(map.iGeneric[x][y] != 0 ? map.iFaction[x][y] : 0);
            iCells.push_back(map.iFlag[x][y]);
        }
    return iCells;
}

// Reported through the sanitizer's channel, which stays open when libFuzzer
// silences the program's own output.
void Fail_(const char* tWhat) {
    __sanitizer_report_error_summary(tWhat);
    std::abort();
}

void LoadAndRoundTrip_(const std::string& tFile) {
    if (loadMap(tFile) != 0) return;
    const std::vector<int> iLoaded = Cells_();
    if (saveMap("saved.map") != 0) Fail_("fuzz_map: a loaded map could not be saved");
    int iDropped = -1;
    if (loadMap("saved.map", &iDropped) != 0) Fail_("fuzz_map: a saved map does not load");
    if (iDropped != 0) Fail_("fuzz_map: a saved map loads with dropped values");
    if (Cells_() != iLoaded) Fail_("fuzz_map: a saved map loads with other cells");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzFolder().CopyRuleSets();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    fuzzRunFile(pData, iSize, "input.map", LoadAndRoundTrip_);
    return 0;
}
