// CMoveType: a movement type, the named column of the terrain cost table.
#pragma once

#include <string>

#include "system/header.h"

struct BITMAP;

class CMoveType {
public:
    // Owns its images: Purge and the loader free what they replace. Not
    // copyable, so that no two records hold, and free, one bitmap.
    CMoveType() = default;
    CMoveType(const CMoveType&) = delete;
    CMoveType& operator=(const CMoveType&) = delete;

    bool bDefined = false;    // the loaded rule set has a record of this number
    BITMAP* mIcon = nullptr;  // owned
    std::string tName;

    int Purge();
    // Frees the icon and makes the slot what it was before any load: undefined.
    int Clear();

private:
    CMoveType& operator=(CMoveType&&) = default;  // for Clear alone
};

extern CMoveType movetype[giMaxMovetypes];
extern int giMovementSlotsUsed;  // the movement types the last load defined

// Reads "movement.data": "TYPE" n (1 to 8) name, with "icon", in place of every
// movement type an earlier load defined.
int movetypeLoad(const std::string& tFile);
// The first defined slot whose name is tToFind, or -1.
int movetypeFind(const std::string& tToFind);
