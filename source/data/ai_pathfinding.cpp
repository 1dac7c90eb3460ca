#include "data/ai_pathfinding.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <queue>
#include <vector>

#include "data/class_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"

namespace {

constexpr int iUnreached = -1;
constexpr int iBlocked = -1;

bool Inside_(int x, int y) { return x >= 0 && y >= 0 && x < map.iSizeX && y < map.iSizeY; }

// The map as one search sees it for one unit: the grid's cells in one array with
// a wall of blocked cells round it, so that no step needs a bounds test, and the
// cost of entering each cell worked out once for the call.
class CSearchGrid {
public:
    static constexpr int iStride = giMaxMapSize + 2;

    explicit CSearchGrid(int iUnit)
        : iCost(static_cast<size_t>(iStride) * iStride, iBlocked), iOwner(iCost.size(), -1) {
        // The cost of entering each kind of terrain, as unitCost gives it.
        const int iClass = unit[iUnit].iClass;
        const int iType = iClass >= 0 && iClass < giMaxClasses ? rank[iClass].iType : -1;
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
        for (const CUnit& u : unit)
            if (u.bActive && Inside_(u.iLocX, u.iLocY)) {
                const int i = Index(u.iLocX, u.iLocY);
                if (iOwner[i] == -1) iOwner[i] = u.iFaction;
            }
        // Units of other factions block their cells.
        const int iFaction = unit[iUnit].iFaction;
        const int w = std::min(map.iSizeX, giMaxMapSize), h = std::min(map.iSizeY, giMaxMapSize);
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++) {
                const int i = Index(x, y), c = Ground(x, y);
                iCost[i] = c < 0 || (iOwner[i] != -1 && iOwner[i] != iFaction) ? iBlocked : c;
            }
    }
    static int Index(int x, int y) { return (x + 1) * iStride + y + 1; }
    static int X(int i) { return i / iStride - 1; }
    static int Y(int i) { return i % iStride - 1; }
    // The neighbours of a cell: west, north, east and south.
    static constexpr int iWest = -iStride, iNorth = -1, iEast = iStride, iSouth = 1;
    size_t Cells() const { return iCost.size(); }
    // The cost of entering cell i, iBlocked where the unit cannot: impassable
    // ground, a unit of another faction, outside the map.
    const int* Enter() const { return iCost.data(); }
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
    std::vector<int> iCost;
    std::vector<int> iOwner;
    int iTerrainCost[giMaxTerrains] = {};
    int iMinCost = -1;  // the cheapest and dearest terrain the unit can enter
    int iMaxCost = 0;
};

// Cells ordered by a cost that never falls below the last one taken, nor rises
// more than a known span above it, as searches with costs of their own cells
// (and a consistent estimate) put them in: the cheapest first, and among equal
// costs the one put in first. For small spans the costs are buckets of a ring;
// a heap keeps the same order for any span, slower.
class CCostQueue {
public:
    explicit CCostQueue(long long iSpan) : bBuckets(iSpan < iLargestRing) {
        if (bBuckets) {
            size_t n = 1;  // a power of two above the span, for a cheap remainder
            while (n <= static_cast<size_t>(iSpan)) n *= 2;
            vBucket.resize(n);
            vRead.resize(n, 0);
        }
    }
    void Push(long long iCost, int iCell) {
        if (!bBuckets) {
            qHeap.push({iCost, iOrder++, iCell});
            return;
        }
        if (!bStarted) iCurrent = iCost;  // the first cost: none will be lower
        bStarted = true;
        iCount++;
        vBucket[Slot_(iCost)].push_back(iCell);
    }
    // The next cell and its cost; false when none is left.
    bool Pop(long long& iCost, int& iCell) {
        if (!bBuckets) {
            if (qHeap.empty()) return false;
            iCost = qHeap.top().iCost;
            iCell = qHeap.top().iCell;
            qHeap.pop();
            return true;
        }
        if (iCount == 0) return false;
        for (;; iCurrent++) {
            const size_t s = Slot_(iCurrent);
            std::vector<int>& v = vBucket[s];
            if (vRead[s] < v.size()) {
                iCell = v[vRead[s]++];
                if (vRead[s] == v.size()) {
                    v.clear();
                    vRead[s] = 0;
                }
                iCount--;
                iCost = iCurrent;
                return true;
            }
        }
    }

private:
    static constexpr long long iLargestRing = 1 << 12;
    struct stEntry {
        long long iCost;
        long long iOrder;
        int iCell;
        bool operator>(const stEntry& o) const {
            return iCost != o.iCost ? iCost > o.iCost : iOrder > o.iOrder;
        }
    };
    size_t Slot_(long long iCost) const {
        return static_cast<size_t>(iCost) & (vBucket.size() - 1);
    }
    bool bBuckets;
    std::vector<std::vector<int>> vBucket;
    std::vector<size_t> vRead;
    bool bStarted = false;
    long long iCurrent = 0;  // the cost of the last cell taken
    size_t iCount = 0;
    std::priority_queue<stEntry, std::vector<stEntry>, std::greater<stEntry>> qHeap;
    long long iOrder = 0;
};

// Marks one code: 0 becomes 3 (attack only) and 1 becomes 4 (move and attack).
void MarkAttack_(int& iCode) {
    if (iCode == giReachNone)
        iCode = giReachAttack;
    else if (iCode == giReachMove)
        iCode = giReachBoth;
}

// Marks the cells at distances iNear to iFar from (x, y) inside the map, row by row.
void MarkRings_(int x, int y, int iNear, int iFar) {
    for (int dy = -iFar; dy <= iFar; dy++) {
        const int cy = y + dy, iAcross = iFar - std::abs(dy);
        if (cy < 0 || cy >= map.iSizeY || cy >= giMaxMapSize) continue;
        const int iFrom = std::max(0, iNear - std::abs(dy));  // the nearest |dx| in the band
        if (iFrom > iAcross) continue;
        auto mark = [&](int x0, int x1) {
            const int iLast = std::min(map.iSizeX, giMaxMapSize) - 1;
            for (int cx = std::max(x0, 0); cx <= std::min(x1, iLast); cx++)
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

// Marks the rings of the cells vFrom one by one, through a grid with room round
// the map's grid for the rings' overhang.
void StampRings_(const std::vector<int>& vFrom, int iNear, int iFar) {
    const int iStride = giMaxMapSize + 2 * iFar;
    std::vector<char> bHit(static_cast<size_t>(iStride) * iStride, 0);
    std::vector<int> iRing;  // the ring's cells as steps in that grid
    for (int dx = -iFar; dx <= iFar; dx++)
        for (int dy = -iFar; dy <= iFar; dy++) {
            const int r = std::abs(dx) + std::abs(dy);
            if (r >= iNear && r <= iFar) iRing.push_back(dx * iStride + dy);
        }
    auto at = [&](int x, int y) { return static_cast<size_t>(x + iFar) * iStride + y + iFar; };
    for (int c : vFrom) {
        char* p = &bHit[at(CSearchGrid::X(c), CSearchGrid::Y(c))];
        for (int o : iRing) p[o] = 1;
    }
    const int w = std::min(map.iSizeX, giMaxMapSize), h = std::min(map.iSizeY, giMaxMapSize);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            if (bHit[at(x, y)]) MarkAttack_(map.iRange[x][y]);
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

// Marks what the unit attacks from the cells vFrom (bFrom by cell): every cell at
// a distance from iNear to iFar of one of them, as a ring round each would.
// Within one connected area of those cells the distances of a cell to the area's
// cells run without a gap from the nearest to the farthest, so the cell is
// attacked from the area when it lies within iFar of it and its farthest cell is
// no nearer than iNear. That costs a few passes over the cells round each area
// instead of a ring for every cell in it, which is cheaper for wide bands.
void MarkAttacks_(const std::vector<char>& bFrom, const std::vector<int>& vFrom, int iNear,
                  int iFar) {
    constexpr long long iFewRingCells = 32;
    const long long iRingCells = 2LL * iFar * (iFar + 1) - 2LL * iNear * (iNear - 1);
    if (iRingCells <= iFewRingCells) return StampRings_(vFrom, iNear, iFar);
    const int w = std::min(map.iSizeX, giMaxMapSize), h = std::min(map.iSizeY, giMaxMapSize);
    std::vector<int> iArea(bFrom.size(), -1);
    std::vector<stArea> vAreas;
    long long iAreaCells = 0;  // the cells round the areas that the passes visit
    for (int c : vFrom) {
        if (iArea[c] != -1) continue;
        const int a = static_cast<int>(vAreas.size());
        stArea k;
        std::vector<int> v = {c};
        iArea[c] = a;
        for (size_t i = 0; i < v.size(); i++) {
            const int x = CSearchGrid::X(v[i]), y = CSearchGrid::Y(v[i]);
            k.x0 = std::min(k.x0, x), k.y0 = std::min(k.y0, y);
            k.x1 = std::max(k.x1, x), k.y1 = std::max(k.y1, y);
            k.iSum = std::max(k.iSum, x + y), k.iDiff = std::max(k.iDiff, x - y);
            k.iFlip = std::max(k.iFlip, y - x), k.iNeg = std::max(k.iNeg, -x - y);
            for (int d : {CSearchGrid::iWest, CSearchGrid::iNorth, CSearchGrid::iEast,
                          CSearchGrid::iSouth}) {
                const int n = v[i] + d;
                if (bFrom[n] && iArea[n] == -1) {
                    iArea[n] = a;
                    v.push_back(n);
                }
            }
        }
        // The cells within iFar of it, in the grid (the unit's own cell may lie
        // beyond the map's size).
        k.x0 = std::max(0, k.x0 - iFar), k.y0 = std::max(0, k.y0 - iFar);
        k.x1 = std::min(giMaxMapSize - 1, k.x1 + iFar);
        k.y1 = std::min(giMaxMapSize - 1, k.y1 + iFar);
        iAreaCells += static_cast<long long>(k.x1 - k.x0 + 1) * (k.y1 - k.y0 + 1);
        vAreas.push_back(k);
    }
    if (iRingCells * static_cast<long long>(vFrom.size()) <= iAreaCells)
        return StampRings_(vFrom, iNear, iFar);
    const int iCap = iFar + 1;  // distances beyond the band are all alike
    for (size_t a = 0; a < vAreas.size(); a++) {
        const stArea& k = vAreas[a];
        // The distances to the area over the cells round it, in two passes.
        const int iBoxH = k.y1 - k.y0 + 1;
        std::vector<int> iDist(static_cast<size_t>(k.x1 - k.x0 + 1) * iBoxH);
        auto dist = [&](int x, int y) -> int& {
            return iDist[static_cast<size_t>(x - k.x0) * iBoxH + (y - k.y0)];
        };
        for (int x = k.x0; x <= k.x1; x++)
            for (int y = k.y0; y <= k.y1; y++) {
                int& d = dist(x, y);
                d = iArea[CSearchGrid::Index(x, y)] == static_cast<int>(a) ? 0 : iCap;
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
    map.ClearRange();
    const CUnit& u = unit[iUnit];
    const int iFar = Farthest_(u);
    const bool bAttacks = iFar >= u.iNear;
    if (u.iLocX < 0 || u.iLocY < 0 || u.iLocX >= giMaxMapSize || u.iLocY >= giMaxMapSize) {
        // A unit off the grid has no cell to move from; it may still attack.
        if (bAttacks) MarkRings_(u.iLocX, u.iLocY, u.iNear, iFar);
        return 0;
    }

    // Cheapest summed cost of entering each cell; enemies and impassable cells are
    // never entered. A unit on terrain its class cannot cross does not leave it.
    const CSearchGrid g(iUnit);
    const int* iEnter = g.Enter();
    const long long iMoves = u.iMoves;
    const int iStart = g.Index(u.iLocX, u.iLocY);
    const bool bCanLeave = g.Ground(u.iLocX, u.iLocY) >= 0;
    const bool bRunAndGun = !rank[u.iClass].bNoRunAndGun;
    std::vector<int> iBest(g.Cells(), iUnreached);
    std::vector<char> bFrom(g.Cells(), 0);  // the cells the unit may attack from
    std::vector<int> vFrom;
    vFrom.reserve(g.Cells());
    // No cell is put in above the movement points.
    CCostQueue qOpen(std::clamp<long long>(iMoves, 0, g.MaxCost()));
    iBest[iStart] = 0;
    qOpen.Push(0, iStart);
    long long iCost = 0;
    int q = 0;
    while (qOpen.Pop(iCost, q)) {
        if (iCost != iBest[q]) continue;  // a cheaper way was found later
        const bool bStart = q == iStart;
        const bool bOccupied = !bStart && g.Occupied(q);
        map.iRange[g.X(q)][g.Y(q)] = bOccupied ? giReachPass : giReachMove;
        if (bStart || (!bOccupied && bRunAndGun)) {
            bFrom[q] = 1;
            vFrom.push_back(q);
        }
        if (bStart && !bCanLeave) continue;
        for (int d : {g.iWest, g.iNorth, g.iEast, g.iSouth}) {
            const int n = q + d;
            const long long iTotal = iCost + iEnter[n];
            if (iEnter[n] < 0 || iTotal > iMoves || (iBest[n] != iUnreached && iBest[n] <= iTotal))
                continue;
            iBest[n] = static_cast<int>(iTotal);
            qOpen.Push(iTotal, n);
        }
    }
    if (bAttacks) MarkAttacks_(bFrom, vFrom, u.iNear, iFar);
    return 0;
}

int aiFindPath(int iUnit, int iX, int iY, bool) {
    CUnit& u = unit[iUnit];
    u.vPath.clear();
    if (!Inside_(iX, iY) || !Inside_(u.iLocX, u.iLocY)) return -1;
    const CSearchGrid g(iUnit);
    const int iStart = g.Index(u.iLocX, u.iLocY), iTarget = g.Index(iX, iY);
    // A target the unit cannot enter is never found: the search would end empty.
    const int* iEnter = g.Enter();
    if (iTarget != iStart && iEnter[iTarget] < 0) return -1;
    const int iMin = g.MinCost();
    const auto estimate = [&](int c) {
        return static_cast<long long>(aiHeuristic(g.X(c), g.Y(c), iX, iY)) * iMin;
    };
    std::vector<int> iCostSoFar(g.Cells(), iUnreached);
    std::vector<int> iParent(g.Cells(), -1);
    std::vector<char> bClosed(g.Cells(), 0);
    // Each step adds its cell's cost and changes the estimate by one cell's least.
    CCostQueue qOpen(static_cast<long long>(g.MaxCost()) + iMin);
    iCostSoFar[iStart] = 0;
    qOpen.Push(estimate(iStart), iStart);
    long long f = 0;
    int q = 0;
    while (qOpen.Pop(f, q)) {
        if (bClosed[q]) continue;
        bClosed[q] = 1;
        if (q == iTarget) {
            for (int c = q; c != -1; c = iParent[c])
                u.vPath.push_back({g.X(c), g.Y(c), iCostSoFar[c]});
            std::reverse(u.vPath.begin(), u.vPath.end());
            return 0;
        }
        // Neighbours in the order west, east, north, south.
        for (int d : {g.iWest, g.iEast, g.iNorth, g.iSouth}) {
            const int n = q + d;
            if (iEnter[n] < 0) continue;
            const long long c = static_cast<long long>(iCostSoFar[q]) + iEnter[n];
            // A path whose cost passes the int range is never taken.
            if (c > INT_MAX || bClosed[n] || (iCostSoFar[n] != iUnreached && iCostSoFar[n] <= c))
                continue;
            iCostSoFar[n] = static_cast<int>(c);
            iParent[n] = q;
            qOpen.Push(c + estimate(n), n);
        }
    }
    return -1;
}
