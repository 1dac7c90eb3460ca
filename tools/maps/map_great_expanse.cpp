// Great Expanse: the largest map the game takes, for benchmarks. Fixed-seed noise
// lays out lakes, forests, hills and mountain ranges over the whole ground; old
// walls cross it; winding roads with sand fords join four corner bases and the
// middle, so every army can reach every other; each base fields 25 units.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/map_data.h"
#include "maps/map_art.h"
#include "maps/map_designs.h"
#include "maps/map_noise.h"
#include "maps/map_paint.h"
#include "maps/map_random.h"

namespace {

using namespace classic;

constexpr int iSize = giMaxMapSize;
constexpr int iBaseRadius = 7;  // cleared ground round each fort
constexpr int iOldWalls = 14;

struct stBase {
    stCell sFort;
    int iFaction;
    int iInwardX;  // the direction of the middle of the map from this corner
    int iInwardY;
};

const stBase sBases[] = {
    {{14, 14}, Crimson, 1, 1},
    {{105, 14}, Azure, -1, 1},
    {{105, 105}, Golden, -1, -1},
    {{14, 105}, Verdant, 1, -1},
};
constexpr stCell sMiddle{60, 60};

// Each army, from the fort outward: the slow and the ranged in the middle.
const int iArmy[] = {
    Ballista, Ballista, Archer,  Archer,  Archer,   Archer,   Mage,     Mage,  Mage,
    Soldier,  Soldier,  Soldier, Soldier, Soldier,  Soldier,  Knight,   Knight, Knight,
    Cavalier, Cavalier, Cavalier, Scout,  Scout,    Flier,    Flier,
};

void PaintGround_() {
    const stGrid<double> sHeight = noiseField(iSize, iSize, 32, 4, 0x5EED0001);
    const stGrid<double> sWet = noiseField(iSize, iSize, 16, 3, 0x5EED0002);
    const stGrid<double> sRange = noiseField(iSize, iSize, 40, 3, 0x5EED0003);
    for (int x = 0; x < iSize; x++)
        for (int y = 0; y < iSize; y++) {
            const double dHeight = sHeight.At(x, y);
            // Near 1 along the lines where the range field crosses one half: long ridges.
            const double dRidge = 1 - std::fabs(2 * sRange.At(x, y) - 1);
            int iTerrain = Plains;
            if (dHeight < 0.34)
                iTerrain = Water;
            else if (dHeight < 0.37)
                iTerrain = Sand;
            else if (dRidge > 0.965)
                iTerrain = Mountain;
            else if (dRidge > 0.93 || dHeight > 0.66)
                iTerrain = Hills;
            else if (sWet.At(x, y) > 0.58)
                iTerrain = Forest;
            paintTerrain(x, y, iTerrain);
        }
}

void BuildOldWalls_(CMapRandom& r) {
    for (int i = 0; i < iOldWalls; i++) {
        const bool bAcross = r.Below(2) == 0;
        int x = r.Between(20, iSize - 21);
        int y = r.Between(20, iSize - 21);
        for (int iLength = r.Between(3, 7); iLength > 0; iLength--, (bAcross ? x : y)++) {
            const int iTerrain = map.Terrain(x, y);
            if (iTerrain == Plains || iTerrain == Forest) paintTerrain(x, y, Wall);
        }
    }
}

void ClearBase_(const stBase& b) {
    for (int dx = -iBaseRadius; dx <= iBaseRadius; dx++)
        for (int dy = -iBaseRadius; dy <= iBaseRadius; dy++)
            if (dx * dx + dy * dy <= iBaseRadius * iBaseRadius)
                paintTerrain(b.sFort.iX + dx, b.sFort.iY + dy, Plains);
}

// The base's village that flies its flag, and the other one.
stCell FlagVillage_(const stBase& b) { return {b.sFort.iX + 6 * b.iInwardX, b.sFort.iY + 2 * b.iInwardY}; }
stCell FieldVillage_(const stBase& b) { return {b.sFort.iX + 2 * b.iInwardX, b.sFort.iY + 6 * b.iInwardY}; }

// A road cell; over water it is a sand ford. Forts and villages stay as they are.
void Pave_(stCell c) {
    const int iTerrain = map.Terrain(c.iX, c.iY);
    if (iTerrain != Fort && iTerrain != Village) paintTerrain(c.iX, c.iY, iTerrain == Water ? Sand : Road);
}

// Winds from a to b in straight runs of a few cells, turning between the axes.
void PaveStretch_(stCell a, stCell b, CMapRandom& r) {
    stCell c = a;
    bool bAlongX = r.Below(2) == 0;
    while (c.iX != b.iX || c.iY != b.iY) {
        int& iAt = bAlongX ? c.iX : c.iY;
        const int iLeft = (bAlongX ? b.iX : b.iY) - iAt;
        const int iStep = iLeft > 0 ? 1 : -1;
        for (int iRun = std::min(std::abs(iLeft), r.Between(3, 9)); iRun > 0; iRun--) {
            iAt += iStep;
            Pave_(c);
        }
        bAlongX = !bAlongX;
    }
}

// A road from a to b through three points pushed a little off the straight line;
// gives the middle one, which the road is sure to pass.
stCell PaveRoad_(stCell a, stCell b, CMapRandom& r) {
    constexpr int iStretches = 4;
    constexpr int iSway = 8;
    std::vector<stCell> vPoints = {a};
    for (int k = 1; k < iStretches; k++) {
        const int x = a.iX + (b.iX - a.iX) * k / iStretches + r.Between(-iSway, iSway);
        const int y = a.iY + (b.iY - a.iY) * k / iStretches + r.Between(-iSway, iSway);
        vPoints.push_back({std::clamp(x, 2, iSize - 3), std::clamp(y, 2, iSize - 3)});
    }
    vPoints.push_back(b);
    for (std::size_t i = 1; i < vPoints.size(); i++) PaveStretch_(vPoints[i - 1], vPoints[i], r);
    return vPoints[iStretches / 2];
}

void PlaceArmy_(const stBase& b) {
    // Nearest the fort first and, at equal distance, further toward the middle, in
    // each base's own directions: every army stands in the same formation.
    std::vector<stCell> vNear;
    for (int dx = -3; dx <= 3; dx++)
        for (int dy = -3; dy <= 3; dy++) vNear.push_back({dx, dy});
    std::stable_sort(vNear.begin(), vNear.end(), [](stCell p, stCell q) {
        const int iP = p.iX * p.iX + p.iY * p.iY;
        const int iQ = q.iX * q.iX + q.iY * q.iY;
        if (iP != iQ) return iP < iQ;
        return p.iY + p.iX > q.iY + q.iX;
    });
    int iNext = 0;
    for (int iClass : iArmy) {
        const stCell o = vNear[iNext++];
        paintUnit(b.sFort.iX + o.iX * b.iInwardX, b.sFort.iY + o.iY * b.iInwardY, iClass, b.iFaction);
    }
}

}  // namespace

void designGreatExpanse() {
    paintBegin(iSize, iSize, "Great Expanse",
               "Four armies of twenty-five march across lakes, forests and mountain ranges on the "
               "largest map there is.");
    CMapRandom r(0x5EED0004);
    PaintGround_();
    BuildOldWalls_(r);
    for (const stBase& b : sBases) ClearBase_(b);
    paintTerrain(sMiddle.iX, sMiddle.iY, Village);
    for (const stBase& b : sBases) {
        paintTerrain(b.sFort.iX, b.sFort.iY, Fort);
        paintTerrain(FlagVillage_(b).iX, FlagVillage_(b).iY, Village);
        paintTerrain(FieldVillage_(b).iX, FieldVillage_(b).iY, Village);
    }
    const int iBases = sizeof(sBases) / sizeof(sBases[0]);
    for (int i = 0; i < iBases; i++) {
        const stBase& b = sBases[i];
        // A village halfway along the road to the next base.
        const stCell sHalfway = PaveRoad_(b.sFort, sBases[(i + 1) % iBases].sFort, r);
        paintTerrain(sHalfway.iX, sHalfway.iY, Village);
        PaveRoad_(b.sFort, sMiddle, r);
    }
    for (const stBase& b : sBases) {
        PlaceArmy_(b);
        paintFlag(b.sFort.iX, b.sFort.iY, b.iFaction);
        paintFlag(FlagVillage_(b).iX, FlagVillage_(b).iY, b.iFaction);
    }
}
