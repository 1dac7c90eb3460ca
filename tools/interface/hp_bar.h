// The hit-point bar beside every unit: a 16x24 image whose left 8x24 block is the
// frame and whose right column holds the fill the battle screen cuts from.
#pragma once

struct BITMAP;

// The screen cuts the fill's top L rows of 2..21 level with the same frame rows,
// so the fill runs from green at the top to red at the bottom: a full bar shows
// every colour, a short one only the red end.
BITMAP* hpBarDraw();
