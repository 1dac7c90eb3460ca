// CMessage: short texts that rise from a point of the battle map and vanish.
#pragma once

#include <string>

#include "system/header.h"

class CPicture;

class CMessage {
public:
    // Starts a message centred on x with its top at y (map pixels); -1 when all slots are busy.
    int New(int iNewX, int iNewY, const std::string& tNewText);
    // Draws every message less the view offset.
    int Display(CPicture& cPicture, int iOffsetX, int iOffsetY) const;
    // One frame of every message: it rises and ages. Returns the ticks until the
    // messages next change by themselves: 1 while one was shown.
    int Age();
    int ClearAll();

private:
    bool bActive[giTotalMessages] = {};
    int iLife[giTotalMessages] = {};
    int iSpeed[giTotalMessages] = {};
    int iX[giTotalMessages] = {};
    int iY[giTotalMessages] = {};
    std::string tText[giTotalMessages];

    int FindEmpty_() const;
};
