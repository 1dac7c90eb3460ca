// Value noise: random heights on an integer lattice, blended with a smooth curve.
#include "interface/paint_noise.h"

#include <cmath>
#include <cstdint>

namespace {

// Hashes the lattice point and seed with multiplies and shifts, then scales the low 24 bits into
// 0..1; the same inputs always give the same value.
double Lattice_(std::int64_t x, std::int64_t y, unsigned iSeed) {
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full ^ iSeed * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<double>(h & 0xFFFFFF) / 0xFFFFFF;
}

double Smooth_(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double noiseValue(double x, double y, unsigned iSeed) {
    // floor keeps negative coordinates right: x = -0.25 lies in cell -1 with a fraction of 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = Smooth_(x - fx);
    const double ty = Smooth_(y - fy);
    const double top = Lattice_(ix, iy, iSeed) + (Lattice_(ix + 1, iy, iSeed) - Lattice_(ix, iy, iSeed)) * tx;
    const double bottom =
        Lattice_(ix, iy + 1, iSeed) + (Lattice_(ix + 1, iy + 1, iSeed) - Lattice_(ix, iy + 1, iSeed)) * tx;
    return top + (bottom - top) * ty;
}

double noiseFractal(double x, double y, unsigned iSeed, int iOctaves) {
    double fSum = 0;
    double fWeight = 1;
    double fTotal = 0;
    // Each octave uses its own seed; weights 1, 0.5, 0.25 total 1.75 for three octaves, and
    // dividing by the total keeps the result in 0..1.
    for (int i = 0; i < iOctaves; i++) {
        fSum += noiseValue(x, y, iSeed + i) * fWeight;
        fTotal += fWeight;
        x *= 2;
        y *= 2;
        fWeight /= 2;
    }
    return fSum / fTotal;
}
