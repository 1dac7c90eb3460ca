// The classic rule set's 32x32 icons: items (shown in the inventory), skills (on
// the status window's skills page) and movement types, named as the data files name them.
#pragma once

#include <vector>

#include "common/icon_sketch.h"

std::vector<stNamedSketch> itemIcons();
std::vector<stNamedSketch> skillIcons();
std::vector<stNamedSketch> movementIcons();

// A sword from its pommel at the axis origin, fLength long; the item and the
// swordplay skill both show it.
void sketchSword(BITMAP* mSketch, const stAxis& sAxis, double fLength);
