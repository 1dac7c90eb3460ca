// The battle screen's path arrow: fifteen 32x32 pieces in one 480x32 row on light
// pink, drawn cell by cell along a planned path so that they join into one arrow.
#pragma once

struct BITMAP;

// Piece order: 0 a lone dot (no rule fits), 1-4 heads pointing left, up, right,
// down, 5 vertical, 6 horizontal, 7-10 corners left+up, up+right, right+down,
// left+down, 11-14 tails leading left, up, right, down.
BITMAP* arrowSheetDraw();
