// Paints the shipped maps and writes each with the game's own saveMap:
//   make_maps [output folder]
#include <cstdio>
#include <stdexcept>
#include <string>

#include "common/tool_allegro.h"
#include "data/file_map.h"
#include "maps/map_designs.h"

namespace {

// Each entry pairs an output file name with the design that paints it into the shared map; main
// builds and writes the entries one at a time in this order.
const struct {
    const char* tFile;
    void (*fDesign)();
} sMaps[] = {
    {"river_crossing.map", designRiverCrossing},
    {"four_crowns.map", designFourCrowns},
    {"three_banners.map", designThreeBanners},
    {"great_expanse.map", designGreatExpanse},
};

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/maps/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    int iFailed = 0;
    for (const auto& m : sMaps) {
        const std::string tPath = tFolder + m.tFile;
        // A design that throws std::invalid_argument, such as artPaint rejecting bad art, is
        // reported and its file is not written, but the remaining maps still run.
        try {
            m.fDesign();
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "make_maps: %s: %s\n", m.tFile, e.what());
            iFailed = 1;
            continue;
        }
        // A nonzero result from saveMap counts as a failure.
        if (saveMap(tPath) != 0) {
            std::fprintf(stderr, "make_maps: cannot write %s\n", tPath.c_str());
            iFailed = 1;
        }
    }
    // 0 only when every map was both painted and written.
    return iFailed;
}
