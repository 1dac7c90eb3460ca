// Repeatable pseudo-random values for the tile textures: the same arguments give
// the same value on every run, and positions wrap every cell (32 pixels), so any
// texture made from them joins seamlessly with the copy in the next cell.
#pragma once

inline constexpr int giCellSize = 32;

// A value in [0, 1) for the pixel (x, y).
float noiseAt(int x, int y, int iSeed);
// A value in [0, 1) that changes gradually: blended between lattice points
// iSpacing pixels apart (iSpacing divides the cell size).
float noiseSmooth(int x, int y, int iSpacing, int iSeed);
// A value in [0, 1) for the i-th thing scattered over a texture.
float noiseIndex(int i, int iSeed);
