// Domed mounds lit from the upper left, with a few darker tufts on them.
#include "tiles/tile_hills.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tiles/tile_color.h"
#include "tiles/tile_ground.h"
#include "tiles/tile_noise.h"

namespace {

constexpr stRgb sHillShine{166, 166, 100}, sHillLit{146, 148, 86}, sHill{124, 128, 70}, sHillShade{100, 106, 58},
    sHillTuft{86, 94, 50}, sHillEdge{62, 66, 38};

struct stMound {
    float fU;      // middle of its foot
    float fFootV;  // row of its foot
    float fHalfWidth;
    float fHeight;
};

void MoundDraw_(stSprite& sInto, const stMound& m) {
    // Its shadow falls east of the foot.
    spritePaint(sInto, [&](int u, int v) -> std::optional<stRgb> {
        const float x = (u + 0.5f - m.fU - 2.5f) / m.fHalfWidth;
        const float y = (v + 0.5f - m.fFootV) / 2.5f;
        if (x * x + y * y > 1.0f || sInto.Opaque(u, v)) return std::nullopt;
        return colorScale(groundAt(eGround::Plains, u, v), 0.75f);
    });
    stSprite sMound(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    spritePaint(sMound, [&](int u, int v) -> std::optional<stRgb> {
        const float x = (u + 0.5f - m.fU) / m.fHalfWidth;
        const float y = (m.fFootV - v - 0.5f) / m.fHeight;  // 0 at the foot, 1 at the top
        if (y < 0.0f || x * x + y * y > 1.0f) return std::nullopt;
        // Lit from the upper left and a little from the front.
        const float fFront = std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
        const float fLight = -0.62f * x + 0.55f * y + 0.5f * fFront + 0.2f * (noiseAt(u, v, 60) - 0.5f);
        if (noiseAt(u, v, 61) < 0.06f && y > 0.2f) return sHillTuft;
        if (fLight > 0.8f) return sHillShine;
        if (fLight > 0.5f) return sHillLit;
        if (fLight > 0.15f) return sHill;
        return sHillShade;
    });
    spriteOutline(sMound, sHillEdge);
    spriteOver(sInto, sMound);
}

// Mounds back to front in each arrangement.
const std::vector<std::vector<stMound>>& Arrangements_() {
    static const std::vector<std::vector<stMound>> vArrangements = {
        {{19.5f, 20.0f, 12.0f, 16.0f}, {11.0f, 30.0f, 10.5f, 14.0f}},
        {{16.0f, 29.0f, 15.5f, 22.0f}},
        {{9.5f, 16.0f, 9.0f, 12.0f}, {23.0f, 19.0f, 8.0f, 11.0f}, {15.5f, 30.0f, 10.0f, 13.0f}},
        {{10.5f, 22.0f, 10.0f, 14.0f}, {21.5f, 24.0f, 10.0f, 15.0f}, {16.0f, 31.0f, 15.0f, 9.0f}},
    };
    return vArrangements;
}

}  // namespace

int hillsVariants() { return static_cast<int>(Arrangements_().size()); }

stSprite hillsVariant(int iVariant) {
    stSprite sPiece = spritePiece();
    for (const stMound& m : Arrangements_()[iVariant]) MoundDraw_(sPiece, m);
    return sPiece;
}
