// Cell painting for the map generators, following the layer rules of terrain.data.
#include "maps/map_paint.h"

#include "data/map_data.h"

namespace {

constexpr int iGroundLayer = 0;
constexpr int iBaseLayer = 1;

// Terrains without a "base" in terrain.data: they are the ground itself. Every
// other classic terrain has base = Plains and is laid over it.
bool IsGround_(int iTerrain) {
    return iTerrain == classic::Plains || iTerrain == classic::Water || iTerrain == classic::Sand;
}

}  // namespace

void paintBegin(int iWidth, int iHeight, const std::string& tName, const std::string& tDescription) {
    // Tile variants stay 0 as cleared: the hand-drawn terrains use their first tile.
    map.Clear();
    // Clearing keeps the faction values of the last map; they are written for every cell.
    for (auto& column : map.iFaction)
        for (int& f : column) f = 0;
    map.iSizeX = iWidth;
    map.iSizeY = iHeight;
    map.tName = tName;
    map.tAuthor = "Hot Seat Tactics team";
    map.tDescription = tDescription;
    map.tRuleSet = "classic";
}

void paintTerrain(int iX, int iY, int iTerrain) {
    const bool bGround = IsGround_(iTerrain);
    map.iTerrain[iGroundLayer][iX][iY] = bGround ? iTerrain : classic::Plains;
    map.iTerrain[iBaseLayer][iX][iY] = bGround ? 0 : iTerrain;
}

void paintUnit(int iX, int iY, int iClass, int iFaction) {
    map.iGeneric[iX][iY] = iClass;
    map.iFaction[iX][iY] = iFaction;
}

void paintFlag(int iX, int iY, int iFaction) { map.iFlag[iX][iY] = iFaction; }
