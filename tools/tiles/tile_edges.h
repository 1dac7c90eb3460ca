// Where a smoothed terrain reaches into a neighbouring cell. Pieces 1 to 17 of a
// smoothed row stand for the sides and corners of the cell that the terrain
// touches; the depth field says how far each pixel lies inside the spill.
#pragma once

inline constexpr int giEdgePieces = 18;  // the base piece 0 and pieces 1 to 17

// Sides and lone corners of a cell, as bits.
enum eTouch : unsigned {
    West = 1u << 0,
    East = 1u << 1,
    North = 1u << 2,
    South = 1u << 3,
    NorthWest = 1u << 4,
    NorthEast = 1u << 5,
    SouthWest = 1u << 6,
    SouthEast = 1u << 7,
};

// The sides and corners that piece 1 to 17 is drawn for.
unsigned edgeTouches(int iPiece);

struct stReach {
    float fDepth;  // how far the spill reaches into the cell at the cell's corners
    float fWave;   // how much the shoreline swings in and out along a side
};

// Pixels from the cell edge to the shoreline minus pixels from the edge to the
// centre of (u, v): above 0 inside the spill. Along every cell side the field
// only depends on the terrain on that side, so neighbouring pieces meet exactly.
float edgeDepth(unsigned iTouches, int u, int v, const stReach& sReach);
