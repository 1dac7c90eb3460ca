// The wall and fort rows: stone walls that join their neighbours along the
// middle of each cell side, and a keep, a gatehouse and a round tower.
#pragma once

#include "tiles/tile_sprite.h"

int wallVariants();
// Variant 0 runs east-west, 1 north-south, then corners, T-junctions, a cross,
// ends and a lone pillar (the list in tile_masonry.cpp).
stSprite wallVariant(int iVariant);

int fortVariants();
// Variant 0 the keep, 1 a gatehouse in an east-west wall, 2 a round tower.
stSprite fortVariant(int iVariant);
