// CMessage: short texts that rise from a point of the battle map and vanish.
#pragma once

#include <string>

#include "system/header.h"

class CPictureKey;

class CMessage {
public:
    // Starts a message centred on x with its top at y (map pixels); -1 when all slots are busy.
    int New(int iNewX, int iNewY, const std::string& tNewText);
    // Draws every message less the view offset, raises it and ages it by one frame.
    int Display(int iOffsetX, int iOffsetY);
    int ClearAll();
    // Adds to a picture's key what Display draws: the messages as they stand.
    void Describe(CPictureKey& cKey) const;

private:
    bool bActive[giTotalMessages] = {};
    int iLife[giTotalMessages] = {};
    int iSpeed[giTotalMessages] = {};
    int iX[giTotalMessages] = {};
    int iY[giTotalMessages] = {};
    std::string tText[giTotalMessages];

    int FindEmpty_() const;
};
