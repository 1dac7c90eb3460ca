// The language chooser's map: water, sand, grass, woods and hills from one noise
// field, a texture per terrain, the cell grid over it, then a dim slate tint.
#include <allegro.h>

#include <cmath>

#include "common/color_mix.h"
#include "interface/backdrops.h"
#include "interface/paint_noise.h"

namespace {

constexpr int iW = 640;
constexpr int iH = 480;
constexpr int iCell = 32;

// Terrain follows one smooth height field, so coasts and woods run across the
// cells as on a real map; the hills carry contour lines.
stRgb Terrain_(int x, int y) {
    const double n = noiseFractal(x / 150.0, y / 150.0, 41, 4);
    const double fGrain = noiseFractal(x / 3.0, y / 3.0, 43, 2);
    if (n < 0.38) return rgbMix({30, 58, 108}, {50, 84, 134}, noiseValue(x / 10.0, y / 2.5, 45) * (n / 0.38));
    if (n < 0.405) return rgbMix({150, 136, 96}, {170, 156, 112}, fGrain);
    if (n < 0.56) return rgbMix({62, 104, 56}, {80, 124, 64}, fGrain);
    if (n < 0.64) {
        // Tree crowns on a staggered 8-pixel lattice, darker to the lower right.
        const double dx = ((x + (y / 8 % 2) * 4) % 8) - 3.5;
        const double dy = (y % 8) - 3.5;
        return dx * dx + dy * dy < 10 ? rgbMix({50, 98, 52}, {28, 64, 36}, (dx + dy + 7) / 14) : stRgb{24, 50, 30};
    }
    const double fContour = n * 36 - std::floor(n * 36);
    return fContour < 0.12 ? stRgb{84, 70, 50} : rgbMix({116, 100, 72}, {142, 124, 90}, fGrain);
}

stRgb Pixel_(int x, int y) {
    stRgb c = Terrain_(x, y);
    if (x % iCell == 0 || y % iCell == 0) c = rgbScale(c, 0.55);
    c = rgbMix(c, {30, 36, 62}, 0.55);
    const double dx = (x - iW / 2.0) / (iW / 2.0);
    const double dy = (y - iH / 2.0) / (iH / 2.0);
    double fDim = 1 - 0.5 * std::clamp(dx * dx * 0.7 + dy * dy * 0.7, 0.0, 1.0);
    // Darker behind the three text lines at the top (y 100 to 164).
    fDim *= 1 - 0.35 * std::exp(-std::pow((y - 132) / 40.0, 2));
    return rgbScale(c, fDim);
}

}  // namespace

BITMAP* mapTableDraw() {
    BITMAP* m = toolCanvas(iW, iH, {0, 0, 0});
    for (int y = 0; y < iH; y++)
        for (int x = 0; x < iW; x++) toolPut(m, x, y, Pixel_(x, y));
    return m;
}
