// CClass: a unit class with its sprite sheet, movement type, experience figures,
// attack band, base statistics, skill levels and starting items.
#pragma once

#include <string>

#include "system/header.h"

struct BITMAP;

inline constexpr int giMaxClasses = 250;

class CClass {
public:
    // Owns its images: Purge and the loader free what they replace. Not
    // copyable, so that no two records hold, and free, one bitmap.
    CClass() = default;
    CClass(const CClass&) = delete;
    CClass& operator=(const CClass&) = delete;

    bool bDefined = false;  // the loaded rule set has a record of this number
    std::string tName;
    std::string tHandle;
    std::string tDescription;
    std::string tSprite;      // the sheet's file name (key "units"); "" for none
    BITMAP* mUnit = nullptr;  // the sheet once classSheet has read it, owned
    int iType = 0;            // movement-type slot, -1 for an unknown type
    int iMaxLEV = 0;
    int iNext = 0;
    int iNextGrowth = 0;
    int iEXP = 0;
    int iEXPGrowth = 0;
    int iEXPOffset = 0;
    bool bNoAnim = false;
    int iSpeed = 0;
    int iBHP = 0;
    int iBMOV = 0;
    int iBSTR = 0;
    int iBDEX = 0;
    int iBMAG = 0;
    int iBCON = 0;
    int iBRES = 0;
    int iBSPD = 0;
    int iBAGL = 0;
    int iBLUK = 0;
    int iBBLD = 0;
    bool bSlotActive[giMaxSlots] = {};
    int iSlots = 0;
    int iSkill[giMaxSkills] = {};
    std::string tItem[giMaxSlots];
    bool bNoCounter = false;
    bool bNoRunAndGun = false;
    int iNear = 0;   // nearest attack distance; 0 = cannot attack
    int iRange = 0;  // width of the attack band

    int Purge();
    // Frees the sheet and makes the slot what it was before any load: undefined.
    int Clear();

private:
    CClass& operator=(CClass&&) = default;  // for Clear alone
};

extern CClass rank[giMaxClasses];
extern int giClassSlotsUsed;  // the classes the last load defined

// Reads "class.data": "CLASS" n (1 to 249) name records, in place of every
// class an earlier load defined.
int classLoad(const std::string& tFile);
// A class of the loaded rule set: 1 to 249 and defined by its class file.
bool classDefined(int iClass);
// The sheet of a class of the loaded rule set (null for any other), read when it
// is first asked for: sheets that no unit on the map uses take no memory, so the
// image budget goes to what the map shows. A sheet that cannot be read, or that
// would pass the budget, is the stand-in: a square in the unit's cell of every
// frame, in classStandInColor, which shows wherever the sheet is drawn.
BITMAP* classSheet(int iClass);
// Magenta a step off the mask colour, at either colour depth.
int classStandInColor();
// A battle unit's own sheet of class iClass in palette iPalette: a copy of the
// class sheet counted against the image budget, recoloured from palette 0, or the
// stand-in, bStandIn then set, when the budget allows no copy; null for a class
// the rule set does not define. The caller owns it.
BITMAP* classUnitSheet(int iClass, int iPalette, bool& bStandIn);
// Gives such a sheet its first look back (a unit that has acted is darkened).
void classUnitSheetReset(BITMAP* mImage, int iClass, int iPalette, bool bStandIn);
