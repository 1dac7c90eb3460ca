// CImage: pictures loaded by name and drawn at a fixed place on one of four layers.
#pragma once

#include <string>

#include "system/header.h"

struct BITMAP;
class CPicture;

class CImage {
public:
    bool bActive[giTotalImages] = {};
    BITMAP* mImage[giTotalImages] = {};

    // Position in grid units; a used id is left as it is. Layers 0 to 3 are drawn.
    int New(int iId, const std::string& tFile, const std::string& tLocation, int iNewX, int iNewY,
            int iNewLayer);
    int Display(CPicture& cPicture, int iDrawLayer) const;
    int Kill(int iId);
    int KillAll();

private:
    int iLayer[giTotalImages] = {};
    int iX[giTotalImages] = {};
    int iY[giTotalImages] = {};
};
