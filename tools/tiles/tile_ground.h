// The flat grounds of the tile set: grass, road, water and sand. Each has a base
// texture that repeats every cell and an edge with which it spreads over the
// cells around it (road verges, sandy fringes, foam along the shore).
#pragma once

#include "tiles/tile_sprite.h"

enum class eGround { Plains, Road, Water, Sand };

// The base texture at pixel (u, v) of any cell.
stRgb groundAt(eGround eWhich, int u, int v);
// A cell filled with the ground; the overhang above it stays clear.
stSprite groundBase(eGround eWhich);
// Piece 1 to 17 of a smoothed ground (see edgeTouches): the part of a
// neighbouring cell that the ground covers.
stSprite groundEdge(eGround eWhich, int iPiece);
