// CUnit: one live battle unit, and sPath, one step of its planned or remaining path.
#pragma once

#include <string>
#include <vector>

#include "system/header.h"

struct BITMAP;
class CPicture;

struct sPath {
    int iX;         // cell column
    int iY;         // cell row
    int iDistance;  // movement cost summed from the unit's own cell (which counts 0)
};

class CUnit {
public:
    std::string tName;
    std::string tDescription;
    bool bActive = false;
    BITMAP* mImage = nullptr;  // its own recoloured copy of the class sheet, owned
    bool bStandIn = false;     // mImage is the stand-in: the image budget allowed no copy
    int iClass = 0;
    int iFaction = 0;
    int iSpeed = 0;            // pixels a frame on each axis; divides 32
    bool bMoving = false;
    int iLocX = 0;
    int iLocY = 0;
    int iX = 0;                // position in map pixels
    int iY = 0;
    int iMoves = 0;            // movement points left this turn
    int iLev = 0;
    int iEXP = 0;
    int iNext = 0;
    int iHP = 0;
    int iHPBar = 0;            // the hit points the bar shows
    int iMaxHP = 0;
    int iMP = 0;
    int iMaxMP = 0;
    int iSTR = 0;
    int iDEX = 0;
    int iMAG = 0;
    int iCON = 0;
    int iRES = 0;
    int iSPD = 0;
    int iAGL = 0;
    int iLUK = 0;
    int iBLD = 0;
    int iMOV = 0;
    int iSlots = 0;
    int iSkill[giMaxSkills] = {};
    std::string tItem[giMaxSlots];
    int iNear = 0;   // nearest attack distance; 0 = cannot attack
    int iRange = 0;  // width of the attack band
    bool bBeenAttacked = false;
    std::vector<sPath> vPath;
};

extern CUnit unit[giMaxUnits];
extern int giUnitBob[2];  // [0] the shared sprite frame 0 to 3, [1] its frame counter

// The per-frame step: the sprite clock, hit-point bars, deaths and walking. The
// clock counts the ticks the last wait stood for. Returns the ticks until the
// units' picture next changes by itself: 1 while one walks or a bar runs, and
// after the clock turned (for a screen that drew the units before the step),
// else the clock's next turn.
int unitUpdate();
// Draws sprite frame iFrame (0 for classes without animation) of row iAnim of a
// class sheet for the cell corner (iX, iY), and the faction's icon over it.
int unitDisplay(CPicture& cPicture, int iClass, int iColor, int iAnim, int iX, int iY,
                int iFrame = giUnitBob[0]);
// Sprite frame iFrame of row iAnim of a sheet (a class's or a unit's own) for the
// cell corner (iX, iY).
void unitSprite(CPicture& cPicture, BITMAP* mSheet, int iAnim, int iFrame, int iX, int iY);
// The faction of the first active unit on the cell, or -1.
int unitAt(int iX, int iY);
int unitHit(int iUnit);
int unitAvoid(int iUnit);
int unitTerrain(int iUnit);
bool unitMoving();
int unitClear();
int unitKillAll();
// The cost for the unit's class of entering a cell; -1 impassable (also for a
// class without a known movement type).
int unitCost(int iUnit, int iX, int iY);
// Extends, cuts back or rebuilds the unit's planned path so that it ends at (iX, iY).
int unitAddPath(int iUnit, int iX, int iY, bool bIgnoreCost);
// Whether a unit of another faction stands within the unit's attack band from (iX, iY).
bool unitCanAttack(int iUnit, int iX, int iY);
