// A test program: draws every shipped map through the game's map drawing into PNG
// files (the view of its top-left corner; the first map also with a unit's reach
// overlay), for people to look at. Usage: render_maps GAME_FOLDER OUTPUT_FOLDER
#include <allegro.h>
#include <loadpng.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/ai_pathfinding.h"
#include "data/file_map.h"
#include "gui/file_list.h"
#include "support/fixtures.h"
#include "support/headless_start.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

// Saves the back buffer as an RGB PNG (a 32-bit bitmap would be written with an
// empty alpha channel).
void SaveFrame_(const fs::path& pFile) {
    BITMAP* m = create_bitmap_ex(24, mBuffer->w, mBuffer->h);
    blit(mBuffer, m, 0, 0, 0, 0, m->w, m->h);
    save_png(pFile.c_str(), m, nullptr);
    destroy_bitmap(m);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || !testStartHeadless()) {
        std::fprintf(stderr, "usage: render_maps GAME_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const fs::path pOut = fs::absolute(argv[2]);
    fs::create_directories(pOut);
    fs::current_path(argv[1]);
    CFileList flMaps;
    if (flMaps.Get("*.map", sys_tMPMapPath, 0) < 0) {
        std::fprintf(stderr, "render_maps: no maps in %s\n", sys_tMPMapPath.c_str());
        return 1;
    }
    int iFailed = 0;
    for (int i = 0; i < flMaps.iNumber; i++) {
        const std::string tName = flMaps.tName[i];
        int iDropped = 0;
        if (loadMap(sys_tMPMapPath + tName, &iDropped) != 0 || iDropped != 0) {
            std::fprintf(stderr, "render_maps: %s does not load cleanly\n", tName.c_str());
            iFailed++;
            continue;
        }
        map.LoadTiles("001");
        map.ClearRange();
        clear_to_color(mBuffer, 0);
        map.Display(0, 0, 0, 0, false, 0);
        const std::string tBase = fs::path(tName).stem().string();
        SaveFrame_(pOut / (tBase + ".png"));
        if (i == 0 && testUnitsFromPlacements(1) == 1) {
            aiRange(0);
            map.iGlowValue = 64;
            const int iViewX = std::max(0, unit[0].iLocX - 10), iViewY = std::max(0, unit[0].iLocY - 7);
            clear_to_color(mBuffer, 0);
            map.Display(iViewX, iViewY, 0, 0, false, 0);
            SaveFrame_(pOut / (tBase + "-reach.png"));
            map.ClearRange();
        }
        std::printf("render_maps: %s\n", tName.c_str());
    }
    return iFailed == 0 ? 0 : 1;
}
