// Hash-based noise, wrapped to the cell so that textures tile.
#include "tiles/tile_noise.h"

#include <cstdint>

namespace {

// Mathematical modulo: the result lies in [0, iPeriod) even for negative i, so Wrap_(-1, 32) is 31
// where plain % would give -1; this is what lets coordinates above or left of the cell reuse the
// cell's values.
int Wrap_(int i, int iPeriod) { return ((i % iPeriod) + iPeriod) % iPeriod; }

// Mixes the three inputs into 32 bits, then keeps the top 24 bits and divides by 2^24, so the
// result is in [0, 1), never reaches 1 and is exactly representable as a float.
float Hash_(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ c * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

float noiseAt(int x, int y, int iSeed) {
    return Hash_(static_cast<std::uint32_t>(Wrap_(x, giCellSize)), static_cast<std::uint32_t>(Wrap_(y, giCellSize)),
                 static_cast<std::uint32_t>(iSeed));
}

float noiseSmooth(int x, int y, int iSpacing, int iSeed) {
    // Lattice indices wrap at iPoints, so the point after the last column is column 0 again and
    // the blend joins up across the cell edge; iSpacing must divide giCellSize and must not be 0.
    const int iPoints = giCellSize / iSpacing;
    const int iX = Wrap_(x, giCellSize);
    const int iY = Wrap_(y, giCellSize);
    const int iGx = iX / iSpacing;
    const int iGy = iY / iSpacing;
    const float fx = static_cast<float>(iX % iSpacing) / iSpacing;
    const float fy = static_cast<float>(iY % iSpacing) / iSpacing;
    auto Lattice = [&](int gx, int gy) {
        return Hash_(static_cast<std::uint32_t>(Wrap_(gx, iPoints)), static_cast<std::uint32_t>(Wrap_(gy, iPoints)),
                     static_cast<std::uint32_t>(iSeed) + 7919u);
    };
    // Bilinear blend of the four surrounding lattice points; with iSpacing 4 and x 6, iGx is 1 and
    // fx 0.5, halfway between lattice columns 1 and 2.
    const float fTop = Lattice(iGx, iGy) + (Lattice(iGx + 1, iGy) - Lattice(iGx, iGy)) * fx;
    const float fBottom = Lattice(iGx, iGy + 1) + (Lattice(iGx + 1, iGy + 1) - Lattice(iGx, iGy + 1)) * fx;
    return fTop + (fBottom - fTop) * fy;
}

// Unlike the pixel functions, i is not wrapped.
float noiseIndex(int i, int iSeed) {
    return Hash_(static_cast<std::uint32_t>(i), 0x51u, static_cast<std::uint32_t>(iSeed));
}
