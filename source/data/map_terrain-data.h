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
    bool bDefined = false;  // the loaded rule set has a record of this number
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
    // Makes the slot what it was before any load: undefined.
    int Clear();
};

extern CTerrain terrain[giMaxTerrains];
extern int giTerrainSlotsUsed;           // the terrains the last load defined, minus 1
extern int giTerrainPres[giMaxTerrains];  // their numbers, each once, in file order

// Reads "terrain.data": "TERRAIN" n (0 to 49) name, with "base", "smoothing",
// "COST" and "PROPERTIES", in place of every terrain an earlier load defined.
int terrainLoad(const std::string& tFile);
// A terrain of the loaded rule set: 0 to 49 and defined by its terrain file.
bool terrainDefined(int iTerrain);
// The first defined slot whose handle is tToFind, or -1.
int terrainFind(const std::string& tToFind);
// The terrain shown on a cell: its highest non-blank layer, or 0.
int terrainAt(int iX, int iY);
