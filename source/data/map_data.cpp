/*
 * Resets the map's tables and header and answers queries over its cells. Clear runs the private
 * resets, leaving tRuleSet, iFaction, bGrid and the glow as they were.
 */
#include "data/map_data.h"

#include <allegro.h>

#include "data/ruleset_images.h"

int CMap::ClearRange() {
    for (auto& column : iRange)
        for (int& r : column) r = 0;
    return 0;
}

int CMap::Terrain(int iX, int iY) const {
    for (int l = giTerrainLayers - 1; l >= 0; l--)
        if (iTerrain[l][iX][iY] != 0) return iTerrain[l][iX][iY];
    return 0;
}

// No bounds are checked: iWide and iHigh must not exceed giMaxMapSize.
int CMap::UnitsWithin(int iWide, int iHigh) const {
    int iUnits = 0;
    for (int x = 0; x < iWide; x++)
        for (int y = 0; y < iHigh; y++)
            if (iGeneric[x][y] != 0) iUnits++;
    return iUnits;
}

int CMap::Clear() {
    ClearFlags_();
    ClearHeader_();
    ClearRange();
    ClearTerrain_();
    ClearUnits_();
    return 0;
}

int CMap::LoadTiles(const std::string& tFileName) {
    rulesetImage(mTiles, tFileName, "tiles", true);
    return 0;
}

int CMap::ToggleGrid() {
    bGrid = !bGrid;
    return 0;
}

void CMap::ClearFlags_() {
    for (auto& column : iFlag)
        for (int& f : column) f = -1;
}

void CMap::ClearHeader_() {
    tName.clear();
    tAuthor.clear();
    tDescription.clear();
    tVersion.clear();
    iSizeX = giTilesWide;
    iSizeY = giTilesHigh;
}

void CMap::ClearTerrain_() {
    for (int l = 0; l < giTerrainLayers; l++)
        for (int x = 0; x < giMaxMapSize; x++)
            for (int y = 0; y < giMaxMapSize; y++) {
                // Layer 0 gets terrain 1 and the upper layers get 0, which Terrain skips as blank,
                // so every cell shows terrain 1.
                iTerrain[l][x][y] = l == 0 ? 1 : 0;
                iTile[l][x][y] = 0;
            }
    // Nulling the pointer keeps a later Clear from destroying the same bitmap twice.
    if (mTiles) destroy_bitmap(mTiles);
    mTiles = nullptr;
}

void CMap::ClearUnits_() {
    giTotalUnits = 0;
    for (auto& column : iGeneric)
        for (int& g : column) g = 0;
}
