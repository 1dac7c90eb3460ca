#include "data/ai_pathfinding.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "data/class_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"

namespace {

constexpr int iUnreached = -1;
constexpr int iBlocked = -1;

bool Inside_(int x, int y) { return x >= 0 && y >= 0 && x < map.iSizeX && y < map.iSizeY; }

// The map's columns and rows within the cells the arrays hold.
int Width_() { return std::clamp(map.iSizeX, 0, giMaxMapSize); }
int Height_() { return std::clamp(map.iSizeY, 0, giMaxMapSize); }

// The cells a search works on: those of the largest map with a wall of blocked
// cells round them, so that no step needs a bounds test, in one array laid out
// column by column.
constexpr int iStride = giMaxMapSize + 2;
constexpr int iMaxCells = iStride * iStride;

// The map as one search sees it for one unit: the cost of entering each cell
// worked out once for the call. A search sets up only the columns and rows it
// works on and the wall round them, so that a small map costs what it holds.
class CSearchGrid {
public:
    // Sets up the grid for unit iUnit over the first iW columns and iH rows.
    void Lay(int iUnit, int iW, int iH) {
        iWidth = iW;
        iHeight = iH;
        // The cost of entering each kind of terrain, as unitCost gives it.
        const int iClass = unit[iUnit].iClass;
        const int iType = iClass >= 0 && iClass < giMaxClasses ? rank[iClass].iType : -1;
        iMinCost = -1;
        iMaxCost = 0;
        for (int t = 0; t < giMaxTerrains; t++) {
            const bool bKnown = iType >= 0 && iType < giCostColumns;
            iTerrainCost[t] = bKnown ? terrain[t].iCost[iType] : -1;
            if (iTerrainCost[t] >= 0) {
                iMaxCost = std::max(iMaxCost, iTerrainCost[t]);
                iMinCost = iMinCost < 0 ? iTerrainCost[t] : std::min(iMinCost, iTerrainCost[t]);
            }
        }
        if (iMinCost < 0) iMinCost = 0;
        // The faction of the first active unit (by slot) on each cell.
        Fill(iOwner, -1);
        for (const CUnit& u : unit)
            if (u.bActive && Inside_(u.iLocX, u.iLocY)) {
                const int i = Index(u.iLocX, u.iLocY);
                if (iOwner[i] == -1) iOwner[i] = u.iFaction;
            }
        // Units of other factions block their cells; so does all beyond the map.
        Fill(iCost, iBlocked);
        const int iFaction = unit[iUnit].iFaction;
        const int w = Width_(), h = Height_();
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++) {
                const int i = Index(x, y), c = Ground(x, y);
                iCost[i] = c < 0 || (iOwner[i] != -1 && iOwner[i] != iFaction) ? iBlocked : c;
            }
    }
    // Sets every cell of the grid and its wall to v in an array laid out as the grid.
    template <typename T>
    void Fill(T* a, T v) const {
        for (int x = -1; x <= iWidth; x++) std::fill_n(a + Index(x, -1), iHeight + 2, v);
    }
    int Width() const { return iWidth; }
    int Height() const { return iHeight; }
    static int Index(int x, int y) { return (x + 1) * iStride + y + 1; }
    static int X(int i) { return i / iStride - 1; }
    static int Y(int i) { return i % iStride - 1; }
    // The neighbours of a cell: west, north, east and south.
    static constexpr int iWest = -iStride, iNorth = -1, iEast = iStride, iSouth = 1;
    // The cost of entering cell i, iBlocked where the unit cannot: impassable
    // ground, a unit of another faction, outside the map.
    const int* Enter() const { return iCost; }
    // The cost of the ground of cell (x, y) alone, as unitCost gives it (-1
    // impassable): that of the terrain on its highest layer that is not blank.
    int Ground(int x, int y) const {
        int t = 0;
        for (int l = giTerrainLayers - 1; l >= 0 && t == 0; l--) t = map.iTerrain[l][x][y];
        return t >= 0 && t < giMaxTerrains ? iTerrainCost[t] : -1;
    }
    // Some active unit stands on cell i.
    bool Occupied(int i) const { return iOwner[i] != -1; }
    int MinCost() const { return iMinCost; }
    int MaxCost() const { return iMaxCost; }

private:
    int iWidth = 0;
    int iHeight = 0;
    int iCost[iMaxCells] = {};
    int iOwner[iMaxCells] = {};
    int iTerrainCost[giMaxTerrains] = {};
    int iMinCost = 0;  // the cheapest and dearest terrain the unit can enter
    int iMaxCost = 0;
};

// Cells ordered by a cost that never falls below the last one taken, nor rises
// more than a known span above it, as searches with costs of their own cells
// (and a consistent estimate) put them in: the cheapest first, and among equal
// costs the one put in first. The cells are entries in the order put in; for
// small spans the costs are buckets of a ring, each a list of its entries; a
// heap of the entries keeps the same order for any span, slower.
class CCostQueue {
public:
    // Empties the queue for a search whose costs rise at most iSpan above the
    // last one taken.
    void Reset(long long iSpan) {
        iEntries = 0;
        iCount = 0;
        bStarted = false;
        iHeapSize = 0;
        bBuckets = iSpan < iLargestRing;
        if (!bBuckets) return;
        iRing = 1;  // a power of two above the span, for a cheap remainder
        while (iRing <= iSpan) iRing *= 2;
        std::fill_n(iHead, iRing, -1);
    }
    void Push(long long iCost, int iCell) {
        const int e = iEntries++;
        sEntry[e] = {iCell, -1};
        if (!bBuckets) {
            iHeapCost[e] = iCost;
            iHeap[iHeapSize++] = e;
            std::push_heap(iHeap, iHeap + iHeapSize, [this](int a, int b) { return Later_(a, b); });
            return;
        }
        if (!bStarted) iCurrent = iCost;  // the first cost: none will be lower
        bStarted = true;
        iCount++;
        const int s = Slot_(iCost);
        if (iHead[s] == -1)
            iHead[s] = e;
        else
            sEntry[iTail[s]].iNext = e;
        iTail[s] = e;
    }
    // The next cell and its cost; false when none is left.
    bool Pop(long long& iCost, int& iCell) {
        if (!bBuckets) {
            if (iHeapSize == 0) return false;
            std::pop_heap(iHeap, iHeap + iHeapSize, [this](int a, int b) { return Later_(a, b); });
            const int e = iHeap[--iHeapSize];
            iCost = iHeapCost[e];
            iCell = sEntry[e].iCell;
            return true;
        }
        if (iCount == 0) return false;
        for (;; iCurrent++) {
            int& iFirst = iHead[Slot_(iCurrent)];
            if (iFirst != -1) {
                const stEntry& e = sEntry[iFirst];
                iFirst = e.iNext;
                iCount--;
                iCost = iCurrent;
                iCell = e.iCell;
                return true;
            }
        }
    }

private:
    static constexpr int iLargestRing = 1 << 12;
    // A search puts a cell in at most once from each of its four neighbours, when
    // it takes that neighbour, and the first cell once more.
    static constexpr int iMaxEntries = 4 * iMaxCells + 1;
    struct stEntry {
        int iCell;
        int iNext;  // the next entry of its bucket, -1 for none
    };
    // The heap's order: entry a comes out after entry b when it is dearer, or as
    // dear and put in later.
    bool Later_(int a, int b) const {
        const long long ca = iHeapCost[a], cb = iHeapCost[b];
        return ca != cb ? ca > cb : a > b;
    }
    int Slot_(long long iCost) const { return static_cast<int>(iCost & (iRing - 1)); }
    stEntry sEntry[iMaxEntries] = {};
    int iEntries = 0;
    bool bBuckets = false;
    int iRing = 0;
    int iHead[iLargestRing] = {};  // the first and last entry of each bucket
    int iTail[iLargestRing] = {};
    bool bStarted = false;
    long long iCurrent = 0;  // the cost of the last cell taken
    int iCount = 0;
    int iHeap[iMaxEntries] = {};
    long long iHeapCost[iMaxEntries] = {};  // the cost of each entry put in the heap
    int iHeapSize = 0;
};

// What the searches work with, kept for the whole run so that no search
// allocates: each call sets up only the cells of its own grid.
CSearchGrid grid;
CCostQueue queue;
int iBest[iMaxCells];     // the cheapest cost found to each cell
int iParent[iMaxCells];   // aiFindPath: the cell each cell was reached from
char bClosed[iMaxCells];  // aiFindPath: the cell's cheapest path is known
char bFrom[iMaxCells];    // aiRange: the unit may attack from the cell
int iFromCell[iMaxCells]; // aiRange: those cells, in the order reached
int iArea[iMaxCells];     // the connected area of those cells each belongs to
int iAreaCell[iMaxCells]; // the cells of the area being marked
int iDist[giMaxMapSize * giMaxMapSize];  // the distances to that area round it

// Marks one code: 0 becomes 3 (attack only) and 1 becomes 4 (move and attack).
static_assert(giReachBoth == giReachMove + giReachAttack);
void MarkAttack_(int& iCode) {
    if (iCode == giReachNone || iCode == giReachMove) iCode += giReachAttack;
}

// Marks the cells at distances iNear to iFar from (x, y) inside the map, row by row.
void MarkRings_(int x, int y, int iNear, int iFar) {
    const int w = Width_(), h = Height_();
    for (int dy = -iFar; dy <= iFar; dy++) {
        const int cy = y + dy, iAcross = iFar - std::abs(dy);
        if (cy < 0 || cy >= h) continue;
        const int iFrom = std::max(0, iNear - std::abs(dy));  // the nearest |dx| in the band
        if (iFrom > iAcross) continue;
        auto mark = [&](int x0, int x1) {
            for (int cx = std::max(x0, 0); cx <= std::min(x1, w - 1); cx++)
                MarkAttack_(map.iRange[cx][cy]);
        };
        if (iFrom == 0) {
            mark(x - iAcross, x + iAcross);
        } else {
            mark(x - iAcross, x - iFrom);
            mark(x + iFrom, x + iAcross);
        }
    }
}

// The farthest distance of a unit's attack band, no farther than any two cells
// of the map lie apart; -1 when it attacks nothing.
int Farthest_(const CUnit& u) {
    if (u.iNear <= 0) return -1;
    return static_cast<int>(
        std::min<long long>(static_cast<long long>(u.iNear) + u.iRange, map.iSizeX + map.iSizeY));
}

// Bands of few cells: every cell of iCell[0, n) stamps its ring into a grid
// with room round the map for the rings' overhang, which then marks the map's
// cells; the ring at distance r alone has 4 r cells, so such a band reaches no
// farther than iFewRingCells / 4.
constexpr int iFewRingCells = 32;
constexpr int iHitMargin = iFewRingCells / 4;
constexpr int iHitStride = giMaxMapSize + 2 * iHitMargin;
char bHit[iHitStride * iHitStride];
int HitIndex_(int x, int y) { return (x + iHitMargin) * iHitStride + y + iHitMargin; }
void StampRings_(const int* iCell, int n, int iNear, int iFar) {
    const int w = Width_(), h = Height_();
    for (int x = 0; x < w; x++) std::fill_n(bHit + HitIndex_(x, 0), h, char{0});
    int iRing[iFewRingCells], iSteps = 0;  // the ring's cells as steps in that grid
    for (int dx = -iFar; dx <= iFar; dx++)
        for (int dy = -iFar; dy <= iFar; dy++) {
            const int r = std::abs(dx) + std::abs(dy);
            if (r >= iNear && r <= iFar) iRing[iSteps++] = dx * iHitStride + dy;
        }
    for (int i = 0; i < n; i++) {
        char* p = bHit + HitIndex_(CSearchGrid::X(iCell[i]), CSearchGrid::Y(iCell[i]));
        for (int s = 0; s < iSteps; s++) p[iRing[s]] = 1;
    }
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            if (bHit[HitIndex_(x, y)]) MarkAttack_(map.iRange[x][y]);
}

// A connected area of the cells the unit attacks from, with its bounding box and
// its largest x + y, x - y, y - x and -x - y.
struct stArea {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    int iSum = INT_MIN, iDiff = INT_MIN, iFlip = INT_MIN, iNeg = INT_MIN;
    // The farthest distance from (x, y) to a cell of the area.
    int Farthest(int x, int y) const {
        return std::max(std::max(iSum - (x + y), iDiff - (x - y)),
                        std::max(iFlip - (y - x), iNeg + x + y));
    }
};

// Marks what area a (its cells numbered a in iArea, k round them) attacks.
// Within one connected area of those cells the distances of a cell to the area's
// cells run without a gap from the nearest to the farthest, so the cell is
// attacked from the area when it lies within iFar of it and its farthest cell is
// no nearer than iNear. That costs two passes over the cells round the area
// instead of a ring for every cell in it, which is cheaper for wide bands.
void MarkFromArea_(const stArea& k, int a, int iNear, int iFar) {
    const int w = Width_(), h = Height_();
    const int iCap = iFar + 1;  // distances beyond the band are all alike
    const int iBoxH = k.y1 - k.y0 + 1;
    auto dist = [&](int x, int y) -> int& { return iDist[(x - k.x0) * iBoxH + (y - k.y0)]; };
    for (int x = k.x0; x <= k.x1; x++)
        for (int y = k.y0; y <= k.y1; y++) {
            int& d = dist(x, y);
            d = iArea[CSearchGrid::Index(x, y)] == a ? 0 : iCap;
            if (x > k.x0) d = std::min(d, dist(x - 1, y) + 1);
            if (y > k.y0) d = std::min(d, dist(x, y - 1) + 1);
        }
    for (int x = k.x1; x >= k.x0; x--)
        for (int y = k.y1; y >= k.y0; y--) {
            int& d = dist(x, y);
            if (x < k.x1) d = std::min(d, dist(x + 1, y) + 1);
            if (y < k.y1) d = std::min(d, dist(x, y + 1) + 1);
            if (x < w && y < h && d <= iFar && k.Farthest(x, y) >= iNear)
                MarkAttack_(map.iRange[x][y]);
        }
}

// Marks what the unit attacks from the first nFrom cells of iFromCell (bFrom
// by cell): every cell at a distance from iNear to iFar of one of them, as a ring
// round each would; area by area, by rings or by distances, whichever visits
// fewer cells.
void MarkAttacks_(int nFrom, int iNear, int iFar) {
    const long long iRingCells = 2LL * iFar * (iFar + 1) - 2LL * iNear * (iNear - 1);
    if (iRingCells <= iFewRingCells) return StampRings_(iFromCell, nFrom, iNear, iFar);
    grid.Fill(iArea, -1);
    for (int f = 0, a = 0; f < nFrom; f++) {
        if (iArea[iFromCell[f]] != -1) continue;
        stArea k;
        int n = 0;
        iAreaCell[n++] = iFromCell[f];
        iArea[iFromCell[f]] = a;
        for (int i = 0; i < n; i++) {
            const int x = CSearchGrid::X(iAreaCell[i]), y = CSearchGrid::Y(iAreaCell[i]);
            k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
            k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
            k.iSum = std::max(k.iSum, x + y), k.iDiff = std::max(k.iDiff, x - y);
            k.iFlip = std::max(k.iFlip, y - x), k.iNeg = std::max(k.iNeg, -x - y);
            for (int d : {CSearchGrid::iWest, CSearchGrid::iNorth, CSearchGrid::iEast,
                          CSearchGrid::iSouth}) {
                const int c = iAreaCell[i] + d;
                if (bFrom[c] && iArea[c] == -1) {
                    iArea[c] = a;
                    iAreaCell[n++] = c;
                }
            }
        }
        // The cells within iFar of it, in the grid (the unit's own cell may lie
        // beyond the map's size).
        k.x0 = std::max(0, k.x0 - iFar), k.y0 = std::max(0, k.y0 - iFar);
        k.x1 = std::min(grid.Width() - 1, k.x1 + iFar);
        k.y1 = std::min(grid.Height() - 1, k.y1 + iFar);
        const long long iBoxCells = static_cast<long long>(k.x1 - k.x0 + 1) * (k.y1 - k.y0 + 1);
        if (iRingCells * n <= iBoxCells) {
            for (int i = 0; i < n; i++)
                MarkRings_(CSearchGrid::X(iAreaCell[i]), CSearchGrid::Y(iAreaCell[i]), iNear, iFar);
        } else {
            MarkFromArea_(k, a, iNear, iFar);
        }
        a++;
    }
}

// Sets the reach codes of the first iW columns and iH rows to 0: beyond the
// map no search marks any.
void ClearCodes_(int iW, int iH) {
    for (int x = 0; x < iW; x++) std::fill_n(map.iRange[x], iH, giReachNone);
}

}  // namespace

int aiHeuristic(int iX1, int iY1, int iX2, int iY2) {
    return std::abs(iX1 - iX2) + std::abs(iY1 - iY2);
}

int aiAttackRange(int iUnit, int iX, int iY) {
    const CUnit& u = unit[iUnit];
    const int iFar = Farthest_(u);
    if (iFar >= u.iNear) MarkRings_(iX, iY, u.iNear, iFar);
    return 0;
}

int aiRange(int iUnit) {
    const CUnit& u = unit[iUnit];
    const int iFar = Farthest_(u);
    const bool bAttacks = iFar >= u.iNear;
    if (u.iLocX < 0 || u.iLocY < 0 || u.iLocX >= giMaxMapSize || u.iLocY >= giMaxMapSize) {
        // A unit off the grid has no cell to move from; it may still attack.
        ClearCodes_(Width_(), Height_());
        if (bAttacks) MarkRings_(u.iLocX, u.iLocY, u.iNear, iFar);
        return 0;
    }
    // The grid holds the unit's own cell too, which damaged data may put beyond
    // the map's size.
    const int iW = std::max(Width_(), u.iLocX + 1), iH = std::max(Height_(), u.iLocY + 1);
    ClearCodes_(iW, iH);

    // Cheapest summed cost of entering each cell; enemies and impassable cells are
    // never entered. A unit on terrain its class cannot cross does not leave it.
    grid.Lay(iUnit, iW, iH);
    const int* iEnter = grid.Enter();
    const long long iMoves = u.iMoves;
    const int iStart = grid.Index(u.iLocX, u.iLocY);
    const bool bCanLeave = grid.Ground(u.iLocX, u.iLocY) >= 0;
    const bool bRunAndGun = !rank[u.iClass].bNoRunAndGun;
    grid.Fill(iBest, iUnreached);
    grid.Fill(bFrom, char{0});
    int nFrom = 0;
    // No cell is put in above the movement points.
    queue.Reset(std::clamp<long long>(iMoves, 0, grid.MaxCost()));
    iBest[iStart] = 0;
    queue.Push(0, iStart);
    long long iCost = 0;
    int q = 0;
    while (queue.Pop(iCost, q)) {
        if (iCost != iBest[q]) continue;  // a cheaper way was found later
        const bool bStart = q == iStart;
        const bool bOccupied = !bStart && grid.Occupied(q);
        map.iRange[grid.X(q)][grid.Y(q)] = bOccupied ? giReachPass : giReachMove;
        if (bStart || (!bOccupied && bRunAndGun)) {
            bFrom[q] = 1;
            iFromCell[nFrom++] = q;
        }
        if (bStart && !bCanLeave) continue;
        const auto relax = [&](int n) {
            const long long iTotal = iCost + iEnter[n];
            if (iEnter[n] < 0 || iTotal > iMoves || (iBest[n] != iUnreached && iBest[n] <= iTotal))
                return;
            iBest[n] = static_cast<int>(iTotal);
            queue.Push(iTotal, n);
        };
        relax(q + grid.iWest);
        relax(q + grid.iNorth);
        relax(q + grid.iEast);
        relax(q + grid.iSouth);
    }
    if (bAttacks) MarkAttacks_(nFrom, u.iNear, iFar);
    return 0;
}

int aiFindPath(int iUnit, int iX, int iY, bool) {
    CUnit& u = unit[iUnit];
    u.vPath.clear();
    if (!Inside_(iX, iY) || !Inside_(u.iLocX, u.iLocY)) return -1;
    grid.Lay(iUnit, Width_(), Height_());
    const int iStart = grid.Index(u.iLocX, u.iLocY), iTarget = grid.Index(iX, iY);
    // A target the unit cannot enter is never found: the search would end empty.
    const int* iEnter = grid.Enter();
    if (iTarget != iStart && iEnter[iTarget] < 0) return -1;
    const int iMin = grid.MinCost();
    const auto estimate = [&](int c) {
        return static_cast<long long>(aiHeuristic(grid.X(c), grid.Y(c), iX, iY)) * iMin;
    };
    grid.Fill(iBest, iUnreached);
    grid.Fill(bClosed, char{0});
    // Each step adds its cell's cost and changes the estimate by one cell's least.
    queue.Reset(static_cast<long long>(grid.MaxCost()) + iMin);
    iBest[iStart] = 0;
    iParent[iStart] = -1;
    queue.Push(estimate(iStart), iStart);
    long long f = 0;
    int q = 0;
    while (queue.Pop(f, q)) {
        if (bClosed[q]) continue;
        bClosed[q] = 1;
        if (q == iTarget) {
            for (int c = q; c != -1; c = iParent[c])
                u.vPath.push_back({grid.X(c), grid.Y(c), iBest[c]});
            std::reverse(u.vPath.begin(), u.vPath.end());
            return 0;
        }
        // Neighbours in the order west, east, north, south.
        for (int d : {grid.iWest, grid.iEast, grid.iNorth, grid.iSouth}) {
            const int n = q + d;
            if (iEnter[n] < 0) continue;
            const long long c = static_cast<long long>(iBest[q]) + iEnter[n];
            // A path whose cost passes the int range is never taken.
            if (c > INT_MAX || bClosed[n] || (iBest[n] != iUnreached && iBest[n] <= c)) continue;
            iBest[n] = static_cast<int>(c);
            iParent[n] = q;
            queue.Push(c + estimate(n), n);
        }
    }
    return -1;
}
