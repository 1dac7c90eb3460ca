// Draws the classic rule set's tile set "001" as an RGB PNG on light pink, which
// the game turns transparent when it loads the tiles:
//   make_tiles [output folder]
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <string>

#include "common/tool_allegro.h"
#include "tiles/tile_sheet.h"

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/rulesets/classic/images/tilesets/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    BITMAP* mSheet = tileSheetDraw(tileRows());
    const std::string tPath = tFolder + "001.png";
    const bool bSaved = save_png(tPath.c_str(), mSheet, nullptr) == 0;
    destroy_bitmap(mSheet);
    if (!bSaved) std::fprintf(stderr, "make_tiles: cannot write %s\n", tPath.c_str());
    return bSaved ? 0 : 1;
}
