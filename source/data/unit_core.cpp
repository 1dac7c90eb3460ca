/*
 * Per-frame unit work, drawing and combat and movement figures. unitUpdate advances the shared bob
 * clock in giUnitBob by the ticks past, steps hit-point bars, removes units whose bar reaches 0
 * and walks moving units along vPath, returning how many ticks may pass before the screen needs
 * redrawing. unitAddPath grows a path one cell at a time, or falls back to aiFindPath. Figures
 * from unit stats are computed wide and clamped with Clamp_.
 */
#include "data/unit_data.h"

#include <allegro.h>

#include <algorithm>
#include <climits>

#include "data/ai_pathfinding.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "system/globals.h"
#include "system/sys_picture.h"
#include "system/sys_time.h"

namespace {

constexpr int iBobFrames = giUnitFrames;

// Figures from extreme data values are computed wide and kept in the int range.
int Clamp_(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
constexpr int iBobTicks = 16;

// Each call moves the pixel position iSpeed toward the first path cell; when it lands on that
// cell's tile origin, the cell becomes the unit's location and leaves the path. An empty path ends
// the walk.
void Walk_(CUnit& u) {
    if (u.vPath.empty()) {
        gtDebug.clear();
        u.bMoving = false;
        return;
    }
    const sPath p = u.vPath.front();
    gtDebug = std::to_string(p.iX) + " " + std::to_string(p.iY) + " - " + std::to_string(u.iX) +
              " " + std::to_string(u.iY) + " - " + std::to_string(u.iLocX) + " " +
              std::to_string(u.iLocY);
    if (p.iX < u.iLocX) u.iX -= u.iSpeed;
    if (p.iX > u.iLocX) u.iX += u.iSpeed;
    if (p.iY < u.iLocY) u.iY -= u.iSpeed;
    if (p.iY > u.iLocY) u.iY += u.iSpeed;
    if (u.iX == giTileX * p.iX && u.iY == giTileY * p.iY) {
        u.iLocX = p.iX;
        u.iLocY = p.iY;
        u.vPath.erase(u.vPath.begin());
    }
}

// The sprite frame the next tick moves the shared clock to.
int NextFrame_() {
    // giUnitBob[0] is the frame and giUnitBob[1] the tick within it; the frame turns only as the
    // tick would reach 16. Example: frame 2 at tick 15 goes to frame 3, and after the last frame
    // back to 0.
    if (giUnitBob[1] + 1 < iBobTicks) return giUnitBob[0];
    return giUnitBob[0] + 1 >= iBobFrames ? 0 : giUnitBob[0] + 1;
}

}  // namespace

int unitUpdate() {
    // The clock counts the ticks its frames stood for: a frame at rest may have
    // slept through several, never past the clock's next change (it is due then).
    const int iFrame = giUnitBob[0];
    for (int i = timeTicksPast(); i > 0; i--) {
        // The frame is worked out before the tick count moves, since NextFrame_ reads the current
        // tick.
        giUnitBob[0] = NextFrame_();
        if (++giUnitBob[1] >= iBobTicks) giUnitBob[1] = 0;
    }
    // A screen may draw its units before their step: a frame that turned is shown
    // by the next frame, a tick later.
    int iDue = giUnitBob[0] != iFrame ? 1 : iBobTicks - giUnitBob[1];
    // Example: with the frame unchanged at tick 10, nothing turns for 16 - 10 = 6 ticks.
    for (CUnit& u : unit) {
        if (!u.bActive) continue;
        // A walk or a running bar (and the removal it may end in) goes on next frame.
        if (u.bMoving || u.iHPBar != u.iHP) iDue = 1;
        // The bar moves one hit point per call toward iHP.
        if (u.iHPBar > u.iHP) u.iHPBar--;
        else if (u.iHPBar < u.iHP) u.iHPBar++;
        if (u.iHPBar <= 0) {
            u.bActive = false;
            // The faction's unit count drops only for a faction number within the table.
            if (u.iFaction >= 0 && u.iFaction < giMaxFactions) faction[u.iFaction].iUnits--;
            continue;
        }
        if (u.bMoving) Walk_(u);
    }
    return iDue;
}

namespace {

bool Drawable_(int iClass) { return classSheet(iClass) != nullptr; }

// A class marked bNoAnim always draws frame 0.
int Frame_(int iClass, int iFrame) { return rank[iClass].bNoAnim ? 0 : iFrame; }

BITMAP* Icon_(int iColor) {
    // A colour outside the faction table gives no icon.
    return iColor >= 0 && iColor < giMaxFactions ? faction[iColor].mIcon : nullptr;
}

}  // namespace

int unitDisplay(CPicture& cPicture, int iClass, int iColor, int iAnim, int iX, int iY,
                int iFrame) {
    if (!Drawable_(iClass)) return 0;
    unitSprite(cPicture, classSheet(iClass), iAnim, Frame_(iClass, iFrame), iX, iY);
    cPicture.Sprite(Icon_(iColor), iX + 20, iY + 20);
    return 0;
}

void unitSprite(CPicture& cPicture, BITMAP* mSheet, int iAnim, int iFrame, int iX, int iY) {
    // Each animation is one row of the sheet, giUnitHeight tall: row iAnim starts at giUnitSourceY
    // + giUnitHeight * iAnim.
    cPicture.SheetFrame(mSheet, giUnitSourceX, giUnitSourceY + giUnitHeight * iAnim, iFrame,
                        iBobFrames, iX - giUnitOffsetX, iY - giUnitOffsetY, giUnitWidth,
                        giUnitHeight);
}

// The faction of the first active unit on the cell in table order, -1 when there is none.
int unitAt(int iX, int iY) {
    for (const CUnit& u : unit)
        if (u.bActive && u.iLocX == iX && u.iLocY == iY) return u.iFaction;
    return -1;
}

int unitHit(int iUnit) {
    const CUnit& u = unit[iUnit];
    // SPD 7 and LUK 5 give 7 + 2 + 80 = 89, the halves rounded down.
    return Clamp_(static_cast<long long>(u.iSPD) + u.iLUK / 2 + 80);
}

int unitAvoid(int iUnit) {
    const CUnit& u = unit[iUnit];
    const int t = unitTerrain(iUnit);
    const int iAvo = (t >= 0 && t < giMaxTerrains) ? terrain[t].iAvo : 0;
    // AGL 9, LUK 4 and terrain avoid 2 give 4 + 2 + 20 = 26; a terrain number outside the table
    // adds nothing.
    return Clamp_(static_cast<long long>(u.iAGL / 2) + u.iLUK / 2 + 10LL * iAvo);
}

int unitTerrain(int iUnit) { return map.Terrain(unit[iUnit].iLocX, unit[iUnit].iLocY); }

bool unitMoving() {
    for (const CUnit& u : unit)
        if (u.bActive && u.bMoving) return true;
    return false;
}

// Paths are emptied but images kept; unitKillAll frees images but keeps paths.
int unitClear() {
    for (CUnit& u : unit) {
        u.bActive = false;
        u.vPath.clear();
    }
    return 0;
}

int unitKillAll() {
    for (CUnit& u : unit) {
        u.bActive = false;
        if (u.mImage) destroy_bitmap(u.mImage);
        u.mImage = nullptr;
    }
    return 0;
}

// -1 for a class, movement type or terrain out of range, the same value as an impassable cost.
int unitCost(int iUnit, int iX, int iY) {
    const int iClass = unit[iUnit].iClass;
    if (iClass < 0 || iClass >= giMaxClasses) return -1;
    const int iType = rank[iClass].iType;
    const int t = map.Terrain(iX, iY);
    if (iType < 0 || iType >= giCostColumns || t < 0 || t >= giMaxTerrains) return -1;
    return terrain[t].iCost[iType];
}

int unitAddPath(int iUnit, int iX, int iY, bool bIgnoreCost) {
    CUnit& u = unit[iUnit];
    // Aiming at a cell already on the path cuts the path back to end at that cell.
    for (std::size_t i = 0; i < u.vPath.size(); i++) {
        if (u.vPath[i].iX == iX && u.vPath[i].iY == iY) {
            u.vPath.resize(i + 1);
            return 0;
        }
    }
    const bool bOwnCell = iX == u.iLocX && iY == u.iLocY;
    if (u.vPath.empty()) {
        if (!bOwnCell) {
            aiFindPath(iUnit, iX, iY, false);
            return 0;
        }
        // A path starting on the unit's own cell begins at distance 0.
        u.vPath.push_back({iX, iY, 0});
        return 0;
    }
    const sPath& first = u.vPath.front();
    const sPath last = u.vPath.back();
    const int iCost = unitCost(iUnit, iX, iY);
    const bool bStartsAtUnit = first.iX == u.iLocX && first.iY == u.iLocY;
    const bool bAdjacent = aiHeuristic(last.iX, last.iY, iX, iY) <= 1;
    // Widened so the sum cannot overflow before it is compared with iMoves. Example: distance 3
    // plus cost 2 is 5, which fits 5 moves, so the cell is appended at distance 5.
    const long long iDistance = static_cast<long long>(last.iDistance) + iCost;
    const bool bAffordable = bIgnoreCost || iDistance <= u.iMoves;
    // A path not starting at the unit, a cell not adjacent to the path's end, or a step past the
    // unit's moves is replaced by a fresh search.
    if (!bStartsAtUnit || !bAdjacent || !bAffordable) {
        aiFindPath(iUnit, iX, iY, false);
        return 0;
    }
    u.vPath.push_back({iX, iY, Clamp_(iDistance)});
    return 0;
}

bool unitCanAttack(int iUnit, int iX, int iY) {
    const CUnit& a = unit[iUnit];
    if (a.iNear <= 0) return false;
    // aiAttackRange marks map.iRange; the marks are cleared once checked so they do not stay on
    // the map.
    aiAttackRange(iUnit, iX, iY);
    bool bFound = false;
    for (const CUnit& d : unit) {
        // Only active units of other factions count, and a location outside the map is skipped
        // before iRange is indexed.
        if (!d.bActive || d.iFaction == a.iFaction || d.iLocX < 0 || d.iLocY < 0 ||
            d.iLocX >= giMaxMapSize || d.iLocY >= giMaxMapSize)
            continue;
        if (map.iRange[d.iLocX][d.iLocY] == giReachAttack) bFound = true;
    }
    map.ClearRange();
    return bFound;
}
