// CMap: the one map of up to 120 by 120 cells with four terrain layers, flags,
// units placed in the editor, reach codes and the tile set it is drawn from.
#pragma once

#include <string>

#include "system/header.h"

struct BITMAP;
class CPicture;

inline constexpr int giMaxMapSize = 120;
inline constexpr int giMaxTileVariant = 18;  // variants 0 to 18

class CMap {
public:
    std::string tName;
    std::string tAuthor;
    std::string tDescription;
    std::string tVersion;  // version line of the last map file read
    std::string tRuleSet;  // the rule set in force
    int iSizeX = 0;
    int iSizeY = 0;
    BITMAP* mTiles = nullptr;  // owned
    // The cell tables have no initialisers: the one map is a global, whose storage
    // starts zeroed, and the program's start is spared writing 690 KB of zeros.
    int iTerrain[giTerrainLayers][giMaxMapSize][giMaxMapSize];  // [layer][x][y]
    int iTile[giTerrainLayers][giMaxMapSize][giMaxMapSize];
    int iFlag[giMaxMapSize][giMaxMapSize];     // owning faction, -1 none
    int iGeneric[giMaxMapSize][giMaxMapSize];  // class of a placed unit, 0 none
    int iFaction[giMaxMapSize][giMaxMapSize];  // faction of that unit
    int iRange[giMaxMapSize][giMaxMapSize];    // reach code for the selected unit
    bool bGrid = false;
    int iGlowValue = 0;
    int iGlowAt = 0;

    int ClearRange();
    // The terrain shown on a cell: its highest non-blank layer, or 0.
    int Terrain(int iX, int iY) const;
    // The placed units in the first iWide columns and iHigh rows; the cells
    // beyond the map's size keep theirs, which a map file leaves out.
    int UnitsWithin(int iWide, int iHigh) const;
    // A new 20 by 15 map of terrain 1 without flags, units or tile set.
    int Clear();
    // Loads the tile set through the image search ("tiles"), pink made transparent.
    int LoadTiles(const std::string& tFileName);
    int ToggleGrid();
    // Draws into the back buffer at once the 22 by 17 cells from one left of and
    // above cell (iX, iY), whose corner goes to pixel (iOffsetX, iOffsetY), and
    // steps the reach overlay's pulse once. The last two arguments do not change
    // the drawing.
    int Display(int iX, int iY, int iOffsetX, int iOffsetY, bool bObjectsOn, int iWorkingLayer);
    // What Display draws, into a picture: terrain with its blended edges, the
    // reach overlay, the grid, flags and placed units.
    void Draw(CPicture& cPicture, int iX, int iY, int iOffsetX, int iOffsetY);
    // The reach overlay's pulse, by one step a tick: iTicks steps.
    void Pulse(int iTicks);
    // The grid lines over the same window, cell (0, 0) at pixel (iX, iY).
    int Grid(CPicture& cPicture, int iX, int iY) const;

private:
    void ClearFlags_();
    void ClearHeader_();
    void ClearTerrain_();
    void ClearUnits_();
    void DisplayTile_(BITMAP* mTo, int iX, int iY, int iAtX, int iAtY);
    // The terrain layers of the window, through the kept copy of the last one.
    void DisplayTerrain_(CPicture& cPicture, int iX, int iY, int iOffsetX, int iOffsetY);
    void CacheArea_(int iX, int iY, int x0, int y0, int x1, int y1);
};

extern CMap map;
extern int giTotalUnits;  // cells inside the map that hold a placed unit
