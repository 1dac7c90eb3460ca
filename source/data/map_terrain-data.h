// CTerrain: a terrain type with its movement costs, bonuses and smoothing mode.
#pragma once

#include <string>

inline constexpr int giMaxTerrains = 50;
inline constexpr int giCostColumns = 12;

// Smoothing modes: how the drawing joins a terrain with its neighbours.
inline constexpr int giSmoothOff = 0;
inline constexpr int giSmoothOn = 1;
inline constexpr int giSmoothManual = 2;
inline constexpr int giSmoothDiagonal = 3;

class CTerrain {
public:
    std::string tName;
    std::string tHandle;
    std::string tBase;  // handle of the terrain painted beneath it
    int iSmooth = 0;
    int iCost[giCostColumns] = {};  // by movement-type slot; -1 impassable
    int iDef = 0;
    int iRes = 0;
    int iAvo = 0;
    int iHeal = 0;  // percent of maximum hit points regained at turn start
    int iRec = 0;

    int Purge();
};

extern CTerrain terrain[giMaxTerrains];
extern int giTerrainSlotsUsed;           // records read by the last load, minus 1
extern int giTerrainPres[giMaxTerrains];  // terrain numbers in file order

// Reads "terrain.data": "TERRAIN" n (0 to 49) name, with "base", "smoothing",
// "COST" and "PROPERTIES".
int terrainLoad(const std::string& tFile);
// The first slot 0 to giTerrainSlotsUsed whose handle is tToFind, or -1.
int terrainFind(const std::string& tToFind);
// The terrain shown on a cell: its highest non-blank layer, or 0.
int terrainAt(int iX, int iY);
