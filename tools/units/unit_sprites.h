// The pixel art of the classic rule set's eight unit classes, standing figures in
// front view with the areas a faction recolours painted in palette 0 of the chart.
#pragma once

#include <vector>

#include "common/button_picture.h"

struct stUnitArt {
    const char* tName;   // the class's "sprite": the sheet's file name without extension
    stPicture sPicture;  // not outlined yet; the figure stands on its last row
    int iBobRows;        // rows from the top that sink one pixel in the idle bob; 0 keeps it still
};

std::vector<stUnitArt> unitArt();
