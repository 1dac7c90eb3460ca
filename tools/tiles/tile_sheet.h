// The tile set "001" of the classic rule set: one row of 32x48 pieces per
// terrain number, laid out the way the map drawing reads it.
#pragma once

#include <vector>

#include "tiles/tile_sprite.h"

struct BITMAP;

inline constexpr int giSheetColumns = 20;   // column 0 is never drawn
inline constexpr int giSheetTerrains = 11;  // rows 0 (blank, never drawn) to 10

struct stTerrainRow {
    int iTerrain;
    // Piece p of a smoothed terrain, or variant p of one whose variant the map
    // author picks, goes to column p + 1.
    std::vector<stSprite> vPieces;
    // Variant columns beyond the last piece repeat the first; for smoothed rows
    // they stay clear.
    bool bRepeatFirst;
};

// Every row of the sheet, by terrain number.
std::vector<stTerrainRow> tileRows();

// The whole sheet on light pink, which the game turns transparent on loading.
BITMAP* tileSheetDraw(const std::vector<stTerrainRow>& vRows);
