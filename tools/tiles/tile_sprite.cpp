// Sprites in cell coordinates: painting, outlines, layering and cutting cells out.
#include "tiles/tile_sprite.h"

stSprite::stSprite(int iLeftU, int iTopV, int iWidth, int iHeight)
    : iLeft(iLeftU), iTop(iTopV), sPixels(iWidth, iHeight) {}

// Cell coordinates become pixel indices by subtracting the sprite's origin.
bool stSprite::Inside(int u, int v) const { return sPixels.Inside(u - iLeft, v - iTop); }

std::optional<stRgb> stSprite::At(int u, int v) const { return sPixels.At(u - iLeft, v - iTop); }

void stSprite::Set(int u, int v, std::optional<stRgb> sColor) {
    if (Inside(u, v)) sPixels.Set(u - iLeft, v - iTop, sColor);
}

// iTop of -16 makes the piece cover rows -16 to 31: the overhang, then the cell's square from row
// 0.
stSprite spritePiece() { return stSprite(0, -giPieceOverhang, giPieceWidth, giPieceHeight); }

// Visits rows top to bottom, each left to right; since nullopt leaves a pixel as it is, painting
// can add or change pixels but never clear one.
void spritePaint(stSprite& s, const PixelPaint& fPaint) {
    for (int v = s.iTop; v < s.Bottom(); v++)
        for (int u = s.iLeft; u < s.Right(); u++)
            if (const auto sColor = fPaint(u, v)) s.Set(u, v, sColor);
}

void spriteOutline(stSprite& s, stRgb sEdge) {
    // A copy is taken so edge pixels set during this pass do not count as neighbours for later
    // pixels; without it the edge would spread across every clear pixel after the first in scan
    // order.
    const stSprite sShape = s;
    spritePaint(s, [&](int u, int v) -> std::optional<stRgb> {
        if (sShape.Opaque(u, v)) return std::nullopt;
        const bool bBeside = sShape.Opaque(u - 1, v) || sShape.Opaque(u + 1, v) || sShape.Opaque(u, v - 1) ||
                             sShape.Opaque(u, v + 1);
        return bBeside ? std::optional<stRgb>(sEdge) : std::nullopt;
    });
}

void spriteOver(stSprite& sBase, const stSprite& sTop) {
    spritePaint(sBase, [&](int u, int v) { return sTop.At(u, v); });
}

stSprite spriteCell(const stSprite& sFrom, int u, int v) {
    stSprite sPiece = spritePiece();
    // Piece pixel (pu, pv) reads sFrom at (pu + u, pv + v), so the piece's overhang rows come from
    // the rows above (u, v).
    spritePaint(sPiece, [&](int pu, int pv) { return sFrom.At(pu + u, pv + v); });
    return sPiece;
}
