// Grassy olive mounds for the hills row; the map author picks one of a few
// arrangements per cell.
#pragma once

#include "tiles/tile_sprite.h"

int hillsVariants();
stSprite hillsVariant(int iVariant);
