// The map drawing: terrain pieces chosen from the neighbours, the reach overlay
// and its pulse, the grid, flags and placed units, and the window's bounds.
#include <allegro.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "data/ai_pathfinding.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace {

// Terrain 1 plain ground (smoothing off), 2 water (on), 3 forest (diagonal).
constexpr int iGround = 1, iWater = 2, iForest = 3;
constexpr int iBackground = 100;  // the grey the buffer holds before the map is drawn

// Column c of terrain row b is a one-pixel stripe at x offset c - 1 of its piece,
// coloured (40 b, 10 (c - 1), ...): blue 50 on the 16 rows that overhang the cell
// above, 200 on the 32 rows over the cell. The rest is transparent, so every piece
// drawn on a cell stays visible beside the others.
BITMAP* TileSet_() {
    BITMAP* m = create_bitmap(32 * 20, 48 * 4);
    clear_to_color(m, makecol(255, 0, 255));
    for (int b = 1; b < 4; b++)
        for (int c = 1; c < 20; c++) {
            const int x = 32 * c + c - 1;
            vline(m, x, 48 * b, 48 * b + 15, makecol(40 * b, 10 * (c - 1), 50));
            vline(m, x, 48 * b + 16, 48 * b + 47, makecol(40 * b, 10 * (c - 1), 200));
        }
    return m;
}

// Takes a bitmap into a slot that owns its bitmap.
void Own_(BITMAP*& mSlot, BITMAP* m) {
    if (mSlot) destroy_bitmap(mSlot);
    mSlot = m;
}

BITMAP* Filled_(int w, int h, int iColor) {
    BITMAP* m = create_bitmap(w, h);
    clear_to_color(m, iColor);
    return m;
}

class MapDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testClearMapAndUnits();
        terrain[iWater].iSmooth = giSmoothOn;
        terrain[iForest].iSmooth = giSmoothDiagonal;
        giTerrainSlotsUsed = 2;  // water is listed first, so it is drawn last
        giTerrainPres[0] = iWater;
        giTerrainPres[1] = iForest;
        giTerrainPres[2] = iGround;
        map.mTiles = TileSet_();
        for (int f : {1, 2}) faction[f].Purge();
        for (int c : {1, 2}) {  // class 2 has no sheet
            rank[c].Clear();
            rank[c].Purge();
            rank[c].bDefined = true;
        }
    }
    void TearDown() override {
        for (int f : {1, 2}) faction[f].Purge();
        for (int c : {1, 2}) rank[c].Clear();
        map.Clear();
    }
    void Draw(int iX = 0, int iY = 0, int iOffsetX = 0, int iOffsetY = 0) {
        clear_to_color(mBuffer, makecol(iBackground, iBackground, iBackground));
        map.Display(iX, iY, iOffsetX, iOffsetY, false, 0);
    }
    // The pieces drawn on the cell whose corner is at (px, py): (terrain, piece)
    // read from the stripes just below the cell's top edge.
    static std::set<std::pair<int, int>> Pieces(int px, int py) {
        std::set<std::pair<int, int>> s;
        for (int x = 0; x < 20; x++) {
            const int p = getpixel(mBuffer, px + x, py + 4);
            if (getb(p) == 200) s.insert({getr(p) / 40, getg(p) / 10});
        }
        return s;
    }
    static void Fill(int iTerrain) {
        for (int x = 0; x < giMaxMapSize; x++)
            for (int y = 0; y < giMaxMapSize; y++) map.iTerrain[0][x][y] = iTerrain;
    }
};

TEST_F(MapDisplayTest, WaterSpillsOntoGroundByTheSidesItTouches) {
    struct stCase {
        const char* tName;
        std::vector<std::pair<int, int>> sWater;  // water cells around (5, 5)
        std::set<int> iPieces;                    // the water pieces drawn on (5, 5)
    };
    const std::pair<int, int> n{5, 4}, s{5, 6}, w{4, 5}, e{6, 5};
    const std::pair<int, int> nw{4, 4}, ne{6, 4}, sw{4, 6}, se{6, 6};
    const stCase sCases[] = {
        {"none", {}, {}},
        {"all four sides", {n, s, e, w, nw, ne, sw, se}, {1}},
        {"all but east", {w, n, s}, {10}},
        {"all but north", {s, w, e}, {11}},
        {"all but west", {e, n, s}, {12}},
        {"all but south", {w, n, e}, {13}},
        {"north and west", {n, w}, {2}},
        {"south and west", {s, w}, {4}},
        {"south and east", {s, e}, {5}},
        {"north and east", {n, e}, {3}},
        {"east", {e}, {7}},
        {"west", {w}, {6}},
        {"south", {s}, {9}},
        {"north", {n}, {8}},
        {"north-west corner", {nw}, {14}},
        {"north-east corner", {ne}, {15}},
        {"south-west corner", {sw}, {16}},
        {"south-east corner", {se}, {17}},
        // Every lone side and lone corner adds its piece to the one shape of the sides.
        {"east and west", {e, w}, {6, 7}},
        {"north and south", {n, s}, {8, 9}},
        {"four lone corners", {nw, ne, sw, se}, {14, 15, 16, 17}},
        {"south and east, lone north-west", {s, e, nw}, {5, 14}},
        {"west, lone north-east", {w, ne}, {6, 15}},
        {"north and west, corners beside them", {n, w, nw, ne, sw}, {2}},
    };
    for (const stCase& c : sCases) {
        Fill(iGround);
        for (auto [x, y] : c.sWater) map.iTerrain[0][x][y] = iWater;
        Draw();
        std::set<std::pair<int, int>> sExpected = {{iGround, 0}};
        for (int p : c.iPieces) sExpected.insert({iWater, p});
        EXPECT_EQ(Pieces(160, 160), sExpected) << c.tName;
    }
}

TEST_F(MapDisplayTest, VariantsLayersDiagonalCornersAndTheBorder) {
    // The variant shifts the cell's own piece and the pieces spilled onto it.
    Fill(iGround);
    map.iTerrain[0][4][5] = iWater;
    map.iTile[0][5][5] = 2;
    Draw();
    EXPECT_EQ(Pieces(160, 160), (std::set<std::pair<int, int>>{{iGround, 2}, {iWater, 8}}));

    // Each layer is drawn over the one below, with its own neighbours.
    map.iTile[0][5][5] = 0;
    Fill(iGround);
    map.iTerrain[2][5][5] = iForest;  // its base piece covers the ground's
    map.iTerrain[1][6][5] = iWater;
    Draw();
    EXPECT_EQ(Pieces(160, 160), (std::set<std::pair<int, int>>{{iForest, 0}, {iWater, 7}}));

    // A 2 by 2 forest fills the inner corner of each of its cells; forest does not
    // spill onto the ground beside it.
    Fill(iGround);
    for (int x = 8; x <= 9; x++)
        for (int y = 8; y <= 9; y++) map.iTerrain[0][x][y] = iForest;
    Draw();
    const std::pair<int, int> pBase{iForest, 0};
    EXPECT_EQ(Pieces(288, 288), (std::set<std::pair<int, int>>{pBase, {iForest, 4}}));
    EXPECT_EQ(Pieces(256, 288), (std::set<std::pair<int, int>>{pBase, {iForest, 3}}));
    EXPECT_EQ(Pieces(288, 256), (std::set<std::pair<int, int>>{pBase, {iForest, 2}}));
    EXPECT_EQ(Pieces(256, 256), (std::set<std::pair<int, int>>{pBase, {iForest, 1}}));
    EXPECT_EQ(Pieces(224, 256), (std::set<std::pair<int, int>>{{iGround, 0}}));

    // Outside the map counts as the cell's own terrain: no edges along the border,
    // also where cells beyond the map's size hold something else.
    Fill(iWater);
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = iGround;
    Draw();
    const std::set<std::pair<int, int>> sGround = {{iGround, 0}};
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {19, 5}, {5, 14}, {19, 14}})
        EXPECT_EQ(Pieces(32 * x, 32 * y), sGround) << x << "," << y;

    // Along the border the neighbours inside the map still count.
    struct stCase {
        int x, y;    // a cell by the border
        int wx, wy;  // its water neighbour
        int iPiece;
    };
    const stCase sCases[] = {
        {1, 5, 0, 5, 6}, {5, 1, 5, 0, 8},   {18, 5, 19, 5, 7},
        {5, 13, 5, 14, 9}, {19, 5, 19, 4, 8}, {5, 14, 4, 14, 6},
    };
    for (const stCase& c : sCases) {
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) map.iTerrain[0][x][y] = iGround;
        map.iTerrain[0][c.wx][c.wy] = iWater;
        Draw();
        EXPECT_EQ(Pieces(32 * c.x, 32 * c.y),
                  (std::set<std::pair<int, int>>{{iGround, 0}, {iWater, c.iPiece}}))
            << c.x << "," << c.y;
    }
}

TEST_F(MapDisplayTest, PiecesRiseSixteenPixelsOverTheCellAbove) {
    Fill(iGround);
    Draw();
    // Cell (3, 3): its piece's overhang ends just above the cell, its body fills it,
    // and the cell below covers the lower half with its own overhang.
    EXPECT_EQ(getb(getpixel(mBuffer, 96, 80)), 50);
    EXPECT_EQ(getb(getpixel(mBuffer, 96, 95)), 50);
    EXPECT_EQ(getb(getpixel(mBuffer, 96, 96)), 200);
    EXPECT_EQ(getb(getpixel(mBuffer, 96, 111)), 200);
    EXPECT_EQ(getb(getpixel(mBuffer, 96, 112)), 50);
}

TEST_F(MapDisplayTest, TheReachOverlayByCodeAndItsPulse) {
    struct stCase {
        int iCode;
        bool bDrawn;
        int r, g, b;  // the overlay colour at the start of the pulse
    };
    const stCase sCases[] = {
        {0, false, 0, 0, 0},  {1, true, 0, 63, 0},  {2, true, 0, 63, 0},
        {3, true, 255, 0, 0}, {4, true, 0, 127, 0}, {5, false, 0, 0, 0},
    };
    Fill(0);  // blank terrain: nothing but the grey under the overlay
    map.iGlowValue = 0;
    map.iGlowAt = 0;
    for (const stCase& c : sCases) map.iRange[1 + c.iCode][2] = c.iCode;
    Draw();
    // Half translucent over the grey, from one pixel in from the cell's top and
    // left edges to its far edges.
    const int iGrey = makecol(iBackground, iBackground, iBackground);
    auto blend = [](int v) { return (v + iBackground) / 2; };
    for (const stCase& c : sCases) {
        const int px = 32 * (1 + c.iCode), py = 64;
        for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {31, 31}, {20, 10}}) {
            const int p = getpixel(mBuffer, px + x, py + y);
            EXPECT_NEAR(getr(p), c.bDrawn ? blend(c.r) : iBackground, 2) << c.iCode;
            EXPECT_NEAR(getg(p), c.bDrawn ? blend(c.g) : iBackground, 2) << c.iCode;
            EXPECT_NEAR(getb(p), c.bDrawn ? blend(c.b) : iBackground, 2) << c.iCode;
        }
        EXPECT_EQ(getpixel(mBuffer, px, py + 10), iGrey) << c.iCode;
        EXPECT_EQ(getpixel(mBuffer, px + 10, py), iGrey) << c.iCode;
        EXPECT_EQ(getpixel(mBuffer, px + 10, py + 32), iGrey) << c.iCode;  // the cell below
    }
    EXPECT_EQ(getpixel(mBuffer, 32 * 7, 64 + 10), iGrey);  // right of the last one

    // The pulse: 2 a call up to 128 and back down to 0; at its peak code 3 is
    // (255, 64, 64).
    for (int i = 1; i < 64; i++) Draw();
    EXPECT_EQ(map.iGlowValue, 128);
    Draw();
    EXPECT_NEAR(getg(getpixel(mBuffer, 4 * 32 + 20, 64 + 10)), blend(64), 2);
    for (int i = 1; i < 64; i++) Draw();
    EXPECT_EQ(map.iGlowValue, 0);
    Draw();
    EXPECT_EQ(map.iGlowValue, 2);
    map.iGlowAt = 0;  // a pulse that stands still starts rising
    map.iGlowValue = 64;
    Draw();
    EXPECT_EQ(map.iGlowValue, 66);
}

TEST_F(MapDisplayTest, TheGridDarkensEachCellsTopAndLeftEdge) {
    Fill(0);  // blank terrain: nothing but the grey under the grid
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 100, 64), makecol(100, 100, 100));  // no grid while it is off
    map.bGrid = true;
    Draw(0, 0, 8, 4);
    const int iLine = getr(getpixel(mBuffer, 8 + 64 + 20, 4 + 64));
    EXPECT_NEAR(iLine, 50, 2);                                                  // a top edge
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 64, 4 + 64 + 20)), iLine);             // a left edge
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 64 + 20, 4 + 64 + 1)), iBackground);  // inside
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 64 + 31, 4 + 64 + 31)), iBackground);
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 20, 4)), iLine);  // the first row has a top edge
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 20, 2)), iBackground);
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 20, 4 + 32 * 14)), iLine);  // and the window's last
    // Each line pixel is darkened once: where the edges meet and where cells meet.
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 64, 4 + 64)), iLine);
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 64, 4 + 63)), iLine);
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 96, 4 + 64)), iLine);
    EXPECT_EQ(getr(getpixel(mBuffer, 8 + 95, 4 + 64)), iLine);
}

TEST_F(MapDisplayTest, FlagsAndPlacedUnits) {
    Fill(0);
    const int iBanner = makecol(9, 9, 9), iIcon = makecol(250, 250, 0);
    Own_(faction[2].mBanner, Filled_(96, 96, iBanner));
    Own_(faction[1].mIcon, Filled_(8, 8, iIcon));
    // A sheet with a white margin: frame f of row r is (50 f + 10, 60 r + 10, 77).
    BITMAP* mSheet = Filled_(32 + 96 * 4, 32 + 96 * 2, makecol(255, 255, 255));
    for (int r = 0; r < 2; r++)
        for (int f = 0; f < 4; f++)
            rectfill(mSheet, 32 + 96 * f, 32 + 96 * r, 32 + 96 * f + 95, 32 + 96 * r + 95,
                     makecol(50 * f + 10, 60 * r + 10, 77));
    Own_(rank[1].mUnit, mSheet);
    auto frame = [](int f) { return makecol(50 * f + 10, 10, 77); };

    map.iFlag[5][5] = 2;
    map.iFlag[6][6] = 40;  // a faction outside the table draws nothing
    Draw(0, 0, 8, 4);
    EXPECT_EQ(getpixel(mBuffer, 8 + 128, 4 + 112), iBanner);
    EXPECT_EQ(getpixel(mBuffer, 8 + 128 + 95, 4 + 112 + 95), iBanner);
    EXPECT_NE(getpixel(mBuffer, 8 + 127, 4 + 112), iBanner);
    EXPECT_NE(getpixel(mBuffer, 8 + 128, 4 + 111), iBanner);

    // A placed unit on the flag's cell: the current frame of row 0 over the banner,
    // 32 left of and 48 above the cell, and the faction's icon at (20, 20) in the cell.
    map.iGeneric[5][5] = 1;
    map.iFaction[5][5] = 1;
    giUnitBob[0] = 2;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 128, 112), frame(2));
    EXPECT_EQ(getpixel(mBuffer, 128 + 95, 112 + 95), frame(2));
    EXPECT_EQ(getpixel(mBuffer, 127, 112), makecol(100, 100, 100));
    EXPECT_EQ(getpixel(mBuffer, 160 + 20, 160 + 20), iIcon);
    EXPECT_EQ(getpixel(mBuffer, 160 + 27, 160 + 27), iIcon);
    EXPECT_EQ(getpixel(mBuffer, 160 + 19, 160 + 20), frame(2));
    EXPECT_EQ(getpixel(mBuffer, 160 + 20, 160 + 19), frame(2));
    rank[1].bNoAnim = true;  // a class without animation always shows frame 0
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 128, 112), frame(0));

    // A class without a sheet shows the stand-in in its cell, over the banner; a
    // class outside the table shows nothing.
    map.iGeneric[5][5] = 2;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 128, 112), iBanner);
    EXPECT_EQ(getpixel(mBuffer, 160 + 2, 160 + 2), classStandInColor());
    EXPECT_EQ(getpixel(mBuffer, 160 + 29, 160 + 18), classStandInColor());
    EXPECT_EQ(getpixel(mBuffer, 160 + 20, 160 + 20), iIcon);
    map.iGeneric[5][5] = 200;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 128, 112), iBanner);
    EXPECT_EQ(getpixel(mBuffer, 160 + 2, 160 + 2), iBanner);
}

TEST_F(MapDisplayTest, BlankCellsShowNoPieceAndATileSetMadeAtTheOldOnesAddressIsDrawn) {
    // A rule set may define terrain 0 with a row of its own: blank cells draw
    // nothing of it all the same.
    Fill(0);
    map.iTerrain[0][2][2] = iGround;
    for (int c = 1; c < 20; c++) vline(map.mTiles, 32 * c + c - 1, 16, 47, makecol(0, 10 * (c - 1), 200));
    giTerrainSlotsUsed = 3;
    giTerrainPres[3] = 0;
    Draw();
    EXPECT_TRUE(Pieces(0, 0).empty());
    EXPECT_EQ(Pieces(64, 64), (std::set<std::pair<int, int>>{{iGround, 0}}));
    // Another tile set where the first one was (the library's hooks see the free
    // and the making): the terrain kept from the last drawing is drawn anew.
    system_driver->destroy_bitmap(map.mTiles);
    system_driver->created_bitmap(map.mTiles);
    clear_to_color(map.mTiles, makecol(255, 0, 255));
    Draw();
    EXPECT_TRUE(Pieces(64, 64).empty());
}

TEST_F(MapDisplayTest, NothingIsDrawnFromBeyondTheGrid) {
    // A cell beyond the 120 by 120 grid would be read from the arrays that lie next
    // to the flag array in the map (or from its own next column). Each probe puts a
    // flag where such a read would find one; drawn, it would be seen on the screen.
    Fill(0);
    Own_(faction[2].mBanner, Filled_(96, 96, makecol(9, 9, 9)));
    struct stProbe {
        const char* tName;
        int* iAlias;   // what the cell beyond the grid would read
        int iX, iY;    // the camera
        int px, py;    // a pixel of the banner it would draw
    };
    const stProbe sProbes[] = {
        {"column -1", &map.iTile[3][119][5], 0, 0, 10, 150},
        {"row -1", &map.iFlag[3][119], 0, 0, 110, 5},
        {"column 120", &map.iGeneric[0][110], 100, 100, 620, 300},
        {"row 120", &map.iFlag[106][0], 100, 105, 150, 440},
    };
    for (const stProbe& p : sProbes) {
        const int iWas = *p.iAlias;
        *p.iAlias = 2;
        Draw(p.iX, p.iY);
        EXPECT_NE(getpixel(mBuffer, p.px, p.py), makecol(9, 9, 9)) << p.tName;
        *p.iAlias = iWas;
    }
}

}  // namespace
