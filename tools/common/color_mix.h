// Blending and shading of colours for the painted images (backdrops, logo, panels).
#pragma once

#include <algorithm>

#include "common/tool_allegro.h"

// t 0 gives a, t 1 gives b; t is clamped to that range.
inline stRgb rgbMix(stRgb a, stRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// Every channel times f, kept inside 0..255.
inline stRgb rgbScale(stRgb a, double f) {
    auto channel = [f](int x) { return std::clamp(static_cast<int>(x * f + 0.5), 0, 255); };
    return {channel(a.r), channel(a.g), channel(a.b)};
}
