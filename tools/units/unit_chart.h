// The faction colour chart of the shipped rule sets: ten palettes of seven shades,
// darkest first. Palette 0 is the one unit sprites and recoloured panels are painted in.
#pragma once

#include "common/tool_allegro.h"

struct BITMAP;

inline constexpr int iChartPalettes = 10;
inline constexpr int iChartShades = 7;
inline constexpr int iChartSwatch = 4;  // swatch size in the chart image

// The palettes the four classic factions fly, in their "color" order.
enum class ePalette { Red, Blue, Green, Gold, Purple, Teal, Orange, Silver, Charcoal, PinkViolet };

// The dark line around every figure and emblem of the rule set, so that it reads
// over any terrain; no palette holds it.
inline constexpr stRgb sUnitEdge{22, 18, 26};

bool rgbEqual(stRgb a, stRgb b);

stRgb chartShade(ePalette eWhich, int iShade);
// True when any palette of the chart holds the colour: recolouring would touch it.
bool chartHolds(stRgb sColor);

// The chart image: palette p, shade s fills the swatch at (4p, 4s); 40 by 28.
BITMAP* chartDraw();
