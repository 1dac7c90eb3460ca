// Ground textures from layered noise and scattered marks (grass tufts, ripples,
// pebbles, grains), and the edge pieces cut from them along the shorelines.
#include "tiles/tile_ground.h"

#include <cmath>

#include "tiles/tile_color.h"
#include "tiles/tile_edges.h"
#include "tiles/tile_noise.h"

namespace {

// A short mark at a scattered place; marks wrap around the cell.
struct stMark {
    int u, v, iLength;
};

stMark Mark_(int i, int iSeed, int iShortest, int iLongest) {
    return {static_cast<int>(noiseIndex(3 * i, iSeed) * giCellSize),
            static_cast<int>(noiseIndex(3 * i + 1, iSeed) * giCellSize),
            iShortest + static_cast<int>(noiseIndex(3 * i + 2, iSeed) * (iLongest - iShortest + 1))};
}

int Wrap_(int i) { return ((i % giCellSize) + giCellSize) % giCellSize; }

// How far along mark m the pixel (u, v) lies, or -1 when it is not on the mark.
int OnMark_(const stMark& m, int u, int v) {
    if (Wrap_(v) != m.v) return -1;
    const int iAlong = Wrap_(u - m.u);
    return iAlong < m.iLength ? iAlong : -1;
}

// Patches of two shades with a fine grain over them.
stRgb Patches_(stRgb sDark, stRgb sLight, int u, int v, int iSeed) {
    const float fPatch = noiseSmooth(u, v, 8, iSeed) * 0.7f + noiseSmooth(u, v, 4, iSeed + 1) * 0.3f;
    const float fGrain = noiseAt(u, v, iSeed + 2) - 0.5f;
    return colorMix(sDark, sLight, std::round((fPatch + 0.35f * fGrain) * 3.0f) / 3.0f);
}

stRgb Plains_(int u, int v) {
    constexpr stRgb sDark{92, 128, 64}, sLight{112, 148, 76}, sBlade{78, 112, 54}, sTip{134, 164, 90};
    for (int i = 0; i < 14; i++) {
        // A tuft: a dark blade with a lit tip above it and a second blade leaning right.
        const stMark m = Mark_(i, 11, 1, 1);
        if (Wrap_(u - m.u) == 0 && Wrap_(v - m.v) == 0) return sBlade;
        if (Wrap_(u - m.u) == 0 && Wrap_(v - m.v) == giCellSize - 1) return sTip;
        if (Wrap_(u - m.u) == 1 && Wrap_(v - m.v) == 0) return sBlade;
        if (Wrap_(u - m.u) == 2 && Wrap_(v - m.v) == giCellSize - 1) return sBlade;
    }
    return Patches_(sDark, sLight, u, v, 10);
}

stRgb Road_(int u, int v) {
    constexpr stRgb sDark{166, 138, 98}, sLight{184, 156, 110}, sPebble{206, 186, 146}, sPebbleShade{138, 112, 80};
    for (int i = 0; i < 9; i++) {
        const stMark m = Mark_(i, 21, 1, 2);
        if (OnMark_(m, u, v) >= 0) return sPebble;
        if (OnMark_(m, u, v - 1) >= 0) return sPebbleShade;
    }
    return Patches_(sDark, sLight, u, v, 20);
}

stRgb Water_(int u, int v) {
    constexpr stRgb sDeep{52, 86, 124}, sOpen{62, 100, 138}, sRipple{94, 132, 164}, sCrest{128, 162, 186};
    for (int i = 0; i < 5; i++) {
        const stMark m = Mark_(i, 31, 2, 5);
        const int iAlong = OnMark_(m, u, v);
        if (iAlong >= 0) return iAlong == m.iLength / 2 ? sCrest : sRipple;
    }
    return Patches_(sDeep, sOpen, u, v, 30);
}

stRgb Sand_(int u, int v) {
    constexpr stRgb sDark{208, 192, 140}, sLight{222, 208, 158}, sGrain{186, 166, 116}, sGlint{236, 226, 184};
    const float fSpeck = noiseAt(u, v, 41);
    if (fSpeck < 0.07f) return sGrain;
    if (fSpeck > 0.94f) return sGlint;
    return Patches_(sDark, sLight, u, v, 40);
}

// How a ground looks where it thins out over its neighbour.
struct stEdgeStyle {
    stReach sReach;
    float fRim;      // depth of the band along the shoreline
    stRgb sRim;      // its colour
    float fScatter;  // beyond the shoreline: depth down to which loose bits lie
    float fBroken;   // share of the rim band left out (gaps where the base shows)
};

stEdgeStyle Style_(eGround eWhich) {
    switch (eWhich) {
        case eGround::Road: return {{6.5f, 1.0f}, 1.5f, {140, 114, 80}, 0.0f, 0.2f};
        case eGround::Water: return {{10.0f, 1.8f}, 1.5f, {206, 220, 222}, 0.0f, 0.3f};
        case eGround::Sand: return {{9.0f, 2.0f}, 1.5f, {196, 176, 124}, -1.6f, 0.0f};
        case eGround::Plains: break;
    }
    return {{8.0f, 1.0f}, 0.0f, {0, 0, 0}, 0.0f, 0.0f};
}

// Water turns paler where it is shallow, just inside the foam.
stRgb Shallows_(eGround eWhich, int u, int v, float fDepth) {
    const stRgb sBase = groundAt(eWhich, u, v);
    if (eWhich != eGround::Water || fDepth >= 4.0f) return sBase;
    return colorMix(sBase, {96, 136, 164}, 0.6f);
}

}  // namespace

stRgb groundAt(eGround eWhich, int u, int v) {
    switch (eWhich) {
        case eGround::Plains: return Plains_(u, v);
        case eGround::Road: return Road_(u, v);
        case eGround::Water: return Water_(u, v);
        case eGround::Sand: return Sand_(u, v);
    }
    return Plains_(u, v);
}

stSprite groundBase(eGround eWhich) {
    stSprite sPiece = spritePiece();
    spritePaint(sPiece, [&](int u, int v) -> std::optional<stRgb> {
        if (v < 0) return std::nullopt;
        return groundAt(eWhich, u, v);
    });
    return sPiece;
}

stSprite groundEdge(eGround eWhich, int iPiece) {
    const stEdgeStyle s = Style_(eWhich);
    const unsigned iTouches = edgeTouches(iPiece);
    stSprite sPiece = spritePiece();
    spritePaint(sPiece, [&](int u, int v) -> std::optional<stRgb> {
        if (v < 0) return std::nullopt;
        const float fDepth = edgeDepth(iTouches, u, v, s.sReach);
        const float fChance = noiseAt(u, v, 50);
        if (fDepth < 0.0f) {
            // Loose grains thin out with distance from the shoreline.
            if (fDepth < s.fScatter || fChance > 0.35f * (1.0f - fDepth / s.fScatter)) return std::nullopt;
            return s.sRim;
        }
        if (fDepth < s.fRim && fChance >= s.fBroken) return s.sRim;
        return Shallows_(eWhich, u, v, fDepth);
    });
    return sPiece;
}
