// Rocky peaks for the mountain row: a lit west face, a shaded east face and a
// snow cap, tall enough to overhang the cell to the north.
#pragma once

#include <array>

#include "tiles/tile_sprite.h"

struct stPeak {
    float fApexU, fApexV;  // the summit
    float fFootV;          // the row where the peak meets the ground
    float fHalfWidth;      // half the width of its foot
    int iSeed;             // shapes the jagged flanks and the snow line
};

void peakDraw(stSprite& sInto, const stPeak& sPeak);

stSprite mountainBase();
// Pieces 1 to 4: a lower peak filling the gap where four mountain cells meet.
std::array<stSprite, 4> mountainCorners();
