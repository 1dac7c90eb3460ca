// Shapes given as a test on a unit square (x to the right, y down, 0 to 1), turned
// into pixel masks of any size.
#pragma once

#include <functional>

#include "common/ink_grid.h"

using Shape = std::function<bool(double fX, double fY)>;

// The shape stretched over an iWidth by iHeight box; a pixel is set when at least
// half of it is covered, so that small masks keep the shape's outline.
stGrid<bool> shapeMask(const Shape& fShape, int iWidth, int iHeight);
