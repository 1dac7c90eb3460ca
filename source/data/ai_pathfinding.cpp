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

bool Inside_(int x, int y) { return x >= 0 && y >= 0 && x < map.iSizeX && y < map.iSizeY; }

// Cells of the map as one index.
int Cell_(int x, int y) { return x * giMaxMapSize + y; }

// The faction of the first active unit (by slot) on each cell, -1 where none stands.
std::vector<int> Occupants_() {
    std::vector<int> iOwner(giMaxMapSize * giMaxMapSize, -1);
    for (const CUnit& u : unit) {
        if (!u.bActive || u.iLocX < 0 || u.iLocY < 0 || u.iLocX >= giMaxMapSize ||
            u.iLocY >= giMaxMapSize)
            continue;
        int& iCell = iOwner[Cell_(u.iLocX, u.iLocY)];
        if (iCell == -1) iCell = u.iFaction;
    }
    return iOwner;
}

// Neighbours in the order west, north, east, south.
const int iStepX[4] = {-1, 0, 1, 0};
const int iStepY[4] = {0, -1, 0, 1};

struct stOpen {
    long long iCost;  // with the estimate, which may pass the int range
    int iOrder;  // ties go to the cell found first
    int iCell;
    bool operator>(const stOpen& o) const {
        return iCost != o.iCost ? iCost > o.iCost : iOrder > o.iOrder;
    }
};
using OpenList = std::priority_queue<stOpen, std::vector<stOpen>, std::greater<stOpen>>;

// The cheapest cost of entering any terrain for the unit's class, for an
// admissible estimate (0 when some terrain is free, so the search stays exact).
int MinCost_(int iUnit) {
    const int iType = rank[unit[iUnit].iClass].iType;
    int iMin = -1;
    if (iType < 0 || iType >= giCostColumns) return 0;
    for (const CTerrain& t : terrain)
        if (t.iCost[iType] >= 0 && (iMin < 0 || t.iCost[iType] < iMin)) iMin = t.iCost[iType];
    return iMin < 0 ? 0 : iMin;
}

}  // namespace

int aiHeuristic(int iX1, int iY1, int iX2, int iY2) { return std::abs(iX1 - iX2) + std::abs(iY1 - iY2); }

int aiAttackRange(int iUnit, int iX, int iY) {
    const CUnit& u = unit[iUnit];
    if (u.iNear <= 0) return 0;
    // No two cells of the map lie farther apart than its width and height together.
    const long long iFar =
        std::min<long long>(static_cast<long long>(u.iNear) + u.iRange, map.iSizeX + map.iSizeY);
    for (int r = u.iNear; r <= iFar; r++) {
        // The 4 r cells at distance r, clockwise from the west point.
        for (int i = 0; i < 4 * r; i++) {
            const int iSide = i / r;
            const int iStep = i % r;
            static const int iStartX[4] = {-1, 0, 1, 0}, iStartY[4] = {0, -1, 0, 1};
            static const int iDirX[4] = {1, 1, -1, -1}, iDirY[4] = {-1, 1, 1, -1};
            const int x = iX + iStartX[iSide] * r + iDirX[iSide] * iStep;
            const int y = iY + iStartY[iSide] * r + iDirY[iSide] * iStep;
            if (x < 0 || y < 0 || x >= giMaxMapSize || y >= giMaxMapSize || !Inside_(x, y)) continue;
            int& iCode = map.iRange[x][y];
            if (iCode == giReachNone) iCode = giReachAttack;
            else if (iCode == giReachMove) iCode = giReachBoth;
        }
    }
    return 0;
}

int aiRange(int iUnit) {
    map.ClearRange();
    const CUnit& u = unit[iUnit];
    const bool bRunAndGun = !rank[u.iClass].bNoRunAndGun;
    aiAttackRange(iUnit, u.iLocX, u.iLocY);

    // Cheapest summed cost of entering each cell; enemies and impassable cells are
    // never entered. A unit on terrain its class cannot cross does not leave it.
    const std::vector<int> iOwner = Occupants_();
    std::vector<int> iBest(giMaxMapSize * giMaxMapSize, iUnreached);
    OpenList qOpen;
    int iOrder = 0;
    iBest[Cell_(u.iLocX, u.iLocY)] = 0;
    qOpen.push({0, iOrder++, Cell_(u.iLocX, u.iLocY)});
    const bool bCanLeave = unitCost(iUnit, u.iLocX, u.iLocY) >= 0;
    while (!qOpen.empty()) {
        const stOpen o = qOpen.top();
        qOpen.pop();
        if (o.iCost != iBest[o.iCell]) continue;  // a cheaper way was found later
        const int x = o.iCell / giMaxMapSize, y = o.iCell % giMaxMapSize;
        const bool bStart = x == u.iLocX && y == u.iLocY;
        const bool bOccupied = !bStart && iOwner[o.iCell] != -1;
        int& iCode = map.iRange[x][y];
        if (bOccupied) iCode = giReachPass;
        else if (iCode == giReachNone) iCode = giReachMove;
        else if (iCode == giReachAttack) iCode = giReachBoth;
        if (!bOccupied && bRunAndGun) aiAttackRange(iUnit, x, y);
        if (bStart && !bCanLeave) continue;
        for (int d = 0; d < 4; d++) {
            const int nx = x + iStepX[d], ny = y + iStepY[d];
            if (!Inside_(nx, ny)) continue;
            const int iCost = unitCost(iUnit, nx, ny);
            const int iThere = iOwner[Cell_(nx, ny)];
            if (iCost < 0 || (iThere != -1 && iThere != u.iFaction)) continue;
            const long long iTotal = o.iCost + iCost;
            int& iKnown = iBest[Cell_(nx, ny)];
            if (iTotal > u.iMoves || (iKnown != iUnreached && iKnown <= iTotal)) continue;
            iKnown = static_cast<int>(iTotal);
            qOpen.push({iTotal, iOrder++, Cell_(nx, ny)});
        }
    }
    return 0;
}

int aiFindPath(int iUnit, int iX, int iY, bool) {
    CUnit& u = unit[iUnit];
    u.vPath.clear();
    if (!Inside_(iX, iY) || !Inside_(u.iLocX, u.iLocY)) return -1;
    const int iMin = MinCost_(iUnit);
    const auto estimate = [&](int x, int y) {
        return static_cast<long long>(aiHeuristic(x, y, iX, iY)) * iMin;
    };
    const std::vector<int> iOwner = Occupants_();
    std::vector<int> iCostSoFar(giMaxMapSize * giMaxMapSize, iUnreached);
    std::vector<int> iParent(giMaxMapSize * giMaxMapSize, -1);
    std::vector<bool> bClosed(giMaxMapSize * giMaxMapSize, false);
    OpenList qOpen;
    int iOrder = 0;
    const int iStart = Cell_(u.iLocX, u.iLocY);
    iCostSoFar[iStart] = 0;
    qOpen.push({estimate(u.iLocX, u.iLocY), iOrder++, iStart});
    // Neighbours in the order west, east, north, south.
    static const int iDX[4] = {-1, 1, 0, 0}, iDY[4] = {0, 0, -1, 1};
    while (!qOpen.empty()) {
        const int q = qOpen.top().iCell;
        qOpen.pop();
        if (bClosed[q]) continue;
        bClosed[q] = true;
        const int x = q / giMaxMapSize, y = q % giMaxMapSize;
        if (x == iX && y == iY) {
            for (int c = q; c != -1; c = iParent[c])
                u.vPath.insert(u.vPath.begin(),
                               sPath{c / giMaxMapSize, c % giMaxMapSize, iCostSoFar[c]});
            return 0;
        }
        for (int d = 0; d < 4; d++) {
            const int nx = x + iDX[d], ny = y + iDY[d];
            if (!Inside_(nx, ny)) continue;
            const int iCost = unitCost(iUnit, nx, ny);
            const int n = Cell_(nx, ny);
            if (iCost < 0 || (iOwner[n] != -1 && iOwner[n] != u.iFaction)) continue;
            const long long g = static_cast<long long>(iCostSoFar[q]) + iCost;
            // A path whose cost passes the int range is never taken.
            if (g > INT_MAX || bClosed[n] || (iCostSoFar[n] != iUnreached && iCostSoFar[n] <= g))
                continue;
            iCostSoFar[n] = static_cast<int>(g);
            iParent[n] = q;
            qOpen.push({g + estimate(nx, ny), iOrder++, n});
        }
    }
    return -1;
}
