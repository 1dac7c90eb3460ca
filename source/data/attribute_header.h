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

    BITMAP* mIcon = nullptr;  // owned
    std::string tName;

    int Purge();
};

extern CMoveType movetype[giMaxMovetypes];
extern int giMovementSlotsUsed;

// Reads "movement.data": "TYPE" n (1 to 8) name, with "icon".
int movetypeLoad(const std::string& tFile);
// The first slot whose name is tToFind, or -1.
int movetypeFind(const std::string& tToFind);
