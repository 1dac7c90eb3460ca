// Colour arithmetic for the tile set: blends between two shades and darker or
// lighter versions of a shade.
#pragma once

#include "common/tool_allegro.h"

// t = 0 gives a, t = 1 gives b.
stRgb colorMix(stRgb a, stRgb b, float t);
// Every channel multiplied by f and kept within 0 to 255.
stRgb colorScale(stRgb c, float f);
