// The map drawing, which keeps the window's terrain between calls and draws
// with its own pixel loops, against the straightforward drawing of the same
// window with the library's primitives, pixel for pixel: on every shipped map and
// on random ones, while the camera scrolls and jumps and while cells, the map's
// size, the tile set and the terrain types change under it.
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/ai_pathfinding.h"
#include "data/file_map.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

const fs::path tGame = fs::path(TESTS_FIXTURES).parent_path().parent_path() / "game";

bool InGrid_(int x, int y) { return x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize; }

// The pieces of terrain B drawn on a layer of a cell of terrain t, whose
// neighbours on that layer are n[0..7] = N, S, W, E, NW, NE, SW, SE.
std::vector<int> Pieces_(int t, int b, const int* n) {
    const bool N = n[0] == b, S = n[1] == b, W = n[2] == b, E = n[3] == b;
    const bool NW = n[4] == b, NE = n[5] == b, SW = n[6] == b, SE = n[7] == b;
    std::vector<int> v;
    if (t == b && t != 0) v.push_back(0);
    if (t != b && terrain[b].iSmooth == giSmoothOn) {
        const struct {
            bool bHolds;
            int iPiece;
        } sShapes[] = {{N && S && E && W, 1}, {W && N && S, 10}, {S && W && E, 11},
                       {E && N && S, 12},     {W && N && E, 13}, {N && W, 2},
                       {S && W, 4},           {S && E, 5},       {N && E, 3}};
        for (const auto& c : sShapes)
            if (c.bHolds) {
                v.push_back(c.iPiece);
                break;
            }
        if (E && !N && !S) v.push_back(7);
        if (W && !N && !S) v.push_back(6);
        if (S && !E && !W) v.push_back(9);
        if (N && !E && !W) v.push_back(8);
        if (NW && !N && !W) v.push_back(14);
        if (NE && !N && !E) v.push_back(15);
        if (SW && !S && !W) v.push_back(16);
        if (SE && !S && !E) v.push_back(17);
    }
    if (t == b && terrain[b].iSmooth == giSmoothDiagonal) {
        if (NW && N && W) v.push_back(4);
        if (NE && N && E) v.push_back(3);
        if (SW && S && W) v.push_back(2);
        if (SE && S && E) v.push_back(1);
    }
    return v;
}

// The window drawn into mTo one library primitive at a time, in the order and
// with the rules of the map drawing, the overlay at pulse value g.
void Straightforward_(BITMAP* mTo, int iX, int iY, int ox, int oy, int g) {
    auto window = [&](const std::function<void(int, int, int, int)>& fn) {
        for (int i = -1; i <= giTilesHigh; i++)
            for (int j = -1; j <= giTilesWide; j++)
                if (InGrid_(iX + j, iY + i)) fn(iX + j, iY + i, ox + 32 * j, oy + 32 * i);
    };
    window([&](int x, int y, int px, int py) {
        if (!map.mTiles) return;
        for (int l = 0; l < giTerrainLayers; l++) {
            const int t = map.iTerrain[l][x][y], k = map.iTile[l][x][y];
            auto at = [&](int dx, int dy) {
                if ((dx < 0 && x == 0) || (dy < 0 && y == 0) || (dx > 0 && x >= map.iSizeX - 1) ||
                    (dy > 0 && y >= map.iSizeY - 1))
                    return t;
                return map.iTerrain[l][x + dx][y + dy];
            };
            const int n[8] = {at(0, -1),  at(0, 1),  at(-1, 0), at(1, 0),
                              at(-1, -1), at(1, -1), at(-1, 1), at(1, 1)};
            for (int p = giTerrainSlotsUsed; p >= 0; p--) {
                const int b = giTerrainPres[p];
                for (int iPiece : Pieces_(t, b, n))
                    masked_blit(map.mTiles, mTo, 32 * (k + 1 + iPiece), 48 * b, px, py - 16, 32,
                                48);
            }
        }
    });
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    window([&](int x, int y, int px, int py) {
        const int c = map.iRange[x][y];
        const int iColor = c == 1 || c == 2 ? makecol(g, 63, g)
                           : c == 3         ? makecol(255, g, g)
                           : c == 4         ? makecol(g, 127, g)
                                            : -1;
        if (iColor != -1) rectfill(mTo, px + 1, py + 1, px + 31, py + 31, iColor);
    });
    if (map.bGrid)
        for (int i = -1; i <= giTilesHigh; i++)
            for (int j = -1; j <= giTilesWide; j++) {
                const int x = ox + 32 * j, y = oy + 32 * i;
                hline(mTo, x, y, x + 31, makecol(0, 0, 0));
                vline(mTo, x, y + 1, y + 31, makecol(0, 0, 0));
            }
    solid_mode();
    window([&](int x, int y, int px, int py) {
        const int f = map.iFlag[x][y];
        if (f >= 0 && f < giMaxFactions && faction[f].mBanner)
            draw_sprite(mTo, faction[f].mBanner, px - 32, py - 48);
    });
    window([&](int x, int y, int px, int py) {
        const int c = map.iGeneric[x][y], f = map.iFaction[x][y];
        BITMAP* mSheet = classSheet(c);
        if (!mSheet) return;
        const int iFrame = rank[c].bNoAnim ? 0 : giUnitBob[0];
        masked_blit(mSheet, mTo, 32 + 96 * iFrame, 32, px - 32, py - 48, 96, 96);
        if (f >= 0 && f < giMaxFactions && faction[f].mIcon)
            draw_sprite(mTo, faction[f].mIcon, px + 20, py + 20);
    });
}

class MapPictures : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(5);  // the loading line of the rule-set loader
        tOldFolder = fs::current_path();
        fs::current_path(tGame);
        mStraight = create_bitmap(mBuffer->w, mBuffer->h);
    }
    void TearDown() override {
        destroy_bitmap(mStraight);
        fs::current_path(tOldFolder);
        unitClear();
        map.Clear();
    }
    // One call of the map drawing and the straightforward drawing over the same
    // picture; the first row that differs is reported.
    void Compare(const std::string& tWhat, int iX, int iY, int ox, int oy) {
        iCall++;
        clear_to_color(mBuffer, makecol(iCall * 37 % 256, 90, iCall * 11 % 256));
        blit(mBuffer, mStraight, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
        giUnitBob[0] = iCall % 4;
        Straightforward_(mStraight, iX, iY, ox, oy, map.iGlowValue / 2);
        map.Display(iX, iY, ox, oy, false, 0);
        for (int y = 0; y < mBuffer->h; y++)
            ASSERT_EQ(std::memcmp(mBuffer->line[y], mStraight->line[y], mBuffer->w * 4), 0)
                << tWhat << ": row " << y << " differs, camera " << iX << "," << iY << " offset "
                << ox << "," << oy;
    }
    // The battle's scrolling: 8 pixels a frame, then the next cell.
    void Scroll(const std::string& tWhat, int& iX, int& iY, int dx, int dy, int iCells) {
        for (int c = 0; c < iCells; c++) {
            for (int s = 0; s < 4; s++)
                ASSERT_NO_FATAL_FAILURE(Compare(tWhat, iX, iY, -8 * s * dx, -8 * s * dy));
            iX += dx;
            iY += dy;
        }
    }
    fs::path tOldFolder;
    BITMAP* mStraight = nullptr;
    int iCall = 0;
};

TEST_F(MapPictures, ShippedMapsWhileTheCameraMovesAndCellsChange) {
    std::vector<std::string> vMaps;
    for (const auto& e : fs::directory_iterator(tGame / "shared" / "maps"))
        if (e.path().extension() == ".map") vMaps.push_back(e.path().filename().string());
    std::sort(vMaps.begin(), vMaps.end());
    ASSERT_FALSE(vMaps.empty());
    for (const std::string& tMap : vMaps) {
        SCOPED_TRACE(tMap);
        ASSERT_EQ(loadMap(sys_tMPMapPath + tMap), 0);
        map.LoadTiles("001");
        // The reach of the first placed unit, with the grid on.
        testUnitsFromPlacements(1);
        unit[0].iMoves = 6;
        aiRange(0);
        map.bGrid = true;
        int x = 0, y = 0;
        ASSERT_NO_FATAL_FAILURE(Compare("the first window", 0, 0, 0, 0));
        ASSERT_NO_FATAL_FAILURE(Compare("the same window again", 0, 0, 0, 0));
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling right", x, y, 1, 0, 3));
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling down", x, y, 0, 1, 3));
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling left", x, y, -1, 0, 2));
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling up", x, y, 0, -1, 2));
        x = std::max(0, unit[0].iLocX - 10);
        y = std::max(0, unit[0].iLocY - 7);
        ASSERT_NO_FATAL_FAILURE(Compare("a jump to the unit", x, y, 0, 0));
        ASSERT_NO_FATAL_FAILURE(Compare("a jump by one cell both ways", x + 1, y + 1, -5, 7));
        ASSERT_NO_FATAL_FAILURE(Compare("and back by two", x - 1, y - 1, 3, -2));

        // Cells painted in the window, at its edge and just beyond it (a neighbour
        // of its edge cells), a tile variant, the grid off.
        struct stEdit {
            const char* tWhat;
            int dx, dy, iLayer;
        } sEdits[] = {{"a cell in the window", 5, 5, 0},
                      {"a cell on the top layer", 6, 5, 3},
                      {"the window's first column", -1, 4, 0},
                      {"beyond the window's last row", 8, 16, 0},
                      {"beyond its first column", -2, 3, 1}};
        for (const stEdit& e : sEdits) {
            const int cx = x - 1 + e.dx, cy = y - 1 + e.dy;
            if (!InGrid_(cx, cy)) continue;
            map.iTerrain[e.iLayer][cx][cy] = giTerrainPres[iCall % (giTerrainSlotsUsed + 1)];
            ASSERT_NO_FATAL_FAILURE(Compare(e.tWhat, x - 1, y - 1, 3, -2));
        }
        map.iTile[0][x + 2][y + 2] = 5;
        map.bGrid = false;
        ASSERT_NO_FATAL_FAILURE(Compare("a tile variant", x - 1, y - 1, 3, -2));
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling on", x, y, 1, 1, 2));
        // The map's far corner, where the window reaches beyond the map and the grid.
        ASSERT_NO_FATAL_FAILURE(
            Compare("the far corner", giMaxMapSize - 21, giMaxMapSize - 16, -31, 31));
        ASSERT_NO_FATAL_FAILURE(
            Compare("the map's last cells", map.iSizeX - 20, map.iSizeY - 15, 0, 0));
        x = map.iSizeX - 20;
        y = map.iSizeY - 15;
        ASSERT_NO_FATAL_FAILURE(Scroll("scrolling past the map", x, y, 1, 1, 2));
        // What every cell is drawn from: the map's size, the tile set, the terrain types.
        x = y = 0;
        ASSERT_NO_FATAL_FAILURE(Compare("back home", x, y, 0, 0));
        map.iSizeX -= 3;
        ASSERT_NO_FATAL_FAILURE(Compare("a narrower map", x, y, 0, 0));
        map.LoadTiles("001");
        ASSERT_NO_FATAL_FAILURE(Compare("the tile set loaded again", x, y, 0, 0));
        for (int p = 0; p <= giTerrainSlotsUsed; p++) {
            CTerrain& t = terrain[giTerrainPres[p]];
            t.iSmooth = t.iSmooth == giSmoothOn ? giSmoothDiagonal : giSmoothOn;
        }
        ASSERT_NO_FATAL_FAILURE(Compare("other smoothing", x, y, 0, 0));
        std::reverse(giTerrainPres, giTerrainPres + giTerrainSlotsUsed + 1);
        ASSERT_NO_FATAL_FAILURE(Compare("another order of the terrains", x, y, 0, 0));
    }
}

TEST_F(MapPictures, RandomMapsUnderARandomCamera) {
    ASSERT_EQ(loadMap(sys_tMPMapPath + "four_crowns.map"), 0);
    map.LoadTiles("001");
    std::mt19937 rng(11);
    auto any = [&](int n) { return static_cast<int>(rng() % n); };
    for (int iMap = 0; iMap < 3; iMap++) {
        map.iSizeX = 10 + any(111);
        map.iSizeY = 10 + any(111);
        for (int x = 0; x < giMaxMapSize; x++)
            for (int y = 0; y < giMaxMapSize; y++) {
                for (int l = 0; l < giTerrainLayers; l++) {
                    // The ground layer is rarely blank, the ones above it often.
                    map.iTerrain[l][x][y] =
                        any(l == 0 ? 8 : 2) == 0 ? 0 : giTerrainPres[any(giTerrainSlotsUsed + 1)];
                    map.iTile[l][x][y] = any(3) == 0 ? any(giMaxTileVariant + 1) : 0;
                }
                map.iRange[x][y] = any(7);
                map.iFlag[x][y] = any(40) == 0 ? any(giTotalFactions + 1) : -1;
                map.iGeneric[x][y] = any(30) == 0 ? 1 + any(giClassSlotsUsed) : 0;
                map.iFaction[x][y] = 1 + any(giTotalFactions);
            }
        int x = any(giMaxMapSize), y = any(giMaxMapSize);
        for (int iStep = 0; iStep < 120; iStep++) {
            map.bGrid = any(2) == 0;
            if (any(8) == 0) {
                x = any(giMaxMapSize);  // a jump anywhere
                y = any(giMaxMapSize);
            } else {
                x = std::clamp(x + any(5) - 2, -1, giMaxMapSize);
                y = std::clamp(y + any(5) - 2, -1, giMaxMapSize);
            }
            if (any(4) == 0) {  // a painted cell near the view
                const int cx = std::clamp(x + any(26) - 3, 0, giMaxMapSize - 1);
                const int cy = std::clamp(y + any(21) - 3, 0, giMaxMapSize - 1);
                map.iTerrain[any(giTerrainLayers)][cx][cy] =
                    giTerrainPres[any(giTerrainSlotsUsed + 1)];
            }
            ASSERT_NO_FATAL_FAILURE(
                Compare("map " + std::to_string(iMap) + " step " + std::to_string(iStep), x, y,
                        any(63) - 31, any(63) - 31));
        }
    }
}

}  // namespace
