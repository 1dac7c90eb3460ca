// The village row: gabled cottages with tiled roofs around a packed-earth yard,
// in a few arrangements the map author picks from.
#pragma once

#include "tiles/tile_sprite.h"

int villageVariants();
stSprite villageVariant(int iVariant);
