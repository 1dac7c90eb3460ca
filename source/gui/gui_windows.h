// CWindows: translucent black panels with a double white frame.
#pragma once

#include <string>

#include "system/header.h"

class CPicture;

class CWindows {
public:
    // Position and size in grid units; -1 when the id is in use. The style is not used.
    int New(int iId, const std::string& tStyle, int iNewX, int iNewY, int iNewW, int iNewH);
    int Move(int iId, int iNewX, int iNewY);
    int Kill(int iId);
    int KillAll();
    int Display(CPicture& cPicture) const;

private:
    bool bActive[giTotalWindows] = {};
    int iX[giTotalWindows] = {};
    int iY[giTotalWindows] = {};
    int iH[giTotalWindows] = {};
    int iW[giTotalWindows] = {};
};
