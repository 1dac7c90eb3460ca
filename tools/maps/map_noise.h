// Smooth value noise for generated terrain: random heights on coarse lattices,
// blended between lattice points and summed over finer and finer octaves.
#pragma once

#include <cstdint>

#include "common/ink_grid.h"

// Values from 0 to 1 over a w by h grid. The first octave's lattice points lie
// iCell cells apart; each further octave halves the spacing and the weight.
stGrid<double> noiseField(int iWidth, int iHeight, int iCell, int iOctaves, std::uint64_t iSeed);
