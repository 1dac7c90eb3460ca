// Trees for the forest rows and the villages: round leafy crowns lit from the
// upper left on short trunks, with a shadow on the grass.
#pragma once

#include <array>

#include "tiles/tile_sprite.h"

struct stTree {
    float fU;       // the trunk's middle
    float fGround;  // the row where the trunk meets the ground
    float fRadius;  // of the crown
    int iSeed;      // shapes the crown's outline and leaves
};

// Draws the shadow on the grass, then the outlined tree over it.
void treeDraw(stSprite& sInto, const stTree& sTree);

// The forest's base piece: a clump of trees on clear ground.
stSprite forestBase();
// Pieces 1 to 4: a tree where four forest cells meet.
std::array<stSprite, 4> forestCorners();
