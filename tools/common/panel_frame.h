// Framed panels with rounded corners for the text areas the game writes into.
#pragma once

#include <vector>

#include "common/tool_allegro.h"

struct BITMAP;

// The plain dark ground that white text is written on; no chart palette holds it.
inline constexpr stRgb sTextGround{26, 24, 34};

// Fills the rounded rectangle from (iLeft, iTop) to (iRight, iBottom) with rings of
// one pixel, outermost first; the last colour fills everything inside the rings.
void panelFrame(BITMAP* mTarget, int iLeft, int iTop, int iRight, int iBottom, int iRadius,
                const std::vector<stRgb>& vRings);
