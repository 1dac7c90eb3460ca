// Walls as arms from the cell's middle to the sides they join, and the fort
// buildings, all extruded from footprints.
#include "tiles/tile_masonry.h"

#include <cmath>
#include <cstdlib>

#include "tiles/tile_edges.h"
#include "tiles/tile_stone.h"

namespace {

constexpr int iWallNear = 11;  // the wall's band across the middle of the cell
constexpr int iWallFar = 20;
constexpr int iWallHeight = 10;
constexpr stRgb sDoor{84, 58, 40}, sDoorDark{58, 40, 28}, sOpening{36, 34, 34}, sIron{70, 70, 74};

bool InBand_(int i) { return i >= iWallNear && i <= iWallFar; }

// The sides each wall variant joins, in variant order.
const unsigned iWallJoins[] = {
    East | West,          North | South,       East | South,         West | South,
    North | East,         North | West,        East | West | South,  East | West | North,
    North | South | East, North | South | West, North | South | East | West,
    East,                 West,                South,                North,
    0,
};

// Arms reaching north, east and west run on past the cell so that their outlines
// stop at the piece's sides; the south arm ends at the cell's bottom row.
Footprint WallFoot_(unsigned iJoins) {
    return [iJoins](int u, int v) {
        if (InBand_(u) && InBand_(v)) return true;
        if (InBand_(u) && v < iWallNear) return (iJoins & North) != 0;
        if (InBand_(u) && v > iWallFar && v < giPieceWidth) return (iJoins & South) != 0;
        if (InBand_(v) && u < iWallNear) return (iJoins & West) != 0;
        if (InBand_(v) && u > iWallFar) return (iJoins & East) != 0;
        return false;
    };
}

std::optional<stRgb> NoDetail_(const stFace&) { return std::nullopt; }

// An arched doorway of half-width w and height h in the south face at ground row
// vFront, or nullopt for pixels outside it; bBars draws a portcullis.
std::optional<stRgb> Arch_(const stFace& f, int vFront, float fMiddle, float w, float h, bool bBars) {
    if (f.bTop || f.v != vFront) return std::nullopt;
    const float x = f.u + 0.5f - fMiddle;
    const float fSpring = h - w;  // where the arch begins to curve
    const float y = f.z + 0.5f;
    const bool bInside = std::fabs(x) < w && (y < fSpring || x * x + (y - fSpring) * (y - fSpring) < w * w);
    if (!bInside) return std::nullopt;
    if (bBars) return (f.u % 2 == 0 || f.z % 3 == 1) ? sIron : sOpening;
    return x < 0.0f ? sDoor : sDoorDark;
}

// A narrow dark slit in the south face.
std::optional<stRgb> Slit_(const stFace& f, int vFront, int u, int zLow, int zHigh) {
    if (f.bTop || f.v != vFront || f.u != u || f.z < zLow || f.z > zHigh) return std::nullopt;
    return sOpening;
}

stSprite Keep_() {
    auto Foot = [](int u, int v) { return u >= 5 && u <= 26 && v >= 12 && v <= 29; };
    stSprite sPiece = spritePiece();
    stoneDraw(sPiece, {Foot, [](int, int) { return 20; }, true}, [](const stFace& f) {
        if (auto s = Arch_(f, 29, 16.0f, 3.5f, 9.0f, false)) return s;
        if (auto s = Slit_(f, 29, 9, 12, 15)) return s;
        return Slit_(f, 29, 22, 12, 15);
    });
    return sPiece;
}

stSprite Gatehouse_() {
    auto Tower = [](int u, int v) { return v >= 8 && v <= 23 && ((u >= 1 && u <= 10) || (u >= 21 && u <= 30)); };
    auto Wall = [](int, int v) { return InBand_(v); };
    stSprite sPiece = spritePiece();
    stoneDraw(sPiece, {Wall, [](int, int) { return iWallHeight; }, false},
              [](const stFace& f) { return Arch_(f, iWallFar, 16.0f, 4.0f, 8.0f, true); });
    stoneDraw(sPiece, {Tower, [](int, int) { return 16; }, true},
              [](const stFace& f) {
                  if (auto s = Slit_(f, 23, 5, 8, 11)) return s;
                  return Slit_(f, 23, 26, 8, 11);
              });
    return sPiece;
}

stSprite RoundTower_() {
    auto Foot = [](int u, int v) { return std::hypot(u + 0.5f - 16.0f, v + 0.5f - 20.0f) < 11.5f; };
    stSprite sPiece = spritePiece();
    stoneDraw(sPiece, {Foot, [](int, int) { return 19; }, true}, [Foot](const stFace& f) {
        // The door sits in the part of the curved face nearest to the viewer.
        if (f.bTop || std::abs(f.u - 16) > 3 || !Foot(f.u, f.v) || Foot(f.u, f.v + 1)) return std::optional<stRgb>();
        if (auto s = Arch_(f, f.v, 16.0f, 2.5f, 7.0f, false)) return s;
        return Slit_(f, f.v, 16, 12, 15);
    });
    return sPiece;
}

}  // namespace

int wallVariants() { return static_cast<int>(sizeof(iWallJoins) / sizeof(iWallJoins[0])); }

stSprite wallVariant(int iVariant) {
    const unsigned iJoins = iWallJoins[iVariant];
    // A lone pillar or the end of a wall rises a little above the wall.
    const bool bPost = iJoins == 0 || (iJoins & (iJoins - 1)) == 0;
    const Footprint fFoot = WallFoot_(iJoins);
    auto Height = [bPost](int u, int v) { return bPost && InBand_(u) && InBand_(v) ? iWallHeight + 3 : iWallHeight; };
    stSprite sPiece = spritePiece();
    stoneDraw(sPiece, {fFoot, Height, false}, NoDetail_);
    return sPiece;
}

int fortVariants() { return 3; }

stSprite fortVariant(int iVariant) {
    switch (iVariant) {
        case 1: return Gatehouse_();
        case 2: return RoundTower_();
        default: return Keep_();
    }
}
