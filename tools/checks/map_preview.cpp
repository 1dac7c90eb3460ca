// Reads every shipped map back through the game's loadMap and draws an overview
// of each as a PNG: one block a cell coloured by terrain, units as discs in their
// faction's colour with the class initial, flags as pennants:
//   map_preview <game folder> <output folder>
#include <allegro.h>
#include <loadpng.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/tool_allegro.h"
#include "data/file_map.h"
#include "data/map_data.h"
#include "maps/map_paint.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"

namespace fs = std::filesystem;

namespace {

constexpr int iPreviewWidth = 640;  // the whole overview fits the game's 640 by 480 screen
constexpr int iCaption = 12;

// Indexed by the classic terrain number.
const stRgb sTerrainColors[] = {
    {0, 0, 0},       {118, 172, 70},  {200, 172, 112}, {30, 96, 40},   {156, 142, 72}, {128, 118, 112},
    {48, 92, 186},   {228, 208, 142}, {52, 48, 56},    {206, 206, 196}, {214, 118, 48},
};
// Indexed by the faction number.
const stRgb sFactionColors[] = {
    {255, 255, 255}, {224, 32, 32}, {48, 112, 255}, {64, 236, 64}, {255, 212, 0},
};
// By class number: Soldier, Archer, Mage, Knight, Cavalier, Flier, scout (Ranger), Ballista.
const char tClassInitials[] = "?SAMKCFRB";

int Ink_(stRgb s) { return makecol24(s.r, s.g, s.b); }

template <class T, std::size_t N>
const T& Pick_(const T (&tTable)[N], int i) {
    return tTable[i >= 0 && i < static_cast<int>(N) ? i : 0];
}

void DrawCell_(BITMAP* m, int x, int y, int iCell) {
    const int iLeft = x * iCell;
    const int iTop = y * iCell;
    const int iTerrain = map.Terrain(x, y);
    rectfill(m, iLeft, iTop, iLeft + iCell - 1, iTop + iCell - 1, Ink_(Pick_(sTerrainColors, iTerrain)));
    // Forts and villages get a dark rim so they read as buildings.
    if (iTerrain == classic::Fort || iTerrain == classic::Village)
        rect(m, iLeft, iTop, iLeft + iCell - 1, iTop + iCell - 1, Ink_({40, 32, 24}));
    if (map.iFlag[x][y] != -1) {
        const int iPole = iLeft + iCell / 5;
        vline(m, iPole, iTop + 1, iTop + iCell - 2, Ink_({255, 255, 255}));
        triangle(m, iPole + 1, iTop + 1, iPole + 1, iTop + iCell / 2, iLeft + iCell - 2, iTop + iCell / 4,
                 Ink_(Pick_(sFactionColors, map.iFlag[x][y])));
    }
    if (map.iGeneric[x][y] != 0) {
        const int iMidX = iLeft + iCell / 2;
        const int iMidY = iTop + iCell / 2;
        const int iRadius = std::max(1, iCell * 3 / 8);
        circlefill(m, iMidX, iMidY, iRadius, Ink_({0, 0, 0}));
        circlefill(m, iMidX, iMidY, iRadius - 1, Ink_(Pick_(sFactionColors, map.iFaction[x][y])));
        if (iCell >= 14) {
            const char tInitial[2] = {Pick_(tClassInitials, map.iGeneric[x][y]), 0};
            textout_centre_ex(m, font, tInitial, iMidX, iMidY - 3, Ink_({0, 0, 0}), -1);
        }
    }
}

bool Save_(const std::string& tPath) {
    const int iCell = std::max(4, iPreviewWidth / std::max(map.iSizeX, map.iSizeY * 4 / 3));
    BITMAP* m = toolCanvas(map.iSizeX * iCell, map.iSizeY * iCell + iCaption, {16, 16, 24});
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) DrawCell_(m, x, y, iCell);
    const std::string tCaption =
        map.tName + " " + std::to_string(map.iSizeX) + "x" + std::to_string(map.iSizeY);
    textout_ex(m, font, tCaption.c_str(), 2, map.iSizeY * iCell + 2, Ink_({255, 255, 255}), -1);
    const bool bSaved = save_png(tPath.c_str(), m, nullptr) == 0;
    destroy_bitmap(m);
    return bSaved;
}

// The game library as the game runs it, but with nothing presented: loadMap darkens
// the back buffer and writes its loading line there in font 5.
void StartGameLibrary_() {
    toolStartAllegro();
    set_color_depth(32);
    gfxRegisterReaders();
    set_trans_blender(0, 0, 0, giRestingTranslucency);
    sys_bDisplay = false;
    sys_bUseVSync = false;
    mBuffer = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    txtSetBitmap(mBuffer);
    txtSetFont(5, sys_tSysPath + sys_tFontPath + "/lat32i.bmp", 32, 32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: map_preview <game folder> <output folder>\n");
        return 2;
    }
    const fs::path tOutput = fs::absolute(argv[2]);
    fs::current_path(argv[1]);
    StartGameLibrary_();

    std::vector<fs::path> vMaps;
    for (const auto& e : fs::directory_iterator(sys_tMPMapPath))
        if (e.path().extension() == ".map") vMaps.push_back(e.path());
    std::sort(vMaps.begin(), vMaps.end());
    int iFailed = 0;
    for (const fs::path& p : vMaps) {
        int iDropped = 0;
        const fs::path tImage = tOutput / (p.stem().string() + ".png");
        if (loadMap(p.string(), &iDropped) != 0 || !Save_(tImage.string())) {
            std::fprintf(stderr, "map_preview: cannot preview %s\n", p.c_str());
            iFailed = 1;
        } else {
            std::printf("%s: %d dropped values -> %s\n", p.c_str(), iDropped, tImage.c_str());
        }
    }
    return iFailed;
}
