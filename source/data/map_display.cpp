#include <allegro.h>

#include "data/ai_pathfinding.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"
#include "system/globals.h"

namespace {

constexpr int iWindowFirst = -1;  // the window reaches one cell beyond the view
constexpr int iWindowColumns = giTilesWide + 1;
constexpr int iWindowRows = giTilesHigh + 1;
constexpr int iPieceLift = giTileHeight - giTileY;  // pieces overhang the cell above

bool InGrid_(int x, int y) { return x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize; }

// Runs fnCell (cell x, cell y, pixel x, pixel y) for every window cell inside the
// grid, row by row, so lower rows are drawn over the overhang of the rows above.
template <typename F>
void ForWindow_(int iX, int iY, int iOffsetX, int iOffsetY, F fnCell) {
    for (int i = iWindowFirst; i < iWindowRows; i++)
        for (int j = iWindowFirst; j < iWindowColumns; j++)
            if (InGrid_(iX + j, iY + i))
                fnCell(iX + j, iY + i, iOffsetX + giTileX * j, iOffsetY + giTileY * i);
}

// The reach overlay colour of a code, or -1 for none.
int ReachColor_(int iCode, int g) {
    switch (iCode) {
        case giReachMove:
        case giReachPass:
            return makecol(g, 63, g);
        case giReachAttack:
            return makecol(255, g, g);
        case giReachBoth:
            return makecol(g, 127, g);
        default:
            return -1;
    }
}

// Which neighbours of a cell hold the terrain being drawn.
struct stSides {
    bool n, s, w, e, nw, ne, sw, se;
};

// The pieces a smoothed-on terrain spills onto a cell of another terrain.
void SpillPieces_(const stSides& b, int* iPieces, int& iCount) {
    // One shape for the four sides, when any applies.
    if (b.n && b.s && b.e && b.w) iPieces[iCount++] = 1;
    else if (b.w && b.n && b.s) iPieces[iCount++] = 10;
    else if (b.s && b.w && b.e) iPieces[iCount++] = 11;
    else if (b.e && b.n && b.s) iPieces[iCount++] = 12;
    else if (b.w && b.n && b.e) iPieces[iCount++] = 13;
    else if (b.n && b.w) iPieces[iCount++] = 2;
    else if (b.s && b.w) iPieces[iCount++] = 4;
    else if (b.s && b.e) iPieces[iCount++] = 5;
    else if (b.n && b.e) iPieces[iCount++] = 3;
    // Then every lone side and lone corner.
    if (b.e && !b.n && !b.s) iPieces[iCount++] = 7;
    if (b.w && !b.n && !b.s) iPieces[iCount++] = 6;
    if (b.s && !b.e && !b.w) iPieces[iCount++] = 9;
    if (b.n && !b.e && !b.w) iPieces[iCount++] = 8;
    if (b.nw && !b.n && !b.w) iPieces[iCount++] = 14;
    if (b.ne && !b.n && !b.e) iPieces[iCount++] = 15;
    if (b.sw && !b.s && !b.w) iPieces[iCount++] = 16;
    if (b.se && !b.s && !b.e) iPieces[iCount++] = 17;
}

// The inner corners a diagonally smoothed terrain fills on its own cells.
void InnerPieces_(const stSides& b, int* iPieces, int& iCount) {
    if (b.nw && b.n && b.w) iPieces[iCount++] = 4;
    if (b.ne && b.n && b.e) iPieces[iCount++] = 3;
    if (b.sw && b.s && b.w) iPieces[iCount++] = 2;
    if (b.se && b.s && b.e) iPieces[iCount++] = 1;
}

}  // namespace

void CMap::DisplayTile_(BITMAP* mTo, int iX, int iY, int iAtX, int iAtY) {
    if (!mTiles) return;
    const int iTop = iAtY - iPieceLift;
    for (int l = 0; l < giTerrainLayers; l++) {
        const int t = iTerrain[l][iX][iY];
        const int k = iTile[l][iX][iY];
        // A neighbour outside the map counts as the cell's own terrain.
        auto at = [&](int dx, int dy) {
            const int x = iX + dx, y = iY + dy;
            if ((dx < 0 && iX == 0) || (dy < 0 && iY == 0) || (dx > 0 && iX >= iSizeX - 1) ||
                (dy > 0 && iY >= iSizeY - 1) || !InGrid_(x, y))
                return t;
            return iTerrain[l][x][y];
        };
        const int n = at(0, -1), s = at(0, 1), w = at(-1, 0), e = at(1, 0);
        const int nw = at(-1, -1), ne = at(1, -1), sw = at(-1, 1), se = at(1, 1);
        for (int p = giTerrainSlotsUsed; p >= 0; p--) {
            const int b = giTerrainPres[p];
            if (b != t && b != n && b != s && b != w && b != e && b != nw && b != ne && b != sw &&
                b != se)
                continue;  // nothing of this terrain touches the cell
            const stSides sides = {n == b, s == b, w == b, e == b, nw == b, ne == b, sw == b, se == b};
            int iPieces[12];
            int iCount = 0;
            if (t == b && t != 0) iPieces[iCount++] = 0;
            if (t != b && terrain[b].iSmooth == giSmoothOn) SpillPieces_(sides, iPieces, iCount);
            if (t == b && terrain[b].iSmooth == giSmoothDiagonal) InnerPieces_(sides, iPieces, iCount);
            for (int i = 0; i < iCount; i++)
                masked_blit(mTiles, mTo, giTileWidth * (k + 1 + iPieces[i]), giTileHeight * b, iAtX,
                            iTop, giTileWidth, giTileHeight);
        }
    }
}

int CMap::Display(int iX, int iY, int iOffsetX, int iOffsetY, bool, int) {
    ForWindow_(iX, iY, iOffsetX, iOffsetY,
               [&](int x, int y, int px, int py) { DisplayTile_(mBuffer, x, y, px, py); });

    const int g = iGlowValue / 2;
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    ForWindow_(iX, iY, iOffsetX, iOffsetY, [&](int x, int y, int px, int py) {
        const int iColor = ReachColor_(iRange[x][y], g);
        if (iColor != -1) rectfill(mBuffer, px + 1, py + 1, px + 31, py + 31, iColor);
    });
    solid_mode();

    if (iGlowAt == 0 || iGlowValue <= 0) iGlowAt = 2;
    else if (iGlowValue > 126) iGlowAt = -2;
    iGlowValue += iGlowAt;

    if (bGrid) Grid(iOffsetX, iOffsetY);

    ForWindow_(iX, iY, iOffsetX, iOffsetY, [&](int x, int y, int px, int py) {
        const int f = iFlag[x][y];
        if (f >= 0 && f < giMaxFactions && faction[f].mBanner)
            draw_sprite(mBuffer, faction[f].mBanner, px - 32, py - 48);
    });
    ForWindow_(iX, iY, iOffsetX, iOffsetY, [&](int x, int y, int px, int py) {
        if (iGeneric[x][y] != 0) unitDisplay(iGeneric[x][y], iFaction[x][y], 0, px, py);
    });
    return 0;
}

int CMap::Grid(int iX, int iY) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    const int iBlack = makecol(0, 0, 0);
    for (int i = iWindowFirst; i < iWindowRows; i++)
        for (int j = iWindowFirst; j < iWindowColumns; j++) {
            const int x = iX + giTileX * j, y = iY + giTileY * i;
            hline(mBuffer, x, y, x + 31, iBlack);
            vline(mBuffer, x, y + 1, y + 31, iBlack);
        }
    solid_mode();
    return 0;
}
