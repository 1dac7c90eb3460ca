// Cottages extruded from a gable-roof height field, wells, trees and yards.
#include "tiles/tile_village.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "tiles/tile_color.h"
#include "tiles/tile_extrude.h"
#include "tiles/tile_ground.h"
#include "tiles/tile_noise.h"
#include "tiles/tile_trees.h"

namespace {

// Lit colour for the west slope, shade for the east slope, and the ridge.
struct stRoof {
    stRgb sLit, sShade, sRidge;
};
constexpr stRoof sTiled{{164, 86, 62}, {122, 62, 48}, {184, 108, 80}};
constexpr stRoof sThatch{{150, 110, 68}, {110, 80, 50}, {172, 132, 86}};

constexpr stRgb sPlaster{212, 198, 164}, sPlasterShade{186, 170, 138}, sTimber{108, 78, 54}, sDoor{80, 56, 38},
    sWindow{56, 62, 72}, sEaves{70, 46, 36}, sHouseEdge{48, 36, 30}, sWellStone{150, 146, 138},
    sWellWater{44, 66, 92};

// A cottage whose ridge runs north-south, so its gable end faces the viewer.
struct stCottage {
    int x0, x1, y0, y1;  // the walls' footprint, inclusive
    int iWall;           // height of the walls
    int iRise;           // height of the ridge above the walls
    stRoof sRoof;
};

// A half pixel when the footprint has an even number of columns: 9 and 20 give 14.5.
float Middle_(const stCottage& c) { return (c.x0 + c.x1) / 2.0f; }

// The roof's height above the walls at column u; 0 at the eaves, which stand
// one pixel out from the walls.
int Rise_(const stCottage& c, int u) {
    // fHalf reaches from the middle to the eaves; for x0 3 and x1 13 it is 6 about middle 8, so u
    // 8 gets the full rise, u 2 (the eaves) 0, and u 5 with rise 5 gets lround(2.5) = 3.
    const float fHalf = (c.x1 - c.x0) / 2.0f + 1.0f;
    return static_cast<int>(std::lround(c.iRise * (1.0f - std::fabs(u - Middle_(c)) / fHalf)));
}

std::optional<stColumn> CottageColumn_(const stCottage& c, int u, int v) {
    const bool bWalls = u >= c.x0 && u <= c.x1 && v >= c.y0 && v <= c.y1;
    // The eaves stick out one pixel west, east and south but not north, since v starts at y0.
    const bool bEaves = u >= c.x0 - 1 && u <= c.x1 + 1 && v >= c.y0 && v <= c.y1 + 1;
    if (!bEaves) return std::nullopt;
    const int iTop = c.iWall + Rise_(c, u);
    // Wall pixels are full columns from the ground; eaves pixels are one-pixel slabs at the roof's
    // height.
    return stColumn{bWalls ? 0 : iTop - 1, iTop};
}

stRgb RoofColor_(const stCottage& c, const stFace& f) {
    const float x = f.u - Middle_(c);
    // Picks one ridge column when the middle is whole, two when it is a half: for middle 14.5 both
    // u 14 and u 15 lie 0.5 away.
    if (std::fabs(x) < 0.6f) return c.sRoof.sRidge;
    const stRgb sSlope = x < 0 ? c.sRoof.sLit : c.sRoof.sShade;
    // Rows of tiles run across the slope.
    return (f.v - c.y0) % 3 == 2 ? colorScale(sSlope, 0.85f) : sSlope;
}

stRgb WallColor_(const stCottage& c, const stFace& f) {
    // Faces outside the wall footprint belong to the eaves slabs.
    if (f.v > c.y1 || f.u < c.x0 || f.u > c.x1) return sEaves;  // underside of the overhanging roof
    const int iMiddle = static_cast<int>(std::floor(Middle_(c)));
    // The door is three columns wide about the floored middle and five rows tall.
    if (std::abs(f.u - iMiddle) <= 1 && f.z <= 4) return sDoor;
    const bool bWindowRow = f.z == 2 || f.z == 3;
    // Windows only on walls at least ten columns across, two columns in from each corner; for x0 3
    // and x1 13 they take columns 5, 6, 10 and 11 at heights 2 and 3.
    if (bWindowRow && c.x1 - c.x0 >= 9 && (f.u == c.x0 + 2 || f.u == c.x0 + 3 || f.u == c.x1 - 2 || f.u == c.x1 - 3))
        return sWindow;
    // Corner posts and a beam along the top row of the walls; above that is gable.
    if (f.u == c.x0 || f.u == c.x1 || f.z == c.iWall - 1) return sTimber;
    return f.z >= c.iWall ? sPlasterShade : sPlaster;
}

void CottageDraw_(stSprite& sInto, const stCottage& c) {
    spritePaint(sInto, [&](int u, int v) -> std::optional<stRgb> {
        // Two shadow columns just east of the east eaves, and one row just south of the front
        // eaves.
        const bool bShade = u >= c.x1 + 2 && u <= c.x1 + 3 && v >= c.y0 + 1 && v <= c.y1 + 2;
        const bool bFront = v == c.y1 + 2 && u >= c.x0 && u <= c.x1 + 3;
        // Shadow lands only on clear pixels, never over what is already drawn.
        if (!(bShade || bFront) || sInto.Opaque(u, v)) return std::nullopt;
        return colorScale(groundAt(eGround::Plains, u, v), 0.72f);
    });
    // The house goes on its own sprite so its outline follows only the house.
    stSprite sHouse(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    extrude(
        sHouse, [&](int u, int v) { return CottageColumn_(c, u, v); },
        [&](const stFace& f) { return f.bTop ? RoofColor_(c, f) : WallColor_(c, f); });
    spriteOutline(sHouse, sHouseEdge);
    spriteOver(sInto, sHouse);
}

void WellDraw_(stSprite& sInto, int cu, int cv) {
    stSprite sWell(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    // Distance from the well's middle, measured from each pixel's centre.
    auto Distance = [=](int u, int v) { return std::hypot(u + 0.5f - cu, v + 0.5f - cv); };
    extrude(
        sWell,
        [&](int u, int v) -> std::optional<stColumn> {
            if (Distance(u, v) > 3.2f) return std::nullopt;
            return stColumn{0, 3};
        },
        [&](const stFace& f) {
            // A disc 3.2 pixels across its radius and three tall; the top within 1.8 is water, the
            // rest of the top stone, and the sides stone darkened to 0.8.
            if (f.bTop && Distance(f.u, f.v) < 1.8f) return sWellWater;
            return f.bTop ? sWellStone : colorScale(sWellStone, 0.8f);
        });
    spriteOutline(sWell, sHouseEdge);
    spriteOver(sInto, sWell);
}

// Bare trodden earth in the middle of the cell, frayed at its edge.
void YardDraw_(stSprite& sInto) {
    spritePaint(sInto, [](int u, int v) -> std::optional<stRgb> {
        const float x = (u + 0.5f - 16.0f) / 14.0f;
        const float y = (v + 0.5f - 18.0f) / 12.0f;
        // Lowers the ellipse's threshold by up to a quarter per pixel, so the rim frays unevenly.
        const float fFray = 1.0f - 0.25f * noiseAt(u, v, 80);
        if (v < 0 || x * x + y * y > fFray) return std::nullopt;
        return colorMix(groundAt(eGround::Road, u, v), groundAt(eGround::Plains, u, v), 0.25f);
    });
}

// bWell puts a well centred at (24, 26).
struct stArrangement {
    std::vector<stCottage> vCottages;  // back to front
    std::vector<stTree> vTrees;        // drawn before the cottages
    bool bWell;
};

// Built once on first use; cottages within each arrangement are listed back to front.
const std::vector<stArrangement>& Arrangements_() {
    static const std::vector<stArrangement> vArrangements = {
        {{{3, 13, 5, 13, 6, 5, sTiled}, {16, 28, 16, 26, 7, 6, sThatch}}, {}, false},
        {{{6, 24, 12, 25, 8, 7, sTiled}}, {{27.0f, 11.0f, 5.0f, 13}}, false},
        {{{3, 11, 3, 10, 6, 4, sThatch}, {19, 29, 5, 12, 6, 5, sTiled}, {9, 20, 19, 28, 6, 5, sTiled}}, {}, false},
        {{{4, 16, 10, 22, 7, 6, sThatch}}, {{25.0f, 13.0f, 5.5f, 17}}, true},
    };
    return vArrangements;
}

}  // namespace

int villageVariants() { return static_cast<int>(Arrangements_().size()); }

// iVariant must lie in [0, villageVariants()); it is not checked.
stSprite villageVariant(int iVariant) {
    const stArrangement& a = Arrangements_()[iVariant];
    stSprite sPiece = spritePiece();
    // Drawn in order yard, trees, well, cottages, so each later part covers the earlier ones where
    // they overlap.
    YardDraw_(sPiece);
    for (const stTree& t : a.vTrees) treeDraw(sPiece, t);
    if (a.bWell) WellDraw_(sPiece, 24, 26);
    for (const stCottage& c : a.vCottages) CottageDraw_(sPiece, c);
    return sPiece;
}
