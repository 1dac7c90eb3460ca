// Allegro without a display for the content tools: start-up with a fixed RGB pixel
// layout, the colours the shipped images use, and 24-bit drawing helpers.
#pragma once

#include "common/ink_grid.h"

struct BITMAP;

struct stRgb {
    int r, g, b;
};

inline constexpr stRgb sSheetPink{255, 128, 255};  // font sheet background, masked on load
inline constexpr stRgb sMarkerBlue{0, 0, 255};     // advance marker on a font sheet
inline constexpr stRgb sMaskMagenta{255, 0, 255};  // transparent in every other image
inline constexpr stRgb sInkBody{255, 255, 255};
inline constexpr stRgb sInkEdge{0, 0, 0};

// Starts Allegro with no graphics mode; exits the tool if that fails.
void toolStartAllegro();

// A 24-bit bitmap filled with one colour (24-bit so PNGs come out without alpha).
BITMAP* toolCanvas(int iWidth, int iHeight, stRgb sFill);
void toolPut(BITMAP* mCanvas, int iX, int iY, stRgb sColor);
// Paints body and edge pixels with their top-left corner at (iX, iY).
void toolPaint(BITMAP* mCanvas, const stGrid<eInk>& sInk, int iX, int iY);
