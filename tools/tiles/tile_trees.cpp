// Tree crowns, trunks and shadows, and the forest pieces built from them.
#include "tiles/tile_trees.h"

#include <cmath>

#include "tiles/tile_block.h"
#include "tiles/tile_color.h"
#include "tiles/tile_ground.h"
#include "tiles/tile_noise.h"

namespace {

constexpr stRgb sLeafDark{30, 62, 40}, sLeaf{44, 84, 52}, sLeafLit{62, 106, 62}, sLeafShine{88, 130, 78};
constexpr stRgb sBark{98, 70, 46}, sBarkShade{70, 50, 34}, sTreeEdge{20, 36, 26};

// The grass darkened where something keeps the sun off it.
std::optional<stRgb> Shadow_(int u, int v) { return colorScale(groundAt(eGround::Plains, u, v), 0.72f); }

// A bar 3.2 pixels wide about fU, from the crown's middle down to the ground row; columns left of
// half a pixel east of fU get the lit bark.
void Trunk_(stSprite& s, const stTree& t, float fCrownMiddle) {
    spritePaint(s, [&](int u, int v) -> std::optional<stRgb> {
        const float x = u + 0.5f - t.fU;
        if (std::fabs(x) > 1.6f || v + 0.5f < fCrownMiddle || v + 0.5f > t.fGround) return std::nullopt;
        return x < 0.5f ? sBark : sBarkShade;
    });
}

void Crown_(stSprite& s, const stTree& t, float fMiddle) {
    const float R = t.fRadius;
    spritePaint(s, [&](int u, int v) -> std::optional<stRgb> {
        // Coordinates in crown radii, so the unit circle is the crown.
        const float x = (u + 0.5f - t.fU) / R;
        const float y = (v + 0.5f - fMiddle) / R;
        const float fAngle = std::atan2(y, x);
        // Clusters of leaves make the outline bumpy.
        const float fEdge =
            1.0f + 0.09f * std::sin(5.0f * fAngle + t.iSeed) + 0.05f * std::sin(9.0f * fAngle + 2 * t.iSeed);
        // fEdge ranges from 0.86 to 1.14 with the angle, giving five and nine bumps around the
        // rim.
        if (x * x + y * y > fEdge * fEdge) return std::nullopt;
        // Light comes along (-0.6, -0.8), the upper left, plus noise: the top-left rim (x -0.6, y
        // -0.8) scores about 1 and shines, the bottom-right rim about -1 and is dark.
        const float fLight = -(0.6f * x + 0.8f * y) + 0.45f * (noiseAt(u, v, t.iSeed) - 0.5f) +
                             0.35f * (noiseSmooth(u, v, 4, t.iSeed + 3) - 0.5f);
        if (fLight > 0.6f) return sLeafShine;
        if (fLight > 0.15f) return sLeafLit;
        if (fLight > -0.45f) return sLeaf;
        return sLeafDark;
    });
}

}  // namespace

void treeDraw(stSprite& sInto, const stTree& t) {
    spritePaint(sInto, [&](int u, int v) -> std::optional<stRgb> {
        // An ellipse 0.95 radii wide and 0.38 radii tall on each side, shifted a quarter radius
        // east, centred half a pixel above the ground row.
        const float x = (u + 0.5f - t.fU - 0.25f * t.fRadius) / (0.95f * t.fRadius);
        const float y = (v + 0.5f - t.fGround + 0.5f) / (0.38f * t.fRadius);
        // Shade falls on the ground only, never over what stands there already.
        if (x * x + y * y > 1.0f || sInto.Opaque(u, v)) return std::nullopt;
        return Shadow_(u, v);
    });
    // The tree goes on its own sprite with the same bounds so the outline traces only the tree and
    // not what sInto already holds.
    stSprite sTree(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    // Crown middle 3 pixels plus 0.8 radii above the ground: for ground 29 and radius 9 it is at
    // 18.8, so the crown ends near row 27.8 and about a pixel of trunk shows below it.
    const float fMiddle = t.fGround - 3.0f - 0.8f * t.fRadius;
    // Trunk first, so the crown paints over its upper part.
    Trunk_(sTree, t, fMiddle);
    Crown_(sTree, t, fMiddle);
    spriteOutline(sTree, sTreeEdge);
    spriteOver(sInto, sTree);
}

stSprite forestBase() {
    stSprite sPiece = spritePiece();
    // Back to front, so the nearer trees cover the farther ones.
    treeDraw(sPiece, {22.5f, 12.0f, 8.0f, 2});
    treeDraw(sPiece, {8.5f, 15.0f, 7.5f, 5});
    treeDraw(sPiece, {16.0f, 29.0f, 9.0f, 8});
    return sPiece;
}

std::array<stSprite, 4> forestCorners() {
    // The corner tree is drawn once on the block canvas and handed to blockPieces together with
    // the base piece.
    stSprite sBlock = blockCanvas();
    treeDraw(sBlock, {32.0f, 35.0f, 8.5f, 11});
    return blockPieces(sBlock, forestBase());
}
