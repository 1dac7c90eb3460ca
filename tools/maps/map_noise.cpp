// Value noise with smoothstep blending; plain arithmetic only, so every machine
// computes the same values.
#include "maps/map_noise.h"

#include "maps/map_random.h"

namespace {

// Smoothstep eases from 0 to 1 with zero slope at both ends, so lattice edges show no kinks. For
// example, 0.25 gives 0.15625.
double Smooth_(double t) { return t * t * (3 - 2 * t); }

double Blend_(double a, double b, double t) { return a + (b - a) * t; }

// One octave: random values at lattice points iCell apart, blended in between.
void AddOctave_(stGrid<double>& sField, int iCell, double dWeight, CMapRandom& r) {
    // Two points beyond the last whole cell keep iX + 1 and iY + 1 inside the lattice. For a width
    // of 120 and cell size 32 that is 5 columns, and x 119 uses columns 3 and 4.
    stGrid<double> sLattice(sField.iWidth / iCell + 2, sField.iHeight / iCell + 2);
    for (int y = 0; y < sLattice.iHeight; y++)
        for (int x = 0; x < sLattice.iWidth; x++) sLattice.Set(x, y, r.Unit());
    for (int y = 0; y < sField.iHeight; y++)
        for (int x = 0; x < sField.iWidth; x++) {
            const int iX = x / iCell;
            const int iY = y / iCell;
            // The position within the cell: x 40 with cell size 32 gives 8/32 = 0.25 before
            // smoothing.
            const double dX = Smooth_(static_cast<double>(x % iCell) / iCell);
            const double dY = Smooth_(static_cast<double>(y % iCell) / iCell);
            const double dTop = Blend_(sLattice.At(iX, iY), sLattice.At(iX + 1, iY), dX);
            const double dBottom = Blend_(sLattice.At(iX, iY + 1), sLattice.At(iX + 1, iY + 1), dX);
            // Octaves are added on top of what earlier octaves left in the cell.
            sField.Set(x, y, sField.At(x, y) + dWeight * Blend_(dTop, dBottom, dY));
        }
}

}  // namespace

stGrid<double> noiseField(int iWidth, int iHeight, int iCell, int iOctaves, std::uint64_t iSeed) {
    CMapRandom r(iSeed);
    stGrid<double> sField(iWidth, iHeight);
    double dWeight = 1;
    double dTotal = 0;
    // Halves the spacing and the weight each octave, stopping once the spacing falls below 1. Cell
    // size 32 with 4 octaves gives spacings 32, 16, 8 and 4, with weights totalling 1.875.
    for (int o = 0; o < iOctaves && iCell >= 1; o++, iCell /= 2, dWeight /= 2) {
        AddOctave_(sField, iCell, dWeight, r);
        dTotal += dWeight;
    }
    // Each octave's blend of Unit values lies in [0, 1), so dividing by the summed weights keeps
    // the field in that range.
    for (double& d : sField.vCells) d /= dTotal;
    return sField;
}
