// Stone faces, tops and shadows of extruded masonry.
#include "tiles/tile_stone.h"

#include "tiles/tile_color.h"
#include "tiles/tile_ground.h"
#include "tiles/tile_noise.h"

namespace {

constexpr stRgb sTop{178, 174, 162}, sTopJoint{148, 144, 134}, sCoping{200, 196, 184}, sFace{134, 130, 122},
    sMortar{98, 94, 88}, sStoneEdge{52, 50, 48};
constexpr int iCourse = 3;  // rows per course of blocks on the faces

stRgb FaceStone_(const stFace& f) {
    const int iRow = f.z / iCourse;
    if (f.z % iCourse == iCourse - 1) return sMortar;
    const int iAlong = f.u + 4 * iRow;
    if (((iAlong % 8) + 8) % 8 == 0) return sMortar;
    // Each block has its own slightly different shade; the lowest course is grimy.
    const int iBlock = ((iAlong / 8) * 31 + iRow * 7) & 0xff;
    const float fShade = 0.92f + 0.14f * noiseIndex(iBlock, 70) - (iRow == 0 ? 0.08f : 0.0f);
    return colorScale(sFace, fShade);
}

stRgb TopStone_(const stFace& f, const Footprint& fFoot) {
    if (!fFoot(f.u, f.v + 1)) return sCoping;
    const int iRow = ((f.v % 5) + 5) % 5;
    const int iBand = (f.v - iRow) / 5;
    if (iRow == 0 || (((f.u + 3 * iBand) % 6) + 6) % 6 == 0) return sTopJoint;
    return colorScale(sTop, 0.96f + 0.08f * noiseAt(f.u, f.v, 71));
}

// Whether a footprint pixel lies on the footprint's outer rim, two pixels wide.
bool Rim_(const Footprint& fFoot, int u, int v) {
    for (int d = 1; d <= 2; d++)
        if (!fFoot(u - d, v) || !fFoot(u + d, v) || !fFoot(u, v - d) || !fFoot(u, v + d)) return true;
    return false;
}

}  // namespace

void stoneDraw(stSprite& sInto, const stMasonry& m, const FaceDetail& fDetail) {
    // The sun stands in the north-west: shade falls south and east of the foot.
    spritePaint(sInto, [&](int u, int v) -> std::optional<stRgb> {
        if (m.fFoot(u, v) || !m.fFoot(u - 2, v - 2) || sInto.Opaque(u, v)) return std::nullopt;
        return colorScale(groundAt(eGround::Plains, u, v), 0.7f);
    });

    auto Merlon = [&](int u, int v) {
        return m.bBattlements && Rim_(m.fFoot, u, v) && ((((u + v) / 3) % 2) + 2) % 2 == 0;
    };
    stSprite sStone(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    extrude(
        sStone,
        [&](int u, int v) -> std::optional<stColumn> {
            if (!m.fFoot(u, v)) return std::nullopt;
            return stColumn{0, m.fHeight(u, v) + (Merlon(u, v) ? 3 : 0)};
        },
        [&](const stFace& f) {
            if (const auto sDetail = fDetail(f)) return *sDetail;
            if (!f.bTop) return FaceStone_(f);
            // Walkways behind battlements lie in the merlons' shade.
            if (m.bBattlements && !Merlon(f.u, f.v) && Rim_(m.fFoot, f.u, f.v)) return sTopJoint;
            return TopStone_(f, m.fFoot);
        });
    spriteOutline(sStone, sStoneEdge);
    spriteOver(sInto, sStone);
}
