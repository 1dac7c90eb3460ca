// Draws a 20x15 test map through the game's own map drawing with the shipped tile
// set, for a look at seams, shorelines, corners and variants:
//   tile_preview <game folder> <output.png>
#include <allegro.h>
#include <loadpng.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "common/tool_allegro.h"
#include "data/attribute_header.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "system/globals.h"
#include "system/sys_gfx.h"

namespace {

// One letter per cell, painted as the map editor paints: a terrain with a base
// goes on layer 1 over its base on layer 0, any other terrain on layer 0.
const char* const tTerrainRows[giTilesHigh] = {
    ".....r..............", ".fff.r....ssss....w.", ".fff.r.f.sswwss.....", ".fff.r..fswwwwss....",
    ".....r..swwwwwwss...", ".f...r..sswwwwwws...", ".....r.hhhhwwwss....", ".....r....sssss.....",
    "rrrrrrrrrrrrrrrrrrr.", "..................r.", "..........WWWFWWW.r.", ".mm.......Wvv..FW.r.",
    ".mm.m.WWW.WW..F.W.r.", "..........Wvv..vW.r.", "..m...h.W.WWWWWWW.r.",
};
// The tile variant of each cell: 0 to 9, then a to i for 10 to 18.
const char* const tVariantRows[giTilesHigh] = {
    "....................", "....................", "....................", "....................",
    "....................", "....................", ".......0123.........", "....................",
    "....................", "....................", "..........2001003...", "..........102..21...",
    "......b0c.8c..0.1...", "..........131..01...", "......1.f.4000005...",
};

const std::map<char, std::string> sHandles = {
    {'.', "Plains"},   {'r', "Road"}, {'w', "Water"}, {'s', "Sand"}, {'f', "Forest"},  {'h', "Hills"},
    {'m', "Mountain"}, {'W', "Wall"}, {'F', "Fort"},  {'v', "Village"},
};

int Variant_(char c) { return c >= 'a' ? 10 + c - 'a' : c >= '0' && c <= '9' ? c - '0' : 0; }

bool FillMap_() {
    map.Clear();
    for (int y = 0; y < giTilesHigh; y++) {
        for (int x = 0; x < giTilesWide; x++) {
            const int t = terrainFind(sHandles.at(tTerrainRows[y][x]));
            if (t < 0) return false;
            const int b = terrainFind(terrain[t].tBase);
            const int iLayer = b < 0 ? 0 : 1;
            if (b >= 0) map.iTerrain[0][x][y] = b;
            map.iTerrain[iLayer][x][y] = t;
            map.iTile[iLayer][x][y] = Variant_(tVariantRows[y][x]);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tile_preview <game folder> <output.png>\n");
        return 2;
    }
    const std::string tOutput = argv[2];
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "tile_preview: no game folder %s\n", argv[1]);
        return 1;
    }
    toolStartAllegro();
    set_color_depth(32);
    gfxRegisterReaders();

    sys_tPath = sys_tRuleSetPath + "classic/";
    movetypeLoad(sys_tPath + sys_tDataPath + "movement.data");
    terrainLoad(sys_tPath + sys_tDataPath + "terrain.data");
    if (!FillMap_()) {
        std::fprintf(stderr, "tile_preview: the test map names a terrain the rule set lacks\n");
        return 1;
    }
    map.LoadTiles("001");

    mBuffer = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    clear_to_color(mBuffer, makecol(0, 0, 0));
    map.Display(0, 0, 0, 0, false, 0);

    // PNGs saved from 32-bit bitmaps carry an alpha channel; copy to 24 bits first.
    BITMAP* mOut = create_bitmap_ex(24, mBuffer->w, mBuffer->h);
    blit(mBuffer, mOut, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
    const int iResult = save_png(tOutput.c_str(), mOut, nullptr);
    destroy_bitmap(mOut);
    if (iResult != 0) std::fprintf(stderr, "tile_preview: cannot write %s\n", tOutput.c_str());
    return iResult == 0 ? 0 : 1;
}
