// A picture with its own coordinates, so that tile pieces are drawn in cell
// coordinates: (0, 0) is a cell's top-left pixel, v below 0 the rows above the
// cell that a piece overhangs, and wider sprites reach into the neighbours.
#pragma once

#include <functional>
#include <optional>

#include "common/button_picture.h"

inline constexpr int giPieceWidth = 32;
inline constexpr int giPieceHeight = 48;
inline constexpr int giPieceOverhang = 16;  // rows of a piece above its cell

struct stSprite {
    int iLeft = 0;  // coordinates of the first column and row
    int iTop = 0;
    stPicture sPixels;

    stSprite(int iLeftU, int iTopV, int iWidth, int iHeight);
    int Right() const { return iLeft + sPixels.iWidth; }  // one past the last column
    int Bottom() const { return iTop + sPixels.iHeight; }
    bool Inside(int u, int v) const;
    // Clear outside the sprite.
    std::optional<stRgb> At(int u, int v) const;
    bool Opaque(int u, int v) const { return At(u, v).has_value(); }
    // Points outside the sprite are ignored.
    void Set(int u, int v, std::optional<stRgb> sColor);
};

// The clear 32x48 piece of one cell: the cell's square and the rows above it.
stSprite spritePiece();

// Gives every pixel of s the colour fPaint returns for it; nullopt leaves it.
using PixelPaint = std::function<std::optional<stRgb>(int u, int v)>;
void spritePaint(stSprite& s, const PixelPaint& fPaint);
// Every clear pixel beside (not diagonally) a set one becomes sEdge.
void spriteOutline(stSprite& s, stRgb sEdge);
// The set pixels of sTop replace those of sBase at the same coordinates.
void spriteOver(stSprite& sBase, const stSprite& sTop);
// The piece of the cell whose top-left pixel lies at (u, v) of sFrom.
stSprite spriteCell(const stSprite& sFrom, int u, int v);
