// Pieces 1 to 4 of a terrain with diagonal smoothing: something standing where
// four cells of the terrain meet, drawn once over the 2x2 block and cut into the
// parts that each of the four cells draws over its own base piece.
#pragma once

#include <array>

#include "tiles/tile_sprite.h"

// A clear sprite over two by two cells and the rows above them; the block's
// middle, where the cells meet, is (32, 32).
stSprite blockCanvas();

// Piece 1 (the top-left cell's part) to piece 4 (the bottom-right's), in that
// order. The top cells draw their parts after their base, so those parts stand
// in front of it; the bottom cells' parts lie behind the cell's own base piece
// sBase, whose pixels they leave out.
std::array<stSprite, 4> blockPieces(const stSprite& sThing, const stSprite& sBase);
