// Blending and scaling of tile colours.
#include "tiles/tile_color.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to nearest, then clamps, so scaled channels past 255 or below 0 stay in range.
int Channel_(float f) { return std::clamp(static_cast<int>(std::lround(f)), 0, 255); }

}  // namespace

// t outside 0 to 1 extrapolates, still clamped.
stRgb colorMix(stRgb a, stRgb b, float t) {
    return {Channel_(a.r + (b.r - a.r) * t), Channel_(a.g + (b.g - a.g) * t), Channel_(a.b + (b.b - a.b) * t)};
}

stRgb colorScale(stRgb c, float f) { return {Channel_(c.r * f), Channel_(c.g * f), Channel_(c.b * f)}; }
