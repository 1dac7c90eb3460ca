// Cutting a block-sized picture into the four cells' diagonal pieces.
#include "tiles/tile_block.h"

stSprite blockCanvas() {
    return stSprite(0, -giPieceOverhang, 2 * giPieceWidth, 2 * giPieceWidth + giPieceOverhang);
}

std::array<stSprite, 4> blockPieces(const stSprite& sThing, const stSprite& sBase) {
    std::array<stSprite, 4> sPieces{spritePiece(), spritePiece(), spritePiece(), spritePiece()};
    for (int i = 0; i < 4; i++) {
        const int u = (i % 2) * giPieceWidth;
        const bool bLower = i >= 2;
        const stSprite sCell = spriteCell(sThing, u, bLower ? giPieceWidth : 0);
        // The rows above a lower cell belong to the upper cell's piece.
        spritePaint(sPieces[i], [&](int pu, int pv) -> std::optional<stRgb> {
            if (bLower && (pv < 0 || sBase.Opaque(pu, pv))) return std::nullopt;
            return sCell.At(pu, pv);
        });
    }
    return sPieces;
}
