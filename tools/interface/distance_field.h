// Exact Euclidean distances over a pixel grid, for outlines, bevels and shadows
// that follow a shape smoothly at any width.
#pragma once

#include "common/ink_grid.h"

// For every cell, the distance from its centre to the centre of the nearest set
// cell: 0 on set cells; a huge value everywhere when no cell is set.
stGrid<float> distanceToSet(const stGrid<bool>& sSet);
