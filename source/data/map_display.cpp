#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "data/ai_pathfinding.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"
#include "system/globals.h"
#include "system/sys_draw.h"
#include "system/sys_image-watch.h"
#include "system/sys_picture.h"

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

// The reach codes the overlay shows.
bool Lit_(int iCode) { return iCode >= giReachMove && iCode <= giReachBoth; }

// The reach overlay colour of a code, or -1 for none.
int ReachColor_(int iCode, int g) {
    if (!Lit_(iCode)) return -1;
    if (iCode == giReachAttack) return makecol(255, g, g);
    if (iCode == giReachBoth) return makecol(g, 127, g);
    return makecol(g, 63, g);  // a move, or a pass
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

// The terrain of the window is kept between calls, in a bitmap of its pieces
// over the mask colour: cell (j, i) of the window has its piece's corner at
// (32 (j + 1), 32 (i + 1)) there, so the whole bitmap goes to the window's
// corner less one cell and the overhang. Drawn masked it gives the very pixels
// that the pieces drawn one by one give. It is redrawn only where what it was
// drawn from has changed, and shifted when the camera moves to another cell;
// each change gives it a new number (sys_image-watch), so that a picture of it
// is another picture.
constexpr int iCacheColumns = iWindowColumns - iWindowFirst;  // 22
constexpr int iCacheRows = iWindowRows - iWindowFirst;        // 17
constexpr int iCacheW = giTileX * iCacheColumns;
constexpr int iCacheH = giTileY * iCacheRows + iPieceLift;
// The cells a window's pieces depend on: the window and its neighbours.
constexpr int iRegionFirst = iWindowFirst - 1;
constexpr int iRegionW = iCacheColumns + 2;
constexpr int iRegionH = iCacheRows + 2;

struct stTerrainCache {
    BITMAP* m = nullptr;
    bool bValid = false;
    const CMap* pMap = nullptr;
    int iX = 0, iY = 0;  // the window's first full cell
    int iSizeX = 0, iSizeY = 0;
    // The tile set by its address and its number: a new one at the old one's
    // address is another tile set.
    const BITMAP* mTiles = nullptr;
    int iTilesSerial = 0;
    int iSlotsUsed = 0;
    int iPres[giMaxTerrains] = {};
    int iSmooth[giMaxTerrains] = {};
    // Layers of the region's cells, from (iX, iY) + iRegionFirst.
    int iTerrain[giTerrainLayers][iRegionW][iRegionH] = {};
    int iTile[giTerrainLayers][iRegionW][iRegionH] = {};
};
stTerrainCache gCache;

// The map's cells (x, y0) to (x, y1 - 1) hold what the cache's region recorded
// for them; a column's cells lie side by side in both.
bool SameColumn_(const CMap& c, const stTerrainCache& k, int x, int y0, int y1) {
    const int rx = x - k.iX - iRegionFirst, ry = y0 - k.iY - iRegionFirst;
    const size_t iBytes = sizeof(int) * static_cast<size_t>(y1 - y0);
    for (int l = 0; l < giTerrainLayers; l++)
        if (std::memcmp(&c.iTerrain[l][x][y0], &k.iTerrain[l][rx][ry], iBytes) != 0 ||
            std::memcmp(&c.iTile[l][x][y0], &k.iTile[l][rx][ry], iBytes) != 0)
            return false;
    return true;
}

// Everything the cached pieces of the cells in both the cache's window and the
// window at (iX, iY) were drawn from is as it was.
bool CacheHolds_(const CMap& c, int iX, int iY) {
    const stTerrainCache& k = gCache;
    if (!k.bValid || k.pMap != &c || k.iSizeX != c.iSizeX || k.iSizeY != c.iSizeY ||
        k.mTiles != c.mTiles || k.iTilesSerial != gfxImageSerial(c.mTiles) ||
        bitmap_color_depth(k.m) != bitmap_color_depth(mBuffer) ||
        k.iSlotsUsed != giTerrainSlotsUsed ||
        !std::equal(k.iPres, k.iPres + giMaxTerrains, giTerrainPres))
        return false;
    for (int t = 0; t < giMaxTerrains; t++)
        if (k.iSmooth[t] != terrain[t].iSmooth) return false;
    // The regions of both windows overlap on these cells.
    const int x0 = std::max(0, std::max(k.iX, iX) + iRegionFirst);
    const int y0 = std::max(0, std::max(k.iY, iY) + iRegionFirst);
    const int x1 = std::min(giMaxMapSize, std::min(k.iX, iX) + iRegionFirst + iRegionW);
    const int y1 = std::min(giMaxMapSize, std::min(k.iY, iY) + iRegionFirst + iRegionH);
    for (int x = x0; x < x1; x++)
        if (y0 < y1 && !SameColumn_(c, k, x, y0, y1)) return false;
    return true;
}

void Record_(const CMap& c, int iX, int iY) {
    stTerrainCache& k = gCache;
    k.bValid = true;
    k.pMap = &c;
    k.iX = iX;
    k.iY = iY;
    k.iSizeX = c.iSizeX;
    k.iSizeY = c.iSizeY;
    k.mTiles = c.mTiles;
    k.iTilesSerial = gfxImageSerial(c.mTiles);
    k.iSlotsUsed = giTerrainSlotsUsed;
    std::copy(giTerrainPres, giTerrainPres + giMaxTerrains, k.iPres);
    for (int t = 0; t < giMaxTerrains; t++) k.iSmooth[t] = terrain[t].iSmooth;
    for (int l = 0; l < giTerrainLayers; l++)
        for (int rx = 0; rx < iRegionW; rx++)
            for (int ry = 0; ry < iRegionH; ry++) {
                const int x = iX + iRegionFirst + rx, y = iY + iRegionFirst + ry;
                const bool bIn = InGrid_(x, y);
                k.iTerrain[l][rx][ry] = bIn ? c.iTerrain[l][x][y] : 0;
                k.iTile[l][rx][ry] = bIn ? c.iTile[l][x][y] : 0;
            }
}

// Moves the cached pieces by whole cells, as the camera moved by (dx, dy) cells.
void Shift_(BITMAP* m, int dx, int dy) {
    const int iBytes = (bitmap_color_depth(m) + 7) / 8;
    const int sx = giTileX * dx, sy = giTileY * dy;  // the source lies this far on
    const int w = iCacheW - std::abs(sx);
    auto move = [&](int y) {
        std::memmove(m->line[y] + iBytes * std::max(0, -sx),
                     m->line[y + sy] + iBytes * std::max(0, sx), static_cast<size_t>(w) * iBytes);
    };
    if (sy >= 0)
        for (int y = 0; y + sy < iCacheH; y++) move(y);
    else
        for (int y = iCacheH - 1; y + sy >= 0; y--) move(y);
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
                drawMasked(mTiles, mTo, giTileWidth * (k + 1 + iPieces[i]), giTileHeight * b, iAtX,
                           iTop, giTileWidth, giTileHeight);
        }
    }
}

// Redraws the cached pieces that fall within [x0, x1) by [y0, y1) of the cache,
// for the window whose first full cell is (iX, iY).
void CMap::CacheArea_(int iX, int iY, int x0, int y0, int x1, int y1) {
    BITMAP* m = gCache.m;
    set_clip_rect(m, x0, y0, x1 - 1, y1 - 1);
    rectfill(m, x0, y0, x1 - 1, y1 - 1, bitmap_mask_color(m));
    for (int i = iWindowFirst; i < iWindowRows; i++) {
        const int py = giTileY * (i - iWindowFirst);  // the top of the row's pieces
        if (py + giTileHeight <= y0 || py >= y1) continue;
        for (int j = iWindowFirst; j < iWindowColumns; j++) {
            const int px = giTileX * (j - iWindowFirst);
            if (px + giTileWidth <= x0 || px >= x1 || !InGrid_(iX + j, iY + i)) continue;
            DisplayTile_(m, iX + j, iY + i, px, py + iPieceLift);
        }
    }
    set_clip_rect(m, 0, 0, m->w - 1, m->h - 1);
}

void CMap::DisplayTerrain_(CPicture& cPicture, int iX, int iY, int iOffsetX, int iOffsetY) {
    stTerrainCache& k = gCache;
    if (k.m && bitmap_color_depth(k.m) != bitmap_color_depth(mBuffer)) {
        destroy_bitmap(k.m);
        k.m = nullptr;
    }
    if (!k.m) {
        k.m = create_bitmap_ex(bitmap_color_depth(mBuffer), iCacheW, iCacheH);
        k.bValid = false;
    }
    const int dx = iX - k.iX, dy = iY - k.iY;
    const bool bHolds = CacheHolds_(*this, iX, iY);
    if (!bHolds || dx != 0 || dy != 0) {
        if (!bHolds || std::abs(dx) >= iCacheColumns || std::abs(dy) >= iCacheRows) {
            CacheArea_(iX, iY, 0, 0, iCacheW, iCacheH);
        } else {
            Shift_(k.m, dx, dy);
            // The cells new to the window, and the rows of pieces at the top and
            // bottom edge that lost or gained an overhang from beyond the window.
            const int iLiftedRows = giTileY * std::abs(dy) + iPieceLift;
            if (dx > 0) CacheArea_(iX, iY, iCacheW - giTileX * dx, 0, iCacheW, iCacheH);
            if (dx < 0) CacheArea_(iX, iY, 0, 0, giTileX * -dx, iCacheH);
            if (dy > 0) {
                CacheArea_(iX, iY, 0, iCacheH - iLiftedRows, iCacheW, iCacheH);
                CacheArea_(iX, iY, 0, 0, iCacheW, iPieceLift);
            }
            if (dy < 0) {
                CacheArea_(iX, iY, 0, 0, iCacheW, iLiftedRows);
                CacheArea_(iX, iY, 0, iCacheH - iPieceLift, iCacheW, iCacheH);
            }
        }
        Record_(*this, iX, iY);
        gfxImageChanged(k.m);
    }
    cPicture.Sprite(k.m, iOffsetX + giTileX * iWindowFirst,
                    iOffsetY + giTileY * iWindowFirst - iPieceLift);
}

int CMap::Display(int iX, int iY, int iOffsetX, int iOffsetY, bool, int) {
    static CPicture cPicture;  // kept for its storage
    cPicture.Clear();
    Draw(cPicture, iX, iY, iOffsetX, iOffsetY);
    cPicture.Paint();
    Pulse(1);
    return 0;
}

void CMap::Draw(CPicture& cPicture, int iX, int iY, int iOffsetX, int iOffsetY) {
    DisplayTerrain_(cPicture, iX, iY, iOffsetX, iOffsetY);

    // The overlay's squares never overlap: they are taken column by column, as
    // the cells lie in memory.
    const int g = iGlowValue / 2;
    for (int j = iWindowFirst; j < iWindowColumns; j++)
        for (int i = iWindowFirst; i < iWindowRows; i++) {
            const int x = iX + j, y = iY + i;
            if (!InGrid_(x, y)) continue;
            const int iColor = ReachColor_(iRange[x][y], g);
            const int px = iOffsetX + giTileX * j, py = iOffsetY + giTileY * i;
            if (iColor != -1)
                cPicture.Shade(px + 1, py + 1, px + 31, py + 31, iColor, giRestingTranslucency);
        }

    if (bGrid) Grid(cPicture, iOffsetX, iOffsetY);

    // Every flag, then every placed unit, each row by row: the cells of the
    // units are noted while the flags are drawn.
    static int iUnitCells[iCacheColumns * iCacheRows][4];  // x, y, px, py
    int n = 0;
    ForWindow_(iX, iY, iOffsetX, iOffsetY, [&](int x, int y, int px, int py) {
        const int f = iFlag[x][y];
        if (f >= 0 && f < giMaxFactions) cPicture.Sprite(faction[f].mBanner, px - 32, py - 48);
        if (iGeneric[x][y] != 0) {
            int* c = iUnitCells[n++];
            c[0] = x, c[1] = y, c[2] = px, c[3] = py;
        }
    });
    for (int k = 0; k < n; k++) {
        const int* c = iUnitCells[k];
        unitDisplay(cPicture, iGeneric[c[0]][c[1]], iFaction[c[0]][c[1]], 0, c[2], c[3]);
    }
}

void CMap::Pulse(int iTicks) {
    for (int i = 0; i < iTicks; i++) {
        if (iGlowAt == 0 || iGlowValue <= 0) iGlowAt = 2;
        else if (iGlowValue > 126) iGlowAt = -2;
        iGlowValue += iGlowAt;
    }
}

int CMap::Grid(CPicture& cPicture, int iX, int iY) const {
    const int iBlack = makecol(0, 0, 0);
    for (int i = iWindowFirst; i < iWindowRows; i++)
        for (int j = iWindowFirst; j < iWindowColumns; j++) {
            const int x = iX + giTileX * j, y = iY + giTileY * i;
            cPicture.Shade(x, y, x + 31, y, iBlack, giRestingTranslucency);
            cPicture.Shade(x, y + 1, x, y + 31, iBlack, giRestingTranslucency);
        }
    return 0;
}
