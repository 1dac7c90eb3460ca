// CItem: an item carried in a unit's slots, named by its handle.
#pragma once

#include <string>

#include "system/header.h"

class CItem {
public:
    int iAcc = 0;    // "hit"
    int iClass = 0;  // kind: giItemProp to giItemConsumable
    int iPower = 0;  // "pow"
    int iWeight = 0;  // "wgt"
    std::string tHandle;
    std::string tIcon;  // icon image name, loaded when shown
    std::string tName;

    int Purge();
    // Makes the slot what it was before any load.
    int Clear();
};

extern CItem item[giMaxItems];
extern int giTotalItems;

// Reads "items.data": "WEAPON", "CONSUMABLE", "ACCESSORY", "SUPPLEMENT" or "PROP"
// records fill slots from 0 in file order, in place of every item an earlier
// load read.
int itemLoad(const std::string& tFile);
// The first slot whose handle is tHandle, or -1.
int itemGet(const std::string& tHandle);
