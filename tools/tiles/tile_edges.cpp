// Shorelines of smoothed terrain: wavy strips along the touched sides, quarter
// discs at lone corners, rounded where two strips meet inside the cell.
#include "tiles/tile_edges.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float fPi = 3.14159265f;
constexpr float fCell = 32.0f;
constexpr float fFillet = 6.0f;  // radius of the rounding where two strips meet

// The strip's reach along a side at position t (0 to 32). Only whole sine waves
// over the cell, so every side reaches exactly fDepth at both ends and the
// shoreline carries on smoothly into the next cell's strip.
float Reach_(float t, int iSide, const stReach& s) {
    static const float fShape[4][3] = {{0.7f, -0.4f, 0.2f}, {-0.5f, 0.5f, 0.25f}, {0.6f, 0.35f, -0.3f},
                                       {-0.65f, -0.3f, 0.25f}};
    float fSwing = 0.0f;
    for (int k = 0; k < 3; k++) fSwing += fShape[iSide][k] * std::sin(2.0f * fPi * (k + 1) * t / fCell);
    return s.fDepth + s.fWave * fSwing;
}

// The usual smooth maximum: equal to max(a, b) unless they lie within fFillet.
float SmoothMax_(float a, float b) {
    const float h = std::max(fFillet - std::fabs(a - b), 0.0f) / fFillet;
    return std::max(a, b) + h * h * fFillet / 4.0f;
}

}  // namespace

unsigned edgeTouches(int iPiece) {
    static const unsigned iTable[giEdgePieces] = {
        0,
        West | East | North | South,
        North | West,
        North | East,
        South | West,
        South | East,
        West,
        East,
        North,
        South,
        West | North | South,
        South | West | East,
        East | North | South,
        West | North | East,
        NorthWest,
        NorthEast,
        SouthWest,
        SouthEast,
    };
    return iPiece > 0 && iPiece < giEdgePieces ? iTable[iPiece] : 0;
}

float edgeDepth(unsigned iTouches, int u, int v, const stReach& sReach) {
    const float x = u + 0.5f;
    const float y = v + 0.5f;
    float fSides = -fCell;
    if (iTouches & West) fSides = SmoothMax_(fSides, Reach_(y, 0, sReach) - x);
    if (iTouches & East) fSides = SmoothMax_(fSides, Reach_(y, 1, sReach) - (fCell - x));
    if (iTouches & North) fSides = SmoothMax_(fSides, Reach_(x, 2, sReach) - y);
    if (iTouches & South) fSides = SmoothMax_(fSides, Reach_(x, 3, sReach) - (fCell - y));

    float fDepth = fSides;
    const struct {
        eTouch eCorner;
        float fX, fY;
    } sCorners[] = {{NorthWest, 0, 0}, {NorthEast, fCell, 0}, {SouthWest, 0, fCell}, {SouthEast, fCell, fCell}};
    for (const auto& c : sCorners)
        if (iTouches & c.eCorner) fDepth = std::max(fDepth, sReach.fDepth - std::hypot(x - c.fX, y - c.fY));
    return fDepth;
}
